#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

namespace kesh {

// Watches the open game's file for writes by other programs (the game itself). It reports a change
// only once the file has been quiet for a moment, so that a writer that writes in several steps
// is done. It follows a file that a writer replaced through a rename, and one that was removed
// and written anew: a watch stays with the file it was put on.
class GameWatch : public QObject {
    Q_OBJECT
public:
    // How long the file must stay unwritten before a change is reported: long enough for a
    // program to finish writing a saved game, short enough to seem at once.
    static constexpr int QuietMilliseconds = 400;

    explicit GameWatch(QObject* parent = nullptr);

    // Watches the file at path; an empty path stops watching.
    void Watch(const QString& path);
    // Asks for another report after a quiet moment, for a change that could not be taken in yet.
    void Retry();

signals:
    // The file, or its folder, changed and has been quiet since.
    void settled();

private:
    void changed();
    void quiet();

    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* quiet_ = nullptr;
    QString path_;
};

} // namespace kesh

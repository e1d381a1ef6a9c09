#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kesh {

// The open-file and save-file dialogs, behind one seam so that tests can choose the file ahead
// of time.
class FileDialog {
public:
    // Returns the chosen file, or an empty string on Cancel.
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                            const QStringList& filters);

    // Asks for a file to write, starting at path (a folder, or a file name in one); the dialog
    // asks before a chosen file that exists is replaced. selectedFilter takes the filter chosen.
    // Returns the chosen file, or an empty string on Cancel.
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& path,
                            const QStringList& filters, QString* selectedFilter);

    // Tests: the next call returns this name (empty means Cancel) without showing a dialog, and
    // a save dialog this filter (its first when none is given).
    void setNextFileName(const QString& fileName, const QString& filter = QString());
    // Tests: the folder the last call started in.
    QString lastDirectory() const { return lastDirectory_; }

private:
    QString nextFileName_;
    QString nextFilter_;
    bool hasNext_ = false;
    QString lastDirectory_;
};

FileDialog* fileDialog();

} // namespace kesh

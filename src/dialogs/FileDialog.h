#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kesh {

// The open-file dialog, behind one seam so that tests can choose the file ahead of time.
class FileDialog {
public:
    // Returns the chosen file, or an empty string on Cancel.
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                            const QStringList& filters);

    // Tests: the next call returns this name (empty means Cancel) without showing a dialog.
    void setNextFileName(const QString& fileName);
    // Tests: the folder the last call started in.
    QString lastDirectory() const { return lastDirectory_; }

private:
    QString nextFileName_;
    bool hasNext_ = false;
    QString lastDirectory_;
};

FileDialog* fileDialog();

} // namespace kesh

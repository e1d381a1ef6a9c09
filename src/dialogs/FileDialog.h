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

    // The save-file dialog; selectedFilter takes the chosen filter. Returns the chosen file, or
    // an empty string on Cancel.
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
                            const QStringList& filters, QString* selectedFilter);

    // Tests: the next call returns this name (empty means Cancel) without showing a dialog, and
    // the next save dialog this filter (its first when none is given).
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

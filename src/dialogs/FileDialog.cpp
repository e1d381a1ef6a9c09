#include "dialogs/FileDialog.h"

#include <QFileDialog>

namespace kesh {

QString FileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                    const QStringList& filters)
{
    lastDirectory_ = directory;
    if (hasNext_) {
        hasNext_ = false;
        return nextFileName_;
    }

    // Qt's own dialog matches the patterns regardless of case, so save.gm1 is offered too.
    QFileDialog dialog(parent, caption, directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& path,
                                    const QStringList& filters, QString* selectedFilter)
{
    lastDirectory_ = path;
    if (hasNext_) {
        hasNext_ = false;
        if (selectedFilter != nullptr)
            *selectedFilter = nextFilter_.isEmpty() && !filters.isEmpty() ? filters.constFirst() : nextFilter_;
        return nextFileName_;
    }

    QFileDialog dialog(parent, caption, path);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (selectedFilter != nullptr)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

void FileDialog::setNextFileName(const QString& fileName, const QString& filter)
{
    nextFileName_ = fileName;
    nextFilter_ = filter;
    hasNext_ = true;
}

FileDialog* fileDialog()
{
    static FileDialog dialog;
    return &dialog;
}

} // namespace kesh

/*
 * Asks for a file to open or save with Qt's own dialog and returns its path, or an empty string on
 * cancel. A name set beforehand is returned once in place of showing the dialog. Both requests
 * first record where they were asked to start. The accessor at the end gives out one shared
 * object, so a name set through it answers whichever request comes next on it.
 */
#include "dialogs/FileDialog.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QTreeView>

namespace kesh {

namespace {

// Qt's dialog gives its Size column a fixed width that cuts a size such as "1,023.99 MiB" in
// some fonts and languages: the column takes the widest size it can show, as the dialog words it.
void ShowSizesWhole(QFileDialog& dialog)
{
    // The view is found by the object name Qt gives it; without such a view the columns stay as
    // they are.
    auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (files == nullptr)
        return;
    constexpr int SizeColumn = 1;
    const QFontMetrics metrics(files->font());
    int widest = 0;
    // The sizes lie just below a change of unit, where the number has the most digits: 2^20 - 11
    // bytes is about 1023.99 KiB, while 2^20 would already read as 1 MiB.
    for (const qint64 bytes : {qint64{1023}, (qint64{1} << 20) - 11, (qint64{1} << 30) - 11, (qint64{1} << 40) - 11})
        widest = qMax(widest, metrics.horizontalAdvance(QLocale::system().formattedDataSize(bytes)));
    const int margins = 2 * (files->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, files) + 1);
    QHeaderView* header = files->header();
    // The column is only ever widened here.
    header->resizeSection(SizeColumn, qMax(header->sectionSize(SizeColumn), widest + margins));
}

} // namespace

QString FileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
                                    const QStringList& filters)
{
    lastDirectory_ = directory;
    if (hasNext_) {
        // Cleared before returning, so that the following request opens a dialog again.
        hasNext_ = false;
        return nextFileName_;
    }

    // Qt's own dialog matches the patterns regardless of case, so save.gm1 is offered too.
    QFileDialog dialog(parent, caption, directory);
    // The size column can be adjusted only in Qt's widget dialog, as a native one has no tree view
    // to find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(filters);
    ShowSizesWhole(dialog);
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
    ShowSizesWhole(dialog);
    // On cancel the caller's filter variable keeps its former value.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (selectedFilter != nullptr)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

void FileDialog::setNextFileName(const QString& fileName, const QString& filter)
{
    // A second call before any request replaces the waiting answer.
    nextFileName_ = fileName;
    nextFilter_ = filter;
    hasNext_ = true;
}

FileDialog* fileDialog()
{
    // Created on the first call and kept until the program ends; callers must not delete it.
    static FileDialog dialog;
    return &dialog;
}

} // namespace kesh

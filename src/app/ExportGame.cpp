/*
 * Asks for a file and a format, builds the full text of every file to be written in memory, and
 * only then writes them one by one. The Filters table ties each line of the save dialog to a
 * format and, for CSV, a table; the chosen line is found again by its position. Outputs turns that
 * choice into paths and texts, and ExportGame does the writing, the progress and the messages. A
 * failure stops the export at that file, and files already written stay.
 */
#include "app/ExportGame.h"

#include <array>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSaveFile>

#include "dialogs/FileDialog.h"
#include "dialogs/MessageBox.h"
#include "overview/ExportWriters.h"
#include "savegame/GameData.h"

namespace kesh {

namespace {

struct ExportFilter {
    const char* Filter;
    ExportFormat Format;
    // For CSV: the one table, or every table in a file of its own.
    std::optional<OverviewTable> Table;
};

// ExportFilters keeps this order and ExportGame uses the position in its list as an index here, so
// the two must stay in step. The translated texts must differ from each other, or the first match
// would be taken.
const std::array<ExportFilter, 6> Filters = {{
    {QT_TRANSLATE_NOOP("Export", "HTML page (*.html)"), ExportFormat::Html, std::nullopt},
    {QT_TRANSLATE_NOOP("Export", "JSON (*.json)"), ExportFormat::Json, std::nullopt},
    {QT_TRANSLATE_NOOP("Export", "CSV, a file per table (*.csv)"), ExportFormat::Csv, std::nullopt},
    {QT_TRANSLATE_NOOP("Export", "CSV, heroes (*.csv)"), ExportFormat::Csv, OverviewTable::Heroes},
    {QT_TRANSLATE_NOOP("Export", "CSV, castles (*.csv)"), ExportFormat::Csv, OverviewTable::Castles},
    {QT_TRANSLATE_NOOP("Export", "CSV, players' resources (*.csv)"), ExportFormat::Csv, OverviewTable::Players},
}};

struct Output {
    QString Path;
    std::string Text;
};

// "Name.csv" becomes "Name-heroes.csv" for every table in a file of its own.
QString TablePath(const QString& path, OverviewTable table)
{
    // Only the last suffix is dropped, whatever it is: for the heroes table "my.game.csv" becomes
    // "my.game-heroes.csv", and "Name.txt" becomes "Name-heroes.csv".
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('-') + QString::fromUtf8(TableWord(table)) + QStringLiteral(".csv"));
}

std::vector<Output> Outputs(const GameOverview& overview, const ExportFilter& filter, QString path)
{
    const std::span<const GameOverview> games(&overview, 1);
    // A suffix the user typed is kept, even one of another format: "report.txt" stays so for JSON.
    // Only a name without one gets the format's extension.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + QString::fromUtf8(FormatExtension(filter.Format));
    std::vector<Output> outputs;
    switch (filter.Format) {
    case ExportFormat::Html:
        // The writer fills the text in place. The reference from emplace_back is used up within
        // the statement, as a later emplace_back may move the elements.
        WriteHtml(outputs.emplace_back(Output{path, {}}).Text, games, {});
        break;
    case ExportFormat::Json:
        WriteJson(outputs.emplace_back(Output{path, {}}).Text, games, {});
        break;
    case ExportFormat::Csv:
        if (filter.Table) {
            WriteCsv(outputs.emplace_back(Output{path, {}}).Text, games, *filter.Table, false);
        } else {
            for (const OverviewTable table : OverviewTables)
                WriteCsv(outputs.emplace_back(Output{TablePath(path, table), {}}).Text, games, table, false);
        }
        break;
    }
    return outputs;
}

} // namespace

QStringList ExportFilters()
{
    QStringList filters;
    for (const ExportFilter& filter : Filters)
        filters << QCoreApplication::translate("Export", filter.Filter);
    return filters;
}

void ExportGame(const GameData& game, QWidget* parent, const std::function<void(const QString&)>& status)
{
    const QString title = QObject::tr("Export");
    const QFileInfo source(QString::fromLocal8Bit(game.Path()));
    const QStringList filters = ExportFilters();
    QString chosenFilter;
    const QString path = fileDialog()->getSaveFileName(parent, title, source.dir().filePath(source.completeBaseName()),
                                                       filters, &chosenFilter);
    if (path.isEmpty())
        return;
    // indexOf gives -1 when the dialog reports no known filter; that becomes 0, the HTML page.
    const auto index = static_cast<std::size_t>(std::max<qsizetype>(0, filters.indexOf(chosenFilter)));

    const std::vector<Output> outputs = Outputs(OverviewOf(game), Filters[index], path);
    // Shown only when the writing takes longer than a moment.
    QProgressDialog progress(QObject::tr("Exporting %1...").arg(source.fileName()), QString(), 0,
                             static_cast<int>(outputs.size()), parent);
    progress.setWindowTitle(title);
    progress.setMinimumDuration(500);
    status(QObject::tr("Exporting %1...").arg(source.fileName()));
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        // The value counts the files finished: with three files it goes 0, 1, 2 here and reaches 3
        // after the loop, which closes the dialog.
        progress.setValue(static_cast<int>(i));
        // QSaveFile writes to a temporary file and puts it in place in commit. If opening or
        // writing fails, commit is not reached and an older file of that name stays as it was.
        QSaveFile file(outputs[i].Path);
        const bool written = file.open(QIODevice::WriteOnly)
            && file.write(outputs[i].Text.data(), static_cast<qint64>(outputs[i].Text.size())) == static_cast<qint64>(outputs[i].Text.size())
            && file.commit();
        if (!written) {
            // Also stops the timer that would show the dialog later, over the message box.
            progress.reset();
            status(QString());
            MessageBox::show(parent, QMessageBox::Critical, title,
                             QObject::tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(outputs[i].Path), file.errorString()));
            return;
        }
    }
    progress.setValue(static_cast<int>(outputs.size()));
    // A single file is named in full, with the extension it may have gained; for several, the
    // folder is named.
    status(QObject::tr("Exported to %1").arg(QDir::toNativeSeparators(outputs.size() == 1 ? outputs[0].Path : QFileInfo(path).path())));
}

} // namespace kesh

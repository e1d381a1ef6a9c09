#include "app/export/ExportGame.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSaveFile>

#include "dialogs/FileDialog.h"
#include "dialogs/MessageBox.h"
#include "dialogs/GameText.h"
#include "dialogs/GameWords.h"
#include "dialogs/Utf8.h"
#include "overview/ExportWriters.h"
#include "savegame/GameData.h"

namespace kesh {

namespace {

struct ExportFilter {
    const char* Filter;
    ExportFormat Format;
    // For CSV: the one table, or every table in a file of its own.
    std::optional<OverviewTable> Table;
    // For CSV: a byte-order mark, by which spreadsheets tell UTF-8 from their own code page.
    bool ByteOrderMark = true;
};

const std::array<ExportFilter, 7> Filters = {{
    {QT_TRANSLATE_NOOP("Export", "HTML page (*.html)"), ExportFormat::Html, std::nullopt},
    {QT_TRANSLATE_NOOP("Export", "JSON (*.json)"), ExportFormat::Json, std::nullopt},
    {QT_TRANSLATE_NOOP("Export", "CSV, a file per table (*.csv)"), ExportFormat::Csv, std::nullopt},
    {QT_TRANSLATE_NOOP("Export", "CSV, heroes (*.csv)"), ExportFormat::Csv, OverviewTable::Heroes},
    {QT_TRANSLATE_NOOP("Export", "CSV, castles (*.csv)"), ExportFormat::Csv, OverviewTable::Castles},
    {QT_TRANSLATE_NOOP("Export", "CSV, players' resources (*.csv)"), ExportFormat::Csv, OverviewTable::Players},
    {QT_TRANSLATE_NOOP("Export", "CSV without byte-order mark, a file per table (*.csv)"), ExportFormat::Csv, std::nullopt, false},
}};

struct Output {
    QString Path;
    std::string Text;
};

// "Name.csv" becomes "Name-heroes.csv" for every table in a file of its own.
QString TablePath(const QString& path, OverviewTable table)
{
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('-') + FromUtf8(TableWord(table)) + QStringLiteral(".csv"));
}

// The files to write and what goes in each; a name without an extension gets the format's.
std::vector<Output> Outputs(const GameData& game, const ExportFilter& filter, QString path)
{
    // A page is read by people, in the window's language; CSV and JSON by programs, in English.
    const bool page = filter.Format == ExportFormat::Html;
    const GameOverview overview = OverviewOf(game, ShownCodePage(), page ? TranslatedWord : nullptr);
    const std::span<const GameOverview> games(&overview, 1);
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + FromUtf8(FormatExtension(filter.Format));
    std::vector<Output> outputs;
    switch (filter.Format) {
    case ExportFormat::Html: {
        const std::string language = ToUtf8(WordsLanguage());
        WriteHtml(outputs.emplace_back(Output{path, {}}).Text, games, {.Words = TranslatedWord, .Language = language});
        break;
    }
    case ExportFormat::Json:
        WriteJson(outputs.emplace_back(Output{path, {}}).Text, games, {});
        break;
    case ExportFormat::Csv:
        if (filter.Table) {
            WriteCsv(outputs.emplace_back(Output{path, {}}).Text, games, {std::span(&*filter.Table, 1), false, filter.ByteOrderMark});
        } else {
            for (const OverviewTable& table : OverviewTables)
                WriteCsv(outputs.emplace_back(Output{TablePath(path, table), {}}).Text, games,
                         {std::span(&table, 1), false, filter.ByteOrderMark});
        }
        break;
    }
    return outputs;
}

bool SameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// Files that the save dialog did not ask about (another table's, or the name with the
// extension added) are replaced only when the user says so.
bool MayReplace(const std::vector<Output>& outputs, const QString& chosen, QWidget* parent)
{
    QStringList existing;
    for (const Output& output : outputs) {
        if (output.Path != chosen && QFileInfo(output.Path).isFile())
            existing << QDir::toNativeSeparators(output.Path);
    }
    return existing.isEmpty()
        || MessageBox::show(parent, QMessageBox::Question, QCoreApplication::translate("Export", "Export"),
                            QCoreApplication::translate("Export", "These files exist already:\n%1\nDo you want to replace them?").arg(existing.join(QLatin1Char('\n'))),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

} // namespace

QStringList ExportFilters()
{
    QStringList filters;
    for (const ExportFilter& filter : Filters)
        filters << QCoreApplication::translate("Export", filter.Filter);
    return filters;
}

void ExportGame(const GameData& game, QWidget* parent, const ExportStatus& status)
{
    if (!game.IsParsed())
        return;
    const QString title = QCoreApplication::translate("Export", "Export");
    const QString gamePath = FromUtf8(game.Path());
    const QFileInfo source(gamePath);
    const QStringList filters = ExportFilters();
    QString chosenFilter;
    const QString path = fileDialog()->getSaveFileName(parent, title, source.dir().filePath(source.completeBaseName()),
                                                       filters, &chosenFilter);
    if (path.isEmpty())
        return;
    const qsizetype index = filters.indexOf(chosenFilter);
    const ExportFilter& filter = Filters[static_cast<std::size_t>(index < 0 ? 0 : index)];

    const std::vector<Output> outputs = Outputs(game, filter, path);
    for (const Output& output : outputs) {
        if (SameFile(output.Path, gamePath)) {
            MessageBox::show(parent, QMessageBox::Critical, title,
                             QCoreApplication::translate("Export", "%1 is the saved game that is open. Choose another file to export to.")
                                 .arg(QDir::toNativeSeparators(output.Path)));
            return;
        }
    }
    if (!MayReplace(outputs, path, parent))
        return;

    // Shown only when the writing takes longer than a moment; made after the questions, so that
    // it never comes up over one.
    QProgressDialog progress(QCoreApplication::translate("Export", "Exporting %1...").arg(source.fileName()), QString(), 0, static_cast<int>(2 * outputs.size()), parent);
    progress.setWindowTitle(title);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    status.Progress(QCoreApplication::translate("Export", "Exporting %1...").arg(source.fileName()));
    const auto fail = [&](const QString& message) {
        progress.reset();
        status.Progress(QString());
        MessageBox::show(parent, QMessageBox::Critical, title, message);
    };

    // Each file is written beside its place and takes it only once every file is written: a
    // failed write leaves no file half written, and none of a set without the others.
    std::vector<std::unique_ptr<QSaveFile>> files;
    for (const Output& output : outputs) {
        progress.setValue(static_cast<int>(files.size()));
        auto& file = files.emplace_back(std::make_unique<QSaveFile>(output.Path));
        const auto size = static_cast<qint64>(output.Text.size());
        if (!file->open(QIODevice::WriteOnly) || file->write(output.Text.data(), size) != size) {
            fail(QCoreApplication::translate("Export", "Cannot write %1: %2").arg(QDir::toNativeSeparators(output.Path), file->errorString()));
            return;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        progress.setValue(static_cast<int>(outputs.size() + i));
        if (!files[i]->commit()) {
            fail(QCoreApplication::translate("Export", "Cannot write %1: %2").arg(QDir::toNativeSeparators(outputs[i].Path), files[i]->errorString()));
            return;
        }
    }
    progress.setValue(progress.maximum());
    if (outputs.size() == 1) {
        status.Done(QCoreApplication::translate("Export", "Exported to %1").arg(QDir::toNativeSeparators(outputs[0].Path)));
        return;
    }
    QStringList names;
    for (const Output& output : outputs)
        names << QFileInfo(output.Path).fileName();
    status.Done(QCoreApplication::translate("Export", "Exported %1 to %2").arg(names.join(QStringLiteral(", ")), QDir::toNativeSeparators(QFileInfo(path).path())));
}

} // namespace kesh

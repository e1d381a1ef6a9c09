#include "cli/Commands.h"

#include <array>
#include <functional>
#include <vector>

#include "cli/Assignment.h"
#include "cli/GameJson.h"
#include "cli/Patch.h"
#include "overview/OverviewTable.h"
#include "savegame/GameData.h"
#include "savegame/PathRules.h"

namespace kesh::cli {

namespace {

int Fail(std::ostream& err, const std::string& message)
{
    err << "kesh-cli: " << message << '\n';
    return ExitRefused;
}

// Opens the file for writing (backing it up first when asked), lets edit change the document,
// and saves. The file stays locked from the read to the end of the write, so that edits of
// programs running at the same time apply one after the other. A failed backup stops before
// anything is changed: the user asked for a copy of the file as it was, and did not get one.
int Edit(const std::string& path, bool backup, std::ostream& err, const std::function<void(GameData&)>& edit)
{
    GameData game(FolderOf(path));
    game.Settings.MakeBackups = backup ? 1 : 0;
    const OpenResult opened = game.OpenPath(path, OpenMode::ReadWriteLocked);
    if (!opened.Opened)
        return Fail(err, opened.Error);
    if (!opened.BackupError.empty())
        return Fail(err, opened.BackupError);
    edit(game);
    const SaveResult saved = game.WriteAll();
    if (saved.Status != SaveStatus::Saved)
        return Fail(err, saved.Message);
    return ExitOk;
}

} // namespace

int Dump(const std::string& path, std::ostream& out, std::ostream& err)
{
    GameData game(FolderOf(path));
    const OpenResult opened = game.OpenPath(path, OpenMode::ReadOnly);
    if (!opened.Opened)
        return Fail(err, opened.Error);
    // Paths come from the system and need not be valid UTF-8; the file's own texts always are.
    out << GameToJson(game).dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    return ExitOk;
}

int Set(const std::string& path, bool backup, std::span<const std::string> texts, std::ostream& err)
{
    // Checked on a read-only open first, so that a bad assignment does not even replace an
    // earlier backup.
    std::vector<Assignment> assignments;
    {
        GameData game(FolderOf(path));
        const OpenResult opened = game.OpenPath(path, OpenMode::ReadOnly);
        if (!opened.Opened)
            return Fail(err, opened.Error);
        if (const std::string error = ParseAssignments(game, texts, assignments); !error.empty())
            return Fail(err, error);
    }
    return Edit(path, backup, err, [&](GameData& game) { ApplyAssignments(game, assignments); });
}

int SetFromPatch(const std::string& path, bool backup, const std::string& patchPath, std::span<const std::string> texts,
                 std::ostream& err)
{
    std::vector<std::string> all;
    if (const std::string error = AssignmentsFromPatchFile(patchPath, all); !error.empty())
        return Fail(err, error);
    all.insert(all.end(), texts.begin(), texts.end());
    if (all.empty())
        return Fail(err, patchPath + " holds no assignment");
    return Set(path, backup, all, err);
}

int Export(std::span<const std::string> paths, ExportFormat format, std::optional<OverviewTable> table,
           std::ostream& out, std::ostream& err)
{
    if (format == ExportFormat::Csv && !table) {
        err << "kesh-cli: CSV holds one table; choose it with --table heroes, castles or players\n";
        return ExitUsage;
    }
    std::vector<GameOverview> games;
    games.reserve(paths.size());
    bool failed = false;
    for (const std::string& path : paths) {
        GameData game(FolderOf(path));
        const OpenResult opened = game.OpenPath(path, OpenMode::ReadOnly);
        if (!opened.Opened) {
            Fail(err, opened.Error);
            failed = true;
            continue;
        }
        games.push_back(OverviewOf(game));
        if (paths.size() > 1)
            games.back().File = path;
    }
    if (games.empty())
        return ExitRefused;

    const std::array<OverviewTable, 1> chosen = {table.value_or(OverviewTable::Heroes)};
    const ExportChoice choice{table ? std::span<const OverviewTable>(chosen) : std::span<const OverviewTable>(OverviewTables),
                              paths.size() > 1};
    std::string text;
    switch (format) {
    case ExportFormat::Csv:
        WriteCsv(text, games, *table, choice.FileColumn);
        break;
    case ExportFormat::Json:
        WriteJson(text, games, choice);
        break;
    case ExportFormat::Html:
        WriteHtml(text, games, choice);
        break;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out)
        return Fail(err, "cannot write the export");
    return failed ? ExitRefused : ExitOk;
}

int UncoverPuzzle(const std::string& path, bool backup, std::ostream& err)
{
    return Edit(path, backup, err, [](GameData& game) { game.UncoverPuzzle(); });
}

} // namespace kesh::cli

#include "cli/Commands.h"

#include <functional>
#include <vector>

#include "cli/Assignment.h"
#include "cli/GameJson.h"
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
    const Result opened = game.OpenPath(path, OpenMode::ReadWriteLocked);
    if (!opened)
        return Fail(err, opened.Message());
    if (!opened.Warning().empty())
        return Fail(err, opened.Warning());
    edit(game);
    if (const Result saved = game.WriteAll(); !saved)
        return Fail(err, saved.Message());
    return ExitOk;
}

} // namespace

int Dump(const std::string& path, std::ostream& out, std::ostream& err)
{
    GameData game(FolderOf(path));
    const Result opened = game.OpenPath(path, OpenMode::ReadOnly);
    if (!opened)
        return Fail(err, opened.Message());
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
        const Result opened = game.OpenPath(path, OpenMode::ReadOnly);
        if (!opened)
            return Fail(err, opened.Message());
        ResultOf<std::vector<Assignment>> parsed = ParseAssignments(game, texts);
        if (!parsed)
            return Fail(err, parsed.Message());
        assignments = std::move(parsed.Value());
    }
    return Edit(path, backup, err, [&](GameData& game) { ApplyAssignments(game, assignments); });
}

int UncoverPuzzle(const std::string& path, bool backup, std::ostream& err)
{
    return Edit(path, backup, err, [](GameData& game) { game.UncoverPuzzle(); });
}

} // namespace kesh::cli

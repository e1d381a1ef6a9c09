#include "cli/Commands.h"

#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/Assignment.h"
#include "cli/FailureText.h"
#include "overview/GameJson.h"
#include "cli/Patch.h"
#include "overview/OverviewTable.h"
#include "savegame/GameData.h"
#include "savegame/ChangeEdits.h"
#include "savegame/GameDiff.h"
#include "savegame/NewFile.h"
#include "savegame/SaveFile.h"

namespace kesh::cli {

namespace {

int Fail(std::ostream& err, const std::string& message)
{
    err << "kesh-cli: " << message << '\n';
    return ExitRefused;
}

// Says on err that the game read fits another kind better than its name's, if it does.
void WarnOfKind(std::ostream& err, const std::optional<Fault>& kindWarning)
{
    if (kindWarning)
        err << "kesh-cli: warning: " << FailureText(*kindWarning) << '\n';
}

// What the user can do about a game whose content fits another kind than its name.
const char* const KindHint = " Nothing was written; if the name is right after all, give the kind with --kind.";

constexpr std::array<std::pair<std::string_view, FileKind>, 4> KindOptions = {{
    {"gm", FileKind::StandardGame},
    {"gmc", FileKind::StandardCampaign},
    {"gx", FileKind::ExpansionGame},
    {"gxc", FileKind::ExpansionCampaign},
}};

// Why the game did not open; one refused for a size that another kind has can be read as that
// kind all the same.
std::string OpenFailure(const Result& opened)
{
    for (const auto& [option, kind] : KindOptions) {
        if (opened.Why().Code == Failure::TooShort && kind == opened.Why().OtherKind)
            return FailureText(opened.Why()) + " Or give the kind with --kind " + std::string(option) + ".";
    }
    return FailureText(opened.Why());
}

// Looks at the file on a read-only open before Edit opens it for writing, whose backup would
// replace an earlier one: a file that Edit would refuse, or one that look finds fault with (its
// message; empty when it finds none), stops here with nothing written.
int LookFirst(const std::string& path, FileKind kind, std::ostream& err, const std::function<Result(const GameData&)>& look)
{
    GameData game;
    const Result opened = game.OpenPath(path, OpenMode::ReadOnly, kind);
    if (!opened)
        return Fail(err, OpenFailure(opened));
    if (game.KindWarning())
        return Fail(err, FailureText(*game.KindWarning()) + KindHint);
    if (const Result looked = look(game); !looked)
        return Fail(err, FailureText(looked.Why()));
    return ExitOk;
}

} // namespace

int Delivered(Output& out, std::ostream& err, int status)
{
    if (const Result flushed = out.Flush(); !flushed) {
        Fail(err, FailureText(flushed.Why()));
        return ExitTrouble;
    }
    return status;
}

int Edit(const std::string& path, FileKind kind, bool backup, std::ostream& err,
         const std::function<void(GameData&)>& edit)
{
    GameData game;
    const Result opened = game.OpenPath(path, OpenMode::ReadWriteLocked, kind, {.MakeBackups = backup});
    if (!opened)
        return Fail(err, OpenFailure(opened));
    if (game.KindWarning())
        return Fail(err, FailureText(*game.KindWarning()) + KindHint);
    if (opened.Warning())
        return Fail(err, FailureText(*opened.Warning()));
    edit(game);
    if (const Result saved = game.WriteAll(); !saved) {
        if (saved.What() == Result::Outcome::ChangedOnDisk)
            return Fail(err, FailureText(saved.Why()) + " Nothing was written; run the command again, which reads the file as it is now.");
        return Fail(err, FailureText(saved.Why()));
    }
    return ExitOk;
}

FileKind KindFromOption(const std::string& text)
{
    std::string lower;
    for (const char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, kind] : KindOptions) {
        if (lower == name)
            return kind;
    }
    return FileKind::None;
}

int Dump(const std::string& path, FileKind kind, std::ostream& out, std::ostream& err, CodePage page)
{
    GameData game;
    const Result opened = game.OpenPath(path, OpenMode::ReadOnly, kind);
    if (!opened)
        return Fail(err, OpenFailure(opened));
    WarnOfKind(err, game.KindWarning());
    // Paths come from the system and need not be valid UTF-8; the file's own texts always are.
    Output output(out);
    output.Put(GameToJson(game, page).dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    return Delivered(output, err, ExitOk);
}

int Set(const std::string& path, FileKind kind, bool backup, std::span<const std::string> texts, std::ostream& err)
{
    // Checked first, so that a bad assignment does not even replace an earlier backup.
    std::vector<Assignment> assignments;
    const int looked = LookFirst(path, kind, err, [&](const GameData& game) -> Result {
        ResultOf<std::vector<Assignment>> parsed = ParseAssignments(game, texts);
        if (!parsed)
            return parsed;
        assignments = std::move(parsed.Value());
        return {};
    });
    if (looked != ExitOk)
        return looked;
    return Edit(path, kind, backup, err, [&](GameData& game) { ApplyAssignments(game, assignments); });
}

int SetFromPatch(const std::string& path, FileKind kind, bool backup, const std::string& patchPath, std::span<const std::string> texts,
                 std::ostream& err)
{
    std::vector<std::string> all;
    if (const Result read = AssignmentsFromPatchFile(patchPath, all); !read)
        return Fail(err, FailureText(read.Why()));
    all.insert(all.end(), texts.begin(), texts.end());
    if (all.empty())
        return Fail(err, patchPath + " holds no assignment");
    return Set(path, kind, backup, all, err);
}

namespace {

// The game's tables, with the warning of a game whose content fits another kind better.
ResultOf<GameOverview> ReadOverview(const std::string& path, FileKind kind, CodePage page)
{
    GameData game;
    if (const Result opened = game.OpenPath(path, OpenMode::ReadOnly, kind); !opened)
        return opened;
    return {OverviewOf(game, page), game.KindWarning()};
}

// Each game's tables in files of their own, as the window's "a file per table" writes them.
int ExportFiles(std::span<const std::string> paths, FileKind kind, const ExportOptions& options, std::ostream& err)
{
    namespace fs = std::filesystem;
    const fs::path folder(options.OutputFolder);
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return Fail(err, "[" + options.OutputFolder + "] is not a folder");
    // Two games of one name would write the same files; found before anything is written.
    std::set<fs::path> names;
    for (const std::string& path : paths) {
        if (!names.insert(fs::path(path).stem()).second)
            return Fail(err, "two games are named " + fs::path(path).stem().string()
                                 + "; their tables would go to the same files. Export them to different folders.");
    }
    bool failed = false;
    for (const std::string& path : paths) {
        const ResultOf<GameOverview> overview = ReadOverview(path, kind, options.Text);
        if (!overview) {
            Fail(err, OpenFailure(overview));
            failed = true;
            continue;
        }
        WarnOfKind(err, overview.Warning());
        for (const OverviewTable table : OverviewTables) {
            const std::string file
                = (folder / fs::path(path).stem()).string() + '-' + std::string(TableWord(table)) + ".csv";
            if (fs::equivalent(file, path, error))
                return Fail(err, "[" + file + "] is one of the saved games; nothing was written over it");
            std::string text;
            WriteCsv(text, std::span(&overview.Value(), 1), ExportChoice{std::span(&table, 1), false, options.ByteOrderMark});
            const Result written = WriteNewFile(file, std::vector<std::uint8_t>(text.begin(), text.end()), path);
            // Output that cannot be written is trouble, as for standard output, apart from a bad game.
            if (!written) {
                Fail(err, OutputFailureText(written.Why()));
                return ExitTrouble;
            }
        }
    }
    return failed ? ExitRefused : ExitOk;
}

} // namespace

int Export(std::span<const std::string> paths, FileKind kind, const ExportOptions& options, std::ostream& out,
           std::ostream& err)
{
    if (!options.OutputFolder.empty()) {
        if (options.Format != ExportFormat::Csv || options.Table) {
            err << "kesh-cli: --output is for CSV of every table; other exports go to standard output\n";
            return ExitTrouble;
        }
        return ExportFiles(paths, kind, options, err);
    }
    if (options.Format == ExportFormat::Csv && !options.Table) {
        err << "kesh-cli: CSV holds one table: choose it with --table heroes, castles or players, or give a "
               "folder with --output DIR for every table in a file of its own\n";
        return ExitTrouble;
    }
    const std::array<OverviewTable, 1> chosen = {options.Table.value_or(OverviewTable::Heroes)};
    const ExportChoice choice{options.Table ? std::span<const OverviewTable>(chosen) : std::span<const OverviewTable>(OverviewTables),
                              paths.size() > 1, options.ByteOrderMark};
    // Each game's rows are written as it is read: a thousand games' rows held at once would
    // take more time in growing the memory than in all else.
    ExportBuilder builder(options.Format, choice);
    bool failed = false;
    for (const std::string& path : paths) {
        ResultOf<GameOverview> overview = ReadOverview(path, kind, options.Text);
        if (!overview) {
            Fail(err, OpenFailure(overview));
            failed = true;
            continue;
        }
        WarnOfKind(err, overview.Warning());
        if (paths.size() > 1)
            overview.Value().File = path;
        builder.Add(overview.Value());
    }
    if (builder.Empty())
        return ExitRefused;

    Output output(out);
    builder.Finish([&output](std::string_view text) { output.Put(text); });
    return Delivered(output, err, failed ? ExitRefused : ExitOk);
}

int UncoverPuzzle(const std::string& path, FileKind kind, bool backup, std::ostream& err)
{
    if (const int looked = LookFirst(path, kind, err, [](const GameData&) { return Result(); }); looked != ExitOk)
        return looked;
    return Edit(path, kind, backup, err, [](GameData& game) { game.UncoverPuzzle(); });
}

namespace {

Json ValueToJson(const ChangeValue& value, CodePage page)
{
    return value.IsText ? Json(Utf8FromGameText(value.Text, page)) : Json(value.Number);
}

} // namespace

int Diff(const std::string& oldPath, const std::string& newPath, FileKind kind, bool json, std::ostream& out,
         std::ostream& err, CodePage page)
{
    const auto trouble = [&err](const std::string& message) {
        err << "kesh-cli: " << message << '\n';
        return ExitTrouble;
    };
    GameData before;
    GameData after;
    for (auto [game, path] : {std::pair{&before, &oldPath}, std::pair{&after, &newPath}}) {
        const Result opened = game->OpenPath(*path, OpenMode::ReadOnly, kind);
        if (!opened)
            return trouble(OpenFailure(opened));
        WarnOfKind(err, game->KindWarning());
    }
    if (before.Kind() != after.Kind())
        return trouble("[" + oldPath + "] is a saved game of the kind " + std::string(KindName(before.Kind())) + " and ["
                       + newPath + "] of the kind " + std::string(KindName(after.Kind()))
                       + ": only saved games of the same kind can be compared.");

    const std::vector<FieldChange> changes = CompareGames(before, after);
    const auto text = [page](const ChangeValue& value) { return ValueToJson(value, page).dump(-1, ' ', false, Json::error_handler_t::replace); };
    Output output(out);
    if (json) {
        Json list = Json::array();
        for (const FieldChange& change : changes)
            list.push_back(Json{{"path", change.Path},
                                {"name", Utf8FromGameText(RecordName(change, after), page)},
                                {"old", ValueToJson(change.Old, page)},
                                {"new", ValueToJson(change.New, page)}});
        output.Put(list.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    } else {
        const auto line = [&](const FieldChange& change, std::string_view indent) {
            output.Put(std::string(indent) + Utf8FromGameText(NamedPath(change, after), page) + ": " + text(change.Old) + " -> "
                       + text(change.New) + '\n');
        };
        // A field worked out from an edit is indented under it.
        for (const ChangeEdit& edit : GroupEdits(changes)) {
            for (const FieldChange& change : edit.Made)
                line(change, "");
            for (const FieldChange& change : edit.WorkedOut)
                line(change, "  ");
        }
    }
    return Delivered(output, err, changes.empty() ? ExitOk : ExitRefused);
}

} // namespace kesh::cli

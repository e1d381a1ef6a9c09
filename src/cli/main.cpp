/*
 * Declares the commands and their options with CLI11, parses the command line into local
 * variables, and calls the function of the one command that was given. CLI11 keeps references to
 * those variables, so they are declared before the options and filled by the parse. Wrong usage
 * and the help and version texts end the program before any command runs. What a command throws is
 * caught at the end and becomes one line on standard error and an exit status.
 */
#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/Assignment.h"
#include "cli/Commands.h"
#include "savegame/ProgramWords.h"
#ifdef _WIN32
#include "cli/WindowsConsole.h"
#endif

namespace {

// The filter that accepts everything is needed: without one, CLI11 returns only the commands found
// by a parse, and this list is also wanted before parsing.
std::vector<std::string> CommandNames(const CLI::App& app)
{
    std::vector<std::string> names;
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
        names.push_back(command->get_name());
    return names;
}

// "dump, set and diff".
std::string Listed(const std::vector<std::string>& names)
{
    std::string text;
    // The last name is joined by " and ", the ones before it by a comma. Testing for the first
    // place first keeps a single name free of any joint, although it is also the last.
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

// CLI11 takes a first word that names no command for a missing command; say what it is.
std::string UnknownCommand(const CLI::App& app, int argc, char** argv)
{
    // An empty result means there is nothing better to say than CLI11's own message, as when the
    // first word is an option.
    if (argc < 2 || argv[1][0] == '-')
        return {};
    const std::string word = argv[1];
    const std::vector<std::string> names = CommandNames(app);
    // A known command means that the mistake lies further on, so CLI11's message is kept.
    if (std::find(names.begin(), names.end(), word) != names.end())
        return {};
    return word + " is not a command; the commands are " + Listed(names);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace kesh::cli;
#ifdef _WIN32
    // Declared first so that it is destroyed last: argv points into its strings, and the console
    // must stay on UTF-8 until the other locals are gone.
    WindowsConsole console;
    argc = console.ArgumentCount();
    argv = console.Arguments();
#endif

    CLI::App app(std::string("Shows and edits the saved games of Heroes of Might and Magic II from the command line. ")
                     + kesh::words::KindFromName
                     + " --kind names the kind instead; a file whose content fits another kind is only shown, with a warning.",
                 "kesh-cli");
    // Only dash options: a path such as /tmp/GAME.GM1 is a path on Windows too (from the drive's
    // root, or a Unix path under Wine), never an option. Set before the commands are added, which
    // take it from here, as they take the help option.
    app.allow_windows_style_options(false);
    app.set_help_flag("-h,--help", kesh::words::HelpOption);
    app.set_version_flag("-v,--version", "kesh-cli " KESH_VERSION, kesh::words::VersionOption);
    // Exactly one command must be given. The choice at the end of main relies on it when it takes
    // the last command without a test.
    app.require_subcommand(1);

    // Several commands share these variables: path is FILE for dump, set and uncover-puzzle, and
    // OLD for diff. That works because only one command is parsed in a run.
    std::string path;
    bool backup = false;
    std::vector<std::string> assignments;
    std::string patch;
    std::vector<std::string> paths;
    std::string format;
    std::string table;
    bool bom = false;
    std::string outputFolder;
    std::string kindText;
    const char* const backupHelp = "Before changing the file, copy it beside itself with the extension .bak; as "
                                   "GAME.GM1.bak when another game GAME.* lies beside it";
    // The check ignores case but leaves the word as typed, so KindFromOption may get GX as well as
    // gx. Without the option kindText stays empty.
    const auto addKind = [&kindText](CLI::App* command) {
        command->add_option("--kind", kindText,
                            "The kind of game, when the file name does not tell it rightly: gm (standard game), "
                            "gmc (standard campaign), gx (expansion game) or gxc (expansion campaign). The content "
                            "is then read as that kind without a doubt.")
            ->check(CLI::IsMember({"gm", "gmc", "gx", "gxc"}, CLI::ignore_case));
    };

    // This start value is also what a command without --text passes on, so it must be one of the
    // words checked below.
    std::string textWord = "western";
    const auto addText = [&textWord](CLI::App* command) {
        command->add_option("--text", textWord,
                            "The code page of the names in the saved game, after the game's edition: western (the "
                            "English and Western European editions, Latin-1; the default), central (Polish, Czech and "
                            "other Central European editions, Windows-1250) or cyrillic (Russian, Windows-1251). "
                            "Only how names are shown changes.")
            ->check(CLI::IsMember({"western", "central", "cyrillic"}));
    };

    CLI::App* dump = app.add_subcommand("dump", "Print every field read from the saved game as one JSON object. "
                                                "The file is opened read-only and not changed.");
    dump->add_option("FILE", path, kesh::words::SavedGameFile)->required();
    addKind(dump);
    addText(dump);

    CLI::App* set = app.add_subcommand("set", "Assign values to fields and save the file in place. Every assignment "
                                              "is checked first; when one is bad, nothing is written.");
    set->add_flag("--backup", backup, backupHelp);
    set->add_option("FILE", path, kesh::words::SavedGameFile)->required();
    addKind(set);
    // Not marked as required, because --from can supply the assignments instead; that at least one
    // of the two is there is tested after the parse.
    set->add_option("ASSIGNMENT", assignments,
                    "PATH=VALUE with a path as dump shows it and a decimal integer, such as "
                    "Players[2].Resources.Gold=50000; the writable fields are listed below. The hero fields follow the hero editor and its dialogs: Level is written as Experience, "
                      "the least experience of the level unless the hero is at that level already; the skills' order numbers and "
                      "SkillCount follow SkillLevels; an artifact must be one the game's kind knows (or 255 for "
                      "none) and changes the primary skills by its bonuses, stopping at 0 and 255. The castle "
                      "fields follow the castle editor: the first garrison slot holds at most 32675, Buildings "
                      "takes only the buildings the castle's type can have, the mage guild's bit follows "
                      "MageGuildLevel, and GuildSlots are worked out anew.");
    set->footer(WritableFieldsTable());
    set->add_option("--from", patch,
                    "Take assignments from a JSON file: an object of path to integer, such as "
                    "{\"Heroes[3].Attack\": 12, \"Players[0].Resources.Gold\": 50000}, checked and written "
                    "together with any ASSIGNMENT given after it; a patch gives a hero's Level or its Experience, "
                    "not both");

    // The variable has a longer name than its neighbours because export is a keyword in C++.
    CLI::App* exportCommand = app.add_subcommand(
        "export", "Write the heroes, castles and players' resources of one or more saved games to standard output "
                  "(or, for CSV of every table, to the folder --output names), as the overview shows them. The "
                  "files are opened read-only and not changed. With several "
                  "files each row starts with its file's name; a file that cannot be read is reported and the "
                  "others are written, and the exit status is 1.");
    // Being required and limited to these words is what lets the code below dereference the result
    // of FormatFromWord. A word added here must be known there too.
    exportCommand->add_option("--format", format,
                              "csv (one table, RFC 4180; a text cell starting with =, +, -, @, tab or carriage "
                              "return gets a leading apostrophe, so that a spreadsheet shows it and never runs it), "
                              "json or html (one page)")
        ->required()
        ->check(CLI::IsMember({"csv", "json", "html"}));
    // Left out, the text stays empty, which later becomes no table chosen rather than an unknown
    // one.
    exportCommand->add_option("--table", table, "Only this table: heroes, castles or players")
        ->check(CLI::IsMember({"heroes", "castles", "players"}));
    exportCommand->add_flag("--bom", bom, "Start CSV with a byte-order mark, by which spreadsheets tell UTF-8 text");
    exportCommand->add_option("--output", outputFolder,
                              "With --format csv and no --table: write every table into this folder, a file per "
                              "table and game, GAME-heroes.csv, GAME-castles.csv and GAME-players.csv, named after "
                              "the game's file");
    // Bound to a vector, so it takes any number of files from one up.
    exportCommand->add_option("FILE", paths, kesh::words::SavedGameFiles)->required();
    addKind(exportCommand);
    addText(exportCommand);

    CLI::App* uncover = app.add_subcommand("uncover-puzzle", "Uncover every piece of the ultimate artifact puzzle "
                                                             "and save the file in place.");
    uncover->add_flag("--backup", backup, backupHelp);
    uncover->add_option("FILE", path, kesh::words::SavedGameFile)->required();
    addKind(uncover);

    std::string newPath;
    bool json = false;
    CLI::App* diff = app.add_subcommand("diff", "Print the fields that differ between two saved games of the same kind, one "
                                                "line each, by the paths that dump shows and set takes with the record's "
                                                "name beside its index, such as \"Heroes[41] (Lord Zanux).Attack: 3 -> 5\"; "
                                                "a field worked out from another is indented under it. Exit status 0 when "
                                                "they are equal, 1 when they differ, 2 on trouble. Both files are opened read-only and not changed.");
    diff->add_flag("--json", json, "Print a JSON array of objects {\"path\", \"name\", \"old\", \"new\"} instead");
    diff->add_option("OLD", path, std::string(kesh::words::SavedGameFile) + " as it was")->required();
    diff->add_option("NEW", newPath, std::string(kesh::words::SavedGameFile) + " as it is now")->required();
    addKind(diff);
    addText(diff);

    // Without a word, as command lines do: how to call it, on standard error, and wrong usage.
    if (argc < 2) {
        // Asked before the parse, which would report the missing command as an error in CLI11's
        // own words.
        std::cerr << "Usage: kesh-cli COMMAND [OPTIONS] FILE...\n"
                  << "The commands are " << Listed(CommandNames(app)) << ".\n"
                  << "Try 'kesh-cli --help' for more information.\n";
        return ExitTrouble;
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help and --version as well, and only the exit code tells them from a
        // mistake. Their text goes to standard output, and Delivered gets that stream together
        // with the status, as a command's output would need.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            Output out(std::cout);
            const int status = app.exit(error);
            return Delivered(out, std::cerr, status);
        }
        // For "kesh-cli dmup GAME.GM1" this gives "dmup is not a command; the commands are dump,
        // set, export, uncover-puzzle and diff".
        const std::string unknown = UnknownCommand(app, argc, argv);
        std::cerr << "kesh-cli: " << (unknown.empty() ? error.what() : unknown) << '\n';
        return ExitTrouble;
    }

    try {
        const kesh::FileKind kind = KindFromOption(kindText);
        // The parse has already refused other words, so the fallback only keeps the optional from
        // being read empty.
        const kesh::CodePage page = kesh::CodePageFromWord(textWord).value_or(kesh::CodePage::Western);
        if (dump->parsed())
            return Dump(path, kind, std::cout, std::cerr, page);
        if (set->parsed()) {
            // A patch is tested for first, because with one the list of assignments may rightly be
            // empty. Both are handed over in one call, so that they are checked and written
            // together.
            if (!patch.empty())
                return SetFromPatch(path, kind, backup, patch, assignments, std::cerr);
            if (assignments.empty()) {
                std::cerr << "kesh-cli: set needs an ASSIGNMENT or --from PATCH.json\n";
                return ExitTrouble;
            }
            return Set(path, kind, backup, assignments, std::cerr);
        }
        if (exportCommand->parsed()) {
            // Lets std::cout buffer by itself instead of going through C's stdout. It has to come
            // before the export writes, since the effect of the call after output is left to the
            // library.
            std::ios::sync_with_stdio(false);
            // An empty table word becomes nullopt here and is never looked up.
            const ExportOptions options{*kesh::FormatFromWord(format), table.empty() ? std::nullopt : kesh::TableFromWord(table),
                                        bom, outputFolder, page};
            return Export(paths, kind, options, std::cout, std::cerr);
        }
        if (diff->parsed())
            return Diff(path, newPath, kind, json, std::cout, std::cerr, page);
        // The other four commands have returned by now, so the one parsed is uncover-puzzle.
        return UncoverPuzzle(path, kind, backup, std::cerr);
    } catch (const std::exception& error) {
        // Whatever went wrong, say so on one line rather than abort.
        std::cerr << "kesh-cli: " << error.what() << '\n';
        // For diff, status 1 already means that the files differ, so an exception must end in the
        // status for trouble; the other commands report it as refused.
        return diff->parsed() ? ExitTrouble : ExitRefused;
    }
}

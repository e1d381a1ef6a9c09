#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/Commands.h"

namespace {

// CLI11 takes a first word that names no command for a missing command; say what it is.
std::string UnknownCommand(const CLI::App& app, int argc, char** argv)
{
    if (argc < 2 || argv[1][0] == '-')
        return {};
    const std::string word = argv[1];
    std::vector<std::string> names;
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
        names.push_back(command->get_name());
    if (std::find(names.begin(), names.end(), word) != names.end())
        return {};
    std::string message = word + " is not a command; the commands are";
    for (std::size_t i = 0; i < names.size(); ++i)
        message += (i == 0 ? " " : i + 1 == names.size() ? " and " : ", ") + names[i];
    return message;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace kesh::cli;

    CLI::App app("Shows and edits a Heroes of Might and Magic II saved game. The kind of game is told "
                 "from the file name's last two characters (.GM1 to .GM6, .GMC, .GX1 to .GX6, .GXC).",
                 "kesh-cli");
    app.require_subcommand(1);

    std::string path;
    bool backup = false;
    std::vector<std::string> assignments;
    std::string patch;
    std::vector<std::string> paths;
    std::string format;
    std::string table;

    CLI::App* dump = app.add_subcommand("dump", "Print every field read from the saved game as one JSON object. "
                                                "The file is opened read-only and not changed.");
    dump->add_option("FILE", path, "Saved game file")->required();

    CLI::App* set = app.add_subcommand("set", "Assign values to fields and save the file in place. Every assignment "
                                              "is checked first; when one is bad, nothing is written.");
    set->add_flag("--backup", backup, "Before changing the file, copy it beside itself with the extension .bak");
    set->add_option("FILE", path, "Saved game file")->required();
    set->add_option("ASSIGNMENT", assignments,
                    "PATH=VALUE with a path as dump shows it and a decimal integer, such as "
                    "Players[2].Resources.Gold=50000. Writable: the seven Resources "
                    "(Wood, Mercury, Ore, Sulfur, Crystal, Gems, Gold) of Players[0] to Players[5]; of "
                    "Heroes[0] to Heroes[53], with the hero editor's ranges: SpellPoints, SeaMovement, "
                    "LandMovement (0 to 32767), Experience (0 to 2000000000), Attack, Defense, SpellPower, "
                    "Knowledge (0 to 127), ArmyTypes[0] to [4] (a creature 0 to 65, or 255 for an empty slot) "
                    "and ArmyCounts[0] to [4] (-1 to 32767); and with the hero dialogs' rules: SkillLevels[0] "
                    "to [13] (0 to 3; the order numbers and SkillCount follow), Spells[0] to [64] (0 or 1) "
                    "and Artifacts[0] to [13] (an artifact id of the game's kind, or 255 for none; the "
                    "primary skills change by the artifacts' bonuses, stopping at 0 and 255); of Castles[0] "
                    "to Castles[71], with the castle editor's rules: Type (0 to 5), MageGuildLevel (0 to 5), "
                    "Buildings, ArmyTypes[0] to [4] and ArmyCounts[0] to [4] (0 to 32675 in the first slot, "
                    "0 to 32765 in the others). Buildings takes only the buildings the castle's type can "
                    "have, the mage guild's bit follows MageGuildLevel, and GuildSlots are worked out anew.");
    set->add_option("--from", patch,
                    "Take assignments from a JSON file: an object of path to integer, such as "
                    "{\"Heroes[3].Attack\": 12, \"Players[0].Resources.Gold\": 50000}, checked and written "
                    "together with any ASSIGNMENT given after it");

    CLI::App* exportCommand = app.add_subcommand(
        "export", "Write the heroes, castles and players' resources of one or more saved games to standard output, "
                  "as the overview shows them. The files are opened read-only and not changed. With several "
                  "files each row starts with its file's name; a file that cannot be read is reported and the "
                  "others are written, and the exit status is 1.");
    exportCommand->add_option("--format", format, "csv (one table, RFC 4180), json or html (one page)")
        ->required()
        ->check(CLI::IsMember({"csv", "json", "html"}));
    exportCommand->add_option("--table", table, "Only this table: heroes, castles or players")
        ->check(CLI::IsMember({"heroes", "castles", "players"}));
    exportCommand->add_option("FILE", paths, "Saved game files")->required();

    CLI::App* uncover = app.add_subcommand("uncover-puzzle", "Uncover every piece of the ultimate artifact puzzle "
                                                             "and save the file in place.");
    uncover->add_flag("--backup", backup, "Before changing the file, copy it beside itself with the extension .bak");
    uncover->add_option("FILE", path, "Saved game file")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return app.exit(error);
        const std::string unknown = UnknownCommand(app, argc, argv);
        std::cerr << "kesh-cli: " << (unknown.empty() ? error.what() : unknown) << '\n';
        return ExitUsage;
    }

    try {
        if (dump->parsed())
            return Dump(path, std::cout, std::cerr);
        if (set->parsed()) {
            if (!patch.empty())
                return SetFromPatch(path, backup, patch, assignments, std::cerr);
            if (assignments.empty()) {
                std::cerr << "kesh-cli: set needs an ASSIGNMENT or --from PATCH.json\n";
                return ExitUsage;
            }
            return Set(path, backup, assignments, std::cerr);
        }
        if (exportCommand->parsed()) {
            std::ios::sync_with_stdio(false);
            return Export(paths, *kesh::FormatFromWord(format),
                          table.empty() ? std::nullopt : kesh::TableFromWord(table), std::cout, std::cerr);
        }
        return UncoverPuzzle(path, backup, std::cerr);
    } catch (const std::exception& error) {
        // Whatever went wrong, say so on one line rather than abort.
        std::cerr << "kesh-cli: " << error.what() << '\n';
        return ExitRefused;
    }
}

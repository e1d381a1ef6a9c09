/*
 * Checks that the editor's settings survive the trip between the two settings objects and an INI
 * file, and where that file is placed. LoadSettings fills the frame settings and the game data
 * from the file and returns a message, empty when all went well. SaveSettings merges the values
 * into what the file already holds and returns whether that worked. Many tests load before they
 * save, since a file that could not be understood must stay as it is. The path tests cover the
 * choice between the program's folder and the user's configuration folder.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "app/Settings.h"
#include "app/SettingsLocation.h"
#include "savegame/GameData.h"

namespace kesh {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends and zero bytes as they are on disk, so that texts can be compared
// byte for byte. A file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole file. The temporary stream is closed at the end of the statement, so the text
// is on disk before the code under test opens it.
void WriteAll(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

// Gives each test an empty temporary folder and fresh settings. The INI file does not exist until
// a test writes or saves it.
class SettingsFile : public ::testing::Test {
protected:
    fs::path file() const { return fs::path(dir_.path().toStdString()) / "kesh.INI"; }

    QTemporaryDir dir_;
    FrameSettings frame_;
    // The folder the game data starts with. It stays in force when the file names no folder of its
    // own.
    GameData game_{"/games/found"};
};

TEST_F(SettingsFile, MissingFileGivesDefaultsAndIsWrittenWithEveryKey)
{
    // Values other than the defaults are set first, so the checks show that loading puts the
    // defaults in place and does not merely leave them alone.
    frame_ = {0, 0};
    game_.Settings.MaxArmy = 5;
    LoadSettings(file(), frame_, game_);

    EXPECT_EQ(frame_.ToolBar, 1);
    EXPECT_EQ(frame_.StatBar, 1);
    EXPECT_EQ(game_.Settings, EditorSettings{});
    EXPECT_EQ(game_.GameFolder(), "/games/found");

    ASSERT_TRUE(SaveSettings(file(), frame_, game_));
    // Fixes the order of the keys and the blank lines between the sections as well as the values.
    // GameDir holds the folder the game data started with.
    EXPECT_EQ(ReadAll(file()), "[General]\n"
                               "ToolBar=1\n"
                               "StatBar=1\n"
                               "MakeBackups=0\n"
                               "SaveOnExit=1\n"
                               "GameDir=/games/found\n"
                               "\n\n"
                               "[Values]\n"
                               "MaxArmy=32000\n"
                               "MinArmy=1\n"
                               "MaxSkill=100\n"
                               "MinSkill=1\n"
                               "MaxAttribute=32000\n"
                               "MinAttribute=1\n"
                               "MaxResource=2100000000\n"
                               "MinResource=0\n");
}

TEST_F(SettingsFile, EveryValueComesBackAsSaved)
{
    const FrameSettings frame{0, 3};
    GameData saved("/saved/games");
    // The values reach for the limits of their fields: 250 needs an unsigned byte, -32768 is the
    // lowest 16-bit number and 2147483647 the highest 32-bit one. A field of the wrong width or
    // sign would not come back equal.
    saved.Settings = {2, 0, 7, 250, -3, 12345, 0, -32768, -500, 2147483647};
    ASSERT_TRUE(SaveSettings(file(), frame, saved));

    LoadSettings(file(), frame_, game_);
    EXPECT_EQ(frame_.ToolBar, frame.ToolBar);
    EXPECT_EQ(frame_.StatBar, frame.StatBar);
    EXPECT_EQ(game_.Settings, saved.Settings);
    EXPECT_EQ(game_.GameFolder(), "/saved/games");
}

TEST_F(SettingsFile, ValuesKeepTheLowBitsOfTheirFieldsAndAreWrittenBackSo)
{
    // Numbers too large for their field lose their high bits instead of being refused or held at a
    // limit. MaxSkill is one byte, so 300 - 256 gives 44 and -1 gives 255. MaxArmy is signed with
    // 16 bits, so 40000 - 65536 gives -25536, and 65537 becomes 1 in MinAttribute.
    WriteAll(file(), "[General]\n"
                     "SaveOnExit=7\n"
                     "GameDir=\n"
                     "[Values]\n"
                     "MaxSkill=300\n"
                     "MinSkill=-1\n"
                     "MaxArmy=40000\n"
                     "MinAttribute=65537\n"
                     "MaxResource=abc\n"
                     "MinResource= 12abc\n");
    LoadSettings(file(), frame_, game_);

    const EditorSettings& s = game_.Settings;
    // The key is called SaveOnExit in the file but ExitWithoutSaving in the code. Its number is
    // kept as it stands, not reduced to 0 or 1.
    EXPECT_EQ(s.ExitWithoutSaving, 7);
    EXPECT_EQ(s.MaxSkill, 44);
    EXPECT_EQ(s.MinSkill, 255);
    EXPECT_EQ(s.MaxArmy, -25536);
    EXPECT_EQ(s.MinAttribute, 1);
    EXPECT_EQ(s.MaxResource, 0);
    EXPECT_EQ(s.MinResource, 12);
    EXPECT_EQ(game_.GameFolder(), "/games/found") << "an empty GameDir keeps the folder";

    // Saving writes what the fields hold now, so the 300 in the file is replaced by 44.
    ASSERT_TRUE(SaveSettings(file(), frame_, game_));
    const std::string text = ReadAll(file());
    for (const char* line : {"SaveOnExit=7\n", "GameDir=/games/found\n", "MaxSkill=44\n", "MinSkill=255\n",
                             "MaxArmy=-25536\n", "MaxResource=0\n", "MinResource=12\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(SettingsFile, ResourceTextsAreReadToNineteenCharacters)
{
    // In the first text the digits 123 come after at least nineteen zeros, so the cut leaves zeros
    // and the value is 0. The second text ends within the nineteen characters and keeps its 12.
    WriteAll(file(), "[Values]\nMaxResource=0000000000000000000123\nMinResource=0000000000000000012\n");
    LoadSettings(file(), frame_, game_);
    EXPECT_EQ(game_.Settings.MaxResource, 0);
    EXPECT_EQ(game_.Settings.MinResource, 12);
}

TEST_F(SettingsFile, SavingKeepsTheFilesOtherSectionsKeysAndComments)
{
    WriteAll(file(), "; Kesh settings\n"
                     "[Mine]\n"
                     "Colour=blue\n"
                     "\n"
                     "[General]\n"
                     "Language=en\n"
                     "toolbar=0\n");
    EXPECT_EQ(LoadSettings(file(), frame_, game_), "");
    EXPECT_EQ(frame_.ToolBar, 0);

    // The value must differ from the one in the file, or the save would have nothing to change in
    // the toolbar line.
    frame_.ToolBar = 1;
    ASSERT_TRUE(SaveSettings(file(), frame_, game_));
    const std::string after = ReadAll(file());
    for (const char* line : {"; Kesh settings\n", "[Mine]\nColour=blue\n", "Language=en\n", "toolbar=1\n", "StatBar=1\n"})
        EXPECT_NE(after.find(line), std::string::npos) << line << " missing from\n" << after;
    // The key keeps its one line, whatever the case of its name.
    EXPECT_EQ(after.find("ToolBar="), std::string::npos) << after;
}

TEST_F(SettingsFile, AFileThatIsNoSettingsFileIsReportedAndKept)
{
    const struct {
        const char* name;
        // A std::string with a given length, because the binary case holds zero bytes, which would
        // end a plain C string early.
        std::string text;
    } cases[] = {
        {"binary", std::string("\x7f" "ELF\0\x01\x02[[[==\xff\xfe\n\n=;;\r\x00zz", 22)},
        {"prose", "These are my notes\n[General]\nToolBar=0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The prose case has a good section and key after its first line, and is refused all the
        // same. A comment at the top of a file, as in the test before, is no obstacle.
        WriteAll(file(), c.text);
        game_.Settings.MaxSkill = 3;
        const std::string message = LoadSettings(file(), frame_, game_);
        EXPECT_NE(message.find(file().string()), std::string::npos) << message;
        EXPECT_NE(message.find("not a settings file"), std::string::npos) << message;
        EXPECT_EQ(game_.Settings, EditorSettings{});
        // The default, not the 0 that the prose case holds: nothing is taken from a refused file.
        EXPECT_EQ(frame_.ToolBar, 1);

        // The save has to fail too, or the defaults just loaded would replace a file that belongs
        // to something else.
        EXPECT_FALSE(SaveSettings(file(), frame_, game_));
        EXPECT_EQ(ReadAll(file()), c.text);
    }
}

TEST_F(SettingsFile, UnreadableFileGivesDefaultsAndIsNotOverwritten)
{
    // A folder in the file's place cannot be read as a file by any user, root included, so this
    // needs no change of permissions.
    fs::create_directory(file());
    game_.Settings.MaxSkill = 3;
    EXPECT_NE(LoadSettings(file(), frame_, game_).find("cannot be read"), std::string::npos);
    EXPECT_EQ(game_.Settings, EditorSettings{});
    EXPECT_FALSE(SaveSettings(file(), frame_, game_));
    EXPECT_TRUE(fs::is_directory(file()));
}

TEST_F(SettingsFile, UnwritablePlaceReportsFailure)
{
    // A plain file stands where a folder is needed, so neither the folder nor the INI file can be
    // made below it.
    const fs::path blocker = fs::path(dir_.path().toStdString()) / "plain";
    WriteAll(blocker, "not a folder");
    EXPECT_FALSE(SaveSettings(blocker / "kesh.INI", frame_, game_));
    EXPECT_EQ(ReadAll(blocker), "not a folder");

    if (geteuid() != 0) { // root may write anywhere
        WriteAll(file(), "[General]\nToolBar=0\n");
        // The folder stays writable, so swapping in a new file would still be possible. The save
        // must respect the read-only mark of the file itself. The ToolBar=0 in it differs from the
        // value being saved, so a write would show.
        fs::permissions(file(), fs::perms::owner_read);
        EXPECT_FALSE(SaveSettings(file(), frame_, game_));
        EXPECT_EQ(ReadAll(file()), "[General]\nToolBar=0\n");
    }
}

TEST_F(SettingsFile, FolderWithALineBreakCannotAddLines)
{
    WriteAll(file(), "[General]\nGameDir=/games/old\n");
    // Written out as it is, this folder would put a MakeBackups=1 line of its own into the file.
    // The save succeeds but leaves GameDir at the old folder, as the load below shows.
    GameData game("/games/x\nMakeBackups=1");
    ASSERT_TRUE(SaveSettings(file(), frame_, game));
    LoadSettings(file(), frame_, game_);
    EXPECT_EQ(game_.Settings.MakeBackups, 0);
    EXPECT_EQ(game_.GameFolder(), "/games/old");
}

TEST_F(SettingsFile, AFileThatHoldsTheValuesAlreadyIsNotRewritten)
{
    ASSERT_TRUE(SaveSettings(file(), frame_, game_));
    // The inode number stays the same as long as no new file takes the old one's place. A failed
    // stat gives 0.
    const auto inode = [this] {
        struct stat info {};
        return stat(file().c_str(), &info) == 0 ? info.st_ino : 0;
    };
    const auto before = inode();
    ASSERT_TRUE(SaveSettings(file(), frame_, game_));
    EXPECT_EQ(inode(), before);

    // The counterpart: one changed value is enough for the file to be written again.
    game_.Settings.MaxArmy = 77;
    ASSERT_TRUE(SaveSettings(file(), frame_, game_));
    EXPECT_NE(ReadAll(file()).find("MaxArmy=77"), std::string::npos);
}

TEST_F(SettingsFile, SavingMakesTheMissingFolders)
{
    // Two levels are missing, so making just the last folder would not do.
    const fs::path nested = fs::path(dir_.path().toStdString()) / "config" / "kesh" / "kesh.INI";
    ASSERT_TRUE(SaveSettings(nested, frame_, game_));
    EXPECT_NE(ReadAll(nested).find("MaxArmy=32000"), std::string::npos);
}

TEST(SettingsPath, IsBesideTheProgramOrInTheUsersConfiguration)
{
    // When the place beside the program is usable, it wins over both configuration folders.
    // Otherwise configHome is taken if it is an absolute path, then .config below home, and with
    // neither the file goes beside the program after all. Only the last extension of the file name
    // is replaced: A.B.EXE becomes A.B.INI, and the dot in the folder v1.2 is left alone.
    const struct {
        const char* program;
        bool besideUsable;
        const char* configHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/opt/kesh/kesh", true, "/xdg", "/home/u", "/opt/kesh/kesh.INI"},
        {"/opt/A.B.EXE", true, "", "", "/opt/A.B.INI"},
        {"C:/Tools/EDIT.EXE", true, "", "", "C:/Tools/EDIT.INI"},
        {"/opt/v1.2/kesh", true, "", "", "/opt/v1.2/kesh.INI"},
        {"/usr/bin/kesh", false, "/xdg", "/home/u", "/xdg/kesh/kesh.INI"},
        {"/usr/bin/kesh", false, "", "/home/u", "/home/u/.config/kesh/kesh.INI"},
        {"/usr/bin/kesh", false, "relative", "/home/u", "/home/u/.config/kesh/kesh.INI"},
        {"/usr/bin/kesh", false, "", "", "/usr/bin/kesh.INI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(ChooseSettingsPath(c.program, c.besideUsable, c.configHome, c.home), fs::path(c.expected));
    }
}

TEST(SettingsPath, ChoosesBesideWhenTheFileExistsOrTheFolderIsWritable)
{
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    const fs::path config = folder / "config";
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    // Points the configuration folder into the temporary one, so that the expected path is known
    // and the user's real settings stay out of the test.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QString::fromStdString(config.string())));

    EXPECT_EQ(SettingsPath(folder / "kesh"), folder / "kesh.INI");

    if (geteuid() != 0) { // root may write anywhere
        // Without write permission on the folder no new file can be made in it, and the choice
        // falls to the configuration folder.
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_EQ(SettingsPath(folder / "kesh"), config / "kesh" / "kesh.INI");
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
        // The file can be created just while the folder is writable, so the permission is given
        // back for this line and taken away again.
        WriteAll(folder / "other.INI", "");
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
        // A file that exists is chosen even though its folder is read-only.
        EXPECT_EQ(SettingsPath(folder / "other"), folder / "other.INI");
        // The temporary folder must be writable again, or its contents could not be deleted at the
        // end.
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    }
    qputenv("XDG_CONFIG_HOME", savedConfig);
}

} // namespace
} // namespace kesh

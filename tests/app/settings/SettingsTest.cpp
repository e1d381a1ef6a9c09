/*
 * Checks the settings file from end to end: finding its path, loading it with bad values replaced,
 * saving it without harming what else it holds, and merging the list of recent games. A
 * SettingsStore remembers what its Load found, and Save builds on that: it writes only changed
 * values and refuses a file that Load could not take. Tests that need proof from the disk
 * therefore use a second store, or compare the file's text. Each fixture works in its own
 * temporary folder, and those for the file's place also divert the environment and put it back.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "app/failure/FailureText.h"
#include "app/settings/RecentFiles.h"
#include "app/settings/Settings.h"
#include "app/settings/SettingsLocation.h"
#include "dialogs/Utf8.h"
#include "app/settings/UserSettings.h"

namespace kesh {
namespace {

// Root may write anywhere; Windows' read-only attribute binds everyone.
bool PermissionsBind()
{
#ifdef _WIN32
    return true;
#else
    // The effective user is asked for, as that is the one whose rights count when a file is
    // opened.
    return ::geteuid() != 0;
#endif
}

namespace fs = std::filesystem;

// An absolute path's start: Windows' paths need a drive to be absolute.
#ifdef _WIN32
#define ROOT "C:"
#else
// A macro rather than a constant, because the compiler joins it with the literal written next to
// it: ROOT "/games/b.GM1" is "C:/games/b.GM1" on Windows and "/games/b.GM1" elsewhere.
#define ROOT ""
#endif

// Opened as binary so that no line end is translated. A file that cannot be opened gives an empty
// text.
std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file's text with the platform's line ends read as '\n': Windows' files end lines in "\r\n".
std::string ReadAll(const fs::path& file)
{
    std::string text = ReadBytes(file);
#ifdef _WIN32
    // Only a "\r" directly before "\n" goes; a lone one stays in the text. After the erase, `at`
    // stands on the "\n", so the search goes on from there.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
#endif
    return text;
}

void WriteAll(const fs::path& file, const std::string& text)
{
    // Binary again, so the tests decide every byte. The unnamed stream closes at the end of the
    // statement, and the file is complete before anything reads it.
    std::ofstream(file, std::ios::binary) << text;
}

// Settings whose game folder the search would find here.
UserSettings Found(std::string folder)
{
    // The folder is captured by value, since the search may run long after this function has
    // returned.
    return UserSettings([folder] { return folder; });
}

// What the window says of a failure; empty for a success.
std::string Words(const Result& result)
{
    return ToUtf8(FailureText(result.Why()));
}

class SettingsFile : public ::testing::Test {
protected:
    fs::path file() const { return fs::path(dir_.path().toStdString()) / "kesh.INI"; }

    // Must stay declared before store_: members are made in this order, and store_ asks file(),
    // which needs the folder's path.
    QTemporaryDir dir_;
    SettingsStore store_{file()};
    FrameSettings frame_;
    // The search gives a fixed folder, so a test can tell a folder that was found from one read
    // out of the file.
    UserSettings user_ = Found("/games/found");
};

TEST_F(SettingsFile, MissingFileGivesDefaultsAndIsWrittenWithEveryKey)
{
    // Values unlike the defaults go in first, so that the checks below show Load resetting them
    // and not merely leaving them alone.
    frame_ = {0, 0, {"/games/old.GM1"}};
    user_.Editor.MaxArmy = 5;
    // A missing file is no failure: it is simply the first run.
    EXPECT_TRUE(store_.Load(frame_, user_));

    EXPECT_EQ(frame_.ToolBar, 1);
    EXPECT_EQ(frame_.StatBar, 1);
    EXPECT_TRUE(frame_.RecentFiles.empty());
    EXPECT_EQ(user_.Editor, EditorSettings{});
    EXPECT_EQ(user_.GameFolder(), "/games/found");

    ASSERT_TRUE(store_.Save(frame_, user_));
    // The whole text is compared, so order and blank lines count too. ExitWithoutSaving is stored
    // under SaveOnExit, and the display keys are absent because they still hold their defaults.
    EXPECT_EQ(ReadAll(file()), "[General]\n"
                               "ToolBar=1\n"
                               "StatBar=1\n"
                               "MakeBackups=0\n"
                               "SaveOnExit=0\n"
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
#ifdef _WIN32
    const std::string bytes = ReadBytes(file());
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'))
        << "every line ends in \\r\\n, as Notepad and other Windows programs write them";
#endif
}

TEST_F(SettingsFile, EveryValueComesBackAsSaved)
{
    const FrameSettings frame{0, 3, {ROOT "/games/b.GM1", ROOT "/games/a & c/A.GX2"}};
    // Save may change the frame it is given, as it merges in recent games from the disk, so a copy
    // is written and `frame` stays as the measure.
    FrameSettings written = frame;
    UserSettings saved = Found("/saved/games");
    // The numbers sit at the edges of what is allowed, such as 127, 0, 32767 and 2147483647, and
    // the flag 2 shows that flags are not reduced to 0 or 1.
    saved.Editor = {2, 1, 7, 127, 0, 12345, 0, 32767, 500, 2147483647};
    // Another store does the writing, so store_ can know the values only from the file.
    ASSERT_TRUE(SettingsStore(file()).Save(written, saved));

    EXPECT_TRUE(store_.Load(frame_, user_));
    EXPECT_EQ(frame_.ToolBar, frame.ToolBar);
    EXPECT_EQ(frame_.StatBar, frame.StatBar);
    EXPECT_EQ(frame_.RecentFiles, frame.RecentFiles);
    EXPECT_EQ(user_.Editor, saved.Editor);
    EXPECT_EQ(user_.GameFolder(), "/saved/games");
}

TEST_F(SettingsFile, FlagsKeepTheirValueAndAnEmptyFolderKeepsTheFoundOne)
{
    // The 7 must survive as a number, not become 1, and the empty GameDir must not replace the
    // found folder with an empty one.
    WriteAll(file(), "[General]\nSaveOnExit=7\nGameDir=\n");
    EXPECT_TRUE(store_.Load(frame_, user_));
    EXPECT_EQ(user_.Editor.ExitWithoutSaving, 7);
    EXPECT_EQ(user_.GameFolder(), "/games/found") << "an empty GameDir keeps the folder";

    // Saving then fills in the found folder where the file had an empty value.
    ASSERT_TRUE(store_.Save(frame_, user_));
    const std::string text = ReadAll(file());
    for (const char* line : {"SaveOnExit=7\n", "GameDir=/games/found\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(SettingsFile, GameTextAndLanguageComeBackAndUnknownValuesTakeTheDefaults)
{
    UserSettings saved = Found("/games/found");
    saved.Display = {CodePage::Cyrillic, "ru"};
    FrameSettings frame;
    ASSERT_TRUE(SettingsStore(file()).Save(frame, saved));
    const std::string text = ReadAll(file());
    for (const char* line : {"GameText=cyrillic\n", "Language=ru\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " missing from\n" << text;
    EXPECT_TRUE(store_.Load(frame_, user_));
    EXPECT_EQ(user_.Display, saved.Display);

    // The names are matched exactly, case included: "Cyrillic" and "RU" are refused where
    // "cyrillic" and "ru" are taken. The good values loaded just before must give way to the
    // defaults and not linger.
    for (const char* bad : {"GameText=Cyrillic\nLanguage=xx\n", "GameText=1251\nLanguage=RU\n", "GameText=\nLanguage=de_DE\n"}) {
        WriteAll(file(), std::string("[General]\n") + bad);
        EXPECT_TRUE(store_.Load(frame_, user_));
        EXPECT_EQ(user_.Display, DisplaySettings{}) << bad;
    }
}

TEST_F(SettingsFile, TheDisplayKeysAreWrittenOnlyOnceTheyLeaveTheirDefaults)
{
    WriteAll(file(), "[General]\nToolBar=0\n");
    EXPECT_TRUE(store_.Load(frame_, user_));
    // Changing the tool bar makes sure this Save has something to write while both display
    // settings stay at their defaults.
    frame_.ToolBar = 1;
    ASSERT_TRUE(store_.Save(frame_, user_));
    std::string text = ReadAll(file());
    EXPECT_EQ(text.find("GameText="), std::string::npos) << text;
    EXPECT_EQ(text.find("Language="), std::string::npos) << text;

    user_.Display.GameText = CodePage::Central;
    ASSERT_TRUE(store_.Save(frame_, user_));
    text = ReadAll(file());
    EXPECT_NE(text.find("GameText=central\n"), std::string::npos) << text;
    // Back to the default, the key stays and says so.
    user_.Display.GameText = CodePage::Western;
    // The key now exists in the file, so leaving it alone would keep "central" there; the default
    // has to be written out.
    ASSERT_TRUE(store_.Save(frame_, user_));
    EXPECT_NE(ReadAll(file()).find("GameText=western\n"), std::string::npos);
}

// The search may read a large registry file: it runs once, and only when the folder is asked for
// before one was set.
TEST(UserSettings, TheGameFolderIsSearchedOnlyWhenAskedForAndNotSet)
{
    int searches = 0;
    // Counts its own calls, which is the only way to see from outside whether the folder was
    // searched for.
    const auto search = [&searches] {
        ++searches;
        return std::string("/games/found");
    };
    UserSettings asked(search);
    EXPECT_EQ(searches, 0);
    EXPECT_EQ(asked.GameFolder(), "/games/found");
    // The second call must give the remembered folder; the count of 1 below covers both calls.
    EXPECT_EQ(asked.GameFolder(), "/games/found");
    EXPECT_EQ(searches, 1);

    UserSettings kept(search);
    // Set before it is ever asked for, the folder needs no search, so the count stays at the 1
    // left by the first object.
    kept.SetGameFolder("/games/kept");
    EXPECT_EQ(kept.GameFolder(), "/games/kept");
    EXPECT_EQ(searches, 1);
}

// One line of the [Values] section and what it gives: the value, or the default where the Options
// dialog would refuse it.
struct ValueCase {
    const char* name;
    const char* line;
    // 64 bits wide so that one type holds the values of all the settings, whatever their own
    // width.
    std::int64_t expected;
    // Picks the one setting the line is about, so the same test body serves every case.
    std::int64_t (*read)(const EditorSettings&);
};

// The member is a template argument, so each setting gets a plain function of the same type, which
// fits the `read` pointer of a case.
template <auto Member>
std::int64_t Field(const EditorSettings& settings)
{
    return settings.*Member;
}

class SettingsValue : public SettingsFile, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SettingsValue, IsReadByTheOptionsDialogsRule)
{
    const ValueCase& c = GetParam();
    WriteAll(file(), std::string("[Values]\n") + c.line + "\n");
    // Neither the default nor a value from the cases: if a refused MaxSkill line kept the old
    // number, 3 would show up instead of 100.
    user_.Editor.MaxSkill = 3;
    EXPECT_TRUE(store_.Load(frame_, user_));
    EXPECT_EQ(c.read(user_.Editor), c.expected) << c.line;

    // What was read is what is written back.
    ASSERT_TRUE(store_.Save(frame_, user_));
    // Loaded by a fresh store into fresh settings, so equality shows that the file alone carries
    // the values.
    UserSettings again = Found("/games/found");
    EXPECT_TRUE(SettingsStore(file()).Load(frame_, again));
    EXPECT_EQ(again.Editor, user_.Editor);
}

// Refused lines expect the default: MaxSkill=128 gives 100 and MaxArmy=40000 gives 32000. "12abc"
// is refused too, though ReadProfileNumber would take 12 from it. Blanks around a number and
// leading zeros do no harm, and a resource beyond 32 bits is cut to 2147483647 instead of refused,
// as in the dialog.
const ValueCase ValueCases[] = {
    {"SkillInRange", "MaxSkill=127", 127, &Field<&EditorSettings::MaxSkill>},
    {"SkillAboveRange", "MaxSkill=128", 100, &Field<&EditorSettings::MaxSkill>},
    {"SkillBeyondAByte", "MaxSkill=300", 100, &Field<&EditorSettings::MaxSkill>},
    {"SkillNegative", "MinSkill=-1", 1, &Field<&EditorSettings::MinSkill>},
    {"SkillZero", "MinSkill=0", 0, &Field<&EditorSettings::MinSkill>},
    {"ArmyBeyond16Bits", "MaxArmy=40000", 32000, &Field<&EditorSettings::MaxArmy>},
    {"ArmyWithBlanks", "MaxArmy= 500 ", 500, &Field<&EditorSettings::MaxArmy>},
    {"ArmyMinimumBeyond16Bits", "MinArmy=65537", 1, &Field<&EditorSettings::MinArmy>},
    {"AttributeNegative", "MinAttribute=-3", 1, &Field<&EditorSettings::MinAttribute>},
    {"AttributeMaximum", "MaxAttribute=32767", 32767, &Field<&EditorSettings::MaxAttribute>},
    {"ResourceNegative", "MaxResource=-5", 2100000000, &Field<&EditorSettings::MaxResource>},
    {"ResourceNotANumber", "MaxResource=abc", 2100000000, &Field<&EditorSettings::MaxResource>},
    {"ResourceTrailingText", "MinResource= 12abc", 0, &Field<&EditorSettings::MinResource>},
    {"ResourceBeyond32Bits", "MaxResource=99999999999", 2147483647, &Field<&EditorSettings::MaxResource>},
    {"ResourceLongText", "MaxResource=0000000000000000000123", 123, &Field<&EditorSettings::MaxResource>},
};

INSTANTIATE_TEST_SUITE_P(Values, SettingsValue, ::testing::ValuesIn(ValueCases),
                         [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsFile, AMinimumAboveItsMaximumGivesThePairItsDefaults)
{
    // Three pairs are out of order and lose both numbers, not just one: 500 and 100 become 0 and
    // 2100000000. The army pair, 7 and 7, is allowed and stays.
    WriteAll(file(), "[Values]\nMinResource=500\nMaxResource=100\nMinSkill=50\nMaxSkill=20\n"
                     "MinArmy=7\nMaxArmy=7\nMinAttribute=9\nMaxAttribute=8\n");
    EXPECT_TRUE(store_.Load(frame_, user_));
    const EditorSettings defaults;
    const EditorSettings& s = user_.Editor;
    EXPECT_EQ(s.MinResource, defaults.MinResource);
    EXPECT_EQ(s.MaxResource, defaults.MaxResource);
    EXPECT_EQ(s.MinSkill, defaults.MinSkill);
    EXPECT_EQ(s.MaxSkill, defaults.MaxSkill);
    EXPECT_EQ(s.MinAttribute, defaults.MinAttribute);
    EXPECT_EQ(s.MaxAttribute, defaults.MaxAttribute);
    EXPECT_EQ(s.MinArmy, 7) << "equal values are in order";
    EXPECT_EQ(s.MaxArmy, 7);
}

TEST_F(SettingsFile, AFileOver64KiBIsNeitherReadNorRewritten)
{
    // A true settings file in form, padded with comments to one byte over the limit.
    std::string text = "[Values]\nMaxArmy=5\n";
    // The two lines take 19 bytes, so 65537 - 19 - 1 = 65517 semicolons and a line end bring the
    // text to 65537 bytes, one more than 64 KiB.
    text += std::string(64 * 1024 + 1 - text.size() - 1, ';') + "\n";
    ASSERT_EQ(text.size(), 64u * 1024 + 1);
    WriteAll(file(), text);
    const std::string message = Words(store_.Load(frame_, user_));
    EXPECT_NE(message.find("larger than 64 KiB"), std::string::npos) << message;
    EXPECT_EQ(user_.Editor, EditorSettings{});
    // Saving must fail as well: the store holds only defaults here, and writing them would wipe
    // out a file it never read.
    EXPECT_FALSE(store_.Save(frame_, user_));
    EXPECT_EQ(ReadAll(file()), text);

    // At the limit it is still read.
    text.erase(text.size() - 2, 1);
    // One semicolon before the last line end has gone, which leaves exactly 65536 bytes, and that
    // size is still allowed.
    WriteAll(file(), text);
    EXPECT_TRUE(store_.Load(frame_, user_));
    EXPECT_EQ(user_.Editor.MaxArmy, 5);
}

TEST_F(SettingsFile, SavingKeepsTheFilesOtherSectionsKeysAndComments)
{
    // The file mixes a foreign section, a comment, a known key and a key in lower case; all of
    // them have to come through a save.
    WriteAll(file(), "; Kesh settings\n"
                     "[Mine]\n"
                     "Colour=blue\n"
                     "\n"
                     "[General]\n"
                     "Language=en\n"
                     "toolbar=0\n");
    EXPECT_TRUE(store_.Load(frame_, user_));
    EXPECT_EQ(frame_.ToolBar, 0);

    frame_.ToolBar = 1;
    ASSERT_TRUE(store_.Save(frame_, user_));
    const std::string after = ReadAll(file());
    // The changed value lands on the existing "toolbar" line in the file's own spelling, while the
    // missing StatBar is added.
    for (const char* line : {"; Kesh settings\n", "[Mine]\nColour=blue\n", "Language=en\n", "toolbar=1\n", "StatBar=1\n"})
        EXPECT_NE(after.find(line), std::string::npos) << line << " missing from\n" << after;
    // The key keeps its one line, whatever the case of its name.
    EXPECT_EQ(after.find("ToolBar="), std::string::npos) << after;
}

TEST_F(SettingsFile, AFileThatIsNoSettingsFileIsReportedAndKept)
{
    // The binary text is given with its length because it holds NUL bytes, at which a plain
    // literal would end.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"binary", std::string("\x7f" "ELF\0\x01\x02[[[==\xff\xfe\n\n=;;\r\x00zz", 22)},
        {"prose", "These are my notes\n[General]\nToolBar=0\n"},
        // The reader would take the section's name on to the next line's "]".
        {"unclosed section", "[General ToolBar=0\nStatBar=0]\n"},
        // The reader ends a line at a carriage return alone, so this is no comment.
        {"prose after a carriage return", "; notes\rThese are my notes\r[General]\rToolBar=0\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(file(), c.text);
        // A value that is not the default shows that the failed Load really resets the settings
        // instead of leaving them untouched.
        user_.Editor.MaxSkill = 3;
        const std::string message = Words(store_.Load(frame_, user_));
        // The message has to name the file, so that the user can find and mend it.
        EXPECT_NE(message.find(file().string()), std::string::npos) << message;
        EXPECT_NE(message.find("not a settings file"), std::string::npos) << message;
        EXPECT_EQ(user_.Editor, EditorSettings{});
        EXPECT_EQ(frame_.ToolBar, 1);

        const Result saved = store_.Save(frame_, user_);
        EXPECT_FALSE(saved);
        // Load has told the user already. The flag lets a caller leave out the same message when
        // Save fails for the same reason.
        EXPECT_TRUE(ReportedWhenRead(saved.Why())) << "reported when it was read";
        EXPECT_EQ(Words(saved), message) << "the same reason as reading it gave";
        // Whatever the file is, it stays byte for byte as it was, apart from the line ends ReadAll
        // evens out on Windows.
        EXPECT_EQ(ReadAll(file()), c.text);
    }
}

TEST_F(SettingsFile, UnreadableFileGivesDefaultsAndIsNotOverwritten)
{
    // A folder standing in the file's place cannot be read as a file by anyone, root included, so
    // this case needs no check of permissions.
    fs::create_directory(file());
    user_.Editor.MaxSkill = 3;
    EXPECT_NE(Words(store_.Load(frame_, user_)).find("cannot be read"), std::string::npos);
    EXPECT_EQ(user_.Editor, EditorSettings{});
    EXPECT_FALSE(store_.Save(frame_, user_));
    EXPECT_TRUE(fs::is_directory(file()));
}

TEST_F(SettingsFile, UnwritablePlaceReportsFailure)
{
    // A plain file where a folder is needed: nothing can be made beneath it, whatever the user's
    // rights.
    const fs::path blocker = fs::path(dir_.path().toStdString()) / "plain";
    WriteAll(blocker, "not a folder");
    const Result saved = SettingsStore(blocker / "kesh.INI").Save(frame_, user_);
    EXPECT_FALSE(saved);
    // This failure is new to the user, unlike one that Load has already told of, so it has to be
    // reported.
    EXPECT_FALSE(ReportedWhenRead(saved.Why()));
    // rfind from position 0 finds only a match at the very start, so this checks how the message
    // begins. What follows the colon is the system's own reason and is not compared.
    EXPECT_EQ(Words(saved).rfind("The settings could not be saved in " + (blocker / "kesh.INI").string() + ": ", 0), 0u)
        << Words(saved);
    EXPECT_EQ(ReadAll(blocker), "not a folder");

    // An empty path is what ChooseSettingsPath gives when there is no folder for settings; Save
    // must fail with a reason of its own and write nothing.
    const Result nowhere = SettingsStore({}).Save(frame_, user_);
    EXPECT_FALSE(nowhere);
    EXPECT_FALSE(ReportedWhenRead(nowhere.Why()));
    EXPECT_NE(Words(nowhere).find("no configuration folder"), std::string::npos) << Words(nowhere);

    // Left out for root, who can write a read-only file, so the save would not fail.
    if (PermissionsBind()) {
        WriteAll(file(), "[General]\nToolBar=0\n");
        fs::permissions(file(), fs::perms::owner_read);
        const Result readOnly = store_.Save(frame_, user_);
        EXPECT_FALSE(readOnly);
        EXPECT_FALSE(ReportedWhenRead(readOnly.Why()));
        EXPECT_NE(Words(readOnly).find("read-only"), std::string::npos) << Words(readOnly);
        EXPECT_EQ(ReadAll(file()), "[General]\nToolBar=0\n");
    }
}

TEST_F(SettingsFile, FolderWithALineBreakCannotAddLines)
{
    WriteAll(file(), "[General]\nGameDir=/games/old\n");
    // Written as it is, this folder would put a second line, MakeBackups=1, into the file.
    UserSettings user = Found("/games/x\nMakeBackups=1");
    // The save as a whole succeeds and passes over the folder, so the old GameDir line stays and
    // backups remain off.
    ASSERT_TRUE(SettingsStore(file()).Save(frame_, user));
    EXPECT_TRUE(store_.Load(frame_, user_));
    EXPECT_EQ(user_.Editor.MakeBackups, 0);
    EXPECT_EQ(user_.GameFolder(), "/games/old");
}

TEST_F(SettingsFile, AFileThatHoldsTheValuesAlreadyIsNotRewritten)
{
    ASSERT_TRUE(store_.Save(frame_, user_));
    // Dated far back, the file shows any write, in place or by a new file put in its place.
    const fs::file_time_type long_ago = fs::last_write_time(file()) - std::chrono::hours(24 * 365);
    fs::last_write_time(file(), long_ago);
    ASSERT_TRUE(store_.Save(frame_, user_));
    EXPECT_EQ(fs::last_write_time(file()), long_ago);

    // A real change must still be written, or the check above would also pass for a store that
    // never writes.
    user_.Editor.MaxArmy = 77;
    ASSERT_TRUE(store_.Save(frame_, user_));
    EXPECT_NE(ReadAll(file()).find("MaxArmy=77"), std::string::npos);
}

TEST_F(SettingsFile, SavingMakesTheMissingFolders)
{
    const fs::path nested = fs::path(dir_.path().toStdString()) / "config" / "kesh" / "kesh.INI";
    // Neither "config" nor "kesh" exists yet; both have to be made before the file can be written.
    ASSERT_TRUE(SettingsStore(nested).Save(frame_, user_));
    EXPECT_NE(ReadAll(nested).find("MaxArmy=32000"), std::string::npos);
}

// Two copies of Kesh on one settings file: each writes what it changed, over what the other wrote.
TEST_F(SettingsFile, EachCopyWritesOnlyWhatItChangedOverWhatTheOtherWrote)
{
    WriteAll(file(), "; mine\n[General]\nSaveOnExit=1\nMakeBackups=1\n[RecentFiles]\nFile1=" ROOT "/games/old.GM1\n");
    // Each copy has its own store, frame and settings. Both load the same state, so each later
    // knows what it has changed itself.
    SettingsStore otherStore(file());
    FrameSettings otherFrame;
    UserSettings other = Found("/games/found");
    EXPECT_TRUE(store_.Load(frame_, user_));
    EXPECT_TRUE(otherStore.Load(otherFrame, other));

    // This copy turns Exit Without Saving off and opens a game; the other turns backups off and
    // opens another game, then exits.
    user_.Editor.ExitWithoutSaving = 0;
    AddRecentFile(frame_.RecentFiles, ROOT "/games/mine.GM1");
    ASSERT_TRUE(store_.Save(frame_, user_));
    other.Editor.MakeBackups = 0;
    AddRecentFile(otherFrame.RecentFiles, ROOT "/games/theirs.GM1");
    // The other copy still holds SaveOnExit=1 from its Load, while the file now says 0. It did not
    // change that value, so it must leave the 0 alone and write only MakeBackups=0.
    ASSERT_TRUE(otherStore.Save(otherFrame, other));
    // Its own newly opened game goes on top, then what the first copy put into the file, then the
    // old entry.
    const std::vector<std::string> all{ROOT "/games/theirs.GM1", ROOT "/games/mine.GM1", ROOT "/games/old.GM1"};
    EXPECT_EQ(otherFrame.RecentFiles, all) << "the other copy's list takes in what this one opened";

    // This copy exits last, having changed nothing more.
    ASSERT_TRUE(store_.Save(frame_, user_));
    FrameSettings after;
    UserSettings read = Found("/games/found");
    EXPECT_TRUE(SettingsStore(file()).Load(after, read));
    EXPECT_EQ(read.Editor.ExitWithoutSaving, 0);
    EXPECT_EQ(read.Editor.MakeBackups, 0);
    EXPECT_EQ(after.RecentFiles, all);
    EXPECT_EQ(frame_.RecentFiles, all);
    // The comment at the file's top has come through three saves by two stores.
    EXPECT_EQ(ReadAll(file()).rfind("; mine\n", 0), 0u);
}

// --- Recent files ------------------------------------------------------------------------------

TEST(RecentFileList, NewestFirstEightAtMostAndAReopenedGameMovesToTheTop)
{
    std::vector<std::string> files;
    // Ten games go in and eight stay: G10 in front, G3 last, G2 and G1 dropped.
    for (int n = 1; n <= 10; ++n)
        AddRecentFile(files, ROOT "/games/G" + std::to_string(n) + ".GM1");
    EXPECT_EQ(files, (std::vector<std::string>{ROOT "/games/G10.GM1", ROOT "/games/G9.GM1", ROOT "/games/G8.GM1", ROOT "/games/G7.GM1",
                                               ROOT "/games/G6.GM1", ROOT "/games/G5.GM1", ROOT "/games/G4.GM1", ROOT "/games/G3.GM1"}));
    // G5 is in the list already, so it moves from sixth place to the front, the length stays at
    // eight, and G10 slips to second.
    AddRecentFile(files, ROOT "/games/G5.GM1");
    EXPECT_EQ(files.size(), MaxRecentFiles);
    EXPECT_EQ(files.front(), ROOT "/games/G5.GM1");
    EXPECT_EQ(std::count(files.begin(), files.end(), ROOT "/games/G5.GM1"), 1);
    EXPECT_EQ(files[1], ROOT "/games/G10.GM1");

    // Removing closes the gap: G9 takes the second place, and nothing comes back from those
    // dropped earlier.
    RemoveRecentFile(files, ROOT "/games/G10.GM1");
    EXPECT_EQ(files.size(), MaxRecentFiles - 1);
    EXPECT_EQ(files[1], ROOT "/games/G9.GM1");
}

TEST_F(SettingsFile, RecentFilesAreReadNewestFirstAndEntriesThatNameNoPathAreLeftOut)
{
    // Of these only A, B and C count. File2 is relative, File3 empty, File5 repeats A, File9 is
    // past the eighth, "Other" is no numbered key, and File8 is far too long. The gap at File6
    // does not end the reading, or C would be lost.
    WriteAll(file(), "[RecentFiles]\n"
                     "File1=" ROOT "/games/A.GM1\n"
                     "File2=games/relative.GM1\n"
                     "File3=\n"
                     "File4=" ROOT "/games/B.GM1\n"
                     "File5=" ROOT "/games/A.GM1\n"
                     "File7=" ROOT "/games/C.GM1\n"
                     "File9=" ROOT "/games/beyond-eight.GM1\n"
                     "Other=" ROOT "/games/D.GM1\n"
                     "File8=" + std::string(5000, 'x').insert(0, ROOT "/") + "\n");
    EXPECT_TRUE(store_.Load(frame_, user_));
    EXPECT_EQ(frame_.RecentFiles, (std::vector<std::string>{ROOT "/games/A.GM1", ROOT "/games/B.GM1", ROOT "/games/C.GM1"}));

    // The list is written whole: what it no longer holds leaves the file.
    frame_.RecentFiles.pop_back();
    ASSERT_TRUE(store_.Save(frame_, user_));
    const std::string text = ReadAll(file());
    EXPECT_NE(text.find("[RecentFiles]\nFile1=" ROOT "/games/A.GM1\nFile2=" ROOT "/games/B.GM1\n"), std::string::npos) << text;
    // Entries that were passed over while reading go from the file too, unlike unknown keys in
    // other sections.
    for (const char* gone : {"relative", "C.GM1", "File3", "beyond-eight", "xxxx"})
        EXPECT_EQ(text.find(gone), std::string::npos) << gone;
}

// The settings file's list after one copy's changes, while other copies changed it too.
struct MergeCase {
    const char* Name;
    // The list as the file holds it now, with whatever other copies have done to it.
    std::vector<std::string> OnDisk;
    // The list this copy started from. Measured against it, a game that only Current has was
    // opened here, and one that Current lacks was removed here.
    std::vector<std::string> Known;
    // This copy's list now, newest first.
    std::vector<std::string> Current;
    std::vector<std::string> Expected;
};

void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.Name; }

class RecentFileMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(RecentFileMerge, KeepsWhatOtherCopiesOpened)
{
    const MergeCase& c = GetParam();
    EXPECT_EQ(MergeRecentFiles(c.OnDisk, c.Known, c.Current), c.Expected);
}

std::vector<std::string> Games(std::initializer_list<const char*> names)
{
    // Short names become absolute paths, because the list takes no other kind, and the cases stay
    // readable.
    std::vector<std::string> games;
    for (const char* name : names)
        games.push_back(std::string(ROOT "/g/") + name);
    return games;
}

// The disk's list is the base, and only this copy's changes are applied to it. With Y, A, B on
// disk, A, B known and X, A, B current, X is new and goes on top: X, Y, A, B. B, A in place of A,
// B means that B was opened again, so it moves above Y. In the last case X pushes H off the full
// list of eight, which is no removal; A and C to G stay out because the disk no longer has them.
const MergeCase MergeCases[] = {
    {"NothingChangedKeepsTheDisks", Games({"Y", "A", "B"}), Games({"A", "B"}), Games({"A", "B"}), Games({"Y", "A", "B"})},
    {"OpenedGoesOnTop", Games({"Y", "A", "B"}), Games({"A", "B"}), Games({"X", "A", "B"}), Games({"X", "Y", "A", "B"})},
    {"ReopenedMovesUp", Games({"Y", "A", "B"}), Games({"A", "B"}), Games({"B", "A"}), Games({"B", "Y", "A"})},
    {"SeveralOpenedKeepTheirOrder", Games({"Y"}), Games({}), Games({"X2", "X1"}), Games({"X2", "X1", "Y"})},
    {"RemovedLeaves", Games({"Y", "A", "B"}), Games({"A", "B"}), Games({"B"}), Games({"Y", "B"})},
    {"RemovedByAnotherCopyStaysOut", Games({"B"}), Games({"A", "B"}), Games({"A", "B"}), Games({"B"})},
    {"FallingOffAFullListRemovesNothing", Games({"Y", "B"}), Games({"A", "B", "C", "D", "E", "F", "G", "H"}),
     Games({"X", "A", "B", "C", "D", "E", "F", "G"}), Games({"X", "Y", "B"})},
};

INSTANTIATE_TEST_SUITE_P(Copies, RecentFileMerge, ::testing::ValuesIn(MergeCases),
                         [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.Name); });

TEST(RecentFileList, AnEntryThatWouldBreakTheSettingsFileIsNotTaken)
{
    // One good entry stands in the list, so the check shows both that the bad ones are refused and
    // that they disturb nothing.
    std::vector<std::string> files{ROOT "/games/A.GM1"};
    // The settings file's reader drops blanks at a value's end.
    for (const char* bad : {"", "relative/B.GM1", ROOT "/games/line\nbreak.GM1", ROOT "/games/return\r.GM1", ROOT "/games/B.GM1 ", ROOT "/games/B.GM1\t"})
        AddRecentFile(files, bad);
    EXPECT_EQ(files, std::vector<std::string>{ROOT "/games/A.GM1"});
}

TEST(SettingsPath, IsBesideTheProgramOrInTheUsersConfiguration)
{
    // Beside the program, only the last name's extension is replaced: "A.B.EXE" gives "A.B.INI",
    // and the dot in the folder "v1.2" is left alone. Otherwise the configuration folder is used
    // if it is absolute, then ".config" in the home folder if that is absolute, and failing both
    // the path is empty. A configuration folder directly under the root, with no usable home,
    // counts as none.
    const struct {
        const char* program;
        bool beside;
        const char* configHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {ROOT "/opt/kesh/kesh", true, ROOT "/xdg", ROOT "/home/u", ROOT "/opt/kesh/kesh.INI"},
        {ROOT "/opt/A.B.EXE", true, "", "", ROOT "/opt/A.B.INI"},
        {"C:/Tools/EDIT.EXE", true, "", "", "C:/Tools/EDIT.INI"},
        {ROOT "/opt/v1.2/kesh", true, "", "", ROOT "/opt/v1.2/kesh.INI"},
        {ROOT "/usr/bin/kesh", false, ROOT "/xdg", ROOT "/home/u", ROOT "/xdg/kesh/kesh.INI"},
        {ROOT "/usr/bin/kesh", false, "", ROOT "/home/u", ROOT "/home/u/.config/kesh/kesh.INI"},
        {ROOT "/usr/bin/kesh", false, "relative", ROOT "/home/u", ROOT "/home/u/.config/kesh/kesh.INI"},
        // With no configuration folder at all the settings stay unwritten, never beside /usr/bin/kesh.
        {ROOT "/usr/bin/kesh", false, "", "", ""},
        {ROOT "/usr/bin/kesh", false, "relative", "relative", ""},
        // What the platform names for a user without a home.
        {ROOT "/usr/bin/kesh", false, ROOT "//.config", "", ""},
        {ROOT "/usr/bin/kesh", false, ROOT "/.config", "relative", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(ChooseSettingsPath(c.program, c.beside, c.configHome, c.home), fs::path(c.expected));
    }
}

// The environment of one test: XDG_CONFIG_HOME pointed into a scratch folder, restored after.
// The variable that names the user's folder for settings.
#ifdef _WIN32
constexpr const char* UserConfigVariable = "APPDATA";
#else
constexpr const char* UserConfigVariable = "XDG_CONFIG_HOME";
#endif

// Points the user's settings folder into the temporary one, so that no test reads or writes the
// real settings of whoever runs it.
class SettingsPlace : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = qgetenv(UserConfigVariable);
        // The folder is only named here, not made, so the first save has to create it.
        qputenv(UserConfigVariable, FromPath(config()).toUtf8());
    }
    void TearDown() override { qputenv(UserConfigVariable, saved_); }

    // Stands for the folder that holds the program; the program itself need not exist.
    fs::path folder() const { return ToPath(dir_.path()); }
    fs::path config() const { return folder() / "config"; }
    fs::path userFile() const { return config() / "kesh" / "kesh.INI"; }

    QTemporaryDir dir_;
    QByteArray saved_;
};

TEST_F(SettingsPlace, AnInstalledProgramUsesTheUsersFolderEvenWhereItMayWrite)
{
    // Root may write /usr/bin, and a ~/.local install may write ~/.local/bin: neither gets a file.
    EXPECT_EQ(SettingsPath(folder() / "kesh"), userFile());
    FrameSettings frame;
    UserSettings user = Found("/games");
    SettingsStore store(SettingsPath(folder() / "kesh"));
    EXPECT_TRUE(store.Load(frame, user));
    ASSERT_TRUE(store.Save(frame, user));
    // Load and Save go through the chosen path, and neither may leave a file beside the program.
    EXPECT_FALSE(fs::exists(folder() / "kesh.INI"));
    EXPECT_TRUE(fs::exists(userFile()));
}

// The user's folder for settings, whichever variables name it: on Linux the file Kesh has always
// used; on Windows %APPDATA%, which the variables of Linux do not divert.
struct UserFolderCase {
    const char* Name;
    // Unset and empty are different cases, so std::nullopt unsets the variable and "" sets it to
    // nothing.
    std::optional<const char*> ConfigHome; // under the scratch folder unless empty; unset when none
    std::optional<const char*> Home;
    std::optional<const char*> AppData;
    // Both platforms' cases share this struct, and an empty text stands for the empty path that
    // means no settings file.
    const char* Expected; // under the scratch folder; empty for no file at all
};

void PrintTo(const UserFolderCase& c, std::ostream* out) { *out << c.Name; }

class UserFolder : public ::testing::TestWithParam<UserFolderCase> {
protected:
    void SetUp() override
    {
        const UserFolderCase& c = GetParam();
        // The first pair spells out its type and the braced ones take the same. All three
        // variables are handled for every case, so none of the real environment leaks in.
        for (const auto& [name, value] : {std::pair{"XDG_CONFIG_HOME", c.ConfigHome}, {"HOME", c.Home}, {"APPDATA", c.AppData}}) {
            // Remembers whether the variable was set at all, because qgetenv gives the same empty
            // bytes for one that is unset and one that is empty.
            saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
            // Any other value is put under the scratch folder, which makes it absolute; a relative
            // one would be ignored.
            if (!value)
                qunsetenv(name);
            else
                qputenv(name, (*value)[0] == '\0' ? QByteArray("") : (dir_.path() + '/' + *value).toUtf8());
        }
    }
    void TearDown() override
    {
        // Variables that were unset before are unset again, not left behind empty.
        for (const auto& [name, value] : saved_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }

    QTemporaryDir dir_;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

TEST_P(UserFolder, HoldsTheSettingsOfAnInstalledProgram)
{
    const char* expected = GetParam().Expected;
    // The "bin" folder is never made, so nothing beside the program can sway the choice.
    EXPECT_EQ(SettingsPath(ToPath(dir_.path()) / "bin" / "kesh"),
              expected[0] == '\0' ? fs::path() : ToPath(dir_.path()) / expected);
}

#ifdef _WIN32
// In the first case the Linux variables are set as well and must not win over %APPDATA%.
INSTANTIATE_TEST_SUITE_P(
    Windows, UserFolder,
    ::testing::Values(UserFolderCase{"AppData", "xdg", "home", "appdata", "appdata/kesh/kesh.INI"},
                      UserFolderCase{"AppDataAlone", std::nullopt, std::nullopt, "appdata", "appdata/kesh/kesh.INI"}),
    [](const ::testing::TestParamInfo<UserFolderCase>& info) { return std::string(info.param.Name); });
#else
// An empty XDG_CONFIG_HOME counts as unset and falls back to the home folder. With neither
// variable usable there is no file at all, and APPDATA has no say even when it is set.
INSTANTIATE_TEST_SUITE_P(
    Linux, UserFolder,
    ::testing::Values(UserFolderCase{"ConfigHome", "xdg", "home", std::nullopt, "xdg/kesh/kesh.INI"},
                      UserFolderCase{"HomeAlone", std::nullopt, "home", std::nullopt, "home/.config/kesh/kesh.INI"},
                      UserFolderCase{"EmptyConfigHome", "", "home", std::nullopt, "home/.config/kesh/kesh.INI"},
                      UserFolderCase{"ConfigHomeWithoutHome", "xdg", std::nullopt, std::nullopt, "xdg/kesh/kesh.INI"},
                      UserFolderCase{"Neither", std::nullopt, std::nullopt, std::nullopt, ""},
                      UserFolderCase{"BothEmpty", "", "", std::nullopt, ""},
                      UserFolderCase{"AppDataIsWindows", "xdg", "home", "appdata", "xdg/kesh/kesh.INI"}),
    [](const ::testing::TestParamInfo<UserFolderCase>& info) { return std::string(info.param.Name); });
#endif

TEST_F(SettingsPlace, APortableCopyKeepsItsFileBesideIt)
{
    // The mere presence of a settings file that can be written beside the program makes it a
    // portable copy.
    WriteAll(folder() / "kesh.INI", "[General]\nToolBar=0\n");
    EXPECT_EQ(SettingsPath(folder() / "kesh"), folder() / "kesh.INI");

    // One this user cannot write is another user's file, not a portable copy of theirs.
    fs::permissions(folder() / "kesh.INI", fs::perms::all, fs::perm_options::remove);
    // Root can write the file even without any permissions, so the choice would not change for
    // root.
    if (PermissionsBind()) {
        EXPECT_EQ(SettingsPath(folder() / "kesh"), userFile());
    }
    // The rights are given back so that the temporary folder can be cleared away; Windows does not
    // delete a read-only file.
    fs::permissions(folder() / "kesh.INI", fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(SettingsPlace, TheBuildFolderKeepsItsFileBesideTheProgram)
{
    // An empty CMakeCache.txt will do: its presence marks a build folder, and the settings file
    // beside the program need not exist yet.
    WriteAll(folder() / "CMakeCache.txt", "");
    EXPECT_EQ(SettingsPath(folder() / "kesh"), folder() / "kesh.INI");
}

} // namespace
} // namespace kesh

// Title, folder and backup name of a path, and a path from the command line.

#include <gtest/gtest.h>

#include "savegame/PathRules.h"

namespace kesh {
namespace {

// Both slashes count on each platform, so a path written in the Windows style is also split
// elsewhere. A colon does not.
TEST(PathRules, Separators)
{
    EXPECT_TRUE(IsSeparator('/'));
    EXPECT_TRUE(IsSeparator('\\'));
    EXPECT_FALSE(IsSeparator(':'));
    EXPECT_FALSE(IsSeparator('.'));
}

// Only the last extension goes, so "A.B.GM1" keeps "A.B". The later of two mixed separators ends
// the folder.
TEST(PathRules, TitleIsTheNameWithoutFolderAndLastExtension)
{
    EXPECT_EQ(TitleOf("C:\\SAVES\\MY.GX1"), "MY");
    EXPECT_EQ(TitleOf("/home/me/saves/MY GAME.GM2"), "MY GAME");
    EXPECT_EQ(TitleOf("MY.GMC"), "MY");
    EXPECT_EQ(TitleOf("A.B.GM1"), "A.B");
    EXPECT_EQ(TitleOf("/a.dir/NOEXT"), "NOEXT");
    EXPECT_EQ(TitleOf("C:\\x.y\\z/MY.GM1"), "MY");
    EXPECT_EQ(TitleOf(""), "");
}

// The separator itself is dropped, and a bare file name gives an empty folder.
TEST(PathRules, FolderIsThePathUpToTheLastSeparator)
{
    EXPECT_EQ(FolderOf("D:\\SAVES\\MY.GX1"), "D:\\SAVES");
    EXPECT_EQ(FolderOf("/home/me/saves/MY.GM1"), "/home/me/saves");
    EXPECT_EQ(FolderOf("saves\\sub/MY.GM1"), "saves\\sub");
    EXPECT_EQ(FolderOf("MY.GM1"), "");
}

TEST(PathRules, BackupReplacesTheExtensionOfTheFileName)
{
    EXPECT_EQ(BackupPathOf("C:\\SAVES\\MY.GM1"), "C:\\SAVES\\MY.bak");
    EXPECT_EQ(BackupPathOf("/saves/MY.GMC"), "/saves/MY.bak");
    EXPECT_EQ(BackupPathOf("MY.GX1"), "MY.bak");
    EXPECT_EQ(BackupPathOf("/saves/A.B.GM1"), "/saves/A.B.bak");
}

// The search for the dot must not go back past the last separator. Otherwise
// "/home/me/v1.2/MYGAME" would be backed up as "/home/me/v1.bak", in another folder.
TEST(PathRules, ADotInAFolderNameIsNoExtension)
{
    EXPECT_EQ(BackupPathOf("/home/me/v1.2/MYGAME"), "/home/me/v1.2/MYGAME.bak");
    EXPECT_EQ(BackupPathOf("C:\\GAMES.OLD\\SAVE"), "C:\\GAMES.OLD\\SAVE.bak");
    EXPECT_EQ(BackupPathOf("/home/me/v1.2/MY.GM1"), "/home/me/v1.2/MY.bak");
    EXPECT_EQ(TitleOf("/home/me/v1.2/MYGAME"), "MYGAME");
}

TEST(PathRules, CommandLineQuotesAreRemoved)
{
    EXPECT_EQ(PathFromCommandLine("\"C:\\SAVES\\MY GAME.GM2\""), "C:\\SAVES\\MY GAME.GM2");
    EXPECT_EQ(PathFromCommandLine("\"/saves/MY GAME.GM2\""), "/saves/MY GAME.GM2");
    EXPECT_EQ(PathFromCommandLine("/saves/MY.GM2"), "/saves/MY.GM2");
    EXPECT_EQ(PathFromCommandLine(""), "");
}

// A single quote is both first and last character, so taking one off each end would remove two
// characters from a text of one.
TEST(PathRules, ALoneQuoteGivesAnEmptyPath)
{
    EXPECT_EQ(PathFromCommandLine("\""), "");
    EXPECT_EQ(PathFromCommandLine("\"\""), "");
}

} // namespace
} // namespace kesh

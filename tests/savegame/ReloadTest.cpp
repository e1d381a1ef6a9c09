// Taking in what another program (the game) wrote into the open file, and telling that it did.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "savegame/GameData.h"
#include "savegame/PathRules.h"
#include "Words.h"

namespace kesh::test {
namespace {

using ::testing::HasSubstr;

// Changes a saved game on disk behind the back of the document that has it open, and checks that
// DiskMatches notices and Reload takes the new bytes in. The fixture opens the file once, and the
// tests then play the other program by patching, replacing, cutting short or removing it. A reload
// that succeeds replaces the records and becomes the base for the next save. One that fails must
// leave the open game as it was.
constexpr FileKind Kind = FileKind::StandardGame;

// Player 0's gold in the file.
std::size_t GoldAt()
{
    // Gold is the seventh 4-byte resource, so it lies 139 + 24 = 163 bytes into the player's
    // block.
    return PlayerAt(Kind, 0) + 139 + 4 * 6;
}

class ReloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir / NameFor(Kind, "MY");
        original = sample::MakeSampleGame(Kind, 5);
        WriteFile(path, original);
        const Result opened = doc.OpenPath(path.string());
        ASSERT_TRUE(opened.Ok()) << Text(opened);
    }

    std::int32_t Gold() const { return doc.Players()[0].Resources[Resource::Gold]; }

    TempDir dir;
    fs::path path;
    Bytes original;
    GameData doc;
};

TEST_F(ReloadTest, TheDiskMatchesAfterTheOpenAndAfterKeshsOwnSave)
{
    EXPECT_TRUE(doc.DiskMatches());
    doc.Players()[0].Resources[Resource::Gold] = 4321;
    ASSERT_TRUE(doc.WriteAll().Ok());
    // The save must also renew what the document compares with, or Kesh's own write would look
    // like one from outside.
    EXPECT_TRUE(doc.DiskMatches());
}

// How another program writes the file.
struct OutsideWrite {
    const char* Name;
    // A plain function pointer, so the lambdas passed in below must not capture anything.
    void (*Write)(const fs::path& path, const Bytes& bytes);
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OutsideWrite. Failures then show the name and not the raw bytes of the struct.
void PrintTo(const OutsideWrite& write, std::ostream* out)
{
    *out << write.Name;
}

// Adds the parameter to the same fixture, so only the tests of this class run once per way of
// writing.
class ReloadAfterWrite : public ReloadTest, public ::testing::WithParamInterface<OutsideWrite> {};

TEST_P(ReloadAfterWrite, TheRecordsTakeInTheNewBytesAndTheNextSaveGoesIntoTheFileAtThePath)
{
    // Compares with the name given in the instantiation below, so the two strings must be changed
    // together.
    if (OnWindows && std::string(GetParam().Name) == "ThroughANewFileAndARename")
        GTEST_SKIP() << "Windows lets no program rename over a file that another holds open";
    Bytes written = original;
    PutLe(written, GoldAt(), 777, 4);
    GetParam().Write(path, written);

    EXPECT_FALSE(doc.DiskMatches());
    const Result reloaded = doc.Reload();
    ASSERT_TRUE(reloaded.Ok()) << Text(reloaded);
    EXPECT_EQ(Gold(), 777);
    EXPECT_TRUE(doc.DiskMatches());

    // The save compares with what was reloaded, so it asks nothing, and lands in the file that is
    // at the path now.
    doc.Players()[0].Resources[Resource::Wood] = 55;
    ASSERT_EQ(doc.WriteAll().What(), Result::Outcome::Done);
    // The expected file holds both the outside gold of 777 and the new wood of 55. A save from the
    // old image would lose the first, and one into the replaced file would miss the second.
    PutLe(written, PlayerAt(Kind, 0) + 139, 55, 4);
    EXPECT_EQ(FirstDifference(ReadFile(path), written), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Reload, ReloadAfterWrite,
    ::testing::Values(OutsideWrite{"InPlace", [](const fs::path& path, const Bytes& bytes) { PatchFile(path, 0, bytes); }},
                      OutsideWrite{"ThroughANewFileAndARename",
                                   [](const fs::path& path, const Bytes& bytes) {
                                       const fs::path next = path.string() + ".new";
                                       WriteFile(next, bytes);
                                       // After the rename the path names a different file, so a
                                       // document that held on to the one it opened would see no
                                       // change.
                                       fs::rename(next, path);
                                   }}),
    [](const ::testing::TestParamInfo<OutsideWrite>& info) { return std::string(info.param.Name); });

TEST_F(ReloadTest, AHalfWrittenFileKeepsTheGameHeldUntilTheWriterIsDone)
{
    // An unsaved edit, which the failed reload must not touch and the later successful one
    // replaces with 777.
    doc.Players()[0].Resources[Resource::Gold] = 1234;
    const Bytes before = doc.SavedImage();
    Bytes written = original;
    PutLe(written, GoldAt(), 777, 4);
    WriteFile(path, Bytes(written.begin(), written.begin() + 1000));

    EXPECT_FALSE(doc.DiskMatches());
    const Result half = doc.Reload();
    ASSERT_FALSE(half.Ok());
    EXPECT_THAT(Text(half), HasSubstr("Cannot reload"));
    EXPECT_THAT(Text(half), HasSubstr("1000 bytes long"));
    EXPECT_TRUE(doc.IsParsed());
    EXPECT_EQ(doc.SavedImage(), before);

    WriteFile(path, written);
    ASSERT_TRUE(doc.Reload().Ok());
    EXPECT_EQ(Gold(), 777);
}

TEST_F(ReloadTest, ARemovedFileIsToldAndTheGameStaysOpen)
{
    if (UnderWine())
        GTEST_SKIP() << "Wine keeps a deleted file's name while it is open and does not report the deletion";
    fs::remove(path);
    EXPECT_FALSE(doc.DiskMatches());
    const Result gone = doc.Reload();
    ASSERT_FALSE(gone.Ok());
    EXPECT_THAT(Text(gone), HasSubstr("Cannot reload"));
    EXPECT_TRUE(doc.IsParsed());
    EXPECT_EQ(doc.SavedImage(), original);
}

TEST_F(ReloadTest, AReloadIsBackedUpAsAnOpenIs)
{
    Bytes written = original;
    PutLe(written, GoldAt(), 777, 4);
    PatchFile(path, 0, written);
    ASSERT_TRUE(doc.Reload({.MakeBackups = true}).Ok());
    // The backup holds the bytes just taken in, with gold 777, not those of the first open.
    EXPECT_EQ(ReadFile(BackupPathOf(path.string())), written);
}

} // namespace
} // namespace kesh::test

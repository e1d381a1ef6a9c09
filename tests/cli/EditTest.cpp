// An edit of kesh-cli while a program that takes no lock (the game) writes the same file.

#include <gtest/gtest.h>

#include <sstream>

#include "SampleGame.h"
#include "TempGame.h"
#include "cli/Commands.h"

namespace kesh::cli {
namespace {

TEST(Edit, AFileWrittenMeanwhileIsNotWrittenAndTheMessageSaysARetryIsSafe)
{
    test::TempFolder folder;
    const auto path = folder / "G.GM1";
    sample::WriteBytes(path, sample::MakeSampleGame(FileKind::StandardGame));
    std::vector<std::uint8_t> theirs = sample::MakeSampleGame(FileKind::StandardGame);
    theirs[theirs.size() - 1] ^= 0xFF;
    std::ostringstream err;

    const int status = Edit(path.string(), FileKind::None, false, err, [&](GameData& game) {
        game.UncoverPuzzle();
        sample::WriteBytes(path, theirs); // the other program, between kesh-cli's read and its write
    });

    EXPECT_EQ(status, ExitRefused);
    EXPECT_EQ(test::ReadBytes(path), theirs);
    EXPECT_NE(err.str().find("has been changed by another program"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("Nothing was written; run the command again"), std::string::npos) << err.str();
}

} // namespace
} // namespace kesh::cli

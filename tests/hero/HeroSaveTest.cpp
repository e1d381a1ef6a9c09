/*
 * Drives the skills, spells and artifacts dialogs over one hero of a sample game on disk, writes
 * the game back and compares the whole file with a copy in which only the expected bytes differ.
 * The dialogs edit the same record in turn, each built after the one before was accepted, so a
 * stray byte from any of them fails the last comparison.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <iterator>

#include "support/Widgets.h"
#include "SampleGame.h"
#include "hero/ArtifactsDlg.h"
#include "hero/SkillsDlg.h"
#include "hero/SpellsDlg.h"
#include "savegame/GameData.h"

namespace kesh::testing {
namespace {

std::vector<std::uint8_t> ReadAll(const QString& path)
{
    std::ifstream file(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What the three dialogs change reaches the file, and nothing else does.
TEST(HeroSave, WritesExactlyTheBytesTheDialogsChanged)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("GAME.GM1"));
    const SaveLayout layout = *LayoutFor(FileKind::StandardGame);
    const std::size_t hero = layout.HeroOffset(4);
    const std::size_t primary = hero + static_cast<std::size_t>(layout.HeroPrimarySkillsAt);
    // The skill bytes are found from the army: 14 levels start 15 bytes after it, then come 14
    // order numbers and one count byte.
    const std::size_t levels = hero + static_cast<std::size_t>(layout.HeroArmyAt) + 15;
    const std::size_t order = levels + 14;
    const std::size_t count = order + 14;
    const std::size_t spells = hero + static_cast<std::size_t>(layout.HeroSpellsAt);
    const std::size_t artifacts = hero + static_cast<std::size_t>(layout.HeroArtifactsAt);

    // Expert Estates; Magic Arrow and a spell byte of 2; Ultimate Crown in slot 1 and an
    // expansion artifact, unknown to a standard game, in slot 14; every primary skill 10.
    std::vector<std::uint8_t> original = sample::MakeSampleGame(FileKind::StandardGame);
    for (std::size_t i = 0; i < 14; ++i) {
        original[levels + i] = i == 13 ? 3 : 0;
        original[order + i] = i == 13 ? 1 : 0;
        original[artifacts + i] = i == 0 ? 6 : i == 13 ? 88 : 255;
    }
    original[count] = 1;
    for (std::size_t i = 0; i < 65; ++i)
        original[spells + i] = i == 25 ? 1 : i == 5 ? 2 : 0;
    std::fill_n(original.begin() + static_cast<std::ptrdiff_t>(primary), 4, 10);
    sample::WriteBytes(path.toStdString(), original);

    GameData game;
    ASSERT_TRUE(game.OpenPath(path.toStdString()));
    // A reference, not a copy: the dialogs must change the record that WriteAll later puts in the
    // file.
    HeroRecord& record = game.Heroes()[4];

    SkillsDlg skills(record);
    skills.show();
    QTest::mouseClick(Named<QPushButton>(&skills, QStringLiteral("Archery Basic")), Qt::LeftButton);
    Press(&skills, QStringLiteral("OK"));

    SpellsDlg book(record);
    book.show();
    QTest::mouseClick(Named<QCheckBox>(&book, QStringLiteral("Fireball")), Qt::LeftButton);
    Press(&book, QStringLiteral("&OK"));

    ArtifactsDlg wear(record, game.Kind());
    wear.show();
    Named<QComboBox>(&wear, QStringLiteral("Slot 1"))->setCurrentIndex(0);
    QComboBox* second = Named<QComboBox>(&wear, QStringLiteral("Slot 2"));
    second->setCurrentIndex(second->findText(QStringLiteral("Ultimate Sword of Dominion")));
    Press(&wear, QStringLiteral("OK"));

    ASSERT_EQ(game.WriteAll().What(), Result::Outcome::Done);

    std::vector<std::uint8_t> expected = original;
    // Archery, id 1, becomes Basic. Order numbers now follow the ids, so Archery takes 1 and
    // Estates, id 13, goes from 1 to 2.
    expected[levels + 1] = 1;
    expected[order + 1] = 1;
    expected[order + 13] = 2;
    expected[count] = 2;
    expected[spells + 0] = 1;
    // The dialog's OK turns the odd 2 into 0, though nobody clicked that box.
    expected[spells + 5] = 0;
    // Index 0 empties slot 1, and 255 marks an empty slot. The 88 in slot 14 must stay.
    expected[artifacts + 0] = 255;
    expected[artifacts + 1] = 1;
    // Losing the crown takes 4 from each primary skill, 10 - 4 = 6, and the sword adds 12 to the
    // first, 6 + 12 = 18.
    expected[primary + 0] = 10 - 4 + 12;
    expected[primary + 1] = 6;
    expected[primary + 2] = 6;
    expected[primary + 3] = 6;
    EXPECT_EQ(ReadAll(path), expected);
}

} // namespace
} // namespace kesh::testing

/*
 * Checks that the Help button of each hero sub-dialog opens the help window on that dialog's
 * topic. A case carries the expected document title and a function that makes the dialog, so one
 * test body serves different dialog classes. The test finds the help window among the
 * application's top-level widgets, and the fixture closes it afterwards so that the next case does
 * not meet an old one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <functional>
#include <memory>

#include "dialogs/Help.h"
#include "dialogs/HelpWindow.h"
#include "hero/ArtifactsDlg.h"
#include "hero/SkillsDlg.h"
#include "hero/SpellsDlg.h"

namespace kesh::testing {
namespace {

struct HelpCase {
    const char* Name;
    const char* Topic;
    // The dialog gets the record by reference, so the record has to outlive it; the test declares
    // hero first, which destroys it last.
    std::function<std::unique_ptr<QDialog>(HeroRecord&)> Make;
};

void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.Name; }

class HelpButton : public ::testing::TestWithParam<HelpCase> {
protected:
    void TearDown() override { CloseHelp(); }
};

TEST_P(HelpButton, OpensTheDialogsTopic)
{
    HeroRecord hero;
    hero.Artifacts.fill(NoArtifact);
    const std::unique_ptr<QDialog> dialog = GetParam().Make(hero);
    dialog->show();
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        // The & that marks the shortcut letter is part of the button's text.
        if (button->text() == QStringLiteral("&Help"))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    HelpWindow* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* help = qobject_cast<HelpWindow*>(widget))
            window = help;
    }
    // Stops here when no window was opened, as the next check would go through a null pointer.
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Browser()->documentTitle(), QString::fromLatin1(GetParam().Topic));
    EXPECT_TRUE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, HelpButton,
    ::testing::Values(
        HelpCase{"SecondarySkills", "Hero Secondary Skills", [](HeroRecord& hero) { return std::make_unique<SkillsDlg>(hero); }},
        HelpCase{"Spells", "Hero Spells", [](HeroRecord& hero) { return std::make_unique<SpellsDlg>(hero); }},
        HelpCase{"Artifacts", "Hero Artifacts",
                 [](HeroRecord& hero) { return std::make_unique<ArtifactsDlg>(hero, FileKind::ExpansionGame); }}),
    [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace kesh::testing

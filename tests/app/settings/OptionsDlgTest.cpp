/*
 * Drives the options dialog as a user would, through its fields, boxes and buttons, and checks
 * what it shows, what it refuses and which settings it hands back. Widgets are looked up by object
 * name or caption, so renaming one breaks these tests. Most checks go through pressOk, which
 * accepts the dialog and returns the message shown, with an empty text standing for success. The
 * message history and the help window live outside the dialog, so the fixture clears the one and
 * closes the other after a test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

#include "app/settings/OptionsDlg.h"
#include "dialogs/Help.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/MessageBox.h"

namespace kesh {
namespace {

// Edit fields by row and column, as the user sees them.
const char* const Fields[] = {"SkillsMinimum",    "SkillsMaximum", "AttributesMinimum", "AttributesMaximum",
                              "ArmiesMinimum",    "ArmiesMaximum", "ResourcesMinimum",  "ResourcesMaximum"};

class OptionsDialog : public ::testing::Test {
protected:
    void SetUp() override { MessageBox::clearHistory(); }
    void TearDown() override
    {
        MessageBox::clearHistory();
        // The help window is a top-level widget that does not go away with the dialog; left open,
        // it could be found by a later test that looks for a visible one.
        CloseHelp();
    }

    QLineEdit* field(OptionsDlg& dlg, const char* name)
    {
        auto* edit = dlg.findChild<QLineEdit*>(QLatin1String(name));
        // EXPECT only records the failure, with the name that was not found; the null pointer
        // still goes back to the caller.
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }

    QCheckBox* box(OptionsDlg& dlg, const QString& text)
    {
        // Check boxes are found by the caption the user reads, so the text must match exactly, and
        // the first match wins.
        for (auto* check : dlg.findChildren<QCheckBox*>())
            if (check->text() == text)
                return check;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }

    // Presses OK; the message it shows, or an empty text when it accepted.
    QString pressOk(OptionsDlg& dlg)
    {
        // Cleared first, so that the history afterwards holds only what this one OK brought up.
        MessageBox::clearHistory();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        // accept() is called directly instead of clicking the button, so it also works on a dialog
        // that was never shown or has already been rejected.
        dlg.accept();
        // The list is copied before the history is cleared, since the text is still needed for the
        // return value.
        const QList<MessageBox::Shown> shown = MessageBox::history();
        MessageBox::clearHistory();
        if (shown.isEmpty())
            return {};
        EXPECT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.front().title, "Kesh");
        return shown.front().text;
    }
};

TEST_F(OptionsDialog, ShowsTheSettingsInTheirPlaces)
{
    EditorSettings settings;
    settings.MakeBackups = 1;
    settings.ExitWithoutSaving = 0;
    settings.MaxSkill = 44;
    // OK would refuse this number as a maximum, but the dialog still has to show a stored value as
    // it is, without correcting it.
    settings.MaxArmy = -25536;
    OptionsDlg dlg(settings);

    EXPECT_EQ(dlg.windowTitle(), "Kesh Options");
    // The title bar stays but has no close button, so the window flags are checked for both.
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dlg.windowFlags() & Qt::WindowTitleHint);
    EXPECT_TRUE(box(dlg, "Backup Game Files")->isChecked());
    EXPECT_FALSE(box(dlg, "Exit Without Saving")->isChecked());

    // In the order of Fields, minimum before maximum. Only 44 and -25536 were set above; the other
    // six are the defaults.
    const char* const shown[] = {"1", "44", "1", "32000", "1", "-25536", "0", "2100000000"};
    for (std::size_t i = 0; i < std::size(Fields); ++i)
        EXPECT_EQ(field(dlg, Fields[i])->text(), shown[i]) << Fields[i];

    QPushButton* ok = nullptr;
    QStringList captions;
    for (auto* button : dlg.findChildren<QPushButton*>()) {
        captions << button->text();
        if (button->text() == "OK")
            ok = button;
    }
    // The captions are compared in the order findChildren meets the buttons, so adding or
    // reordering buttons changes this list.
    EXPECT_EQ(captions, (QStringList{"&Help", "Cancel", "OK"}));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
}

TEST_F(OptionsDialog, OkTakesEveryFieldIntoItsOwnSetting)
{
    OptionsDlg dlg(EditorSettings{});
    box(dlg, "Backup Game Files")->setChecked(true);
    box(dlg, "Exit Without Saving")->setChecked(false);
    // The numbers reach the edges of what is taken: 127 for skills, 32767 for attributes, blanks
    // around 500, and 99999999999, which is cut down to 2147483647 instead of being refused.
    const char* const typed[] = {"11", "127", "13", "32767", "0", "16", " 500 ", "99999999999"};
    for (std::size_t i = 0; i < std::size(Fields); ++i)
        field(dlg, Fields[i])->setText(typed[i]);

    EXPECT_EQ(pressOk(dlg), QString());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The two flags come first, then the eight numbers in the order of Fields. Those eight all
    // differ, so two settings swapped by mistake would show.
    const EditorSettings expected{1, 0, 11, 127, 13, 32767, 0, 16, 500, 2147483647};
    EXPECT_EQ(dlg.Settings(), expected);
}

TEST_F(OptionsDialog, RefusesABadFieldWithItsMessageAndFocus)
{
    // The message depends on the field as well as the text. 40000 gets the range message in the
    // armies maximum but the plain one in the armies minimum. For the skills maximum, 200 names
    // the limit 127, while 300 names 255, so two different limits are at work on that field.
    const struct {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"ArmiesMaximum", "40000", "Please enter an integer between 0 and 32767."},
        {"ArmiesMinimum", "40000", "Please enter an integer."},
        {"AttributesMaximum", "-25536", "Please enter an integer between 0 and 32767."},
        {"AttributesMinimum", "1.5", "Please enter an integer."},
        {"SkillsMaximum", "200", "Please enter an integer between 0 and 127."},
        {"SkillsMaximum", "300", "Please enter an integer between 0 and 255."},
        {"SkillsMinimum", "-1", "Please enter an integer between 0 and 255."},
        {"ResourcesMaximum", "", "Please enter an integer."},
        {"ResourcesMinimum", "-1", "Please enter an integer between 0 and 2147483647."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.text);
        const EditorSettings before;
        OptionsDlg dlg(before);
        dlg.show();
        // The dialog is shown and made active so that moving the focus to the bad field works as
        // it does for a user.
        QApplication::setActiveWindow(&dlg);
        field(dlg, c.field)->setText(c.text);

        EXPECT_EQ(pressOk(dlg), c.message);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.focusWidget(), field(dlg, c.field));
        // A refused OK must leave all settings as they were, including those whose fields were
        // good.
        EXPECT_EQ(dlg.Settings(), before);
    }
}

TEST_F(OptionsDialog, ReportsTheFirstBadFieldInItsOrder)
{
    // OK reads the fields in this order; each is made bad in turn, the ones after it stay bad.
    const struct {
        const char* field;
        const char* bad;
        const char* good;
    } order[] = {
        {"ArmiesMaximum", "x", "5"},     {"AttributesMaximum", "x", "5"}, {"ResourcesMaximum", "x", "5"},
        {"ResourcesMinimum", "x", "5"},  {"SkillsMaximum", "x", "5"},     {"ArmiesMinimum", "x", "5"},
        {"AttributesMinimum", "x", "5"}, {"SkillsMinimum", "x", "5"},
    };
    OptionsDlg dlg(EditorSettings{});
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    // All eight fields start out bad, so each refusal shows which of the remaining ones is read
    // first.
    for (const auto& f : order)
        field(dlg, f.field)->setText(f.bad);
    for (const auto& f : order) {
        SCOPED_TRACE(f.field);
        EXPECT_FALSE(pressOk(dlg).isEmpty());
        EXPECT_EQ(dlg.focusWidget(), field(dlg, f.field));
        // Mending the field just reported lets the next OK get one field further: eight refusals,
        // then the ninth press is accepted.
        field(dlg, f.field)->setText(f.good);
    }
    EXPECT_EQ(pressOk(dlg), QString());
}

TEST_F(OptionsDialog, MinimaMayExceedMaxima)
{
    // The dialog checks each field by itself and does not compare the two ends. The settings
    // file's reader is stricter: there, a minimum above its maximum gives the pair its defaults.
    OptionsDlg dlg(EditorSettings{});
    field(dlg, "ResourcesMinimum")->setText("500");
    field(dlg, "ResourcesMaximum")->setText("100");
    EXPECT_EQ(pressOk(dlg), QString());
    EXPECT_EQ(dlg.Settings().MinResource, 500);
    EXPECT_EQ(dlg.Settings().MaxResource, 100);
}

TEST_F(OptionsDialog, CancelKeepsTheSettings)
{
    EditorSettings before;
    before.MaxSkill = 99;
    OptionsDlg dlg(before);
    field(dlg, "SkillsMaximum")->setText("5");
    box(dlg, "Backup Game Files")->setChecked(true);
    // Edits live only in the widgets until OK, so after a cancel Settings() still returns what the
    // constructor was given.
    dlg.reject();
    EXPECT_EQ(dlg.Settings(), before);
}

TEST_F(OptionsDialog, FlagsOtherThanOneSurviveWhileChecked)
{
    // A flag may hold more than 0 or 1. A box left checked keeps the stored number (5 stays 5, -1
    // stays -1), a box newly checked gives 1, and an unchecked one gives 0.
    const struct {
        std::int32_t flag;
        bool checked;
        std::int32_t after;
    } cases[] = {{0, false, 0}, {0, true, 1}, {1, true, 1}, {5, true, 5}, {5, false, 0}, {-1, true, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        EditorSettings settings;
        settings.MakeBackups = c.flag;
        settings.ExitWithoutSaving = c.flag;
        OptionsDlg dlg(settings);
        // Any number but 0 shows as checked, negative ones included.
        EXPECT_EQ(box(dlg, "Backup Game Files")->isChecked(), c.flag != 0);
        box(dlg, "Backup Game Files")->setChecked(c.checked);
        box(dlg, "Exit Without Saving")->setChecked(c.checked);
        EXPECT_EQ(pressOk(dlg), QString());
        EXPECT_EQ(dlg.Settings().MakeBackups, c.after);
        EXPECT_EQ(dlg.Settings().ExitWithoutSaving, c.after);
    }
}

TEST_F(OptionsDialog, GameTextAndLanguageAreChosenAndCancelKeepsThem)
{
    const DisplaySettings before{CodePage::Central, "pl"};
    OptionsDlg dlg(EditorSettings{}, before);
    auto* gameText = dlg.findChild<QComboBox*>(QStringLiteral("gameText"));
    auto* language = dlg.findChild<QComboBox*>(QStringLiteral("language"));
    ASSERT_NE(gameText, nullptr);
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(gameText->currentText(), "Central European");
    EXPECT_EQ(language->currentText(), "Polski");
    EXPECT_EQ(gameText->accessibleName(), "Game text");
    EXPECT_EQ(language->accessibleName(), "Language");
    // The language changes at the next start, and the dialog says so.
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("languageNote"))->text(), "A new language takes effect when Kesh starts next.");

    // The languages are listed under their own names, so the Russian entry is looked up in
    // Cyrillic letters.
    gameText->setCurrentIndex(gameText->findText(QStringLiteral("Cyrillic")));
    language->setCurrentIndex(language->findText(QString::fromUtf8("\u0420\u0443\u0441\u0441\u043a\u0438\u0439")));
    dlg.reject();
    EXPECT_EQ(dlg.Display(), before);

    // Rejecting does not reset the combo boxes. OK on the same dialog therefore takes the choices
    // that the cancel had left out of Display().
    EXPECT_EQ(pressOk(dlg), QString());
    EXPECT_EQ(dlg.Display(), (DisplaySettings{CodePage::Cyrillic, "ru"}));

    // A default DisplaySettings names no language of its own; the dialog has an entry for that,
    // and OK must give the default back unchanged.
    OptionsDlg system(EditorSettings{}, DisplaySettings{});
    auto* systemLanguage = system.findChild<QComboBox*>(QStringLiteral("language"));
    EXPECT_EQ(systemLanguage->currentText(), "The system's language");
    EXPECT_EQ(pressOk(system), QString());
    EXPECT_EQ(system.Display(), DisplaySettings{});
}

TEST_F(OptionsDialog, HelpOpensTheOptionsTopic)
{
    OptionsDlg dlg(EditorSettings{});
    for (auto* button : dlg.findChildren<QPushButton*>())
        if (button->text() == "&Help")
            button->click();
    // The help window is not a child of the dialog, so it is sought among the application's
    // top-level widgets by its class, and hidden ones are passed over.
    HelpWindow* help = nullptr;
    for (auto* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<HelpWindow*>(widget); window && window->isVisible())
            help = window;
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Browser()->documentTitle(), "Options");
}

} // namespace
} // namespace kesh

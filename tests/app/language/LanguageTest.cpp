// Which language the window speaks, and that speaking one loads Kesh's texts and Qt's own in it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

#include "app/language/Language.h"
#include "app/window/AboutDlg.h"
#include "dialogs/Help.h"
#include "dialogs/HelpWindow.h"

namespace kesh {
namespace {

// Table rows give WindowLanguage three candidates and the language it must answer with. The other
// tests make the running application speak a language through SpeakLanguage and then read texts
// back through Qt's lookup, a dialog button, the help window and the About text. The translators
// hang on the application and outlive a test body, so the SpokenLanguage fixture clears them after
// each test.
struct LanguageCase {
    const char* Name;
    const char* Asked;
    const char* Chosen;
    const char* System;
    const char* Spoken;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside the struct; without it
// a failing row would be printed as raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.Name; }

class WindowLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(WindowLanguageTest, CommandLineThenOptionsThenSystemThenEnglish)
{
    const LanguageCase& c = GetParam();
    // The first candidate that names a language of the window wins: "fr" beats "pl" and "de_DE",
    // while "xx" and "zz" are passed over until "cs_CZ" gives "cs".
    EXPECT_EQ(WindowLanguage(QLatin1String(c.Asked), c.Chosen, QLatin1String(c.System)), QLatin1String(c.Spoken));
}

// A system locale counts by its language part, so "de_DE" gives "de"; "ja_JP" and "C" match no
// language here and end at "en". Each row's name becomes part of a test name, so it must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, WindowLanguageTest,
                         ::testing::Values(LanguageCase{"SystemGerman", "", "", "de_DE", "de"},
                                           LanguageCase{"SystemRussian", "", "", "ru_RU", "ru"},
                                           LanguageCase{"SystemCzechWithoutCountry", "", "", "cs", "cs"},
                                           LanguageCase{"SystemUnknownIsEnglish", "", "", "ja_JP", "en"},
                                           LanguageCase{"PosixLocaleIsEnglish", "", "", "C", "en"},
                                           LanguageCase{"OptionsOverSystem", "", "pl", "de_DE", "pl"},
                                           LanguageCase{"EnglishChosenOverSystem", "", "en", "fr_FR", "en"},
                                           LanguageCase{"CommandLineOverAll", "fr", "pl", "de_DE", "fr"},
                                           LanguageCase{"UnknownChoicesAreSkipped", "xx", "zz", "cs_CZ", "cs"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.Name); });

class SpokenLanguage : public ::testing::Test {
protected:
    void TearDown() override
    {
        // findChildren returns a list of its own, so deleting a translator does not disturb the
        // loop. One left behind could answer lookups in a later test, and EnglishLoadsNothing
        // expects to find none.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

TEST_F(SpokenLanguage, LoadsKeshsTextsAndQtsOwnCompiledIn)
{
    SpeakLanguage(*qApp, QStringLiteral("de"));
    EXPECT_EQ(QCoreApplication::translate("kesh::Frame", "&File"), QStringLiteral("&Datei"));
    EXPECT_EQ(QCoreApplication::translate("Creature", "Black dragon"), QStringLiteral("Schwarzer Drache"));
    // The box is built after the language is set, because its button takes its text on creation.
    // The mnemonic mark is removed so that only the word is compared.
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Abbrechen"));
}

TEST_F(SpokenLanguage, RussianHasItsPluralForms)
{
    SpeakLanguage(*qApp, QStringLiteral("ru"));
    // The count picks the plural form and also replaces %n; the null before it means no
    // disambiguating comment.
    const auto uncovered = [](int n) { return QCoreApplication::translate("kesh::View", "Uncovered %n pieces of the puzzle.", nullptr, n); };
    EXPECT_EQ(uncovered(2), QString::fromUtf8("Открыто 2 части карты-загадки."));
    EXPECT_EQ(uncovered(5), QString::fromUtf8("Открыто 5 частей карты-загадки."));
    // 21 takes the singular form because it ends in 1 and is not 11; 2 and 5 stand for the other
    // two forms.
    EXPECT_EQ(uncovered(21), QString::fromUtf8("Открыта 21 часть карты-загадки."));
}

// The help window's title and the About box's missing version were once left out of the translation.
TEST_F(SpokenLanguage, HelpWindowAndAboutBoxSpeakIt)
{
    SpeakLanguage(*qApp, QStringLiteral("de"));
    HelpWindow help(HelpLanguage());
    help.ShowTopic({});
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Kesh-Hilfe"));
    help.ShowTopic(QStringLiteral("Options"));
    // Only the ending is compared, so the topic page's own title may be reworded without breaking
    // this test.
    EXPECT_TRUE(help.windowTitle().endsWith(QStringLiteral(" - Kesh-Hilfe"))) << help.windowTitle().toStdString();
    EXPECT_EQ(AboutText({}), QStringLiteral("Kesh\nVersionsdaten nicht gefunden!"));
}

// English is the texts' own language: nothing is loaded, and the window starts as quickly as ever.
TEST_F(SpokenLanguage, EnglishLoadsNothing)
{
    SpeakLanguage(*qApp, QStringLiteral("en"));
    EXPECT_TRUE(qApp->findChildren<QTranslator*>().isEmpty());
    EXPECT_EQ(QCoreApplication::translate("kesh::Frame", "&File"), QStringLiteral("&File"));
    // Qt fills in %n even with no translator, but picks no plural form: a count of 1 would read "1
    // pieces".
    EXPECT_EQ(QCoreApplication::translate("kesh::View", "Uncovered %n pieces of the puzzle.", nullptr, 7),
              QStringLiteral("Uncovered 7 pieces of the puzzle."));
}

} // namespace
} // namespace kesh

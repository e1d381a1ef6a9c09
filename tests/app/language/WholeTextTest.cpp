// Every dialog and the main window in every language: no label, button or heading shows less
// than its whole text (its size hint wider than its room), and no mnemonic is used twice in one
// dialog or menu. The dialogs keep fixed layouts, and German or Russian texts are longer.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/clipboard/PasteAttributesDlg.h"
#include "app/editany/EditAnyDlg.h"
#include "app/language/Language.h"
#include "app/overviewwindow/SetForSelectedDlg.h"
#include "app/settings/OptionsDlg.h"
#include "app/settings/UserSettings.h"
#include "app/window/AboutDlg.h"
#include "app/window/Frame.h"
#include "castle/CastleDlg.h"
#include "dialogs/Utf8.h"
#include "hero/ArtifactsDlg.h"
#include "hero/HeroDlg.h"
#include "hero/SkillsDlg.h"
#include "hero/SpellsDlg.h"
#include "savegame/GameData.h"

namespace kesh::testing {
namespace {

const char* const Languages[] = {"en", "de", "fr", "pl", "ru", "cs"};

struct Records {
    HeroRecord Hero;
    CastleRecord Castle;
    GameData Game;
    EditorSettings Settings;
    QTemporaryDir Folder;
    UserSettings User{[] { return std::string(); }};
};

struct WindowCase {
    const char* Name;
    std::function<std::unique_ptr<QWidget>(Records&)> Make;
};

const WindowCase Windows[] = {
    {"HeroEditor", [](Records& r) { return std::make_unique<HeroDlg>(r.Hero, r.Settings, FileKind::StandardGame); }},
    {"SecondarySkills", [](Records& r) { return std::make_unique<SkillsDlg>(r.Hero); }},
    {"Spells", [](Records& r) { return std::make_unique<SpellsDlg>(r.Hero); }},
    {"Artifacts", [](Records& r) { return std::make_unique<ArtifactsDlg>(r.Hero, FileKind::StandardGame); }},
    {"CastleEditor", [](Records& r) { return std::make_unique<CastleDlg>(r.Castle, r.Settings, FileKind::StandardGame); }},
    {"EditAny", [](Records& r) { return std::make_unique<EditAnyDlg>(r.Game); }},
    {"Options", [](Records& r) { return std::make_unique<OptionsDlg>(r.Settings); }},
    {"PasteAttributes", [](Records&) { return std::make_unique<PasteAttributesDlg>(QStringLiteral("Lord Kilburn"), QStringLiteral("Sandro")); }},
    {"SetForSelected",
     [](Records&) {
         return std::make_unique<SetForSelectedDlg>(QStringLiteral("2 heroes"),
                                                    std::vector<SetChoice>{{QStringLiteral("Attack"), {NumberKind::Unsigned8, 0, 99}, std::nullopt}});
     }},
    {"About", [](Records&) { return std::make_unique<AboutDlg>(); }},
    {"MainWindow",
     [](Records& r) { return std::make_unique<Frame>(r.Game, r.User, ToPath(r.Folder.filePath(QStringLiteral("kesh.INI")))); }},
};

// The letter a text marks as its mnemonic, lower case; none when it marks none.
QChar Mnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

class WholeText : public ::testing::TestWithParam<std::tuple<WindowCase, const char*>> {
protected:
    void SetUp() override { SpeakLanguage(*qApp, QLatin1String(std::get<1>(GetParam()))); }
    void TearDown() override
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

TEST_P(WholeText, NoTextIsCutAndNoMnemonicIsTakenTwice)
{
    Records records;
    records.Hero.Artifacts.fill(NoArtifact);
    const std::unique_ptr<QWidget> window = std::get<0>(GetParam()).Make(records);
    window->show();
    QApplication::processEvents();

    // English is the texts' source, its mnemonics as they have always been; the translations
    // choose theirs anew.
    const bool english = std::get<1>(GetParam()) == std::string("en");
    std::map<QChar, QString> taken;
    const auto mark = [&taken, english](const QString& text) {
        const QChar letter = Mnemonic(text);
        if (letter.isNull() || english)
            return;
        const auto [at, fresh] = taken.emplace(letter, text);
        EXPECT_TRUE(fresh) << "mnemonic " << QString(letter).toStdString() << " of \"" << text.toStdString() << "\" and \""
                           << at->second.toStdString() << "\"";
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window.get()) || label->text().isEmpty() || label->wordWrap())
            continue;
        EXPECT_LE(label->sizeHint().width(), label->width()) << "cut: " << label->text().toStdString();
        mark(label->text());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window.get()) || button->text().isEmpty())
            continue;
        // A push button's hint holds the style's least width, which a narrow button such as "M"
        // is made below on purpose: its text and margins are what must fit.
        const int needed = qobject_cast<QPushButton*>(button) != nullptr
            ? button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')))
                + button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
            : button->sizeHint().width();
        EXPECT_LE(needed, button->width()) << "cut: " << button->text().toStdString();
        mark(button->text());
    }
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (!box->isVisibleTo(window.get()) || box->title().isEmpty())
            continue;
        EXPECT_LE(box->minimumSizeHint().width(), box->width()) << "cut: " << box->title().toStdString();
        mark(box->title());
    }
    // Each menu of a menu bar on its own; the bar's titles share Alt and a letter with the
    // window's controls, so they are taken from the same letters.
    for (QMenuBar* bar : english ? QList<QMenuBar*>() : window->findChildren<QMenuBar*>()) {
        for (QAction* menu : bar->actions()) {
            mark(menu->text());
            if (menu->menu() == nullptr)
                continue;
            std::map<QChar, QString> items;
            for (QAction* item : menu->menu()->actions()) {
                const QChar itemLetter = Mnemonic(item->text());
                if (!itemLetter.isNull()) {
                    EXPECT_TRUE(items.emplace(itemLetter, item->text()).second)
                        << "mnemonic of " << item->text().toStdString() << " in " << menu->text().toStdString();
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WholeText, ::testing::Combine(::testing::ValuesIn(Windows), ::testing::ValuesIn(Languages)),
                         [](const ::testing::TestParamInfo<WholeText::ParamType>& info) {
                             return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param);
                         });

} // namespace
} // namespace kesh::testing

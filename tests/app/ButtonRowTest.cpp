// The buttons that end each dialog stand in the order and the direction of the platform's own
// dialogs, whatever that order is.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/clipboard/PasteAttributesDlg.h"
#include "app/editany/EditAnyDlg.h"
#include "app/overviewwindow/SetForSelectedDlg.h"
#include "app/settings/OptionsDlg.h"
#include "castle/CastleDlg.h"
#include "hero/ArtifactsDlg.h"
#include "hero/HeroDlg.h"
#include "hero/SkillsDlg.h"
#include "hero/SpellsDlg.h"
#include "savegame/GameData.h"

namespace kesh::testing {
namespace {

// A style that answers the platform's button order with the one a test names.
class OrderStyle : public QProxyStyle {
public:
    // The base style is created afresh from the current one's name because QProxyStyle takes
    // ownership of it; the application's own style object is deleted when this one is installed.
    explicit OrderStyle(QDialogButtonBox::ButtonLayout layout)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
        , layout_(layout)
    {
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* answer) const override
    {
        // Only the button order is overridden; every other hint comes from the base style, so the
        // dialogs are otherwise laid out as usual.
        if (hint == SH_DialogButtonLayout)
            return layout_;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }

private:
    QDialogButtonBox::ButtonLayout layout_;
};

// The data a dialog may need, gathered so that every factory in Dialogs has the same signature.
struct Records {
    HeroRecord Hero;
    CastleRecord Castle;
    GameData Game;
    EditorSettings Settings;
};

// One dialog under test: Name goes into the test's name, and Direction says whether its buttons
// are compared by x or by y.
struct DialogCase {
    const char* Name;
    Qt::Orientation Direction;
    std::function<std::unique_ptr<QDialog>(Records&)> Make;
};

struct Layout {
    const char* Name;
    QDialogButtonBox::ButtonLayout Value;
};

constexpr Layout Layouts[] = {
    {"Windows", QDialogButtonBox::WinLayout},
    {"Mac", QDialogButtonBox::MacLayout},
    {"Kde", QDialogButtonBox::KdeLayout},
    {"Gnome", QDialogButtonBox::GnomeLayout},
};

// The captions of Help, Cancel and OK, in the order they stand along the direction.
QStringList Order(QWidget& window, const std::vector<QPushButton*>& buttons, Qt::Orientation direction)
{
    // Position comes first in the pair, so sorting orders by place and looks at the caption only
    // on a tie. Help at 10, OK at 200 and Cancel at 100 give Help, Cancel, OK.
    std::vector<std::pair<int, QString>> placed;
    for (QPushButton* button : buttons) {
        // Buttons may sit in nested widgets, whose own coordinates could not be compared; all are
        // mapped to the window's.
        const QPoint at = button->mapTo(&window, QPoint(0, 0));
        // The mnemonic mark is dropped, so that "&Help" and "Help" compare equal.
        placed.emplace_back(direction == Qt::Horizontal ? at.x() : at.y(), QString(button->text()).remove(QLatin1Char('&')));
    }
    std::sort(placed.begin(), placed.end());
    QStringList order;
    for (const auto& [at, caption] : placed)
        order << caption;
    return order;
}

// Lets Qt itself lay out a plain button box under the style in force, so the expected order is
// measured and not written down here. The test's style must therefore be installed before the
// call.
QStringList PlatformOrder(Qt::Orientation direction)
{
    QDialogButtonBox box(direction);
    const std::vector<QPushButton*> buttons{box.addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole),
                                            box.addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole),
                                            box.addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)};
    // The layout places the buttons only once the box is shown; before that their positions mean
    // nothing.
    box.show();
    return Order(box, buttons, direction);
}

// Runs each dialog under each layout, with the application's style swapped for the length of one
// test.
class ButtonRow : public ::testing::TestWithParam<std::tuple<DialogCase, Layout>> {
protected:
    void SetUp() override
    {
        // The name is kept rather than the pointer, since setStyle deletes the style it replaces.
        styleName_ = QApplication::style()->name();
        // QApplication takes ownership of the new style, so the test does not delete it.
        QApplication::setStyle(new OrderStyle(std::get<1>(GetParam()).Value));
    }
    // Builds the former style anew by name, so that later tests do not inherit the button order.
    void TearDown() override { QApplication::setStyle(styleName_); }

    QString styleName_;
};

TEST_P(ButtonRow, FollowsThePlatformsOrder)
{
    const DialogCase& c = std::get<0>(GetParam());
    // Declared before the dialog and so destroyed after it: a dialog may refer to these records
    // for its whole life.
    Records records;
    // Every artifact place is marked empty, so the dialogs start from a hero who carries nothing.
    records.Hero.Artifacts.fill(NoArtifact);
    const std::unique_ptr<QDialog> dialog = c.Make(records);
    // Must come before Order, which reads where the buttons were placed.
    dialog->show();

    std::vector<QPushButton*> buttons;
    for (const char* caption : {"Help", "Cancel", "OK"}) {
        QPushButton* found = nullptr;
        // Buttons are found by caption at any depth, whether or not the dialog uses a
        // QDialogButtonBox. If a caption occurs twice, the last one found counts.
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (QString(button->text()).remove(QLatin1Char('&')) == QLatin1String(caption))
                found = button;
        }
        // Ends the test at once, as Order would dereference the null pointer.
        ASSERT_NE(found, nullptr) << caption;
        buttons.push_back(found);
    }
    // Both sides are measured under the same style. In a horizontal row, WinLayout gives OK,
    // Cancel, Help, while GnomeLayout gives Help, Cancel, OK.
    EXPECT_EQ(Order(*dialog, buttons, c.Direction), PlatformOrder(c.Direction));
}

// Direction must match how the dialog really stacks its buttons: sorting a column by x would
// compare equal positions and fall back to the captions.
const DialogCase Dialogs[] = {
    {"HeroEditor", Qt::Vertical, [](Records& r) { return std::make_unique<HeroDlg>(r.Hero, r.Settings, FileKind::StandardGame); }},
    {"SecondarySkills", Qt::Horizontal, [](Records& r) { return std::make_unique<SkillsDlg>(r.Hero); }},
    {"Spells", Qt::Horizontal, [](Records& r) { return std::make_unique<SpellsDlg>(r.Hero); }},
    {"Artifacts", Qt::Horizontal, [](Records& r) { return std::make_unique<ArtifactsDlg>(r.Hero, FileKind::StandardGame); }},
    {"CastleEditor", Qt::Horizontal, [](Records& r) { return std::make_unique<CastleDlg>(r.Castle, r.Settings, FileKind::StandardGame); }},
    {"EditAny", Qt::Vertical, [](Records& r) { return std::make_unique<EditAnyDlg>(r.Game); }},
    {"Options", Qt::Horizontal, [](Records& r) { return std::make_unique<OptionsDlg>(r.Settings); }},
    {"PasteAttributes", Qt::Horizontal, [](Records&) { return std::make_unique<PasteAttributesDlg>(QStringLiteral("Lord Kilburn"), QStringLiteral("Sandro")); }},
    {"SetForSelected", Qt::Horizontal,
     [](Records&) {
         return std::make_unique<SetForSelectedDlg>(QStringLiteral("2 heroes"), std::vector<SetChoice>{{QStringLiteral("Attack"), {NumberKind::Unsigned8, 0, 99}, std::nullopt}});
     }},
};

// Nine dialogs under four layouts make 36 tests.
INSTANTIATE_TEST_SUITE_P(Dialogs, ButtonRow, ::testing::Combine(::testing::ValuesIn(Dialogs), ::testing::ValuesIn(Layouts)),
                         [](const ::testing::TestParamInfo<ButtonRow::ParamType>& info) {
                             // Gives names such as HeroEditor_Windows. They must be unique and
                             // hold only letters, digits and underscores, so a new Name may
                             // contain no spaces.
                             return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name;
                         });

} // namespace
} // namespace kesh::testing

#include <tuple>

#include <QLabel>
#include <QPalette>

#include "WindowFixture.h"
#include "app/window/PlayerForm.h"

namespace kesh::testing {
namespace {

using TitleColourTest = WindowTest;

// The save's name, scenario and description stay dark blue on a light theme and take the
// theme's text colour on a dark one, where dark blue would not read.
TEST_F(TitleColourTest, TitlesReadOnALightAndADarkTheme)
{
    StartWithGame();
    QPalette light = frame_->form()->palette();
    light.setColor(QPalette::Window, QColor(239, 239, 239));
    light.setColor(QPalette::WindowText, Qt::black);
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(42, 42, 42));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));

    for (const auto& [theme, palette, expected] : {std::tuple{"dark", dark, QColor(230, 230, 230)}, std::tuple{"light", light, QColor(0, 0, 64)}}) {
        SCOPED_TRACE(theme);
        frame_->form()->setPalette(palette);
        for (const char* name : {"titleText", "scenarioNameText", "scenarioText"}) {
            const QPalette shown = Child<QLabel>(name)->palette();
            EXPECT_EQ(shown.color(QPalette::WindowText), expected) << name;
            EXPECT_EQ(shown.color(QPalette::Window), palette.color(QPalette::Window)) << name;
        }
    }
}

} // namespace
} // namespace kesh::testing

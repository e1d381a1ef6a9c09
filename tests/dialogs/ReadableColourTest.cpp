/*
 * Checks that a preferred colour is kept on backgrounds where it reads well and gives way to the
 * palette's own text colour where it does not. Each palette sets only the window and window text
 * colours, and the contrast ratio behind such a choice is checked on its own at both ends of its
 * range.
 */
#include <QPalette>
#include <gtest/gtest.h>

#include "dialogs/ReadableColour.h"

namespace kesh {
namespace {

const QColor Navy(0, 0, 64);

QPalette Theme(const QColor& window, const QColor& text)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

TEST(ReadableColour, NavyOnALightThemeAndTheThemesTextOnADarkOne)
{
    const struct {
        const char* Theme;
        QPalette Palette;
        QColor Expected;
    } cases[] = {
        {"white", Theme(Qt::white, Qt::black), Navy},
        {"light grey", Theme(QColor(239, 239, 239), Qt::black), Navy},
        {"dark grey", Theme(QColor(53, 53, 53), QColor(240, 240, 240)), QColor(240, 240, 240)},
        {"black", Theme(Qt::black, Qt::white), Qt::white},
        // A mid-blue background darkens navy's letters into it.
        {"blue", Theme(QColor(40, 60, 150), Qt::white), Qt::white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Theme);
        EXPECT_EQ(ReadableColour(Navy, c.Palette), c.Expected);
    }
}

TEST(ReadableColour, ContrastRatioRunsFromOneToTwentyOne)
{
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    // Swapping the two colours must not change the ratio.
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Navy, Navy), 1.0);
}

} // namespace
} // namespace kesh

/*
 * Judges the icons from DrawnIcon by their rendered pixels instead of by reference pictures.
 * MainTone reduces an image to one dominant colour, and both tests check that verdict. The first
 * also compares the images with each other, the second sets a normal icon against its disabled
 * form.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "app/window/Icons.h"

namespace kesh {
namespace {

// The colour that most of an icon's visible pixels lean to.
enum class Tone { Red, Yellow, Blue, Green, Other };

Tone MainTone(const QImage& image)
{
    int red = 0, yellow = 0, blue = 0, green = 0, seen = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            ++seen;
            // The first matching branch takes the pixel. Red 190, green 255, blue 50 passes both
            // the yellow and the green test and counts as yellow.
            if (c.blue() > c.red() + 60 && c.blue() > c.green())
                ++blue;
            else if (c.red() > 180 && c.green() > 150 && c.blue() < 100)
                ++yellow;
            else if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                ++red;
            else if (c.green() > c.red() + 60 && c.green() > c.blue() + 40)
                ++green;
        }
    }
    if (seen == 0)
        return Tone::Other;
    if (red * 2 > seen)
        return Tone::Red;
    // Over a third is enough for yellow and blue: 34 pixels of 100 give 102 > 100. With 40 yellow
    // and 40 blue, yellow wins by being asked first.
    if (yellow * 3 > seen)
        return Tone::Yellow;
    if (blue * 3 > seen)
        return Tone::Blue;
    if (green * 2 > seen)
        return Tone::Green;
    return Tone::Other;
}

TEST(Icons, EachIsDrawnAtTheSizeAskedWithItsColour)
{
    const struct {
        IconKind kind;
        Tone tone;
    } cases[] = {
        {IconKind::App, Tone::Other},    {IconKind::Open, Tone::Yellow}, {IconKind::Save, Tone::Blue},
        {IconKind::Options, Tone::Other}, {IconKind::About, Tone::Yellow}, {IconKind::Help, Tone::Blue},
        {IconKind::Exit, Tone::Red},     {IconKind::Undo, Tone::Green},  {IconKind::Redo, Tone::Green},
    };
    QList<QImage> drawn;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const QIcon icon = DrawnIcon(c.kind);
        for (const int size : {16, 24, 32}) {
            const QImage image = icon.pixmap(size, size).toImage();
            EXPECT_EQ(image.size(), QSize(size, size));
            EXPECT_EQ(MainTone(image), c.tone) << size;
            // Images of different sizes are never equal, so this catches two kinds that look alike
            // at one size.
            EXPECT_FALSE(drawn.contains(image));
            drawn.append(image);
        }
    }
}

TEST(Icons, DisabledIconsAreGreyed)
{
    const QIcon icon = DrawnIcon(IconKind::Save);
    const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage();
    EXPECT_EQ(MainTone(normal), Tone::Blue);
    EXPECT_NE(MainTone(disabled), Tone::Blue);
    // A null image has no visible pixels and gives Tone::Other, which passes the line above; its
    // size fails here.
    EXPECT_EQ(disabled.size(), QSize(16, 16));
}

} // namespace
} // namespace kesh

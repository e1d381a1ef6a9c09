/*
 * Paints a scroll bar from a pixmap in Qt's pixmap cache, so the style draws only when no picture
 * is stored for the bar's present look. The paint event turns the style option into a key, draws
 * and stores on a miss, then copies the pixmap to the widget.
 */
#include "dialogs/CachedScrollBar.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOptionSlider>

namespace kesh {

namespace {

// Everything the style is told about the bar, and the style itself.
QString CacheKey(const QStyleOptionSlider& option, const QStyle* style, qreal ratio)
{
    // The address tells apart two style objects of the same name, and the palette's key changes
    // when its colours do.
    return QStringLiteral("kesh-scrollbar-%1-%2-%3-%4x%5-%6-%7-%8-%9-%10-%11-%12-%13-%14-%15")
        .arg(style->name())
        .arg(reinterpret_cast<quintptr>(style), 0, 16)
        .arg(option.palette.cacheKey())
        .arg(option.rect.width())
        .arg(option.rect.height())
        .arg(ratio)
        .arg(static_cast<int>(option.state))
        .arg(static_cast<int>(option.direction))
        .arg(static_cast<int>(option.orientation))
        .arg(option.minimum)
        .arg(option.maximum)
        .arg(option.sliderPosition)
        .arg(option.pageStep)
        .arg(option.singleStep)
        .arg(option.upsideDown ? 1 : 0);
}

} // namespace

void CachedScrollBar::paintEvent(QPaintEvent* event)
{
    // A button held anywhere in the application counts, not just one pressed on this bar.
    if (underMouse() || QApplication::mouseButtons() != Qt::NoButton) {
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    const qreal ratio = devicePixelRatio();
    const QString key = CacheKey(option, style(), ratio);
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        // At ratio 2 a 16x300 bar gets 32x600 pixels, while the style still paints in logical
        // coordinates.
        drawn = QPixmap(option.rect.size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
        painter.end();
        QPixmapCache::insert(key, drawn);
    }
    QPainter(this).drawPixmap(0, 0, drawn);
}

} // namespace kesh

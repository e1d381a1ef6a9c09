#include "app/window/Icons.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <array>
#include <utility>

namespace kesh {

namespace {

// Every icon is drawn on a 32 x 32 grid and scaled to the pixmap's size.
using Painter = void (*)(QPainter&);

void DrawFloppy(QPainter& p, const QColor& body, const QColor& label)
{
    p.setPen(QPen(body.darker(160), 1.5));
    p.setBrush(body);
    QPainterPath outline;
    outline.moveTo(4, 3);
    outline.lineTo(25, 3);
    outline.lineTo(29, 7);
    outline.lineTo(29, 29);
    outline.lineTo(4, 29);
    outline.closeSubpath();
    p.drawPath(outline);
    // The metal shutter with its window.
    p.setBrush(QColor(200, 204, 210));
    p.drawRect(QRectF(9, 3, 14, 9));
    p.setBrush(body.darker(140));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(18, 5, 3, 5));
    // The paper label.
    p.setPen(QPen(body.darker(160), 1));
    p.setBrush(label);
    p.drawRect(QRectF(8, 16, 17, 11));
}

void DrawApp(QPainter& p)
{
    DrawFloppy(p, QColor(128, 24, 32), QColor(250, 244, 226));
    // A golden crown on the label: a saved game of a kingdom.
    QPainterPath crown;
    crown.moveTo(10, 25);
    crown.lineTo(10, 19);
    crown.lineTo(13, 22);
    crown.lineTo(16.5, 17.5);
    crown.lineTo(20, 22);
    crown.lineTo(23, 19);
    crown.lineTo(23, 25);
    crown.closeSubpath();
    p.setPen(QPen(QColor(140, 96, 0), 1));
    p.setBrush(QColor(240, 190, 30));
    p.drawPath(crown);
}

void DrawOpen(QPainter& p)
{
    const QColor back(214, 160, 20);
    const QColor front(250, 210, 60);
    p.setPen(QPen(back.darker(150), 1.5));
    // The folder's back with its tab.
    p.setBrush(back);
    QPainterPath rear;
    rear.moveTo(2, 7);
    rear.lineTo(11, 7);
    rear.lineTo(13, 10);
    rear.lineTo(26, 10);
    rear.lineTo(26, 27);
    rear.lineTo(2, 27);
    rear.closeSubpath();
    p.drawPath(rear);
    // A sheet showing from inside.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 12, 17, 10));
    // The front leaning open.
    p.setBrush(front);
    QPainterPath flap;
    flap.moveTo(2, 27);
    flap.lineTo(8, 15);
    flap.lineTo(31, 15);
    flap.lineTo(26, 27);
    flap.closeSubpath();
    p.drawPath(flap);
}

void DrawSave(QPainter& p)
{
    DrawFloppy(p, QColor(40, 80, 200), Qt::white);
    p.setPen(QPen(QColor(120, 140, 190), 1));
    for (const qreal y : {19.5, 22.5})
        p.drawLine(QPointF(10, y), QPointF(23, y));
}

void DrawOptions(QPainter& p)
{
    // A small notepad: a page with ruled lines and a spiral along its top.
    p.setPen(QPen(QColor(110, 110, 110), 1.5));
    p.setBrush(QColor(255, 255, 240));
    p.drawRect(QRectF(6, 5, 20, 25));
    p.setPen(QPen(QColor(110, 150, 220), 1));
    for (qreal y = 12; y < 29; y += 4)
        p.drawLine(QPointF(8, y), QPointF(24, y));
    p.setPen(QPen(QColor(220, 60, 60), 1));
    p.drawLine(QPointF(11, 8), QPointF(11, 29));
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::NoBrush);
    for (qreal x = 9; x < 25; x += 4)
        p.drawEllipse(QRectF(x - 1.5, 2, 3, 5));
}

void DrawQuestion(QPainter& p, const QColor& color)
{
    QPainterPath hook;
    hook.moveTo(9.5, 11);
    hook.arcTo(QRectF(9.5, 3, 13, 14), 180, -270);
    hook.quadTo(16, 17, 16, 20.5);
    // A dark outline first, the colour over it.
    for (const auto& [pen, width] : {std::pair{color.darker(200), 7.0}, std::pair{color, 4.0}}) {
        p.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hook);
        p.setPen(QPen(pen, width - 3.0));
        p.setBrush(pen);
        p.drawEllipse(QPointF(16, 27), 2.5, 2.5);
    }
}

void DrawAbout(QPainter& p)
{
    DrawQuestion(p, QColor(250, 200, 0));
}

void DrawHelp(QPainter& p)
{
    DrawQuestion(p, QColor(30, 90, 230));
}

void DrawExit(QPainter& p)
{
    p.setPen(QPen(QColor(130, 0, 0), 1.5));
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

// A green arrow that bends back to the left: the last change taken back.
void DrawUndo(QPainter& p)
{
    const QColor green(40, 150, 60);
    QPainterPath bend;
    bend.moveTo(10, 12);
    bend.lineTo(19, 12);
    bend.arcTo(QRectF(12, 12, 16, 14), 90, -180);
    bend.lineTo(12, 26);
    p.setPen(QPen(green.darker(160), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend);
    p.setPen(QPen(green, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bend);
    QPainterPath head;
    head.moveTo(2, 12);
    head.lineTo(12, 4);
    head.lineTo(12, 20);
    head.closeSubpath();
    p.setPen(QPen(green.darker(160), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(green);
    p.drawPath(head);
}

// The undo arrow mirrored: the change taken back made again.
void DrawRedo(QPainter& p)
{
    p.translate(32, 0);
    p.scale(-1, 1);
    DrawUndo(p);
}

// In the order of IconKind.
constexpr std::array<Painter, 9> Painters = {DrawApp, DrawOpen, DrawSave, DrawOptions, DrawAbout, DrawHelp, DrawExit, DrawUndo, DrawRedo};
static_assert(Painters.size() == static_cast<std::size_t>(IconKind::Redo) + 1);

QPixmap Drawn(Painter draw, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    draw(painter);
    return pixmap;
}

// Draws an icon when it is first shown, at the size it is shown in: crisp at every size, and no
// time spent at start-up on sizes that are never used.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(Painter draw)
        : draw_(draw)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = qMax(1, qMin(size.width(), size.height()));
        const quint64 key = (quint64(side) << 8) | quint64(mode);
        if (const auto cached = cache_.constFind(key); cached != cache_.constEnd())
            return *cached;
        QPixmap drawn = Drawn(draw_, side);
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            drawn = QApplication::style()->generatedIconPixmap(QIcon::Disabled, drawn, &option);
        }
        cache_.insert(key, drawn);
        return drawn;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return {side, side};
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(draw_); }

private:
    Painter draw_;
    QHash<quint64, QPixmap> cache_;
};

} // namespace

QIcon DrawnIcon(IconKind kind)
{
    return QIcon(new DrawnIconEngine(Painters[static_cast<std::size_t>(kind)]));
}

QIcon ThemeIcon(const char* name, IconKind fallback)
{
    return QIcon::fromTheme(QLatin1String(name), DrawnIcon(fallback));
}

} // namespace kesh

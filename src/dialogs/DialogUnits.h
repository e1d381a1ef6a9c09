#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QSize>
#include <QString>

namespace kesh {

// Forms are laid out in dialog units: a quarter of the font's average character width across,
// an eighth of its height down.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font)
    {
        const QFontMetricsF metrics(font);
        const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        x_ = metrics.horizontalAdvance(alphabet) / alphabet.size() / 4;
        y_ = metrics.height() / 8;
    }
    int X(int units) const { return qRound(units * x_); }
    QSize Size(int width, int height) const { return {qRound(width * x_), qRound(height * y_)}; }

private:
    qreal x_ = 1;
    qreal y_ = 1;
};

} // namespace kesh

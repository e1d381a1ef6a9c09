#pragma once

#include <QScrollBar>

namespace kesh {

// A scroll bar that keeps what the style drew for it and draws that again while nothing it
// shows has changed. Styles draw scroll bars with gradients and outlines whose tall fills Qt
// spreads over its painting threads; a window that shows long tables anew then spends much of
// its first paint waiting for them. The drawing is kept in the program's pixmap cache under all
// that the style is told; while the pointer is over the bar or a button is held, it is drawn
// directly, as the style's hover and pressed looks depend on where the pointer is.
class CachedScrollBar : public QScrollBar {
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kesh

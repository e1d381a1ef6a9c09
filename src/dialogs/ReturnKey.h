#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

namespace kesh {

// Return or Enter pressed in widget runs action instead of reaching the window (a dialog would
// take it for OK): a list opens the editor of its line, as a double-click does.
void OnReturn(QWidget* widget, std::function<void()> action);

// Return or Enter on the focused button presses it, as Space does, even where the button is not
// the window's default: the key must never press OK while the focus shows on Cancel or Help.
void PressOnReturn(QAbstractButton* button);

} // namespace kesh

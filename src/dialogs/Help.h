#pragma once

#include <QString>

class QWidget;

namespace kesh {

// Shows the program's help window at the topic of a keyword ("Options", "Edit Any", ...), or at
// the index of topics when the keyword is empty. The window is a top-level window of its own: it
// stays open after the dialog that asked for it closes.
void ShowHelp(QWidget* owner, const QString& keyword = {});

// Closes the help window, if it is open; the main window calls this when it closes.
void CloseHelp();

} // namespace kesh

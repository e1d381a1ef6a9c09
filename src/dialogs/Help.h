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

// The language the help speaks from now on, as the code the window speaks ("de", "en", ...): a
// page is shown in it where the program holds it in that language, else in English.
void SetHelpLanguage(const QString& code);
QString HelpLanguage();

} // namespace kesh

// The Help menu's commands of the view.
#include "app/window/View.h"

#include "app/window/AboutDlg.h"
#include "app/window/PlayerForm.h"
#include "dialogs/Help.h"

namespace kesh {

void View::onHelpIndex()
{
    ShowHelp(&form_);
}

void View::onHelp()
{
    ShowHelp(&form_, QStringLiteral("Program Operation"));
}

void View::onAbout()
{
    AboutDlg dialog(window());
    dialog.exec();
}

} // namespace kesh

#include "dialogs/Help.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "dialogs/HelpWindow.h"

// The help pages live in a static library, whose resources are registered only when asked for.
static void RegisterHelpPages()
{
    Q_INIT_RESOURCE(help);
}

namespace kesh {

namespace {

QPointer<HelpWindow>& TheWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

QString& TheLanguage()
{
    static QString language = QStringLiteral("en");
    return language;
}

} // namespace

void ShowHelp(QWidget* owner, const QString& keyword)
{
    QPointer<HelpWindow>& window = TheWindow();
    if (window && window->Language() != HelpLanguage())
        delete window.data();
    if (!window) {
        RegisterHelpPages();
        // No parent: the window outlives the dialog that asked for it.
        window = new HelpWindow(HelpLanguage());
    }
    window->ShowTopic(keyword);

    // A modal dialog blocks every other window except those it owns for the time being, so the
    // help window is lent to the asking window; when that one goes, the loan ends with it.
    window->winId();
    if (owner && owner->window()->windowHandle())
        window->windowHandle()->setTransientParent(owner->window()->windowHandle());

    // Where the user put a window that is still open is left alone.
    if (owner && !window->isVisible())
        window->PlaceBy(owner);
    window->show();
    window->raise();
    window->activateWindow();
}

void CloseHelp()
{
    delete TheWindow().data();
}

void SetHelpLanguage(const QString& code)
{
    TheLanguage() = code.isEmpty() ? QStringLiteral("en") : code;
}

QString HelpLanguage()
{
    return TheLanguage();
}

} // namespace kesh

/*
 * Lets a test handle modal windows while the call that opened them is still blocked. A 2 ms timer,
 * started before that call, fires inside the window's own event loop and looks for it there.
 * NewModal tells a fresh window from the one that was already active, and Dismiss closes it so
 * that the blocked call can return.
 */
#include "support/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace kesh::testing {
namespace {

// How long a dialog that opens after open returned is awaited.
constexpr int LateDialogMs = 5000;

// A modal window that came up since `before` was the active one.
QWidget* NewModal(const QWidget* before)
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != before && modal->isVisible() ? modal : nullptr;
}

void Dismiss(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

std::string Describe(const QWidget& window)
{
    return std::string(window.metaObject()->className()) + " \"" + window.windowTitle().toStdString() + '"';
}

} // namespace

bool RunModal(const std::function<void()>& open, const QMetaObject& kind, const std::function<void(QWidget&)>& act)
{
    // A QPointer turns null if open destroys that window, so the timer never compares against a
    // dangling address.
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    bool finished = false;
    bool over = false; // a modal window came up and was dealt with
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = NewModal(before);
        if (modal == nullptr)
            return;
        // Stopped before act, which may run an event loop of its own; another tick there would
        // handle a window a second time.
        poll.stop();
        over = true;
        if (kind.cast(modal) == nullptr) {
            ADD_FAILURE() << "a " << Describe(*modal) << " came up instead of a " << kind.className();
            Dismiss(modal);
            return;
        }
        // act may close or even delete the dialog, so it is looked at again only through this
        // pointer.
        const QPointer<QWidget> dialog = modal;
        act(*modal);
        finished = true;
        if (dialog && dialog->isVisible())
            Dismiss(dialog);
    });
    poll.start();
    open();
    // Returns at once if the dialog was dealt with during open.
    if (!QTest::qWaitFor([&over] { return over; }, LateDialogMs))
        ADD_FAILURE() << "no " << kind.className() << " came up";
    return finished;
}

void ExpectNoDialog(const std::function<void()>& open)
{
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&before] {
        if (QWidget* modal = NewModal(before)) {
            ADD_FAILURE() << "a " << Describe(*modal) << " came up";
            Dismiss(modal);
        }
    });
    poll.start();
    open();
    QCoreApplication::processEvents();
}

} // namespace kesh::testing

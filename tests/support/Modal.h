#pragma once

#include <functional>

#include <QMetaObject>
#include <QWidget>

namespace kesh::testing {

// Runs open, which is to show a modal dialog of type D, and acts on that dialog from inside its
// event loop. The test fails when no such dialog comes up, whether open shows it at once or a
// moment later (a button pressed by its mnemonic clicks after an animation), or when another
// modal window comes up instead (it is closed, so that the test goes on). A dialog that act
// leaves open is cancelled. Returns whether act ran on the dialog.
bool RunModal(const std::function<void()>& open, const QMetaObject& kind, const std::function<void(QWidget&)>& act);

template <class D>
bool WithDialog(const std::function<void()>& open, const std::function<void(D&)>& act)
{
    return RunModal(open, D::staticMetaObject, [&act](QWidget& dialog) { act(static_cast<D&>(dialog)); });
}

// Runs open, which must show no modal window; one that comes up fails the test and is closed.
void ExpectNoDialog(const std::function<void()>& open);

} // namespace kesh::testing

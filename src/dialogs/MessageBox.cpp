/*
 * Records each box asked for, then either takes an answer queued beforehand or runs a real modal
 * box and returns the button pressed. The record and the queue are shared by all callers and last
 * for the whole run. clearHistory() empties both, so an answer left over from one test cannot
 * reach the next.
 */
#include "dialogs/MessageBox.h"

#include <QPushButton>
#include <QQueue>

namespace kesh {

namespace {
QQueue<MessageBox::Button>& nextAnswers()
{
    static QQueue<MessageBox::Button> answers;
    return answers;
}

QList<MessageBox::Shown>& shown()
{
    static QList<MessageBox::Shown> boxes;
    return boxes;
}
} // namespace

MessageBox::Button MessageBox::show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons, Button defaultButton, const QList<Caption>& captions)
{
    // Recorded before the queue is looked at, so that history() holds boxes answered in advance
    // too.
    shown().append({icon, title, text, buttons, captions});
    if (!nextAnswers().isEmpty())
        return nextAnswers().dequeue();

    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    for (const Caption& caption : captions) {
        // button() gives null when the box has no such button, and its caption is then skipped.
        if (QAbstractButton* button = box.button(caption.button))
            button->setText(caption.text);
    }
    // Escape or the box's close button would count as No, and a No can throw away the user's
    // changes: dismissing a Yes/No question answers Cancel instead.
    if (buttons.testFlag(QMessageBox::Yes) && buttons.testFlag(QMessageBox::No) && !buttons.testFlag(QMessageBox::Cancel)) {
        QPushButton* cancel = box.addButton(QMessageBox::Cancel);
        // Hidden because the caller did not ask for it; only Escape or closing the box gives this
        // answer.
        cancel->hide();
        box.setEscapeButton(cancel);
    }
    return static_cast<Button>(box.exec());
}

void MessageBox::setNextAnswer(Button answer)
{
    nextAnswers().enqueue(answer);
}

const QList<MessageBox::Shown>& MessageBox::history()
{
    return shown();
}

void MessageBox::clearHistory()
{
    shown().clear();
    nextAnswers().clear();
}

} // namespace kesh

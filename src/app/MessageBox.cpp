/*
 * Shows modal message boxes and keeps a list of them, and can answer them from a queue instead of
 * asking the user. show() adds to the list first, then returns the oldest queued answer without
 * opening a box, if there is one. List and queue are shared by all callers.
 */
#include "app/MessageBox.h"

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
                                    QMessageBox::StandardButtons buttons, Button defaultButton)
{
    shown().append({icon, title, text});
    if (!nextAnswers().isEmpty())
        return nextAnswers().dequeue();

    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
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
    // Answers left over go too, or a later show() would return one of them unasked.
    nextAnswers().clear();
}

} // namespace kesh

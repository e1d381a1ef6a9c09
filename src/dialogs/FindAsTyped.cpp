#include "dialogs/FindAsTyped.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>

namespace kesh {

namespace {

class FindFilter : public QObject {
public:
    explicit FindFilter(QComboBox* list)
        : QObject(list)
        , list_(list)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished && watched == list_) {
            WatchPopup(static_cast<QChildEvent*>(event)->child());
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const QString text = key->text();
        if (text.isEmpty() || !text.front().isPrint())
            return false;

        const bool continues = typed_.isValid() && typed_.elapsed() < QApplication::keyboardInputInterval();
        if (!continues && text == QLatin1String(" "))
            return false;
        search_ = continues ? search_ + text : text;
        typed_.restart();

        for (int entry = 0; entry < list_->count(); ++entry) {
            if (!list_->itemText(entry).contains(search_, Qt::CaseInsensitive))
                continue;
            if (watched == list_)
                list_->setCurrentIndex(entry);
            else
                list_->view()->setCurrentIndex(list_->model()->index(entry, list_->modelColumn()));
            break;
        }
        // The list's own search by the first letters would move away from what was found.
        return true;
    }

    // The views of the list's popup under parent. A list makes its popup only when it is first
    // asked for, and polishes it when it first opens, before it takes any key: its view gets the
    // filter then. Making the popup of every list of a dialog up front cost a sixth of opening it.
    void WatchPopup(QObject* parent)
    {
        for (QAbstractItemView* view : parent->findChildren<QAbstractItemView*>())
            view->installEventFilter(this);
    }

private:
    QComboBox* list_;
    QString search_;
    QElapsedTimer typed_;
};

} // namespace

void FindByAnyPart(QComboBox* list)
{
    auto* filter = new FindFilter(list);
    list->installEventFilter(filter);
    // A popup made already.
    filter->WatchPopup(list);
}

} // namespace kesh

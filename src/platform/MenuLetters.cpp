#include "platform/MenuLetters.h"

#include "platform/VbInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace MenuLetters {

namespace {

// A menu finds an item by the text of the key (its underlined letter), so
// the key goes on to it as its Latin letter, all else as it came.
class Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !qobject_cast<QMenu *>(watched))
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const int letter = VbInput::LatinLetter(key);
        if (!letter || letter == key->key())
            return false;
        const QChar c(letter);
        const QString text = (key->modifiers() & Qt::ShiftModifier) ? QString(c) : QString(c.toLower());
        QKeyEvent latin(QEvent::KeyPress, letter, key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                        key->nativeModifiers(), text, key->isAutoRepeat(), key->count());
        latin.setTimestamp(key->timestamp());
        QCoreApplication::sendEvent(watched, &latin);
        event->setAccepted(latin.isAccepted());
        return true;
    }
};

} // namespace

void Install()
{
    static QPointer<Filter> filter;
    if (filter)
        return;
    filter = new Filter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace MenuLetters

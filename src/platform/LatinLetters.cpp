#include "platform/LatinLetters.h"

#include "platform/HeldKey.h"
#include "platform/VbInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWindow>

// Qt's own way in to its shortcut map for a key it has not seen (its tests
// use it): the focused control may claim the key first, as for a real one.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject *o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString &text, bool autorep, ushort count);
QT_END_NAMESPACE

namespace LatinLetters {

namespace {

// The text a Latin letter's key types, as Qt matches it.
QString LetterText(int letter, Qt::KeyboardModifiers mods)
{
    const QChar c(letter);
    return (mods & Qt::ShiftModifier) ? QString(c) : QString(c.toLower());
}

// The key's Latin letter where the key Qt saw is another, else 0.
int OtherLetter(const QKeyEvent *key)
{
    const int letter = VbInput::LatinLetter(key);
    return letter == key->key() ? 0 : letter;
}

// A menu finds an item by the text of the key (its underlined letter), so
// the key goes on to it as its Latin letter, all else as it came.
bool ToMenu(QMenu *menu, QKeyEvent *key)
{
    const int letter = OtherLetter(key);
    if (!letter)
        return false;
    QKeyEvent latin(QEvent::KeyPress, letter, key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                    key->nativeModifiers(), LetterText(letter, key->modifiers()), key->isAutoRepeat(), key->count());
    latin.setTimestamp(key->timestamp());
    QCoreApplication::sendEvent(menu, &latin);
    key->setAccepted(latin.isAccepted());
    return true;
}

// A press reaches its window only once Qt's shortcut map has passed it by:
// on a layout with no Latin group beside it, Qt looks for no Latin letter
// on the key, so Alt with the key finds no Alt letter. The Latin one is
// offered to the map here, before the window's key handlers see the key,
// as Qt's own check goes before them on a Latin layout; a key the map takes
// goes no further, any other goes on as it came. Where Qt found the letter
// itself (a Latin layout beside), the map took the key before this. Ctrl
// keys are left as they are, and so are repeats: a key held down asks
// nothing more.
bool ToShortcuts(QWindow *window, QKeyEvent *key)
{
    const Qt::KeyboardModifiers mods = key->modifiers();
    if (!(mods & Qt::AltModifier) || (mods & Qt::ControlModifier) || HeldKey::Repeat(key))
        return false;
    const int letter = OtherLetter(key);
    if (!letter
        || !qt_sendShortcutOverrideEvent(window, ulong(key->timestamp()), letter, mods, LetterText(letter, mods), false,
                                         ushort(key->count())))
        return false;
    key->accept();
    return true;
}

class Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched->isWindowType())
            return ToShortcuts(static_cast<QWindow *>(watched), key);
        if (auto *menu = qobject_cast<QMenu *>(watched))
            return ToMenu(menu, key);
        return false;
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

} // namespace LatinLetters

#include "platform/HeldKey.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

namespace {

// The control a key reaches first: the open popup menu or the focused
// control, for a key seen on its way through the window.
QWidget *Receiver(QObject *watched)
{
    if (watched->isWidgetType())
        return static_cast<QWidget *>(watched);
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::focusWidget();
}

// A box the user types into; multi-line, Enter types a line break there.
bool Types(const QWidget *w, bool *multiLine)
{
    *multiLine = false;
    if (const auto *box = qobject_cast<const QLineEdit *>(w))
        return !box->isReadOnly();
    if (const auto *box = qobject_cast<const QAbstractSpinBox *>(w))
        return !box->isReadOnly();
    if (const auto *box = qobject_cast<const QComboBox *>(w))
        return box->isEditable();
    if (const auto *box = qobject_cast<const QTextEdit *>(w))
        return *multiLine = !box->isReadOnly();
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(w))
        return *multiLine = !box->isReadOnly();
    return false;
}

} // namespace

HeldKey::HeldKey() : QObject(qApp) {}

HeldKey *HeldKey::Instance()
{
    static QPointer<HeldKey> instance;
    if (!instance) {
        instance = new HeldKey;
        qApp->installEventFilter(instance);
    }
    return instance;
}

void HeldKey::Install() { Instance(); }

void HeldKey::Take(const Stroke &press)
{
    hold_ = {true, false, press};
    ++takes_;
}

void HeldKey::Taken(const QKeyEvent *press) { Instance()->Take(Stroke::Of(press)); }

bool HeldKey::Ask(const QKeyEvent *press, const std::function<bool()> &handler)
{
    const QPointer<HeldKey> self(Instance());
    const Hold before = self->hold_;
    self->Take(Stroke::Of(press));
    const quint64 take = self->takes_;
    const bool asked = handler();
    // Given back as it stood unless something was taken since (a window
    // the handler showed takes the press again).
    if (!asked && self && self->takes_ == take)
        self->hold_ = before;
    return asked;
}

// Qt marks the desktop's repeats of a key held down, but on X it can miss
// one: the server sends each repeat as a release and a press of the same
// moment, and a release read before its press has arrived passes for a real
// one. A press at the very moment its key was let go is that repeat; no hand
// lets go and presses again within the same millisecond. (Keys a program
// makes up carry no time, and are taken as they are marked.)
bool HeldKey::Repeat(const QKeyEvent *key)
{
    return key->isAutoRepeat() || (key->timestamp() != 0 && Stroke::Of(key) == Instance()->released_);
}

HeldKey::Stroke HeldKey::Stroke::Of(const QKeyEvent *key)
{
    return {key->timestamp(), key->key(), key->nativeScanCode()};
}

bool HeldKey::Stroke::SameKey(const QKeyEvent *key) const
{
    if (scanCode != 0 && key->nativeScanCode() != 0)
        return key->nativeScanCode() == scanCode;
    return key->key() == this->key;
}

void HeldKey::Track(QEvent::Type type, const QKeyEvent *key)
{
    if (type != QEvent::KeyRelease) {
        down_ = Stroke::Of(key);
        isDown_ = true;
    } else if (!key->isAutoRepeat() && down_.SameKey(key)) {
        isDown_ = false; // or the first half of a repeat, whose press follows
    }
}

bool HeldKey::Serves(const QKeyEvent *key, const QWidget *at)
{
    switch (key->key()) {
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_AltGr: case Qt::Key_Meta:
    case Qt::Key_Super_L: case Qt::Key_Super_R: case Qt::Key_Hyper_L: case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock: case Qt::Key_NumLock: case Qt::Key_ScrollLock:
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right:
    case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
    case Qt::Key_Tab: case Qt::Key_Backtab:
        return true;
    default:
        break;
    }
    bool multiLine = false;
    if (!at || !Types(at, &multiLine))
        return false;
    switch (key->key()) {
    case Qt::Key_Backspace: case Qt::Key_Delete:
        return true;
    case Qt::Key_Return: case Qt::Key_Enter:
        return multiLine && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    default:
        break;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

bool HeldKey::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show) {
        // A window that comes on show while a key is down was asked for by
        // that key, whichever control took it as a request.
        if (isDown_ && !event->spontaneous() && watched->isWidgetType()) {
            const auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && w->windowType() != Qt::ToolTip)
                Take(down_);
        }
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const bool repeat = Repeat(key);
    const Stroke stroke = Stroke::Of(key);
    // The first this filter sees of a press (its shortcut check, or the
    // press itself on its way through the window and to the control).
    const bool fresh = type != QEvent::KeyRelease && !repeat && !(isDown_ && down_ == stroke);
    Track(type, key);
    if (type == QEvent::KeyRelease && !key->isAutoRepeat())
        released_ = stroke;
    const bool taken = hold_.held && hold_.taken.SameKey(key);
    if (type != QEvent::KeyRelease && (fresh || (repeat && !taken))
        && !(taken && hold_.taken == stroke) && !Serves(key, Receiver(watched))) {
        // A press is a request wherever it lands unless it moves or types
        // there: taken as it goes on. A repeat that would do more than that
        // where it lands now goes nowhere, nor do the ones after it.
        Take(stroke);
        if (repeat) {
            if (type == QEvent::ShortcutOverride)
                event->accept();
            return true;
        }
        return false;
    }
    if (!taken)
        return false;
    if (type == QEvent::KeyRelease) {
        if (key->isAutoRepeat())
            return true;
        hold_.up = true;
        return false;
    }
    if (!repeat) {
        // The taken press on its way to the control and its parents passes,
        // the key still held unless it went up meanwhile. Any other press is
        // the key pressed anew, for the handlers to take or not; its release
        // may never have come here (sent to a window that a modal one
        // blocks, it goes no further).
        hold_.held = Stroke::Of(key) == hold_.taken && !hold_.up;
        return false;
    }
    hold_.up = false;
    // A shortcut check answered here keeps the key from every shortcut and
    // mnemonic; its press then comes this way too.
    if (type == QEvent::ShortcutOverride)
        event->accept();
    return true;
}

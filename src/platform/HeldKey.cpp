#include "platform/HeldKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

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
    Track(type, key);
    if (type == QEvent::KeyRelease && !key->isAutoRepeat())
        released_ = Stroke::Of(key);
    if (!hold_.held || !hold_.taken.SameKey(key))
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

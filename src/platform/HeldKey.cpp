#include "platform/HeldKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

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

void HeldKey::Taken(const QKeyEvent *press)
{
    HeldKey *self = Instance();
    self->held_ = true;
    self->up_ = false;
    self->taken_ = Stroke::Of(press);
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

// The same physical key: the scan code when the desktop gave one, else the
// key (letting Alt go while the letter stays down changes neither).
bool HeldKey::SameKey(const QKeyEvent *key) const
{
    if (taken_.scanCode != 0 && key->nativeScanCode() != 0)
        return key->nativeScanCode() == taken_.scanCode;
    return key->key() == taken_.key;
}

bool HeldKey::eventFilter(QObject *, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const bool repeat = Repeat(key);
    if (type == QEvent::KeyRelease && !key->isAutoRepeat())
        released_ = Stroke::Of(key);
    if (!held_ || !SameKey(key))
        return false;
    if (type == QEvent::KeyRelease) {
        if (key->isAutoRepeat())
            return true;
        up_ = true;
        return false;
    }
    if (!repeat) {
        // The taken press on its way to the control and its parents passes;
        // once the key went up, a press is the key pressed anew, for the
        // handlers to take or not.
        held_ = !up_;
        return false;
    }
    up_ = false;
    // A shortcut check answered here keeps the key from every shortcut and
    // mnemonic; its press then comes this way too.
    if (type == QEvent::ShortcutOverride)
        event->accept();
    return true;
}

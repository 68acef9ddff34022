#include "platform/KeyPreview.h"

#include "platform/VbInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

KeyPreview::KeyPreview(QWidget *window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler))
{
}

void KeyPreview::Install(QWidget *window, Handler handler)
{
    qApp->installEventFilter(new KeyPreview(window, std::move(handler)));
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    // Qt hands an event to the program's filters by walking their list by
    // place, newest first. A window that comes on show while a key is
    // handled can add a filter of its own (a Zoom window's preview, a tip),
    // which moves this one a place on, and the walk meets it again with the
    // same key before anything else is delivered: that is no second press.
    const bool again = event == handled_ && watched == handledAt_;
    handled_ = nullptr;
    handledAt_ = nullptr;
    if (event->type() == QEvent::KeyRelease)
        released_ = Stroke::Of(static_cast<QKeyEvent *>(event));
    if (again || event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // A key held down asks once: its repeats go to the focused control alone.
    if (Repeat(key))
        return false;
    auto *w = static_cast<QWidget *>(watched);
    if (PassingUp(event, w))
        return false;
    if (w->window() != window_)
        return false;
    // A key the focused control leaves unused travels up to its parents;
    // only its first delivery is the key press the window previews. While
    // another window is active, a key sent to this one goes to its own
    // focused control or to the window itself.
    QWidget *focus = QApplication::focusWidget();
    const bool active = focus && focus->window() == window_;
    if (!active)
        focus = window_->focusWidget();
    if (w != focus && (active || w != window_))
        return false;
    const QPointer<KeyPreview> self(this);
    const QPointer<QWidget> receiver(w);
    const bool usedUp = handler_(VbInput::KeyCode(key), VbInput::Shift(key->modifiers()));
    if (!self || !receiver)
        return true; // nothing left to deliver it to
    if (usedUp)
        return true;
    handled_ = event;
    handledAt_ = w;
    // A box the key opened gives the focus back elsewhere when it closes,
    // so the same key travelling on to the parents could look like a first
    // delivery again: it is previewed once, until the loop turns.
    previewed_ = event;
    previewedAt_ = w;
    QTimer::singleShot(0, this, [this] { previewed_ = nullptr; });
    return false;
}

// Qt marks the desktop's repeats of a key held down, but on X it can miss
// one: the server sends each repeat as a release and a press of the same
// moment, and a release read before its press has arrived passes for a real
// one. A press at the very moment its key was let go is that repeat; no hand
// lets go and presses again within the same millisecond. (Keys a program
// makes up carry no time, and are taken as they are marked.)
bool KeyPreview::Repeat(const QKeyEvent *key) const
{
    return key->isAutoRepeat() || (key->timestamp() != 0 && Stroke::Of(key) == released_);
}

KeyPreview::Stroke KeyPreview::Stroke::Of(const QKeyEvent *key)
{
    return {key->timestamp(), key->key(), key->nativeScanCode()};
}

// The key just previewed, on its way from the control it was sent to up to
// that control's parents.
bool KeyPreview::PassingUp(const QEvent *event, QWidget *w) const
{
    if (event != previewed_)
        return false;
    return !previewedAt_ || (w != previewedAt_ && w->isAncestorOf(previewedAt_));
}

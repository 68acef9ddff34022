#pragma once
// One press is one request. A press taken as a request (it opened a window,
// ran a command) repeats nowhere while the key stays down: not in the window
// that asked, not in a window the request opened, not at a menu or button
// mnemonic there, not at the control that has the focus once the one it
// pressed has gone. A window's key handler runs through Ask(), which takes
// the press before the handler runs, since a window the handler shows modal
// runs its own event loop inside the handler and the repeats come meanwhile.
// Any other press is taken as it reaches its control unless it only moves
// (arrows, page and line keys, Tab), types into a box, or is a modifier, so
// a button pressed by its letter, Space or Enter, a menu item, a tree node
// or a grid cell acts once per press whatever the command does; a window
// that comes on show while a key is down takes that key too. One filter for
// the whole program sees every key before any window, control or shortcut
// does.
#include <QEvent>
#include <QObject>
#include <functional>

class QKeyEvent;

class HeldKey : public QObject {
public:
    // Once, at start; Ask() and Taken() install it too if nothing did.
    static void Install();
    // Runs a window's key handler on a press, the press taken first; a
    // handler that answers it asked nothing gives it back.
    static bool Ask(const QKeyEvent *press, const std::function<bool()> &handler);
    // This press was a request: its repeats go nowhere until the key is up.
    static void Taken(const QKeyEvent *press);
    // A repeat of a key held down, whether or not Qt marked it so.
    static bool Repeat(const QKeyEvent *key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A key whose repeats do no more than move or type at the control.
    static bool Serves(const QKeyEvent *key, const QWidget *at);

    // A key's press or release at one moment.
    struct Stroke {
        quint64 at = 0;
        int key = 0;
        quint32 scanCode = 0;
        static Stroke Of(const QKeyEvent *key);
        bool operator==(const Stroke &) const = default;
        // The same physical key: the scan code when the desktop gave one,
        // else the key (letting Alt go while the letter stays down changes
        // neither).
        bool SameKey(const QKeyEvent *key) const;
    };
    // The key taken as a request, until it is pressed anew after going up.
    struct Hold {
        bool held = false;
        bool up = false;
        Stroke taken;
    };

    HeldKey();
    static HeldKey *Instance();
    void Take(const Stroke &press);
    void Track(QEvent::Type type, const QKeyEvent *key);

    Stroke released_; // the last key let go, any key
    Hold hold_;
    quint64 takes_ = 0; // presses taken so far
    // The last key pressed, while it is down as far as the program knows.
    Stroke down_;
    bool isDown_ = false;
};

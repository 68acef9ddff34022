#pragma once
// One press is one request. A window's key handler that takes a press as a
// request (opens a window, runs a command) says so with Taken(); from then
// on the desktop's repeats of that key, while it stays down, reach nothing:
// not the window that asked, not a window the request opened, not a menu or
// button mnemonic there. One filter for the whole program sees every key
// before any window, control or shortcut does.
#include <QObject>

class QKeyEvent;

class HeldKey : public QObject {
public:
    // Once, at start; Taken() installs it too if nothing did.
    static void Install();
    // This press was a request: its repeats go nowhere until the key is up.
    static void Taken(const QKeyEvent *press);
    // A repeat of a key held down, whether or not Qt marked it so.
    static bool Repeat(const QKeyEvent *key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A key's press or release at one moment.
    struct Stroke {
        quint64 at = 0;
        int key = 0;
        quint32 scanCode = 0;
        static Stroke Of(const QKeyEvent *key);
        bool operator==(const Stroke &) const = default;
    };

    HeldKey();
    static HeldKey *Instance();
    bool SameKey(const QKeyEvent *key) const;

    Stroke released_; // the last key let go, any key
    // The key taken as a request, until it is pressed anew after going up.
    bool held_ = false;
    bool up_ = false;
    Stroke taken_;
};

#pragma once
// A window's key preview: the window's key handler sees every key pressed in
// the window before the focused control does, once per key, and the key then
// goes on to that control unchanged, unless the handler used it up (a key
// that closed the window). Keys of other windows are not seen, nor the
// repeats of a key held down; a key the handler takes as a request repeats
// nowhere else either, a window it shows modal included (HeldKey::Ask).
#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

class KeyPreview : public QObject {
public:
    // What the handler made of a key.
    enum Answer {
        Passed, // no request: the key goes on
        Asked,  // a request, and the key goes on to the focused control too
        UsedUp, // a request that ends the key here (it closed the window)
    };
    // keyCode and shift as VbInput gives them.
    using Handler = std::function<Answer(int keyCode, int shift)>;

    // Lives as long as the window.
    static void Install(QWidget *window, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyPreview(QWidget *window, Handler handler);
    bool PassingUp(const QEvent *event, QWidget *w) const;

    QWidget *window_;
    Handler handler_;
    const QEvent *previewed_ = nullptr;
    QPointer<QWidget> previewedAt_;
    // The key just handled, until this filter sees anything else.
    const QEvent *handled_ = nullptr;
    const QObject *handledAt_ = nullptr;
};

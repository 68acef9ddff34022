#pragma once
// A window's key preview: the window's key handler sees every key pressed in
// the window before the focused control does, once per key, and the key then
// goes on to that control unchanged, unless the handler used it up (a key
// that closed the window). Keys of other windows are not seen, nor the
// repeats of a key held down.
#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

class KeyPreview : public QObject {
public:
    // keyCode and shift as VbInput gives them; true when the key is used up.
    using Handler = std::function<bool(int keyCode, int shift)>;

    // Lives as long as the window.
    static void Install(QWidget *window, Handler handler);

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

    KeyPreview(QWidget *window, Handler handler);
    bool PassingUp(const QEvent *event, QWidget *w) const;
    bool Repeat(const QKeyEvent *key) const;

    QWidget *window_;
    Handler handler_;
    const QEvent *previewed_ = nullptr;
    QPointer<QWidget> previewedAt_;
    // The key just handled, until this filter sees anything else.
    const QEvent *handled_ = nullptr;
    const QObject *handledAt_ = nullptr;
    Stroke released_; // the last key let go
};

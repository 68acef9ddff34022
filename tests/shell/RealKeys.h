#pragma once
// Keys as the user presses them: key events as the desktop sends them, real
// key events from the X server (xdotool's commands) to a window of the
// program, and the windows they open, each modal one running its own event
// loop inside the handler that shows it.
#include "platform/HeldKey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

namespace tw::test {

inline bool OnX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The desktop's keyboard layouts from now on, without options: "de", or
// "ru,us" for Russian in use with US beside it.
inline void SetLayout(const QString &layouts)
{
    QProcess setxkbmap;
    setxkbmap.start(QStringLiteral("setxkbmap"),
                    {QStringLiteral("-layout"), layouts, QStringLiteral("-option"), QString()});
    QVERIFY2(setxkbmap.waitForFinished(20000), "setxkbmap is needed to change the keyboard layout");
    QCOMPARE(setxkbmap.exitCode(), 0);
}

// Every text a window's boxes hold, by box.
inline QStringList BoxTexts(const QWidget *window)
{
    QStringList texts;
    for (const QLineEdit *box : window->findChildren<QLineEdit *>())
        texts << box->objectName() + '=' + box->text();
    for (const QTextEdit *box : window->findChildren<QTextEdit *>())
        texts << box->objectName() + '=' + box->toPlainText();
    for (const QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>())
        texts << box->objectName() + '=' + box->toPlainText();
    return texts;
}

// A button pressed by its letter is down until it clicks, a moment later.
inline bool AnyButtonDown()
{
    for (QWidget *w : QApplication::allWidgets())
        if (auto *button = qobject_cast<QAbstractButton *>(w); button && button->isDown())
            return true;
    return false;
}

// Windows and menus as they come on show (a window shown again after it
// closed counts again), and the keys the desktop delivered: the presses and
// the held keys' repeats.
class WindowTally : public QObject {
public:
    explicit WindowTally(const QWidget *main) : main_(main) { qApp->installEventFilter(this); }
    int shows = 0;
    int presses = 0;
    int repeats = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWindowType())
            ++(HeldKey::Repeat(static_cast<QKeyEvent *>(event)) ? repeats : presses);
        if (event->type() != QEvent::Show || !watched->isWidgetType() || watched == main_)
            return false;
        const auto *w = static_cast<QWidget *>(watched);
        const Qt::WindowType type = w->windowType();
        if (w->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Popup) && ++shows > 50)
            qFatal("one key has opened more than 50 windows and goes on");
        return false;
    }

private:
    const QWidget *main_;
};

// The windows on show besides the main window.
inline QList<QPointer<QWidget>> OtherWindows(const QWidget *main)
{
    QList<QPointer<QWidget>> others;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible() && w->windowType() != Qt::ToolTip)
            others << w;
    return others;
}

// Closes every window on show besides the main window (some roll up
// first).
inline void CloseOthers(const QWidget *main)
{
    for (const QPointer<QWidget> &w : OtherWindows(main))
        if (w)
            w->close();
    QTRY_VERIFY_WITH_TIMEOUT(OtherWindows(main).isEmpty(), 20000);
}

// Takes down every window on show besides the main window, whether or not
// it would close: a modal one's loop ends with it.
inline void DropOthers(const QWidget *main)
{
    for (const QPointer<QWidget> &w : OtherWindows(main)) {
        if (qobject_cast<QMenu *>(w))
            w->hide(); // the main window's own menu
        else
            delete w.data(); // an owner takes the windows it owns along
    }
}

// Closes the windows a key opened, as the steps that ran while they were up
// end; a failed case takes them down all the same, as no test can go on
// below a modal window's loop.
inline void EndOpen(const QWidget *main)
{
    CloseOthers(main);
    DropOthers(main);
}

// Steps taken while the window a key opened is up. A window shown modal
// runs its own event loop inside the key's handler, and the test's code
// waits below that loop until the window closes; so the steps start from
// the window's loop as it comes on show. A key that opens no window (a box
// answered from the queue) leaves them to the test's own wait (Run).
// A window that comes on show once the steps have started was opened by
// nothing the case waits for: it is counted as late and taken down at
// once, so that no case waits below its loop.
class WhileOpen : public QObject {
public:
    using Steps = std::function<void(const WhileOpen &)>;
    WhileOpen(const QWidget *main, Steps steps) : main_(main), steps_(std::move(steps))
    {
        qApp->installEventFilter(this);
    }
    QPointer<QWidget> window; // the first window on show
    QStringList texts;        // its boxes as it came on show
    bool started = false;
    bool done = false;
    int late = 0;

    void Run()
    {
        if (started)
            return;
        started = true;
        steps_(*this);
        done = true;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType() || watched == main_)
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (!w->isWindow() || w->windowType() == Qt::ToolTip)
            return false;
        if (window || started) {
            if (w != window) {
                ++late;
                QTimer::singleShot(0, this, [w = QPointer<QWidget>(w)] {
                    if (w)
                        w->close();
                    if (w)
                        w->hide();
                });
            }
            return false;
        }
        window = w;
        texts = BoxTexts(w);
        QTimer::singleShot(0, this, [this] { Run(); });
        return false;
    }

private:
    const QWidget *main_;
    Steps steps_;
};

// Where the desktop delivers a key: the open popup menu, else the focused
// control. While focus passes from one window to another there is none for
// a moment.
inline QWidget *KeyReceiver()
{
    const auto receiver = [] {
        QWidget *popup = QApplication::activePopupWidget();
        return popup ? popup : QApplication::focusWidget();
    };
    // The callers check for none.
    (void)QTest::qWaitFor([&] { return receiver() != nullptr; }, 20000);
    return receiver();
}

// A key event as the desktop sends it, at a moment of its own: a press
// meets the shortcuts and mnemonics first. The key's place on the keyboard
// (its X key code) where the desktop gives one.
inline void SendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers mods, bool repeat, quint64 at,
                    const QString &text = QString(), quint32 place = 0)
{
    QWidget *to = KeyReceiver();
    QVERIFY2(to, "no control to take the key");
    if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(to, ulong(at), key, mods, text, repeat))
        return;
    QKeyEvent e(type, key, mods, place, 0, 0, text, repeat);
    e.setTimestamp(at);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(to, &e);
}

// A key event as the desktop delivers it, to the window that has the focus:
// a press meets Qt's shortcut check first, then reaches the window, which
// hands it to its popup menu or focused control. The key's place on the
// keyboard (its X key code) as the desktop gives it.
inline void SendWindowKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers mods, quint64 at,
                          const QString &text, quint32 place)
{
    QWindow *window = QGuiApplication::focusWindow();
    QVERIFY2(window, "no window to take the key");
    if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(window, ulong(at), key, mods, text))
        return;
    QKeyEvent e(type, key, mods, place, 0, 0, text);
    e.setTimestamp(at);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(window, &e);
}

// A key held down: the press, the desktop's repeats (each a release and a
// press of one moment; every other one as X hands it over when Qt does not
// see it as a repeat), the release.
inline void Hold(Qt::Key key, Qt::KeyboardModifiers mods, const QString &text = QString())
{
    quint64 at = 1000;
    SendKey(QEvent::KeyPress, key, mods, false, at, text);
    for (int i = 0; i < 20 && !QTest::currentTestFailed(); ++i) {
        at += 40;
        SendKey(QEvent::KeyRelease, key, mods, i % 2 == 0, at, text);
        SendKey(QEvent::KeyPress, key, mods, i % 2 == 0, at, text);
    }
    SendKey(QEvent::KeyRelease, key, mods, false, at + 25, text);
}

// Every key event the X server sent so far has reached the program (a
// key-up sent to a window that a modal one blocks goes no further): a window
// of our own mapped now is exposed only after them.
inline void KeysDelivered()
{
    QWidget mark(nullptr, Qt::ToolTip);
    mark.setGeometry(0, 0, 1, 1);
    mark.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mark, 20000));
}

// The X server's keys go to the window: Qt counts a window active as soon
// as the window it owns and that had the focus hides, before the desktop
// gives the focus back.
inline void XFocusOn(const QWidget *window)
{
    const QByteArray id = QByteArray::number(window->winId());
    const auto focus = [] {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
        return xdotool.waitForFinished(20000) ? xdotool.readAllStandardOutput().trimmed() : QByteArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(focus(), id, 20000);
}

// Real key events from the X server (xdotool's commands) to the window `to`.
// Once they are all sent and have all reached the program, the last key-up
// too, the checks run while the window the keys opened is still up; then
// every window but the main one closes.
inline void RealKeys(const QWidget *main, const QWidget *to, const QStringList &commands,
                     const WhileOpen::Steps &checks, const QString &program = QStringLiteral("xdotool"))
{
    XFocusOn(to);
    if (QTest::currentTestFailed())
        return;
    QProcess xdotool;
    WhileOpen open(main, [&](const WhileOpen &opened) {
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(xdotool.state() == QProcess::NotRunning, 60000);
            QCOMPARE(xdotool.exitStatus(), QProcess::NormalExit);
            QCOMPARE(xdotool.exitCode(), 0);
            KeysDelivered();
            if (!QTest::currentTestFailed())
                checks(opened);
        }();
        EndOpen(main);
    });
    xdotool.start(program, commands);
    QVERIFY2(xdotool.waitForStarted(), "xdotool did not start");
    QTRY_VERIFY_WITH_TIMEOUT(open.started || xdotool.state() == QProcess::NotRunning, 60000);
    // xdotool may have ended before the program read its keys: they are
    // read first, and a window they open takes the steps in its own loop.
    if (!open.started)
        KeysDelivered();
    open.Run();
    QVERIFY(open.done);
    QCOMPARE(open.late, 0);
}

// A real key held down for two seconds, and on until the program has read
// a repeat of it (the X server repeats a key only as it gets to run), then
// let go; the checks as for RealKeys.
inline void RealHold(const QWidget *main, const QWidget *to, const QString &xkey, const WhileOpen::Steps &checks)
{
    class RepeatSeen : public QObject {
    public:
        explicit RepeatSeen(const QString &flag) : flag_(flag) { qApp->installEventFilter(this); }

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            const QEvent::Type type = event->type();
            if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride)
                && HeldKey::Repeat(static_cast<QKeyEvent *>(event)) && !QFile::exists(flag_)) {
                QFile mark(flag_);
                (void)mark.open(QIODevice::WriteOnly);
            }
            return false;
        }

    private:
        QString flag_;
    };
    QTemporaryDir dir;
    const QString flag = dir.filePath(QStringLiteral("repeated"));
    const RepeatSeen seen(flag);
    // Bounded all the same: a key the desktop never repeats is let go after
    // a minute, for the checks to tell.
    const QString script = QStringLiteral(
        "xdotool keydown \"$1\" || exit 1\n"
        "sleep 2\n"
        "i=0; while [ ! -e \"$2\" ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done\n"
        "exec xdotool keyup \"$1\"\n");
    RealKeys(main, to, {QStringLiteral("-c"), script, QStringLiteral("sh"), xkey, flag}, checks, QStringLiteral("sh"));
}

} // namespace tw::test

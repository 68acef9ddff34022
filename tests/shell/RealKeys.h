#pragma once
// Keys as the user presses them: real key events from the X server
// (xdotool's commands) to a window of the program, and the windows they
// open, each modal one running its own event loop inside the handler that
// shows it.
#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tw::test {

inline bool OnX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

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
                     const WhileOpen::Steps &checks)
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
    xdotool.start(QStringLiteral("xdotool"), commands);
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

} // namespace tw::test

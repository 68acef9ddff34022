#pragma once
// Window cases on a real desktop: how long it may take to answer, and what
// it last answered about a window's place and size.
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QMoveEvent>
#include <QObject>
#include <QResizeEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtDebug>

namespace tw::test {

// How long the desktop may take to answer on a busy machine.
constexpr int DesktopMs = 30000;

// Where the desktop last said a window is, from its notices (the window's
// moves and resizes that come from the desktop). The desktop answers each
// request in turn, so the answer to an earlier move can come after a later
// one was asked, and the window is read there until the last answer: a case
// waits for the answer it expects.
class DesktopWord : public QObject {
public:
    void Follow(QWidget *w)
    {
        QWindow *h = w->windowHandle();
        said_.insert(h, h->geometry());
        h->installEventFilter(this);
    }
    // The window's frame there.
    QRect Frame(const QWidget *w) const
    {
        const QWindow *h = w->windowHandle();
        return said_.value(h).marginsAdded(h->frameMargins());
    }
    // Its inner area's size.
    QSize Size(const QWidget *w) const { return said_.value(w->windowHandle()).size(); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto it = said_.find(static_cast<QWindow *>(watched));
        if (it == said_.end() || !event->spontaneous())
            return false;
        if (event->type() == QEvent::Move)
            it->moveTopLeft(static_cast<QMoveEvent *>(event)->pos());
        else if (event->type() == QEvent::Resize)
            it->setSize(static_cast<QResizeEvent *>(event)->size());
        return false;
    }

private:
    QHash<const QWindow *, QRect> said_;
};

// The window maximized as its title bar's button does it, and true once the
// desktop has it filling the screen's free area. A request that reaches the
// window manager while it still settles a window just mapped can be lost
// (seen once in thirty Zoom windows on a busy machine): it is asked again,
// as a user would click again. Asking twice ends the same way, however
// slow the machine.
inline bool ShowMaximized(QWidget *w)
{
    const auto filled = [w] {
        const QRect free = w->screen()->availableGeometry();
        const QRect frame = w->frameGeometry();
        return w->isMaximized() && frame.width() >= free.width() && frame.height() >= free.height();
    };
    QElapsedTimer waited;
    waited.start();
    w->showMaximized();
    while (!QTest::qWaitFor(filled, DesktopMs / 5) && !waited.hasExpired(DesktopMs)) {
        qWarning("asking again to maximize %s: state %d, frame %d,%d %dx%d", qPrintable(w->objectName()),
                 int(w->windowState()), w->frameGeometry().x(), w->frameGeometry().y(), w->frameGeometry().width(),
                 w->frameGeometry().height());
        w->showNormal();
        w->showMaximized();
    }
    return filled();
}

} // namespace tw::test

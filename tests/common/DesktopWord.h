#pragma once
// Window cases on a real desktop: how long it may take to answer, and what
// it last answered about a window's place and size.
#include <QEvent>
#include <QHash>
#include <QMoveEvent>
#include <QObject>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>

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

} // namespace tw::test

#include "platform/Geometry.h"

#include "platform/WindowSize.h"

#include <algorithm>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMultiHash>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#endif

namespace Geometry {

namespace {

// The frame the desktop gave the last window it framed.
QMargins g_lastFrame;

// Set on a window placed while it existed on the desktop unframed: Qt then
// takes its place as the inner area's, not the frame's as before.
constexpr char InnerPlaced[] = "twInnerPlaced";

// The window's own frame, remembered for the next window; null while it
// has none yet. A widget keeps the frame it saw at its last move or resize,
// which can be from before the desktop framed it; its window on the desktop
// knows the frame it has now.
QMargins OwnFrame(const QWidget *w)
{
    QMargins m;
    if (const QWindow *h = w->windowHandle(); h && h->handle() && w->isVisible()) {
        m = h->frameMargins();
    } else {
        const QRect f = w->frameGeometry();
        const QRect g = w->geometry();
        m = QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    }
    // A frame caught halfway through its framing is no frame.
    if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0)
        return {};
    if (!m.isNull())
        g_lastFrame = m;
    return m;
}

bool Exposed(const QWidget *w) { return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); }

bool Bare(const QWidget *w)
{
    const Qt::WindowFlags flags = w->windowFlags();
    if (flags & (Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint))
        return true;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop;
}

// The free area of the screen at a point, the primary screen's when none is
// there; empty without a screen.
QRect AreaAt(const QPoint &p)
{
    const QScreen *screen = QGuiApplication::screenAt(p);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// A watch that is placing its window: the moves of its own placing are no
// moves of the user's or the program's.
int g_placing = 0;

// The watch a window has now; a newer placing rule replaces an older one.
constexpr char WatchOf[] = "twFrameWatch";

// Keeps a window where its placing rule puts it while the desktop frames
// it: the frame can come after the first exposure, or change after it, and
// each time the window is placed again by the frame it has then. Qt tells
// of some frame changes by no event of its own (a frame's extents set on
// the desktop after the window is mapped), so the desktop's own notices
// about the window are watched too. A move that is not the watch's own (the
// user's drag, the program's placing) ends the watch, as does a hide.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget *w, std::function<void(QWidget *)> then, bool placed)
        : QObject(w), w_(w), then_(std::move(then)), placed_(placed)
    {
        StopWatching(w);
        w->setProperty(WatchOf, QVariant::fromValue<QObject *>(this));
        w->installEventFilter(this);
        Hook();
        if (placed_)
            Record();
        else
            Check();
    }
    ~FrameWatch() override
    {
        if (w_->property(WatchOf).value<QObject *>() == this)
            w_->setProperty(WatchOf, QVariant());
        if (handle_)
            handle_->removeEventFilter(this);
        w_->removeEventFilter(this);
        Watched().remove(id_, this);
    }

    // The window's watch, if any, places it no more.
    static void StopWatching(QWidget *w)
    {
        if (auto *watch = dynamic_cast<FrameWatch *>(w->property(WatchOf).value<QObject *>()))
            watch->Stop();
    }

    void Stop()
    {
        if (ended_)
            return;
        ended_ = true;
        if (w_->property(WatchOf).value<QObject *>() == this)
            w_->setProperty(WatchOf, QVariant());
        deleteLater();
    }

    // The watches by the desktop's id of their window.
    static QMultiHash<WId, FrameWatch *> &Watched()
    {
        static QMultiHash<WId, FrameWatch *> watched;
        return watched;
    }

    // A notice from the desktop about the window: looked at once Qt has
    // taken it in.
    void Notice() { Later(); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == w_) {
            switch (event->type()) {
            case QEvent::Show:
                Hook();
                Later();
                break;
            case QEvent::Hide:
                Stop();
                break;
            case QEvent::Move:
                // The program moved it by other means than the watch, at
                // any time after showing it: also before the watch's first
                // look at it on the screen, which would put it back.
                if (!event->spontaneous() && !g_placing && w_->isVisible())
                    Stop();
                else
                    Later();
                break;
            case QEvent::Resize:
            case QEvent::WindowStateChange:
                Later();
                break;
            default:
                break;
            }
        } else if (watched == handle_ && event->type() == QEvent::Expose) {
            Later();
        }
        return false;
    }

private:
    // Follows the window's handle and its id on the desktop, which change
    // when Qt makes the window anew.
    void Hook()
    {
        QWindow *h = w_->windowHandle();
        if (!h)
            return;
        if (h != handle_) {
            if (handle_)
                handle_->removeEventFilter(this);
            handle_ = h;
            h->installEventFilter(this);
        }
        const WId id = h->handle() ? h->winId() : 0;
        if (id == id_)
            return;
        Watched().remove(id_, this);
        id_ = id;
        if (id_)
            Watched().insert(id_, this);
    }

    // Placed after the event is handled, not inside it; many events in one
    // turn are looked at once.
    void Later()
    {
        if (due_)
            return;
        due_ = true;
        QMetaObject::invokeMethod(this, [this] {
            due_ = false;
            Check();
        }, Qt::QueuedConnection);
    }

    void Check()
    {
        if (ended_)
            return;
        Hook();
        if (!Exposed(w_))
            return;
        // A window that no longer stands where the watch put it was moved
        // by someone else, even when its frame changed with that move.
        if (placed_ && !Ours()) {
            Stop();
            return;
        }
        if (placed_ && FrameMargins(w_) == frame_)
            return;
        placed_ = true;
        ++g_placing;
        const QPointer<FrameWatch> alive(this);
        then_(w_);
        --g_placing;
        if (alive)
            Record();
    }

    // The window stands where the watch put it: the desktop kept the frame's
    // corner it asked for, or the inner area's place that went with it.
    bool Ours() const
    {
        const QMargins m = FrameMargins(w_);
        const QPoint corner = Outer(w_).topLeft();
        return asked_.contains(corner) || inners_.contains(corner + QPoint(m.left(), m.top()));
    }

    void Record()
    {
        frame_ = FrameMargins(w_);
        const QPoint corner = Outer(w_).topLeft();
        if (!asked_.contains(corner))
            asked_.append(corner);
        const QPoint inner = corner + QPoint(frame_.left(), frame_.top());
        if (!inners_.contains(inner))
            inners_.append(inner);
    }

    QWidget *w_;
    QPointer<QWindow> handle_;
    WId id_ = 0;
    std::function<void(QWidget *)> then_;
    bool placed_;
    bool due_ = false;
    bool ended_ = false;
    QMargins frame_;
    QList<QPoint> asked_;
    QList<QPoint> inners_;
};

// The desktop's notices that can change a window's frame or place; one
// per application, which owns it.
class DesktopNotices : public QObject, public QAbstractNativeEventFilter {
public:
    explicit DesktopNotices(QCoreApplication *app) : QObject(app)
    {
        setObjectName(QLatin1String(Name));
        app->installNativeEventFilter(this);
    }

    static constexpr char Name[] = "twDesktopNotices";

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
#if __has_include(<xcb/xcb.h>)
        if (type != "xcb_generic_event_t" || FrameWatch::Watched().isEmpty())
            return false;
        const auto *e = static_cast<const xcb_generic_event_t *>(message);
        xcb_window_t window = XCB_NONE;
        switch (e->response_type & 0x7f) {
        case XCB_REPARENT_NOTIFY:
            window = reinterpret_cast<const xcb_reparent_notify_event_t *>(e)->window;
            break;
        case XCB_CONFIGURE_NOTIFY:
            window = reinterpret_cast<const xcb_configure_notify_event_t *>(e)->window;
            break;
        case XCB_MAP_NOTIFY:
            window = reinterpret_cast<const xcb_map_notify_event_t *>(e)->window;
            break;
        case XCB_PROPERTY_NOTIFY:
            window = reinterpret_cast<const xcb_property_notify_event_t *>(e)->window;
            break;
        default:
            return false;
        }
        for (FrameWatch *watch : FrameWatch::Watched().values(WId(window)))
            watch->Notice();
#else
        Q_UNUSED(type);
        Q_UNUSED(message);
#endif
        return false;
    }
};

void WatchDesktop()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app && !app->findChild<QObject *>(QLatin1String(DesktopNotices::Name), Qt::FindDirectChildrenOnly))
        new DesktopNotices(app);
}

} // namespace

QMargins FrameMargins(const QWidget *w)
{
    if (!w->isWindow())
        return {};
    if (const QMargins own = OwnFrame(w); !own.isNull())
        return own;
    // Shown without a frame: the desktop draws none round it.
    if (Bare(w) || Exposed(w))
        return {};
    // Not framed yet: the desktop frames it as the program's windows on
    // show, or as the last window it framed.
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other == w || !Exposed(other) || Bare(other))
            continue;
        if (const QMargins own = OwnFrame(other); !own.isNull())
            return own;
    }
    return g_lastFrame;
}

QRect Outer(const QWidget *w)
{
    if (w->isWindow() && w->layout() && !w->isVisible() && !w->testAttribute(Qt::WA_Resized))
        WindowSize::Natural(const_cast<QWidget *>(w));
    if (!w->isWindow())
        return w->geometry();
    const QMargins m = FrameMargins(w);
    // On the screen, the desktop's window has the inner area's place as
    // the desktop last told it or as last asked for.
    if (Exposed(w))
        return QRect(w->windowHandle()->geometry().topLeft() - QPoint(m.left(), m.top()), w->size().grownBy(m));
    // pos() is the frame's corner also while a place given before the
    // window existed waits for its frame; frameGeometry() is not.
    QPoint at = w->pos();
    if (OwnFrame(w).isNull() && w->testAttribute(Qt::WA_WState_Created) && w->property(InnerPlaced).toBool())
        at -= QPoint(m.left(), m.top());
    return QRect(at, w->size().grownBy(m));
}

void MoveFrame(QWidget *w, const QPoint &at)
{
    if (w->isWindow() && Exposed(w)) {
        // Placed by its inner area, which Qt takes as given whatever frame
        // it believes the window has.
        const QMargins m = FrameMargins(w);
        w->setProperty(InnerPlaced, QVariant());
        w->setGeometry(QRect(at + QPoint(m.left(), m.top()), w->size()));
        return;
    }
    // Qt places the frame itself while the window does not exist yet, and
    // once it knows the frame.
    if (!w->isWindow() || !OwnFrame(w).isNull() || !w->testAttribute(Qt::WA_WState_Created)) {
        if (w->isWindow())
            w->setProperty(InnerPlaced, QVariant());
        w->move(at);
        return;
    }
    const QMargins m = FrameMargins(w);
    w->move(at + QPoint(m.left(), m.top()));
    w->setProperty(InnerPlaced, true);
}

QRect FreeArea(const QWidget *w) { return AreaAt(Outer(w).center()); }

// Not only once: again each time the window's frame comes or changes after
// that, until it is hidden or moved by someone else (the user, or the
// program by other means); a later call for the same window takes the place
// of an earlier one.
void WhenFramed(QWidget *w, std::function<void(QWidget *)> then)
{
    WatchDesktop();
    const bool shown = Exposed(w);
    if (shown)
        then(w);
    new FrameWatch(w, std::move(then), shown);
}

QPoint Centred(const QWidget *w, const QRect &around)
{
    return around.center() - QRect(QPoint(), Outer(w).size()).center();
}

void CenterOn(QWidget *w, const QRect &around) { MoveFrame(w, Centred(w, around)); }

void CenterOnScreen(QWidget *w)
{
    if (const QScreen *s = QGuiApplication::primaryScreen())
        CenterOn(w, s->availableGeometry());
}

void Move(QWidget *w, double left, double top, double width, double height)
{
    const int pw = qMax(0, Twips::ToPixels(width));
    const int ph = qMax(0, Twips::ToPixels(height));
    if (w->isWindow()) {
        // Window measures include the frame; Qt sizes the inner area.
        const QMargins m = FrameMargins(w);
        MoveFrame(w, QPoint(Twips::ToPixels(left), Twips::ToPixels(top)));
        w->resize(qMax(0, pw - m.left() - m.right()), qMax(0, ph - m.top() - m.bottom()));
    } else {
        w->setGeometry(Twips::ToPixels(left), Twips::ToPixels(top), pw, ph);
    }
}

void SetLeft(QWidget *w, double left) { Move(w, left, Top(w), Width(w), Height(w)); }
void SetTop(QWidget *w, double top) { Move(w, Left(w), top, Width(w), Height(w)); }
void SetWidth(QWidget *w, double width) { Move(w, Left(w), Top(w), width, Height(w)); }
void SetHeight(QWidget *w, double height) { Move(w, Left(w), Top(w), Width(w), height); }

void PlaceOnScreen(QWidget *w, const QPoint &at)
{
    if (!w->isWindow())
        return;
    QRect frame(at, Outer(w).size());
    const QRect area = AreaAt(frame.center());
    if (area.isEmpty())
        return;
    const QSize extra = frame.size() - w->size();
    const QSize most = area.size() - extra;
    if (w->width() > most.width() || w->height() > most.height()) {
        // Qt keeps the window at its least size.
        w->resize(w->size().boundedTo(most));
        frame.setSize(w->size() + extra);
    }
    // The left and top edges last, so that a window larger than the area
    // keeps its title bar on the screen.
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    // A framed window is moved only when it must: each move is a request
    // to the desktop, answered later.
    if (frame.topLeft() != Outer(w).topLeft())
        MoveFrame(w, frame.topLeft());
}

void KeepOnScreen(QWidget *w)
{
    if (!w || !w->isWindow())
        return;
    PlaceOnScreen(w, Outer(w).topLeft());
    if (!Exposed(w))
        WhenFramed(w, [](QWidget *framed) { PlaceOnScreen(framed, Outer(framed).topLeft()); });
}

} // namespace Geometry

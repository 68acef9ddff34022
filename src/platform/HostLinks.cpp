#include "platform/HostLinks.h"

#include "platform/Vb.h"
#include "platform/Winsock.h"

#include <QTimer>

#include <algorithm>

namespace {

QList<HostLinks *> &Pools()
{
    static QList<HostLinks *> pools;
    return pools;
}

// What hosts showed they take, by HostLinks::Key.
QHash<QString, int> &Limits()
{
    static QHash<QString, int> limits;
    return limits;
}

quint64 g_order = 0;
int g_opened = 0;
qint64 g_received = 0;

} // namespace

struct HostLinks::Link {
    QString key;
    std::unique_ptr<Winsock> socket;
    Ticket busy;          // the transfer it carries
    int carried = 0;      // requests sent on it
    bool connected = false;
    QTimer *idle = nullptr; // runs while it is kept with nothing to carry
};

HostLinks::Transfer::~Transfer() = default;

HostLinks::HostLinks(QObject *parent) : QObject(parent) { Pools().append(this); }

HostLinks::~HostLinks()
{
    Pools().removeOne(this);
    for (const Ticket &t : queue_) {
        if (t->silence)
            t->silence->stop();
        if (t->overall)
            t->overall->stop();
    }
    queue_.clear();
    while (!links_.empty())
        CloseLink(links_.back().get());
}

QString HostLinks::Key(const Request &r) { return r.host.toLower() + u':' + QString::number(r.port); }

int HostLinks::Limit(const QString &key) const { return Limits().value(key, MaxPerHost); }

int HostLinks::OpenTo(const QString &key) const
{
    return int(std::count_if(links_.begin(), links_.end(), [&](const auto &l) { return l->key == key; }));
}

int HostLinks::OpenAnywhereTo(const QString &key)
{
    int n = 0;
    for (const HostLinks *pool : Pools())
        n += pool->OpenTo(key);
    return n;
}

// A connection kept with nothing on it gives its place to a request that
// needs one.
bool HostLinks::MakeRoom(const QString &key)
{
    for (const auto &l : links_)
        if (l->key == key && l->connected && !l->busy) {
            CloseLink(l.get());
            return true;
        }
    return false;
}

int HostLinks::Opened() { return g_opened; }
qint64 HostLinks::BytesReceived() { return g_received; }

HostLinks::Tickets HostLinks::Queue(const QList<std::pair<QString, Request>> &pages)
{
    // The queued pages each address may stand for, in their order; each
    // stands for one of the pages given at most.
    QHash<QString, std::deque<Ticket>> queued;
    for (const Ticket &t : queue_)
        if (!t->awaited && !t->cancelled)
            queued[t->address].push_back(t);
    Tickets out;
    for (const auto &[address, request] : pages) {
        std::deque<Ticket> &same = queued[address];
        const auto it = std::find_if(same.begin(), same.end(), [&](const Ticket &t) { return t->request == request; });
        if (it != same.end()) {
            ++(*it)->holders;
            out.push_back(*it);
            same.erase(it);
            continue;
        }
        auto t = std::make_shared<Transfer>();
        t->address = address;
        t->request = request;
        t->order = ++g_order;
        t->holders = 1;
        queue_.push_back(t);
        out.push_back(std::move(t));
    }
    Pump();
    return out;
}

void HostLinks::Forget(const Tickets &pages)
{
    for (const Ticket &t : pages)
        if (--t->holders <= 0 && !t->awaited)
            Drop(t);
    Pump();
}

HostLinks::Ticket HostLinks::Take(const QString &address, const Request &request)
{
    const auto match = [&](const Ticket &t) {
        return !t->awaited && !t->cancelled && t->address == address && t->request == request;
    };
    Ticket t;
    if (const auto it = std::find_if(queue_.begin(), queue_.end(), match); it != queue_.end()) {
        t = *it;
        const std::vector<Ticket> passed(queue_.begin(), it);
        for (const Ticket &p : passed)
            if (!p->awaited)
                Drop(p);
    } else {
        t = std::make_shared<Transfer>();
        t->address = address;
        t->request = request;
        t->order = ++g_order;
        queue_.push_front(t);
    }
    t->awaited = true;
    Bound(t);
    Pump();
    return t;
}

void HostLinks::Release(const Ticket &t)
{
    if (!t)
        return;
    Drop(t);
    t->awaited = false;
    Pump();
}

void HostLinks::DropAll()
{
    const std::vector<Ticket> all(queue_.begin(), queue_.end());
    for (const Ticket &t : all)
        Drop(t);
    Pump();
}

void HostLinks::DropAhead()
{
    const std::vector<Ticket> all(queue_.begin(), queue_.end());
    for (const Ticket &t : all)
        if (!t->awaited)
            Drop(t);
    Pump();
}

bool HostLinks::Busy() const
{
    return std::any_of(queue_.begin(), queue_.end(), [](const Ticket &t) { return !t->finished; });
}

void HostLinks::SetSilenceMs(int ms)
{
    if (ms == silenceMs_)
        return;
    silenceMs_ = ms;
    for (const Ticket &t : queue_)
        if (t->silence && t->silence->isActive())
            t->silence->start(ms);
}

// Out of the queue; one still on its way ends, and its connection with it.
void HostLinks::Drop(const Ticket &t)
{
    if (const auto it = std::find(queue_.begin(), queue_.end(), t); it != queue_.end())
        queue_.erase(it);
    if (t->finished)
        return;
    t->cancelled = true;
    CloseLinkOf(t);
    Finish(t);
}

// A connection in the middle of a reply carries nothing more.
void HostLinks::CloseLinkOf(const Ticket &t)
{
    for (const auto &l : links_)
        if (l->busy == t) {
            l->busy = nullptr;
            CloseLink(l.get());
            return;
        }
}

// Its bounds run from its start, or from when a caller began to wait on it.
void HostLinks::Bound(const Ticket &t)
{
    if (t->silence)
        return;
    const std::weak_ptr<Transfer> weak = t;
    const auto out = [this, weak] {
        const Ticket t = weak.lock();
        if (!t || t->finished)
            return;
        t->timedOut = true;
        CloseLinkOf(t);
        Finish(t);
        Pump();
    };
    for (std::unique_ptr<QTimer> *timer : {&t->silence, &t->overall}) {
        *timer = std::make_unique<QTimer>();
        (*timer)->setSingleShot(true);
        connect(timer->get(), &QTimer::timeout, this, out);
        (*timer)->start(silenceMs_);
    }
}

// Each pool's requests go out by their order, one a caller waits on first;
// a host that cannot take one now holds back the pool's later ones to it
// too, so each host's requests go out in their order.
void HostLinks::Pump()
{
    static bool pumping = false;
    static bool again = false;
    if (pumping) {
        again = true;
        return;
    }
    pumping = true;
    do {
        again = false;
        QHash<HostLinks *, int> ahead;
        std::vector<std::pair<HostLinks *, Ticket>> waiting;
        for (HostLinks *pool : Pools())
            for (const Ticket &t : pool->queue_) {
                if (!t->finished && t->stage == Waiting)
                    waiting.emplace_back(pool, t);
                else
                    ahead[pool] += !t->awaited;
            }
        std::stable_sort(waiting.begin(), waiting.end(), [](const auto &a, const auto &b) {
            return a.second->awaited != b.second->awaited ? a.second->awaited : a.second->order < b.second->order;
        });
        QList<std::pair<HostLinks *, QString>> blocked; // by pool, as each counts its own
        for (const auto &[pool, t] : waiting) {
            if (!Pools().contains(pool) || t->finished || t->stage != Waiting)
                continue;
            if (!t->awaited && ahead.value(pool) >= Depth)
                continue;
            const std::pair<HostLinks *, QString> host{pool, Key(t->request)};
            if (blocked.contains(host))
                continue;
            if (!pool->StartOn(t)) {
                blocked.append(host);
                continue;
            }
            ahead[pool] += !t->awaited;
        }
    } while (again);
    pumping = false;
}

bool HostLinks::StartOn(const Ticket &t)
{
    const QString key = Key(t->request);
    Link *link = nullptr;
    if (t->request.keep && !t->freshLink)
        for (const auto &l : links_)
            if (l->key == key && l->connected && !l->busy) {
                link = l.get();
                break;
            }
    if (!link) {
        if (OpenTo(key) >= Limit(key) && !MakeRoom(key))
            return false;
        link = NewLink(key, t->request, t->error);
        if (!link) {
            Finish(t);
            return true;
        }
    }
    link->busy = t;
    if (link->idle)
        link->idle->stop();
    t->freshLink = false;
    t->reused = link->carried > 0;
    Bound(t);
    t->silence->start();
    if (link->connected)
        Send(link);
    else
        t->stage = link->socket->State() == Winsock::sckConnecting ? Connecting : Resolving;
    Tell(t);
    return true;
}

HostLinks::Link *HostLinks::NewLink(const QString &key, const Request &r, QString &error)
{
    auto owned = std::make_unique<Link>();
    Link *l = owned.get();
    l->key = key;
    l->socket = std::make_unique<Winsock>();
    Winsock *w = l->socket.get();
    // The transfer's own bounds end a connect that never comes.
    w->SetConnectTimeout(2 * qMax(silenceMs_, 1000));
    connect(w, &Winsock::Connected, this, [this, l] {
        l->connected = true;
        if (l->busy && l->busy->silence)
            l->busy->silence->start();
        Send(l);
    });
    connect(w, &Winsock::DataArrival, this, [this, l] { Arrived(l); });
    connect(w, &Winsock::Closed, this, [this, l] { Ended(l, false, 0, QString()); });
    connect(w, &Winsock::Error, this, [this, l](int number, const QString &description) {
        Ended(l, number == Winsock::sckConnectionReset, number, description);
    });
    try {
        w->Connect(r.host, r.port);
    } catch (const VbError &e) {
        error = e.description;
        return nullptr;
    }
    links_.push_back(std::move(owned));
    ++g_opened;
    return l;
}

void HostLinks::Send(Link *l)
{
    const Ticket t = l->busy;
    if (!t) {
        Idle(l);
        return;
    }
    t->connected = true;
    t->stage = Connected;
    try {
        l->socket->SendData(t->request.bytes);
    } catch (const VbError &e) { // closed meanwhile: told as its close
        Ended(l, false, int(e.number), e.description);
        return;
    }
    ++l->carried;
    t->stage = Sent;
    Tell(t);
}

void HostLinks::Arrived(Link *l)
{
    QByteArray bytes;
    l->socket->GetData(bytes);
    if (bytes.isEmpty())
        return;
    g_received += bytes.size();
    const Ticket t = l->busy;
    if (!t) {
        // Bytes nobody asked for: the connection can carry no request more.
        CloseLink(l);
        Pump();
        return;
    }
    t->in.raw += bytes;
    t->in.Read(false);
    t->stage = Receiving;
    t->silence->start();
    if (!HttpPage::Settled(t->in.reply)) {
        Tell(t);
        return;
    }
    Judge(t);
    l->busy = nullptr;
    const QString key = l->key;
    const int others = OpenTo(key) - 1;
    // A host that turns a page away as one too many has no room for the
    // connection either.
    const int status = t->in.reply.status;
    const bool tooMany = t->complete && (status == 503 || status == 429);
    if (t->complete && !tooMany && t->request.keep && HttpPage::LeavesConnectionOpen(t->in.reply))
        Idle(l);
    else
        CloseLink(l);
    if (!(tooMany && AskAgain(t, key, others, true)))
        Finish(t);
    Pump();
}

// A page whose connection broke before any reply, or that a host turned
// away as too many, is asked once more, never twice. On a kept connection
// the host closed it as the request went out: again on a new one. Turned
// away while other connections to the host are open: the host has shown
// how many it takes, and the page waits for one of them.
bool HostLinks::AskAgain(const Ticket &t, const QString &key, int others, bool refused)
{
    if (t->retried || t->cancelled)
        return false;
    if (!t->reused && !(refused && others > 0))
        return false;
    if (!t->reused)
        Limits()[key] = qMin(Limit(key), qMax(1, others));
    t->retried = true;
    t->freshLink = t->reused;
    t->reused = false;
    t->connected = false;
    t->complete = false;
    t->stage = Waiting;
    t->in = HttpPage::Incoming();
    t->error.clear();
    return true;
}

void HostLinks::Ended(Link *l, bool reset, int number, const QString &description)
{
    const Ticket t = l->busy;
    const QString key = l->key;
    l->busy = nullptr;
    CloseLink(l);
    if (!t || t->finished) {
        Pump();
        return;
    }
    if (t->in.raw.isEmpty() && AskAgain(t, key, OpenTo(key), number == Winsock::sckConnectionRefused)) {
        Pump();
        return;
    }
    if (number != 0) {
        t->errorNumber = number;
        t->errorDescription = description;
    }
    if (number != 0 && !reset) {
        t->error = description;
    } else {
        t->reset = reset;
        t->peerEnded = true;
        t->in.Read(!reset);
        Judge(t);
    }
    Finish(t);
    Pump();
}

// A reply with a status line that is whole is a reply, whatever its status.
void HostLinks::Judge(const Ticket &t)
{
    const HttpPage::Reply &r = t->in.reply;
    t->tooBig = HttpPage::TooLarge(r);
    t->complete = !t->tooBig && r.status != 0 && HttpPage::Complete(r);
    if (!t->complete && !t->tooBig)
        t->error = t->reset                     ? QStringLiteral("Connection reset by the server")
                 : r.status == 0 || r.malformed ? QStringLiteral("Reply not understood")
                 : r.undecodable                ? QStringLiteral("Reply could not be decoded")
                                                : QStringLiteral("Transfer cut short");
}

void HostLinks::Finish(const Ticket &t)
{
    t->finished = true;
    if (t->silence)
        t->silence->stop();
    if (t->overall)
        t->overall->stop();
    Tell(t);
}

void HostLinks::Tell(const Ticket &t) { emit Moved(t.get()); }

void HostLinks::Idle(Link *l)
{
    l->busy = nullptr;
    if (!l->idle) {
        l->idle = new QTimer(this);
        l->idle->setSingleShot(true);
        connect(l->idle, &QTimer::timeout, this, [this, l] {
            CloseLink(l);
            Pump();
        });
    }
    l->idle->start(IdleMs);
}

void HostLinks::CloseLink(Link *l)
{
    const auto it = std::find_if(links_.begin(), links_.end(), [l](const auto &kept) { return kept.get() == l; });
    if (it == links_.end())
        return;
    const QString key = l->key;
    // Its own event may be on the stack: the socket goes once that returned.
    Winsock *w = l->socket.release();
    w->disconnect(this);
    w->Close();
    w->deleteLater();
    if (l->idle) {
        l->idle->disconnect(this);
        l->idle->stop();
        l->idle->deleteLater();
    }
    links_.erase(it);
    // What a host showed it takes holds while the program holds
    // connections to it.
    if (OpenAnywhereTo(key) == 0)
        Limits().remove(key);
}

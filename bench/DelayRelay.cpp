#include "DelayRelay.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <deque>
#include <functional>

namespace {

constexpr int kMaxConnections = 512;
constexpr qint64 kMaxHeld = 4 * 1024 * 1024;
constexpr qint64 kReadBuffer = 256 * 1024;
// A connection one side of which has gone is closed on the other after this
// at the latest.
constexpr int kLingerMs = 30000;

// A chunk, or the end of the stream, and when it may go on.
struct Held {
    qint64 due = 0;
    QByteArray bytes;
    bool end = false;
};

// One direction of a relayed connection.
struct Leg {
    QTcpSocket *from = nullptr;
    QTcpSocket *to = nullptr;
    std::deque<Held> held;
    qint64 heldBytes = 0;
    qint64 readyAt = 0;   // what is read before this goes on as if read then
    bool fromGone = false; // `from` closed or broke
    bool endHeld = false;  // its end is held or passed on
    QTimer timer;
};

// A client's connection and the one to the site it stands for. `ending` is
// called once, when either side first closes or breaks.
class RelayedConnection : public QObject {
public:
    RelayedConnection(QTcpSocket *client, quint16 sitePort, int delayMs, const QElapsedTimer &clock,
                      std::function<void()> ending, QObject *parent)
        : QObject(parent), client_(client), site_(new QTcpSocket(this)), delayMs_(delayMs), clock_(clock),
          ending_(std::move(ending))
    {
        client_->setParent(this);
        for (QTcpSocket *s : {client_, site_})
            s->setReadBufferSize(kReadBuffer);
        // The client's bytes go out once a connect's round trip has passed.
        up_.from = client_;
        up_.to = site_;
        up_.readyAt = Now() + 2 * qint64(delayMs);
        down_.from = site_;
        down_.to = client_;
        for (Leg *leg : {&up_, &down_}) {
            leg->timer.setSingleShot(true);
            leg->timer.setTimerType(Qt::PreciseTimer);
            connect(&leg->timer, &QTimer::timeout, this, [this, leg] { Move(*leg); });
            connect(leg->from, &QTcpSocket::readyRead, this, [this, leg] { Move(*leg); });
            connect(leg->to, &QTcpSocket::bytesWritten, this, [this, leg] { Move(*leg); });
            connect(leg->from, &QTcpSocket::disconnected, this, [this, leg] { Gone(*leg); });
            connect(leg->from, &QTcpSocket::errorOccurred, this, [this, leg] {
                if (leg->from->state() == QAbstractSocket::UnconnectedState)
                    Gone(*leg);
            });
        }
        connect(site_, &QTcpSocket::connected, this, [this] { Move(up_); });
        linger_.setSingleShot(true);
        connect(&linger_, &QTimer::timeout, this, [this] {
            client_->abort();
            site_->abort();
            deleteLater();
        });
        site_->connectToHost(QHostAddress::LocalHost, sitePort);
    }

private:
    qint64 Now() const { return clock_.elapsed(); }

    void Move(Leg &leg)
    {
        Pass(leg);
        Take(leg);
        Pass(leg);
    }

    // Reads what may be held; the end once everything before it is.
    void Take(Leg &leg)
    {
        while (leg.heldBytes < kMaxHeld && leg.from->bytesAvailable() > 0) {
            const QByteArray bytes = leg.from->read(kMaxHeld - leg.heldBytes);
            leg.heldBytes += bytes.size();
            leg.held.push_back(Held{qMax(Now(), leg.readyAt) + delayMs_, bytes, false});
        }
        if (leg.fromGone && !leg.endHeld && leg.from->bytesAvailable() == 0) {
            leg.endHeld = true;
            leg.held.push_back(Held{qMax(Now(), leg.readyAt) + delayMs_, QByteArray(), true});
        }
    }

    // Passes on what is due, as far as the other side takes it.
    void Pass(Leg &leg)
    {
        Leg &back = &leg == &up_ ? down_ : up_;
        if (back.fromGone) { // nobody left to take it
            leg.held.clear();
            leg.heldBytes = 0;
            return;
        }
        while (!leg.held.empty()) {
            const Held &h = leg.held.front();
            if (const qint64 wait = h.due - Now(); wait > 0) {
                leg.timer.start(int(wait));
                return;
            }
            if (h.end) {
                leg.to->disconnectFromHost();
                leg.held.pop_front();
                return;
            }
            if (leg.to->state() != QAbstractSocket::ConnectedState || leg.to->bytesToWrite() >= kMaxHeld)
                return; // its connected or bytesWritten comes back here
            leg.to->write(h.bytes);
            leg.heldBytes -= h.bytes.size();
            leg.held.pop_front();
        }
    }

    void Gone(Leg &leg)
    {
        if (leg.fromGone)
            return;
        leg.fromGone = true;
        if (ending_)
            std::exchange(ending_, nullptr)();
        Move(leg);
        if (up_.fromGone && down_.fromGone) {
            deleteLater();
            return;
        }
        linger_.start(kLingerMs + 2 * delayMs_);
    }

    QTcpSocket *client_;
    QTcpSocket *site_;
    const int delayMs_;
    const QElapsedTimer &clock_;
    std::function<void()> ending_;
    Leg up_;
    Leg down_;
    QTimer linger_;
};

} // namespace

class RelayServer : public QObject {
public:
    RelayServer(quint16 sitePort, int delayMs) : sitePort_(sitePort), delayMs_(delayMs) {}

    // Made and listening on the relay's thread; 0 when it cannot listen.
    quint16 Listen()
    {
        clock_.start();
        server_ = new QTcpServer(this);
        connect(server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = server_->nextPendingConnection()) {
                if (relayed_ >= kMaxConnections) {
                    client->abort();
                    client->deleteLater();
                    continue;
                }
                ++relayed_;
                ++connections_;
                mostOpen_ = qMax(mostOpen_, ++open_);
                const auto relayed = new RelayedConnection(client, sitePort_, delayMs_, clock_, [this] { --open_; }, this);
                connect(relayed, &QObject::destroyed, this, [this] { --relayed_; });
            }
        });
        return server_->listen(QHostAddress::LocalHost, 0) ? server_->serverPort() : 0;
    }
    DelayRelay::Counts Seen() const { return {connections_, mostOpen_}; }

private:
    const quint16 sitePort_;
    const int delayMs_;
    QElapsedTimer clock_;
    QTcpServer *server_ = nullptr;
    int relayed_ = 0; // still held here
    int open_ = 0;    // neither side closed yet
    int connections_ = 0;
    int mostOpen_ = 0;
};

DelayRelay::DelayRelay(quint16 sitePort, int delayMs)
{
    server_ = new RelayServer(sitePort, delayMs);
    server_->moveToThread(&thread_);
    thread_.start();
    QMetaObject::invokeMethod(server_, [this] { port_ = server_->Listen(); }, Qt::BlockingQueuedConnection);
}

DelayRelay::Counts DelayRelay::Seen() const
{
    Counts c;
    QMetaObject::invokeMethod(
        server_, [this, &c] { c = server_->Seen(); }, Qt::BlockingQueuedConnection);
    return c;
}

DelayRelay::~DelayRelay()
{
    // Its connections, sockets and timers go on the thread they live on.
    QMetaObject::invokeMethod(server_, [this] { delete server_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

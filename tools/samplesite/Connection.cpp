#include "Connection.h"

#include "Protocol.h"
#include "SampleServer.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <memory>

#include <sys/ioctl.h>
#include <sys/socket.h>

namespace {

// A head longer than this is no request of ours.
constexpr qsizetype kMaxHead = 64 * 1024;
// Requests sent ahead of their replies are held up to this much; a client
// that sends more is cut off.
constexpr qsizetype kMaxWaiting = 1024 * 1024;
// How long a part sent before a reset is given to reach the peer.
constexpr int kPartMs = 100;
// How long a whole reply before a reset may take to leave this end.
constexpr int kDrainMs = 10000;

// End of the head: the blank line, written with CR LF or with bare LF.
qsizetype HeadEnd(const QByteArray &buf)
{
    const qsizetype crlf = buf.indexOf("\r\n\r\n");
    const qsizetype lf = buf.indexOf("\n\n");
    if (crlf < 0)
        return lf < 0 ? -1 : lf + 2;
    return lf < 0 ? crlf + 4 : qMin(crlf + 4, lf + 2);
}

// Bytes written to the socket that the peer has not taken yet.
int Unsent(const QTcpSocket *socket)
{
    int n = 0;
    if (socket->bytesToWrite() > 0)
        return 1;
    return ::ioctl(int(socket->socketDescriptor()), TIOCOUTQ, &n) == 0 ? n : 0;
}

} // namespace

Connection::Connection(QTcpSocket *socket, SampleServer &server)
    : QObject(&server), socket_(socket), server_(server)
{
    socket_->setParent(this);
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, &Connection::Close);
    connect(socket_, &QTcpSocket::readyRead, this, &Connection::Read);
    connect(socket_, &QTcpSocket::bytesWritten, this, &Connection::ArmIdle);
    connect(socket_, &QTcpSocket::disconnected, this, &Connection::Gone);
    connect(socket_, &QTcpSocket::errorOccurred, this, [this] {
        if (socket_->state() == QAbstractSocket::UnconnectedState)
            Gone();
    });
}

void Connection::Read()
{
    // Everything that arrives is read, also what is never answered, so that
    // closing never finds unread bytes (the system would reset instead).
    const QByteArray in = socket_->readAll();
    if (done_ || gone_)
        return;
    idle_.stop();
    buffer_ += in;
    if (buffer_.size() > kMaxWaiting) {
        Reset();
        return;
    }
    Next();
}

void Connection::Next()
{
    while (!busy_ && !done_ && !gone_) {
        const qsizetype end = HeadEnd(buffer_);
        if (end < 0) {
            if (buffer_.size() > kMaxHead)
                Finish(Reply::Status(400).Serialize(), false);
            break;
        }
        const QByteArray head = buffer_.left(end);
        buffer_.remove(0, end);
        Answer(head);
    }
    ArmIdle();
}

void Connection::Answer(const QByteArray &head)
{
    Request req;
    if (!req.Parse(head)) {
        if (pages_++ == 0)
            server_.CountOpened();
        server_.CountRequest();
        server_.Log(head);
        Finish(Reply::Status(400).Serialize(), false);
        return;
    }
    const bool keep = server_.KeepsAlive() && req.AsksToKeep();
    if (req.path.startsWith(SampleSiteProtocol::ControlPrefix)) {
        ++controls_;
        Finish(server_.Control(req).KeptFor(req, keep).Serialize(), keep);
        return;
    }
    if (pages_ == 0)
        server_.CountOpened();
    server_.CountRequest();
    server_.Log(head);
    AnswerPage(req, keep);
}

void Connection::AnswerPage(Request &req, bool keep)
{
    const std::optional<Fault> fault = server_.TheFaults().Take(req, pages_++ > 0);
    auto ordinary = [this, &req, keep] { return server_.Ordinary(req).KeptFor(req, keep); };
    if (!fault) {
        Finish(ordinary().Serialize(), keep);
        return;
    }
    switch (fault->mode) {
    case Fault::Status:
        Finish(Reply::Status(int(fault->value)).KeptFor(req, keep).Serialize(), keep);
        break;
    case Fault::Bytes: {
        const Reply reply = ordinary();
        Finish(reply.SerializeExactly(fault->value), keep && reply.FramedIn(fault->value));
        break;
    }
    case Fault::Delay:
        busy_ = true;
        QTimer::singleShot(int(fault->value), this, [this, bytes = ordinary().Serialize(), keep] {
            Finish(bytes, keep);
            Resume(keep);
        });
        break;
    case Fault::Reset:
        if (fault->value == 0)
            Reset();
        else
            SendThenReset(ordinary().Serialize().left(fault->value), kPartMs);
        break;
    case Fault::Silence:
        done_ = true;
        break;
    case Fault::Cut:
        Finish(ordinary().Serialize().left(fault->value), false);
        break;
    case Fault::Garbage: {
        QByteArray junk;
        junk.reserve(fault->value);
        for (qint64 i = 0; i < fault->value; ++i)
            junk.append(char('a' + i % 26));
        Finish(junk, false);
        break;
    }
    case Fault::Drip: {
        // One byte each interval; after the last, as after any reply.
        busy_ = true;
        auto left = std::make_shared<QByteArray>(ordinary().Serialize());
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, left, timer, keep] {
            if (gone_) {
                timer->stop();
                return;
            }
            if (left->isEmpty()) {
                timer->deleteLater();
                Finish(QByteArray(), keep);
                Resume(keep);
                return;
            }
            socket_->write(left->left(1));
            left->remove(0, 1);
        });
        timer->start(int(fault->value));
        break;
    }
    case Fault::NoClose:
        // Says it closes and does not: the client must go by the length.
        socket_->write(server_.Ordinary(req).Serialize());
        done_ = true;
        break;
    case Fault::ErrorPage: {
        Reply reply = ordinary();
        reply.status = int(fault->value);
        Finish(reply.Serialize(), keep);
        break;
    }
    case Fault::Given:
        Finish(fault->bytes, keep && fault->keep);
        break;
    case Fault::Unframed: {
        // A body without a length ends at the close: never kept.
        const Reply reply = server_.Ordinary(req);
        SendThenReset(reply.UnframedHead() + reply.body.left(reply.body.size() / 2), kPartMs);
        break;
    }
    case Fault::ThenClose:
        // Told the client it may go on, then goes back on it.
        socket_->write(ordinary().Serialize());
        done_ = true;
        QTimer::singleShot(int(fault->value), this, [this] { socket_->disconnectFromHost(); });
        break;
    case Fault::ThenReset:
        SendThenReset(ordinary().Serialize(), int(fault->value));
        break;
    }
}

void Connection::Finish(const QByteArray &bytes, bool keep)
{
    if (gone_)
        return;
    if (!bytes.isEmpty())
        socket_->write(bytes);
    if (keep)
        ++kept_;
    else
        Close();
}

void Connection::Resume(bool keep)
{
    busy_ = false;
    if (keep)
        Next();
}

void Connection::Close()
{
    done_ = true;
    idle_.stop();
    if (!gone_)
        socket_->disconnectFromHost();
}

void Connection::Reset()
{
    done_ = true;
    if (gone_)
        return;
    const linger l{1, 0};
    setsockopt(int(socket_->socketDescriptor()), SOL_SOCKET, SO_LINGER, &l, sizeof l);
    socket_->abort();
    Gone();
}

void Connection::SendThenReset(const QByteArray &bytes, int ms)
{
    done_ = true;
    socket_->write(bytes);
    socket_->flush();
    // Waits for the bytes to leave (the peer may read slowly), then ms.
    auto *poll = new QTimer(this);
    const QDeadlineTimer drained(kDrainMs);
    connect(poll, &QTimer::timeout, this, [this, poll, drained, ms] {
        if (Unsent(socket_) > 0 && !drained.hasExpired())
            return;
        poll->deleteLater();
        QTimer::singleShot(ms, this, &Connection::Reset);
    });
    poll->start(2);
}

void Connection::ArmIdle()
{
    if (busy_ || done_ || gone_ || kept_ == 0 || !buffer_.isEmpty() || server_.IdleMs() <= 0
        || socket_->bytesToWrite() > 0 || idle_.isActive())
        return;
    idle_.start(server_.IdleMs());
}

void Connection::Gone()
{
    if (gone_)
        return;
    gone_ = true;
    done_ = true;
    idle_.stop();
    if (pages_ > 0)
        server_.CountClosed(true);
    else if (controls_ == 0)
        server_.CountClosed(false);
    deleteLater();
}

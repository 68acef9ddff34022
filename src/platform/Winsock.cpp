/*
 * A non-blocking TCP client on system sockets, driven by Qt notifiers. Connect resolves the host
 * (a literal address skips the lookup), then TryNextAddress opens and connects a socket for each
 * address in turn. The write notifier's first wake checks the outcome and either tries the next
 * address or reports Connected and arms the read notifier. Readable drains the socket into inbox_
 * and emits DataArrival, holding further reads until GetData or the handler's return; SendData
 * queues into outbox_ and Flush drains it. Every Release bumps generation_, so queued lookups and
 * failures of an earlier connection are ignored.
 */
#include "platform/Winsock.h"

#include "platform/Vb.h"

#include <QHostInfo>
#include <QPointer>
#include <QSocketNotifier>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Anything not listed here, ENOBUFS for one, is reported as sckConnectAborted; EPIPE, from a send
// after the peer has gone, counts as a reset.
int NumberOfErrno(int e)
{
    switch (e) {
    case ECONNREFUSED:
        return Winsock::sckConnectionRefused;
    case ECONNRESET:
    case EPIPE:
        return Winsock::sckConnectionReset;
    case ETIMEDOUT:
        return Winsock::sckTimedout;
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ENETDOWN:
        return Winsock::sckNetworkUnreachable;
    case EADDRINUSE:
        return Winsock::sckAddressInUse;
    case EADDRNOTAVAIL:
        return Winsock::sckAddressNotAvailable;
    default:
        return Winsock::sckConnectAborted;
    }
}

// Returns how many bytes of ss the kernel must read: the size of the IPv4 or IPv6 form, or 0 for
// an address of neither family (a null QHostAddress, say), which the caller skips.
socklen_t ToSockaddr(const QHostAddress &a, int port, sockaddr_storage &ss)
{
    std::memset(&ss, 0, sizeof ss);
    if (a.protocol() == QAbstractSocket::IPv4Protocol) {
        auto *in = reinterpret_cast<sockaddr_in *>(&ss);
        in->sin_family = AF_INET;
        in->sin_port = htons(quint16(port));
        in->sin_addr.s_addr = htonl(a.toIPv4Address());
        return sizeof *in;
    }
    if (a.protocol() == QAbstractSocket::IPv6Protocol) {
        auto *in6 = reinterpret_cast<sockaddr_in6 *>(&ss);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(quint16(port));
        const Q_IPV6ADDR bytes = a.toIPv6Address();
        // Q_IPV6ADDR holds the 16 bytes already in network order, so they are copied as they are.
        std::memcpy(&in6->sin6_addr, &bytes, sizeof bytes);
        return sizeof *in6;
    }
    return 0;
}

// The notifier stays for the next connection: only disarmed, so one whose
// own signal is on the stack is never deleted under it.
void Drop(QSocketNotifier *&n)
{
    if (!n)
        return;
    n->setEnabled(false);
    n = nullptr;
}

} // namespace

// An unknown number, a state constant for one, gives an empty string.
QString Winsock::Description(int number)
{
    switch (number) {
    case sckInvalidPropertyValue:
        return QStringLiteral("Invalid property value");
    case sckBadState:
        return QStringLiteral("Wrong protocol or connection state for the requested transaction or request");
    case sckInvalidOp:
        return QStringLiteral("Invalid operation at current state");
    case sckAddressInUse:
        return QStringLiteral("Address in use");
    case sckAddressNotAvailable:
        return QStringLiteral("Address not available from the local machine");
    case sckNetworkUnreachable:
        return QStringLiteral("The network cannot be reached from this host at this time");
    case sckConnectAborted:
        return QStringLiteral("Connection is aborted due to timeout or other failure");
    case sckConnectionReset:
        return QStringLiteral("The connection is reset by remote side");
    case sckTimedout:
        return QStringLiteral("Attempt to connect timed out without establishing a connection");
    case sckConnectionRefused:
        return QStringLiteral("Connection is forcefully rejected");
    case sckHostNotFound:
        return QStringLiteral("Authoritative answer: Host not found");
    default:
        return QString();
    }
}

Winsock::Winsock(QObject *parent) : QObject(parent)
{
    connectTimer_.setSingleShot(true);
    // One timer covers lookup and connect together; on expiry Fail releases the socket and reports
    // sckTimedout.
    connect(&connectTimer_, &QTimer::timeout, this, [this] { Fail(sckTimedout); });
}

Winsock::~Winsock() { Release(); }

// While connected, the kernel is asked which port the socket is bound to, so a LocalPort of 0
// reads back as the port the system chose; otherwise, or if getsockname fails, the value set.
int Winsock::LocalPort() const
{
    if (fd_ >= 0 && state_ == sckConnected) {
        sockaddr_storage ss{};
        socklen_t len = sizeof ss;
        if (::getsockname(fd_, reinterpret_cast<sockaddr *>(&ss), &len) == 0)
            return ntohs(ss.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6 *>(&ss)->sin6_port
                                                   : reinterpret_cast<sockaddr_in *>(&ss)->sin_port);
    }
    return localPort_;
}

// The notifier of this kind, made once and pointed at the connection now
// open: a page a connection, a notifier made and deleted each time cost the
// loop more than the page.
QSocketNotifier *Winsock::Arm(QSocketNotifier *&kept, QSocketNotifier::Type type, void (Winsock::*handler)())
{
    // The first call for a kind makes the notifier a child of this object, so it goes with the
    // Winsock, and connects it to handler once; later calls only repoint it.
    if (!kept) {
        kept = new QSocketNotifier(type, this);
        connect(kept, &QSocketNotifier::activated, this, handler);
    }
    kept->setSocket(fd_); // disarms it
    kept->setEnabled(true);
    return kept;
}

// The target is stored first so RemoteHost and RemotePort read back as given, even when Connect
// then throws.
void Winsock::Connect(const QString &host, int port)
{
    remoteHost_ = host;
    remotePort_ = port;
    Connect();
}

void Winsock::Connect()
{
    // After an Error or a peer close the state stays sckError or sckClosing, so the caller must
    // Close before connecting again.
    if (state_ != sckClosed)
        throw VbError(sckInvalidOp, Description(sckInvalidOp));
    if (remotePort_ < 1 || remotePort_ > 65535)
        throw VbError(sckInvalidPropertyValue, Description(sckInvalidPropertyValue));
    // Release bumps generation_, so a lookup or queued failure of an earlier attempt is dropped,
    // and frees what an earlier connection left behind.
    Release();
    inbox_.clear();
    lastErrno_ = 0;
    // Started before the lookup, so a slow name lookup counts against the same time-out as the
    // connect.
    connectTimer_.start(connectTimeoutMs_);
    const QString host = remoteHost_.trimmed();
    QHostAddress literal;
    if (literal.setAddress(host)) {
        addresses_ = {literal};
        state_ = sckHostResolved;
        TryNextAddress();
        return;
    }
    state_ = sckResolvingHost;
    if (host.isEmpty()) {
        // An empty host fails through the event loop, as a lookup failure would, so Error never
        // fires from inside Connect.
        FailLater(sckHostNotFound);
        return;
    }
    // The captured generation makes an answer arriving after a Close or a newer Connect do
    // nothing; Release also aborts the lookup by lookupId_.
    lookupId_ = QHostInfo::lookupHost(host, this, [this, g = generation_](const QHostInfo &info) {
        if (g == generation_)
            LookedUp(info);
    });
}

void Winsock::LookedUp(const QHostInfo &info)
{
    lookupId_ = -1;
    addresses_ = info.addresses();
    // A lookup error and a lookup that found no address both report sckHostNotFound.
    if (info.error() != QHostInfo::NoError || addresses_.isEmpty()) {
        Fail(sckHostNotFound);
        return;
    }
    state_ = sckHostResolved;
    TryNextAddress();
}

// A name can stand for several addresses ("localhost" is ::1 and
// 127.0.0.1); each is tried in turn, as the system's own connect does.
void Winsock::TryNextAddress()
{
    while (!addresses_.isEmpty()) {
        sockaddr_storage remote;
        // takeFirst consumes the address, so when Writable later finds this attempt failed, the
        // loop resumes with the next one.
        const socklen_t remoteLen = ToSockaddr(addresses_.takeFirst(), remotePort_, remote);
        if (!remoteLen)
            continue;
        // Non-blocking, so connect returns at once and its outcome is seen by the write notifier;
        // CLOEXEC keeps the descriptor out of child processes.
        const int fd = ::socket(remote.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            lastErrno_ = errno;
            continue;
        }
        // A set local port is bound on the wildcard address of the remote's family; a bind
        // failure, EADDRINUSE say, is remembered and the next address tried.
        if (localPort_ > 0) {
            sockaddr_storage local;
            const QHostAddress any = remote.ss_family == AF_INET6 ? QHostAddress(QHostAddress::AnyIPv6)
                                                                   : QHostAddress(QHostAddress::AnyIPv4);
            const socklen_t localLen = ToSockaddr(any, localPort_, local);
            if (::bind(fd, reinterpret_cast<sockaddr *>(&local), localLen) != 0) {
                lastErrno_ = errno;
                ::close(fd);
                continue;
            }
        }
        // EINPROGRESS is the usual answer of a non-blocking connect, and after EINTR the connect
        // still goes on in the kernel; both wait for the notifier.
        if (::connect(fd, reinterpret_cast<sockaddr *>(&remote), remoteLen) != 0 && errno != EINPROGRESS
            && errno != EINTR) {
            lastErrno_ = errno;
            ::close(fd);
            continue;
        }
        // Even a connect that is done at once is reported from the event
        // loop, never from inside Connect.
        fd_ = fd;
        state_ = sckConnecting;
        writeNote_ = Arm(writable_, QSocketNotifier::Write, &Winsock::Writable);
        return;
    }
    // With no address left, the last system error decides the number: ECONNREFUSED from the last
    // address gives sckConnectionRefused (10061). With none recorded, because every address was
    // unusable, it is sckHostNotFound.
    FailLater(lastErrno_ ? NumberOfErrno(lastErrno_) : int(sckHostNotFound));
}

// The write notifier wakes this for two things: while connecting, the connect has finished; once
// connected, the send buffer has room for outbox_.
void Winsock::Writable()
{
    if (state_ == sckConnected) {
        Flush();
        return;
    }
    if (state_ != sckConnecting)
        return;
    int err = 0;
    socklen_t len = sizeof err;
    // SO_ERROR holds the outcome of the non-blocking connect, 0 meaning connected.
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0)
        err = errno;
    // A failed attempt closes only this socket and moves on to the next address; the time-out
    // keeps running across them.
    if (err) {
        lastErrno_ = err;
        Drop(writeNote_);
        ::close(fd_);
        fd_ = -1;
        TryNextAddress();
        return;
    }
    connectTimer_.stop();
    state_ = sckConnected;
    // It stays off until Flush finds bytes waiting, since a connected socket is nearly always
    // writable and would wake the loop without end.
    writeNote_->setEnabled(false);
    readNote_ = Arm(readable_, QSocketNotifier::Read, &Winsock::Readable);
    emit Connected();
}

void Winsock::Readable()
{
    if (state_ != sckConnected)
        return;
    if (holding_) {
        // Nothing more is read until the handler takes the bytes or returns,
        // so a close or reset behind them can never overtake them. The
        // notifier would fire again at once: it rests until then.
        readNote_->setEnabled(false);
        return;
    }
    const qsizetype before = inbox_.size();
    int err = 0;
    bool peerClosed = false;
    char buf[65536];
    // At most 1 MB a turn of the event loop: what a handler does with the
    // bytes (an article's lines, say) grows with them, and a fast server
    // can have several MB waiting.
    for (int turn = 0; turn < 16; ++turn) {
        // 64 KB a read and 16 reads a turn give the 1 MB cap.
        const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n > 0) {
            inbox_.append(buf, n);
            // A short read has emptied the socket; what comes later wakes
            // the notifier again.
            if (size_t(n) < sizeof buf)
                break;
            continue;
        }
        // 0 bytes is the peer's orderly close; any error other than EINTR or would-block is kept
        // and reported only after the bytes already read.
        if (n == 0) {
            peerClosed = true;
        } else if (errno == EINTR) {
            continue;
        } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
            err = errno;
        }
        break;
    }
    if (inbox_.size() > before) {
        // Set before the emit, so a WaitForData or a nested Readable from the handler reads
        // nothing past the bytes not yet taken.
        holding_ = true;
        const quint64 g = generation_;
        // The handler may delete this object, or Close and Connect again; either way nothing of
        // this connection is left to touch, so it returns at once.
        const QPointer<Winsock> self(this);
        emit DataArrival(BytesReceived());
        if (!self || g != generation_)
            return;
        // A handler that returns without GetData leaves the bytes in inbox_; reading resumes, and
        // the next DataArrival reports the running total.
        holding_ = false;
        readNote_->setEnabled(true);
    }
    // A failure or close found in the same turn is reported after the bytes that came before it.
    if (err) {
        Fail(NumberOfErrno(err));
    } else if (peerClosed) {
        // Release leaves inbox_, so bytes the handler did not take can still be fetched with
        // GetData until Close.
        Release();
        state_ = sckClosing;
        emit Closed();
    }
}

bool Winsock::WaitForData(int ms)
{
    if (state_ != sckConnected || !readNote_ || holding_)
        return false;
    pollfd p{fd_, POLLIN, 0};
    int n;
    // A negative ms polls without waiting.
    do
        n = ::poll(&p, 1, qMax(0, ms));
    while (n < 0 && errno == EINTR);
    if (n <= 0)
        return false;
    // Readable does the reading and raises the events, so bytes arrive through DataArrival just as
    // from the notifier.
    Readable();
    return true;
}

void Winsock::SendData(const QByteArray &data)
{
    if (state_ != sckConnected)
        throw VbError(sckBadState, Description(sckBadState));
    // Appended behind anything still queued, so the order of calls is kept; Flush sends what the
    // kernel takes now.
    outbox_ += data;
    Flush();
}

void Winsock::Flush()
{
    while (!outbox_.isEmpty()) {
        const ssize_t n = ::send(fd_, outbox_.constData(), size_t(outbox_.size()), MSG_NOSIGNAL);
        if (n > 0) {
            // A partial send leaves the rest at the front of outbox_ for the next wake.
            outbox_.remove(0, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // A send returning 0 is taken as a reset. The failure is queued rather than raised, so
        // SendData never emits Error inside its own call.
        FailLater(NumberOfErrno(n < 0 ? errno : ECONNRESET));
        outbox_.clear();
        break;
    }
    // The write notifier is on only while bytes wait, and its wake calls Flush again.
    if (writeNote_)
        writeNote_->setEnabled(!outbox_.isEmpty());
}

qsizetype Winsock::BytesToSend() const
{
    int unacknowledged = 0;
    // SIOCOUTQ gives the bytes in the kernel's send queue not yet acknowledged by the peer; if the
    // ioctl fails, only the local queue counts.
    if (fd_ >= 0 && state_ == sckConnected && ::ioctl(fd_, SIOCOUTQ, &unacknowledged) != 0)
        unacknowledged = 0;
    return outbox_.size() + unacknowledged;
}

void Winsock::GetData(QByteArray &out)
{
    // Clearing holding_ and re-enabling the notifier lets reading resume even from inside the
    // DataArrival handler.
    out = inbox_;
    inbox_.clear();
    holding_ = false;
    if (readNote_ && state_ == sckConnected)
        readNote_->setEnabled(true);
}

void Winsock::Close()
{
    // What the kernel has already taken goes out before the close; this is
    // the last chance for bytes still queued here.
    if (fd_ >= 0 && state_ == sckConnected && !outbox_.isEmpty())
        (void)::send(fd_, outbox_.constData(), size_t(outbox_.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    // Release bumps generation_, so a failure queued before the Close never arrives after it.
    Release();
    inbox_.clear();
    state_ = sckClosed;
}

void Winsock::Fail(int number)
{
    Release();
    state_ = sckError;
    // Release comes before the emit, so a handler of Error may Close and Connect again.
    emit Error(number, Description(number));
}

void Winsock::FailLater(int number)
{
    // Queued through the event loop with the generation it was raised in, so a Close or new
    // Connect in between cancels it.
    QMetaObject::invokeMethod(
        this, [this, g = generation_, number] {
            if (g == generation_)
                Fail(number);
        },
        Qt::QueuedConnection);
}

// Ends whatever the socket was doing without any event.
void Winsock::Release()
{
    // Bumped first, so every queued failure and lookup callback holding the old value is void from
    // here.
    ++generation_;
    connectTimer_.stop();
    if (lookupId_ != -1) {
        QHostInfo::abortHostLookup(lookupId_);
        lookupId_ = -1;
    }
    // The notifiers are disarmed, not deleted, and kept for the next connection (see Drop).
    Drop(readNote_);
    Drop(writeNote_);
    holding_ = false;
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    // inbox_ is left alone so received bytes stay readable after a peer close; Connect and Close
    // clear it themselves.
    addresses_.clear();
    outbox_.clear();
}

#include "platform/Inet.h"

#include "platform/HttpPage.h"
#include "platform/ProxyText.h"
#include "platform/Vb.h"
#include "platform/Winsock.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

// The transfer runs on this thread over sockets of its own: a request to a
// worker thread and back costs more than a whole page from a nearby host.
// A plain page, straight or through an http proxy, goes over the system's
// sockets (Winsock, in HostLinks), which cost half what QTcpSocket does per
// page and tell a reset themselves; a secure page or a tunnel needs
// QTcpSocket's TLS and proxies.

namespace {

// The proxy the text names, with the user name and password typed with
// it: those are the proxy's alone.
QNetworkProxy NamedProxy(const ProxyText::Proxy &p)
{
    return QNetworkProxy(QNetworkProxy::HttpProxy, p.host, p.port, p.user, p.password);
}

// Qt's socket reads a reset by the peer as the end of the stream, reports
// it like an orderly close and closes its descriptor at once. A descriptor
// of our own keeps the connection to look at: a close by the peer leaves it
// waiting for ours, a reset leaves it closed.
bool WasReset(int watch)
{
    tcp_info info{};
    socklen_t len = sizeof info;
    return watch >= 0 && ::getsockopt(watch, IPPROTO_TCP, TCP_INFO, &info, &len) == 0 && info.tcpi_state == TCP_CLOSE;
}

// The request's line to the proxy alone that carries the user name and
// password typed with it; nothing when none were.
QByteArray ProxyLogin(const QNetworkProxy &proxy)
{
    if (proxy.user().isEmpty() && proxy.password().isEmpty())
        return {};
    return "Proxy-Authorization: Basic " + (proxy.user() + u':' + proxy.password()).toUtf8().toBase64() + "\r\n";
}

// The status line of a reply's head, in printable characters and within a
// line's length.
QString StatusLine(const QByteArray &head)
{
    const qsizetype end = head.indexOf('\n');
    QByteArray line = head.left(end < 0 ? head.size() : end).trimmed().left(200);
    for (char &c : line)
        if (uchar(c) < 0x20 || uchar(c) > 0x7e)
            c = '?';
    return QString::fromLatin1(line);
}

// A plain socket's failure in the words QTcpSocket uses for it, which the
// user and the error log have always seen.
QString PlainError(int number, const QString &description)
{
    switch (number) {
    case Winsock::sckConnectionRefused: return QStringLiteral("Connection refused");
    case Winsock::sckHostNotFound: return QStringLiteral("Host not found");
    case Winsock::sckNetworkUnreachable: return QStringLiteral("Network unreachable");
    case Winsock::sckTimedout: return QStringLiteral("Socket operation timed out");
    default: return description;
    }
}

} // namespace

// Where a page's request goes, and what it says.
struct Inet::Route {
    bool https = false;
    QNetworkProxy proxy{QNetworkProxy::NoProxy};
    // Plain http goes to an http proxy as a request for the whole address;
    // anything else tunnels through it.
    bool viaHttpProxy = false;
    // Plain http, straight or through an http proxy: over the kept
    // connections. Anything else has a socket of its own.
    bool pooled = false;
    HostLinks::Request request; // to the site or the proxy
};

struct Inet::Pending {
    std::unique_ptr<QTcpSocket> socket; // a secure page or a tunnel
    HostLinks::Ticket ticket; // any other page
    bool moved = false;       // the ticket went on since its states were told
    QEventLoop loop;
    QTimer silence;
    QTimer overall; // a drip that never goes silent still ends
    HttpPage::Incoming in;
    int watch = -1; // the connection, as WasReset looks at it
    qint64 toSend = 0;
    int last = icNone;
    bool finished = false;
    bool complete = false;
    bool cancelled = false;
    bool timedOut = false;
    bool tooBig = false;
    bool reset = false;
    bool connected = false; // to the site, the proxy or the tunnel's end
    bool peerEnded = false; // the peer closed or reset the connection
    bool gone = false; // the control was destroyed while waiting
    QString error;
    QAbstractSocket::SocketError socketError = QAbstractSocket::UnknownSocketError;

    void End()
    {
        finished = true;
        loop.quit();
    }
    ~Pending()
    {
        if (socket) {
            socket->disconnect();
            socket->abort();
            socket.release()->deleteLater();
        }
        if (watch >= 0)
            ::close(watch);
    }
};

Inet::Inet(QObject *parent) : QObject(parent), links_(std::make_unique<HostLinks>())
{
    links_->SetSilenceMs(SilenceMs());
}

Inet::~Inet()
{
    if (pending_) {
        pending_->gone = true;
        pending_->End();
    }
}

int Inet::SilenceMs() const
{
    const int s = requestTimeout_ <= 0 || requestTimeout_ > MaxSilenceSeconds ? MaxSilenceSeconds : requestTimeout_;
    return s * 1000;
}

void Inet::SetRequestTimeout(int seconds)
{
    requestTimeout_ = seconds;
    if (pending_)
        pending_->silence.setInterval(SilenceMs());
    links_->SetSilenceMs(SilenceMs());
}

// The states come in the control's order, none left out, so a handler
// always meets the whole ladder.
void Inet::Reach(Pending &p, int state)
{
    const QPointer<Inet> self(this);
    while (p.last < state && !p.gone) {
        ++p.last;
        emit StateChanged(p.last);
        if (!self)
            p.gone = true;
    }
}

// Bytes that came: the head once, then the body up to its end.
void Inet::Take(Pending &p, const QByteArray &bytes)
{
    if (p.finished)
        return;
    if (bytes.isEmpty())
        return;
    p.silence.start();
    p.in.raw += bytes;
    // Read before the state event: its handler may yield, and the close
    // that comes meanwhile must find these bytes counted.
    p.in.Read(false);
    Reach(p, icReceivingResponse);
    if (p.gone || p.finished)
        return;
    // Whole by its length or last chunk, or too large: no close needed.
    if (HttpPage::Settled(p.in.reply))
        Judge(p);
}

// A reply with a status line that is whole is a reply, whatever its status.
void Inet::Judge(Pending &p)
{
    const HttpPage::Reply &r = p.in.reply;
    p.tooBig = HttpPage::TooLarge(r);
    p.complete = !p.tooBig && r.status != 0 && HttpPage::Complete(r);
    if (!p.complete && !p.tooBig)
        p.error = p.reset                       ? QStringLiteral("Connection reset by the server")
                : r.status == 0 || r.malformed ? QStringLiteral("Reply not understood")
                : r.undecodable                ? QStringLiteral("Reply could not be decoded")
                                               : QStringLiteral("Transfer cut short");
    p.End();
}

QByteArray Inet::OpenURL(const QString &url)
{
    if (pending_) {
        responseInfo_ = QStringLiteral("Still executing last request");
        return {};
    }
    completed_ = false;
    responseCode_ = 0;
    responseInfo_.clear();
    proxyRefusal_.clear();
    lastReply_ = {};
    const QUrl u(url);
    const QString scheme = u.scheme().toLower();
    const bool https = scheme == QLatin1String("https");
    if (!u.isValid() || u.host().isEmpty() || (scheme != QLatin1String("http") && !https)) {
        responseInfo_ = QStringLiteral("URL is malformed");
        return {};
    }
    if (https && !QSslSocket::supportsSsl()) {
        responseInfo_ = QStringLiteral("Secure connections are not available");
        emit StateChanged(icError);
        return {};
    }

    Route route;
    if (!RouteOf(u, route)) {
        // A text that names no proxy sends the page nowhere: neither past
        // the proxy nor to a host made of a piece of it.
        responseInfo_ = QStringLiteral("Proxy server not understood");
        proxyRefusal_ = ProxyText::Refusal(QStringLiteral("Proxy server"));
        emit StateChanged(icError);
        return {};
    }
    const QNetworkProxy &proxy = route.proxy;
    const bool viaHttpProxy = route.viaHttpProxy;

    Pending p;
    pending_ = &p;

    Reach(p, icResolvingHost);
    if (!p.finished && !p.gone) {
        if (route.pooled)
            Await(p, url, route);
        else
            Tunnel(p, route);
    }
    if (p.gone)
        return {};

    // From here the request is over for everyone: a handler of the final
    // state that cancels "the pending request" (a stop at the end of a run)
    // finds none and cannot take this page away.
    pending_ = nullptr;
    p.silence.stop();
    p.overall.stop();
    if (p.socket)
        p.socket->disconnect(this);
    // A refused nested call may have written these meanwhile.
    completed_ = false;
    responseCode_ = p.in.reply.headEnded ? p.in.reply.status : 0;
    lastReply_ = p.in.reply;
    lastHead_.clear();
    responseInfo_.clear();
    QByteArray body;
    if (p.cancelled) {
        responseInfo_ = QStringLiteral("Request cancelled");
    } else if (p.timedOut) {
        responseInfo_ = QStringLiteral("Request timed out");
    } else if (p.tooBig) {
        responseInfo_ = QStringLiteral("Reply too large");
    } else if (p.complete) {
        body = p.in.Body();
        lastHead_ = p.in.Page();
        lastHead_.chop(body.size());
        completed_ = true;
    } else {
        responseInfo_ = p.error.isEmpty() ? QStringLiteral("Transfer cut short") : p.error;
    }
    if (proxy.type() == QNetworkProxy::HttpProxy)
        proxyRefusal_ = Refusal(p, proxy, viaHttpProxy);

    if (!p.cancelled) {
        if (completed_) {
            Reach(p, icResponseReceived);
            if (!p.gone)
                emit StateChanged(icResponseCompleted);
        } else {
            emit StateChanged(icError);
        }
    }
    return body;
}

bool Inet::RouteOf(const QUrl &u, Route &route) const
{
    route.https = u.scheme().toLower() == QLatin1String("https");
    route.proxy = QNetworkProxy(QNetworkProxy::NoProxy);
    if (accessType_ == icNamedProxy) {
        const std::optional<ProxyText::Proxy> named = ProxyText::Parse(proxy_);
        if (!named)
            return false;
        route.proxy = NamedProxy(*named);
    } else if (accessType_ != icDirect) { // icUseDefault: whatever the desktop's proxy settings say
        route.proxy = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(u)).value(0, route.proxy);
    }
    route.viaHttpProxy = !route.https && route.proxy.type() == QNetworkProxy::HttpProxy;
    route.pooled = route.viaHttpProxy || (!route.https && route.proxy.type() == QNetworkProxy::NoProxy);

    const QByteArray host = u.host(QUrl::FullyEncoded).toLatin1()
                          + (u.port() >= 0 ? ":" + QByteArray::number(u.port()) : QByteArray());
    const QByteArray target = route.viaHttpProxy
                                ? u.toEncoded(QUrl::RemoveFragment)
                                : u.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    // The proxy's login goes in the request to the proxy; a request that
    // tunnels through it is the site's, and the tunnel carries the login.
    // A connection of the page's own is closed after it.
    HostLinks::Request &r = route.request;
    r.keep = route.pooled;
    r.bytes = "GET " + (target.isEmpty() ? QByteArray("/") : target) + " HTTP/1.1\r\nHost: " + host + "\r\n"
            + (route.viaHttpProxy && accessType_ == icNamedProxy ? ProxyLogin(route.proxy) : QByteArray())
            + "User-Agent: Mozilla/5.0\r\nAccept: */*\r\nConnection: " + (r.keep ? "keep-alive" : "close")
            + "\r\n\r\n";
    r.host = route.viaHttpProxy ? route.proxy.hostName() : u.host();
    r.port = route.viaHttpProxy ? route.proxy.port() : u.port(route.https ? 443 : 80);
    return true;
}

HostLinks::Tickets Inet::FetchAhead(const QStringList &urls)
{
    QList<std::pair<QString, HostLinks::Request>> pages;
    for (const QString &url : urls) {
        const QUrl u(url);
        Route route;
        if (u.isValid() && !u.host().isEmpty() && u.scheme().toLower() == QLatin1String("http") && RouteOf(u, route)
            && route.pooled)
            pages.append({url, route.request});
    }
    return links_->Queue(pages);
}

void Inet::DropAhead(const HostLinks::Tickets &pages) { links_->Forget(pages); }

void Inet::DropAhead() { links_->DropAhead(); }

// The page's transfer, fetched ahead or started now, followed to its end:
// its states are told from here, never from a socket's event, so a handler
// that yields or closes the window meets no socket half way.
void Inet::Await(Pending &p, const QString &url, const Route &route)
{
    const HostLinks::Ticket t = links_->Take(url, route.request);
    p.ticket = t;
    const HostLinks::Transfer *mine = t.get();
    connect(links_.get(), &HostLinks::Moved, &p.loop, [&p, mine](HostLinks::Transfer *moved) {
        if (moved != mine)
            return;
        p.moved = true;
        p.loop.quit();
    });
    for (;;) {
        p.moved = false;
        Reach(p, t->stage);
        if (p.gone || p.finished || t->finished)
            break;
        if (!p.moved)
            p.loop.exec();
    }
    if (p.gone)
        return;
    links_->Release(t);
    p.in = std::move(t->in);
    p.connected = t->connected;
    p.timedOut = t->timedOut;
    p.tooBig = t->tooBig;
    p.complete = t->complete;
    p.reset = t->reset;
    p.peerEnded = t->peerEnded;
    p.error = t->errorNumber != 0 && !t->reset ? PlainError(t->errorNumber, t->errorDescription) : t->error;
}

void Inet::Tunnel(Pending &p, const Route &route)
{
    p.silence.setSingleShot(true);
    p.overall.setSingleShot(true);
    const auto timedOut = [&p] {
        p.timedOut = true;
        p.End();
    };
    connect(&p.silence, &QTimer::timeout, &p.loop, timedOut);
    connect(&p.overall, &QTimer::timeout, &p.loop, timedOut);
    p.silence.start(SilenceMs());
    p.overall.start(SilenceMs());

    // Connected (through TLS too): the request goes out.
    const auto send = [this, &p](const std::function<void()> &write) {
        if (p.finished)
            return;
        p.silence.start();
        Reach(p, icConnected);
        if (p.gone || p.finished)
            return;
        Reach(p, icRequesting);
        if (p.gone || p.finished)
            return;
        write();
    };
    // An orderly close ends a body that has no length; a reset ends the
    // transfer without a page. Judged on what came, not on who saw it
    // first: the bytes may have been taken by a call still waiting on its
    // state event.
    const auto ended = [this, &p](bool reset) {
        if (p.finished)
            return;
        p.reset = reset;
        p.peerEnded = true;
        p.in.Read(!p.reset);
        Judge(p);
    };

    const bool https = route.https;
    const QByteArray request = route.request.bytes;
    p.socket.reset(https ? new QSslSocket : new QTcpSocket);
    QTcpSocket *socket = p.socket.get();
    socket->setProxy(route.proxy);
    connect(socket, &QAbstractSocket::hostFound, this, [this, &p] {
        if (!p.finished)
            Reach(p, icHostResolved);
    });
    connect(socket, &QAbstractSocket::stateChanged, this, [this, &p](QAbstractSocket::SocketState s) {
        if (!p.finished && s == QAbstractSocket::ConnectingState) {
            p.silence.start();
            Reach(p, icConnecting);
        }
    });
    connect(socket, &QAbstractSocket::connected, this, [&p, socket] {
        p.connected = true;
        if (p.watch < 0)
            p.watch = ::fcntl(int(socket->socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    });
    const auto write = [&p, socket, request] {
        p.toSend = request.size();
        socket->write(request);
    };
    if (https)
        connect(static_cast<QSslSocket *>(socket), &QSslSocket::encrypted, this, [send, write] { send(write); });
    else
        connect(socket, &QAbstractSocket::connected, this, [send, write] { send(write); });
    connect(socket, &QAbstractSocket::bytesWritten, this, [this, &p](qint64 n) {
        p.silence.start();
        p.toSend -= n;
        if (!p.finished && p.toSend <= 0)
            Reach(p, icRequestSent);
    });
    connect(socket, &QAbstractSocket::readyRead, this, [this, &p, socket] { Take(p, socket->readAll()); });
    // Qt's socket reads a reset like a close: the descriptor kept at the
    // connect tells them apart.
    const auto closed = [this, &p, socket, ended] {
        Take(p, socket->readAll());
        if (!p.finished)
            ended(WasReset(p.watch));
    };
    connect(socket, &QAbstractSocket::disconnected, this, closed);
    connect(socket, &QAbstractSocket::errorOccurred, this, [&p, socket, closed](QAbstractSocket::SocketError e) {
        if (p.finished)
            return;
        if (e == QAbstractSocket::RemoteHostClosedError) {
            closed();
            return;
        }
        p.error = socket->errorString();
        p.socketError = e;
        p.End();
    });
    if (https)
        static_cast<QSslSocket *>(socket)->connectToHostEncrypted(route.request.host, quint16(route.request.port));
    else
        socket->connectToHost(route.request.host, quint16(route.request.port));
    if (!p.finished && !p.gone)
        p.loop.exec();
}

QString Inet::Refusal(const Pending &p, const QNetworkProxy &proxy, bool askedProxy) const
{
    const bool login = !proxy.user().isEmpty() || !proxy.password().isEmpty();
    const QString askedLogin = login ? QStringLiteral("The proxy server did not take its user name and password (407)")
                                     : QStringLiteral("The proxy server asks for a user name and password (407)");
    // A tunnel's refusal is the socket's: the site never answered.
    switch (p.socketError) {
    case QAbstractSocket::ProxyAuthenticationRequiredError: return askedLogin;
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyConnectionClosedError:
    case QAbstractSocket::ProxyConnectionTimeoutError:
    case QAbstractSocket::ProxyNotFoundError:
        return QStringLiteral("The proxy server could not be reached: ") + p.error;
    default: break;
    }
    // Failed before the connection was made: a page asked of the proxy
    // could not reach it (it is down, its name does not resolve, no way
    // leads to it), and a tunnel is one the proxy would not open.
    if (!p.connected && !p.cancelled) {
        if (askedProxy && (!p.error.isEmpty() || p.timedOut))
            return QStringLiteral("The proxy server could not be reached: ") + responseInfo_;
        if (!askedProxy && !p.error.isEmpty())
            return QStringLiteral("The proxy server refused the connection: ") + p.error;
    }
    // Taken and ended without one byte of answer: the proxy turned the
    // page away without saying why.
    if (askedProxy && p.connected && !completed_ && !p.cancelled && !p.timedOut && !p.tooBig && p.in.raw.isEmpty())
        return p.reset ? QStringLiteral("The proxy server reset the connection without answering")
                       : QStringLiteral("The proxy server closed the connection without answering");
    // Ended part way: the page went no further than the proxy let it.
    if (askedProxy && p.peerEnded && !completed_ && !p.cancelled && !p.timedOut && !p.tooBig && !lastReply_.malformed
        && !lastReply_.undecodable)
        return p.reset ? QStringLiteral("The proxy server reset the connection before the page's end")
                       : QStringLiteral("The proxy server closed the connection before the page's end");
    // A reply through a tunnel is the site's own.
    if (!askedProxy || !completed_ || lastReply_.status == 0)
        return {};
    if (lastReply_.status == 407)
        return askedLogin;
    // A login refused (401), access denied (403) and a gateway's failure
    // (502 to 504) by its own status line.
    const int status = lastReply_.status;
    if (status == 401 || status == 403 || (status >= 502 && status <= 504))
        return QStringLiteral("The proxy server answered: ") + StatusLine(lastHead_);
    return {};
}

void Inet::Cancel()
{
    if (pending_) {
        Pending &p = *pending_;
        p.cancelled = true;
        p.silence.stop();
        p.End();
    }
    links_->DropAll();
}

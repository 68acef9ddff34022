#pragma once
// An HTTP server on 127.0.0.1 for the page transports' tests that keeps its
// connections: each request (up to its blank line) gets the answer the test
// scripts for it, by its path and its place among all requests, and the
// connection then stays open for the next one, closes or resets. It counts
// the connections it took and the most open at once, can end the kept ones
// between pages, and records which connection carried each request.
#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <memory>
#include <sys/socket.h>

namespace tw::test {

class HttpPeer {
public:
    enum class Then { Stay, Close, Reset };
    struct Answer {
        QByteArray reply;     // sent as it is; empty: nothing is said
        Then then = Then::Stay;
        bool silent = false;  // never answered, never closed
        bool held = false;    // sent at Release()
        int pieceSize = 0;    // 0: the reply in one piece
        int pieceGapMs = 0;
    };
    // A page of the path: HTTP/1.1 with its length, extra header lines
    // before the blank line.
    static QByteArray Body(const QByteArray &path) { return "<html>page of " + path + "</html>" + QByteArray(600, ' '); }
    static QByteArray Page(const QByteArray &path, const QByteArray &extraHead = {})
    {
        const QByteArray body = Body(path);
        return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size())
               + "\r\n" + extraHead + "\r\n" + body;
    }

    // The answer to the request for path, the n-th request taken (from 0).
    std::function<Answer(const QByteArray &path, int n)> answer = [](const QByteArray &path, int) {
        return Answer{Page(path)};
    };

    HttpPeer() { Wire(); }
    ~HttpPeer() { server_.close(); }
    HttpPeer(const HttpPeer &) = delete;
    HttpPeer &operator=(const HttpPeer &) = delete;

    quint16 port() const { return server_.serverPort(); }
    QString hostPort() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }
    QString base() const { return QStringLiteral("http://") + hostPort(); }

    int connections() const { return int(conns_.size()); }
    int open() const
    {
        int n = 0;
        for (const auto &c : conns_)
            n += !c->ended;
        return n;
    }
    int mostOpen() const { return mostOpen_; }
    // Connections taken before this one and open now.
    int openBefore(int connection) const
    {
        int n = 0;
        for (const auto &c : conns_)
            n += c->index < connection && !c->ended;
        return n;
    }
    // Counts the most open at once from now.
    void ResetMostOpen() { mostOpen_ = open(); }
    // The request targets in the order they came, and the connection of each.
    const QList<QByteArray> &paths() const { return paths_; }
    const QList<int> &connectionOf() const { return connectionOf_; }
    // Every request head as it came.
    const QList<QByteArray> &heads() const { return heads_; }
    int requestsFor(const QByteArray &path) const { return int(paths_.count(path)); }

    // The peer ends the connections that wait for their next request, as a
    // server ends the kept ones it has no more room or time for.
    void EndIdle(Then how)
    {
        for (const auto &c : conns_)
            if (!c->ended && !c->busy && c->received.isEmpty())
                End(c, how);
    }
    // The held answers reached so far go out.
    void Release()
    {
        const auto held = std::exchange(held_, {});
        for (const auto &[c, a] : held)
            if (!c->ended)
                Send(c, a, a.reply);
    }

private:
    struct Conn {
        int index = 0;
        QTcpSocket *socket = nullptr;
        QByteArray received;
        bool busy = false; // a request is being answered
        bool ended = false;
    };

    void Wire()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket *s = server_.nextPendingConnection()) {
                auto c = std::make_shared<Conn>();
                c->index = int(conns_.size());
                c->socket = s;
                conns_.append(c);
                mostOpen_ = qMax(mostOpen_, open());
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, c] { Take(c); });
                QObject::connect(s, &QTcpSocket::disconnected, s, [c] {
                    c->ended = true;
                    c->socket->deleteLater();
                });
            }
        });
    }

    void Take(const std::shared_ptr<Conn> &c)
    {
        c->received += c->socket->readAll();
        Next(c);
    }

    // The next whole request on the connection, once the one before is over.
    void Next(const std::shared_ptr<Conn> &c)
    {
        const qsizetype end = c->received.indexOf("\r\n\r\n");
        if (c->busy || c->ended || end < 0)
            return;
        const QByteArray head = c->received.left(end + 4);
        c->received.remove(0, end + 4);
        const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
        const QByteArray path = words.value(1);
        const int n = int(paths_.size());
        paths_.append(path);
        connectionOf_.append(c->index);
        heads_.append(head);
        const Answer a = answer(path, n);
        c->busy = true;
        if (a.silent)
            return;
        if (a.held)
            held_.append({c, a});
        else
            Send(c, a, a.reply);
    }

    void Send(const std::shared_ptr<Conn> &c, const Answer &a, QByteArray rest)
    {
        const qsizetype n = a.pieceSize > 0 ? qMin<qsizetype>(a.pieceSize, rest.size()) : rest.size();
        if (n > 0) {
            c->socket->write(rest.left(n));
            c->socket->flush();
            rest.remove(0, n);
        }
        if (!rest.isEmpty()) {
            QTimer::singleShot(a.pieceGapMs, c->socket, [this, c, a, rest] { Send(c, a, rest); });
            return;
        }
        c->busy = false;
        if (a.then != Then::Stay) {
            End(c, a.then);
            return;
        }
        Next(c);
    }

    void End(const std::shared_ptr<Conn> &c, Then how)
    {
        if (how == Then::Reset) {
            c->socket->waitForBytesWritten(1000);
            // A zero linger turns the close into a reset.
            const struct linger l{1, 0};
            ::setsockopt(int(c->socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &l, sizeof l);
            c->socket->abort();
            c->ended = true;
        } else {
            c->socket->disconnectFromHost();
        }
    }

    QList<std::shared_ptr<Conn>> conns_;
    QList<std::pair<std::shared_ptr<Conn>, Answer>> held_;
    QList<QByteArray> paths_;
    QList<int> connectionOf_;
    QList<QByteArray> heads_;
    int mostOpen_ = 0;
    QTcpServer server_; // last, so its connections go before what they write to
};

} // namespace tw::test

/*
 * Acts as a small NNTP server on the local host, for tests. The constructor listens on a free port
 * and gives each accepted socket a Conn record, greeting it as a transit feed or as a reader
 * according to `feed`. Take buffers the socket's bytes, cuts off whole lines and writes Answer's
 * reply to each. Answer works by verb over the test's `groups` and `refusals`. GROUP sets the
 * connection's group and current number, which STAT, HEAD, BODY and NEXT then read. lines()
 * replays what each connection sent, by order of acceptance.
 */
#include "common/InnPeer.h"

#include <QTcpSocket>

namespace tw::test {

struct InnPeer::Conn {
    QTcpSocket *socket = nullptr;
    QByteArray received;
    // Offset in `received` up to which lines have been answered; `received` itself keeps every
    // byte so lines() can give them back.
    qsizetype scanned = 0;
    const Group *group = nullptr;
    quint64 current = 0; // INN's current article number: the low mark after GROUP
    bool reader = false; // a feed's connection handed to nnrpd by MODE READER
};

namespace {

QByteArray Num(quint64 n) { return QByteArray::number(n); }

// nnrpd's greeting, also its answer to MODE READER.
const QByteArray kReaderBanner = "200 nntp.tw-tests.net InterNetNews NNRP server INN 2.7.1 ready (posting ok)\r\n";

// The article's headers and body, each line ending in CR LF, dot-stuffed.
QByteArray Stuffed(QByteArrayView text)
{
    QByteArray out;
    // A trailing LF yields an empty last piece, so it becomes one more CR LF; "a\n.b" gives
    // "a\r\n..b\r\n".
    for (QByteArray line : text.toByteArray().split('\n')) {
        if (line.startsWith('.'))
            line.prepend('.');
        out += line + "\r\n";
    }
    return out;
}

QByteArray Head(const QByteArray &article) { return article.left(article.indexOf("\n\n")); }
QByteArray Body(const QByteArray &article)
{
    const qsizetype at = article.indexOf("\n\n");
    // Without a blank line the body is empty; otherwise the two LFs are skipped.
    QByteArray body = at < 0 ? QByteArray() : article.mid(at + 2);
    if (body.endsWith('\n'))
        body.chop(1);
    return body;
}

QByteArray MessageId(const QByteArray &article)
{
    // The header name is matched in any case; the value follows its 11 characters and is trimmed,
    // or empty when there is none.
    for (const QByteArray &line : Head(article).split('\n'))
        if (line.toLower().startsWith("message-id:"))
            return line.mid(11).trimmed();
    return {};
}

} // namespace

InnPeer::InnPeer()
{
    // Port 0 lets the system pick a free port, which port() reports.
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        while (QTcpSocket *s = server_.nextPendingConnection()) {
            conns_.push_back(std::make_unique<Conn>());
            Conn *c = conns_.back().get();
            c->socket = s;
            c->reader = !feed;
            // Each Conn is held by a unique_ptr, so the captured pointer stays valid when conns_
            // grows.
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, c] { Take(*c); });
            s->write(feed ? "200 nntp.tw-tests.net InterNetNews server INN 2.7.1 ready (transit mode)\r\n"
                          : kReaderBanner);
        }
    });
}

InnPeer::~InnPeer() { server_.close(); }

QList<QByteArray> InnPeer::lines(int connection) const
{
    if (connection >= int(conns_.size()))
        return {};
    QList<QByteArray> out = conns_[connection]->received.split('\n');
    // Drops the piece after the last LF: a line not yet ended, or the empty piece after a final
    // LF.
    out.removeLast();
    for (QByteArray &l : out)
        if (l.endsWith('\r'))
            l.chop(1);
    return out;
}

QByteArray InnPeer::Article(quint64 number, const QByteArray &headers, const QByteArray &body)
{
    // The headers must end in their own LF; number 7 gives "Message-ID: <7@tw-tests.net>".
    return headers + "Message-ID: <" + Num(number) + "@tw-tests.net>\n\n" + body;
}

void InnPeer::Take(Conn &c)
{
    c.received += c.socket->readAll();
    qsizetype end;
    // Resumes at `scanned`, so a line arriving in pieces is answered only once its LF has come.
    while ((end = c.received.indexOf('\n', c.scanned)) >= 0) {
        QByteArray line = c.received.mid(c.scanned, end - c.scanned);
        c.scanned = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        // The reply is written before a QUIT disconnects, so "205 Bye!" still goes out.
        c.socket->write(Answer(c, line));
        if (line.toUpper() == "QUIT")
            c.socket->disconnectFromHost();
    }
}

// INN 2.7's answers (nnrpd), word for word.
QByteArray InnPeer::Answer(Conn &c, const QByteArray &line)
{
    const qsizetype blank = line.indexOf(' ');
    const QByteArray verb = (blank < 0 ? line : line.left(blank)).toUpper();
    const QByteArray arg = blank < 0 ? QByteArray() : line.mid(blank + 1);
    // A refusal wins over every verb, QUIT included.
    if (refusals.contains(verb))
        return refusals[verb] + "\r\n";
    if (verb == "QUIT")
        return "205 Bye!\r\n";
    if (verb == "MODE" && arg.toUpper() == "READER") {
        c.reader = true;
        return kReaderBanner;
    }
    if (verb == "LIST" && (arg.isEmpty() || arg.toUpper() == "ACTIVE")) {
        QByteArray out = "215 Newsgroups in form \"group high low status\"\r\n";
        for (const Group &g : std::as_const(groups))
            out += g.name + ' ' + Num(g.high).rightJustified(10, '0') + ' ' + Num(g.low).rightJustified(10, '0')
                   + " y\r\n";
        return out + ".\r\n";
    }
    const bool readerCommand = verb == "GROUP" || verb == "STAT" || verb == "HEAD" || verb == "BODY" || verb == "NEXT";
    // On a feed connection these get 401 even before the group is checked.
    if (readerCommand && !c.reader)
        return "401 MODE-READER\r\n";
    if (verb == "GROUP") {
        for (const Group &g : std::as_const(groups)) {
            if (g.name != arg)
                continue;
            c.group = &g;
            // The current number starts at the low mark even when that article is gone. With low 1
            // and articles {3, 4} the reply is "211 2 1 4"; an empty group with high 5 gives "211
            // 0 6 5".
            c.current = g.low;
            if (g.articles.isEmpty())
                return "211 0 " + Num(g.high + 1) + ' ' + Num(g.high) + ' ' + g.name + "\r\n";
            return "211 " + Num(g.articles.size()) + ' ' + Num(g.low) + ' ' + Num(g.high) + ' ' + g.name + "\r\n";
        }
        return "411 No such group " + arg + "\r\n";
    }
    const bool stat = verb == "STAT", head = verb == "HEAD", body = verb == "BODY";
    if (stat || head || body || verb == "NEXT") {
        if (!c.group)
            return "412 Not in a newsgroup\r\n";
        const Group &g = *c.group;
        if (verb == "NEXT") {
            if (c.current < g.low || c.current > g.high)
                return "420 Current article number " + Num(c.current) + " is invalid\r\n";
            // The first article above the current one: from 1 with {3, 4} it is 3.
            const auto next = g.articles.upperBound(c.current);
            if (next == g.articles.end() || next.key() > g.high)
                return "421 No next article to retrieve\r\n";
            c.current = next.key();
            return "223 " + Num(c.current) + ' ' + MessageId(next.value())
                   + " Article retrieved; request text separately\r\n";
        }
        quint64 n = c.current;
        // Without an argument the current number must lie within low..high; with one, any number
        // parses and anything else is 501.
        if (arg.isEmpty()) {
            if (n < g.low || n > g.high)
                return "420 Current article number " + Num(n) + " is invalid\r\n";
        } else {
            bool ok = false;
            n = arg.toULongLong(&ok);
            if (!ok)
                return "501 Syntax error in article number\r\n";
        }
        if (!g.articles.contains(n))
            return "423 No such article number " + Num(n) + "\r\n";
        // Only an explicit number moves the current article.
        if (!arg.isEmpty())
            c.current = n;
        const QByteArray &a = g.articles[n];
        const QByteArray first = Num(n) + ' ' + MessageId(a);
        if (stat)
            return "223 " + first + " status\r\n";
        if (head)
            return "221 " + first + " head\r\n" + Stuffed(Head(a)) + ".\r\n";
        return "222 " + first + " body\r\n" + Stuffed(Body(a)) + ".\r\n";
    }
    return "500 What?\r\n";
}

} // namespace tw::test

#pragma once
// A stand-in for an INN 2.7 news server (its reader, nnrpd) on 127.0.0.1,
// for the news cases that need what the leafnode fixture never answers. It
// speaks INN's own lines to LIST, GROUP, STAT, HEAD, BODY, NEXT and QUIT
// over the groups and articles a test gives, and keeps INN's ways:
// - a group keeps its low mark after its first articles are cancelled or
//   expired (until the server's nightly run): STAT of it answers 423, and
//   NEXT goes on from it to the next article there;
// - an empty group is "211 0 <high + 1> <high>";
// - group names are UTF-8, articles are kept as posted (folded headers,
//   encoded words, 8-bit text, transfer encodings) and no Lines: header is
//   added;
// - a reader without access is refused a command (480 or 502);
// - a connection from INN's own host or a feed peer is taken as a feed
//   (innd's transit mode) until it says MODE READER: LIST answers, a
//   reader's command is "401 MODE-READER".
// It records the lines each connection sent.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <memory>

class QTcpSocket;

namespace tw::test {

class InnPeer {
public:
    struct Group {
        QByteArray name;
        quint64 low = 1, high = 0;
        // number -> the article: its headers (with a Message-ID), an empty
        // line and its body, LF line ends.
        QMap<quint64, QByteArray> articles;
    };
    QList<Group> groups;
    // Commands (by their verb, in capitals) answered with this status line.
    QMap<QByteArray, QByteArray> refusals;
    // Each connection comes from a host INN takes for a feed peer.
    bool feed = false;

    InnPeer();
    ~InnPeer();
    InnPeer(const InnPeer &) = delete;
    InnPeer &operator=(const InnPeer &) = delete;

    quint16 port() const { return server_.serverPort(); }
    QString hostPort() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }
    // The lines a connection sent, without their CR LF.
    QList<QByteArray> lines(int connection = 0) const;

    // An article as a test writes it: these header lines (Message-ID added),
    // an empty line, the body.
    static QByteArray Article(quint64 number, const QByteArray &headers, const QByteArray &body);

private:
    struct Conn;
    void Take(Conn &c);
    QByteArray Answer(Conn &c, const QByteArray &line);

    std::vector<std::unique_ptr<Conn>> conns_;
    QTcpServer server_; // last, so its connections go before what they write to
};

} // namespace tw::test

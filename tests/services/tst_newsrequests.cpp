// The news client without its window, against a scripted peer: a request
// made while a group's header walk goes on waits for its turn.
#include "common/ScriptedPeer.h"
#include "common/TestRegistry.h"
#include "services/NewsClient.h"

#include <QTest>

using namespace tw::test;
using Turn = ScriptedPeer::Turn;

Q_DECLARE_METATYPE(ScriptedPeer::Turn)

namespace {

QByteArray Head(int n)
{
    const QByteArray num = QByteArray::number(n);
    return "221 " + num + " <a" + num + "> head\r\nSubject: S" + num + "\r\n.\r\n";
}

// The walk of misc.a (articles 1 and 2) up to its first header.
QList<Turn> WalkStart()
{
    return {{"211 2 1 2 misc.a\r\n", "GROUP misc.a"}, {"223 1 <a1>\r\n", "STAT 1"}, {Head(1), "HEAD"}};
}

// The rest of that walk.
QList<Turn> WalkEnd()
{
    return {{"223 2 <a2>\r\n", "NEXT"}, {Head(2), "HEAD"}, {"421 no next article\r\n", "NEXT"}};
}

// The answer to the MODE READER a reader says after the greeting.
const Turn kReader{"200 reader\r\n", "MODE READER"};

enum Request { Article, Group, List };

} // namespace

class tst_newsrequests : public QObject {
    Q_OBJECT

    // The client connected to a peer that greets, answers MODE READER, then
    // plays these turns.
    static bool Connect(NewsClient &client, ScriptedPeer &peer, const QList<Turn> &turns)
    {
        peer.greeting = {"200 ready\r\n"};
        peer.turns = QList<Turn>{kReader} + turns;
        return client.Connect(ServerAddress::Parse(peer.hostPort(), Nntp::DefaultPort));
    }

private slots:
    // Asked for once the walk has its first header: an article comes
    // between two steps of the walk, another group ends the walk first, the
    // server's group list waits for the walk's end.
    void requestDuringAWalkWaitsItsTurn_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<QList<Turn>>("turns");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::addColumn<QList<QByteArray>>("headers");
        QTest::newRow("an article") << int(Article)
                                    << WalkStart() + QList<Turn>{{"222 1 <a1> body\r\ntext\r\n.\r\n", "BODY 1"}}
                                           + WalkEnd()
                                    << QList<QByteArray>{"GROUP misc.a", "STAT 1", "HEAD", "BODY 1", "NEXT", "HEAD",
                                                         "NEXT"}
                                    << QList<QByteArray>{"1", "2"};
        QTest::newRow("another group")
            << int(Group)
            << WalkStart()
                   + QList<Turn>{{"211 1 5 5 alt.b\r\n", "GROUP alt.b"}, {"223 5 <b5>\r\n", "STAT 5"},
                                 {Head(5), "HEAD"}, {"421 no next article\r\n", "NEXT"}}
            << QList<QByteArray>{"GROUP misc.a", "STAT 1", "HEAD", "GROUP alt.b", "STAT 5", "HEAD", "NEXT"}
            << QList<QByteArray>{"1", "5"};
        QTest::newRow("the group list")
            << int(List) << WalkStart() + WalkEnd() + QList<Turn>{{"215 list\r\nalt.b 5 5 y\r\n.\r\n", "LIST"}}
            << QList<QByteArray>{"GROUP misc.a", "STAT 1", "HEAD", "NEXT", "HEAD", "NEXT", "LIST"}
            << QList<QByteArray>{"1", "2"};
    }
    void requestDuringAWalkWaitsItsTurn()
    {
        QFETCH(int, request);
        QFETCH(QList<Turn>, turns);
        QFETCH(QList<QByteArray>, lines);
        QFETCH(QList<QByteArray>, headers);
        ScriptedPeer peer;
        NewsClient client;
        QVERIFY(Connect(client, peer, turns));

        QList<QByteArray> read, listed, article;
        int walks = 0;
        QObject::connect(&client, &NewsClient::WalkEnded, &client, [&] { ++walks; });
        QObject::connect(&client, &NewsClient::GroupsListed, &client,
                         [&](const Nntp::Lines &list) {
                             for (const QByteArrayView line : list)
                                 listed << Nntp::GroupName(line);
                         });
        QObject::connect(&client, &NewsClient::ArticleRead, &client,
                         [&](const Nntp::Reply &reply) { article = reply.lines.List(); });
        QObject::connect(&client, &NewsClient::HeaderRead, &client, [&](const Nntp::Header &h) {
            read << h.number;
            if (read.size() > 1)
                return;
            if (request == Article)
                client.OpenArticle("1");
            else if (request == Group)
                client.OpenGroup("alt.b");
            else
                client.ListGroups();
        });
        client.OpenGroup("misc.a");

        QCOMPARE(peer.lines(), QList<QByteArray>{"MODE READER"} + lines);
        QVERIFY(!peer.overtaken());
        QCOMPARE(read, headers);
        QCOMPARE(walks, request == Group ? 2 : 1);
        QCOMPARE(article, request == Article ? QList<QByteArray>{"text"} : QList<QByteArray>{});
        QCOMPARE(listed, request == List ? QList<QByteArray>{"alt.b"} : QList<QByteArray>{});
        QVERIFY(client.Connected());
    }

    // A group whose low mark holds no article: servers keep their place in
    // it differently, and the walk finds the articles there from each. A
    // header gone between its number and its HEAD is passed over too.
    void missingArticlesArePassedOver_data()
    {
        QTest::addColumn<QList<Turn>>("turns");
        QTest::addColumn<QList<QByteArray>>("headers");
        const Turn group{"211 2 1 4 misc.a\r\n", "GROUP misc.a"};
        const Turn firstGone{"423 No such article number 1\r\n", "STAT 1"};
        const Turn noCurrent{"420 no current article\r\n", "STAT"};
        const QList<Turn> end{{"421 No next article to retrieve\r\n", "NEXT"}};
        QTest::newRow("the current article is the first there")
            << QList<Turn>{group, firstGone, {"223 2 <a2> status\r\n", "STAT"}, {Head(2), "HEAD"},
                           {"223 4 <a4>\r\n", "NEXT"}, {Head(4), "HEAD"}} + end
            << QList<QByteArray>{"2", "4"};
        QTest::newRow("the current article is the low mark")
            << QList<Turn>{group, firstGone, {"423 No such article number 1\r\n", "STAT"}, {"223 3 <a3>\r\n", "NEXT"},
                           {Head(3), "HEAD"}} + end
            << QList<QByteArray>{"3"};
        QTest::newRow("the same, in older words")
            << QList<Turn>{group, {"430 No such article: 1\r\n", "STAT 1"}, {"423 No such article: 1\r\n", "STAT"},
                           {"223 3 <a3> article retrieved\r\n", "NEXT"}, {Head(3), "HEAD"}} + end
            << QList<QByteArray>{"3"};
        QTest::newRow("no current article")
            << QList<Turn>{group, firstGone, noCurrent, {"420 no current article\r\n", "NEXT"},
                           {"423 no such article\r\n", "STAT 2"}, {"223 3 <a3>\r\n", "STAT 3"}, {Head(3), "HEAD"}} + end
            << QList<QByteArray>{"3"};
        QTest::newRow("no current article, none there")
            << QList<Turn>{group, firstGone, noCurrent, {"420 no current article\r\n", "NEXT"},
                           {"423 no such article\r\n", "STAT 2"}, {"423 no such article\r\n", "STAT 3"},
                           {"423 no such article\r\n", "STAT 4"}}
            << QList<QByteArray>{};
        QTest::newRow("none there") << QList<Turn>{group, firstGone, {"423 No such article number 1\r\n", "STAT"}} + end
                                    << QList<QByteArray>{};
        QTest::newRow("the one article gone")
            << QList<Turn>{{"211 1 5 5 misc.a\r\n", "GROUP misc.a"}, {"423 No such article number 5\r\n", "STAT 5"}}
            << QList<QByteArray>{};
        QTest::newRow("a header gone since its number")
            << QList<Turn>{group, {"223 1 <a1>\r\n", "STAT 1"}, {"423 No such article number 1\r\n", "HEAD"},
                           {"223 2 <a2>\r\n", "NEXT"}, {"430 No such article\r\n", "HEAD"}, {"223 4 <a4>\r\n", "NEXT"},
                           {Head(4), "HEAD"}} + end
            << QList<QByteArray>{"4"};
    }
    void missingArticlesArePassedOver()
    {
        QFETCH(QList<Turn>, turns);
        QFETCH(QList<QByteArray>, headers);
        ScriptedPeer peer;
        NewsClient client;
        QVERIFY(Connect(client, peer, turns));
        QList<QByteArray> read;
        QList<bool> ends;
        QObject::connect(&client, &NewsClient::HeaderRead, &client, [&](const Nntp::Header &h) { read << h.number; });
        QObject::connect(&client, &NewsClient::WalkEnded, &client, [&](bool whole) { ends << whole; });
        client.OpenGroup("misc.a");
        QCOMPARE(read, headers);
        QCOMPARE(ends, QList<bool>{true});
        QList<QByteArray> asked{"MODE READER"};
        for (const Turn &t : std::as_const(turns))
            asked << t.until;
        QCOMPARE(peer.lines(), asked);
        QVERIFY(client.Connected());
    }
};

TW_TEST(tst_newsrequests)
#include "tst_newsrequests.moc"

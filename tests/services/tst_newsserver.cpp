// The newsgroup window against a real news server (leafnode): connecting,
// the server's group list, the header walk and an article's text.
#include "NewsWindow.h"
#include "common/NewsServer.h"
#include "common/TestEnv.h"
#include "common/TestRegistry.h"
#include "common/ThreadUsage.h"
#include "core/AppFolder.h"
#include "platform/Dialogs.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <utility>

using namespace tw::test;

class tst_newsserver : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<NewsServer> server;

    // The window left by its Exit label and opened again: a new start of it,
    // which reads My List from its file.
    static News *Reopened(News *w)
    {
        const QPointer<News> before(w);
        ClickLabel(w->cmdClose);
        return QTest::qWaitFor([&] { return !before; }, tw::test::kWorkMs) ? OpenNews() : nullptr;
    }

    // A server of these groups in place of the one init() started, and
    // the window connected to it; My List as init() wrote it unless given.
    News *ServeAndConnect(const QList<NewsServer::Group> &groups, const QList<NewsServer::Article> &texts,
                          const QByteArray &myList = {})
    {
        server.reset();
        server = std::make_unique<NewsServer>(groups, texts);
        if (!server->skipReason().isEmpty()) {
            qWarning("%s", qPrintable(server->skipReason()));
            return nullptr;
        }
        env->Set(QStringLiteral("NewsServer"), server->hostPort());
        if (!myList.isEmpty())
            TestEnv::WriteAll(AppFolder + QStringLiteral("/server.lst"), myList);
        News *w = OpenNews();
        if (!w)
            return nullptr;
        ClickLabel(w->cmdConnect);
        return w->NewsConnected ? w : nullptr;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        env->CreateKeys();
        server = std::make_unique<NewsServer>(
            QList<NewsServer::Group>{{"misc.invest.stocks", 2, 3, "Stocks"}, {"alt.test", 1, 0, "Test"}},
            QList<NewsServer::Article>{
                {"misc.invest.stocks", 2,
                 "From: ann@example.test\nSubject: Hello\nDate: Wed, 09 Dec 2026 10:00:00 +0000\n"
                 "Newsgroups: misc.invest.stocks\nMessage-ID: <a2@tw-tests.net>\nLines: 3\n\nline one\n.dot\n"
                 "line three\n"},
                {"misc.invest.stocks", 3,
                 "From: bob@example.test\nSubject: Second\nDate: Thu, 10 Dec 2026 10:00:00 +0000\n"
                 "Newsgroups: misc.invest.stocks\nMessage-ID: <a3@tw-tests.net>\nLines: 1\n\nhi\n"}});
        if (!server->skipReason().isEmpty())
            QSKIP(qPrintable(server->skipReason()));
        env->Set(QStringLiteral("NewsServer"), server->hostPort());
        TestEnv::WriteAll(AppFolder + QStringLiteral("/server.lst"), "misc.invest.stocks\n");
    }
    void cleanup()
    {
        if (News *w = News::Loaded())
            delete w;
        server.reset();
        env.reset();
    }

    void connectListWalkAndRead()
    {
        News *w = OpenNews();
        QVERIFY(w);
        for (int i : {13, 14, 15, 16})
            w->lblGroups[i]->setEnabled(false);
        QString during;
        QTimer::singleShot(0, w, [&] { during = StatusOf(w); });
        ClickLabel(w->cmdConnect);
        QCOMPARE(during, QStringLiteral("Connecting to ") + server->hostPort());
        QCOMPARE(StatusOf(w), QStringLiteral("Connected to ") + server->hostPort());
        for (int i : {13, 14, 15, 16})
            QVERIFY(w->lblGroups[i]->isEnabled());

        // The server's groups go below the rows on show.
        Dialogs::QueueAnswer(Dialogs::vbYes);
        ClickLabel(w->lblGroups[14]);
        QCOMPARE(Column(w->FG_Groups, 1), (QStringList{"misc.invest.stocks", "alt.test", "misc.invest.stocks"}));
        QCOMPARE(StatusOf(w), QStringLiteral("List Download"));

        DoubleClickRow(w->FG_Groups, 1);
        QVERIFY(w->Frm[1]->isVisible());
        QCOMPARE(StatusOf(w), QStringLiteral("Finished downloading headers."));
        QCOMPARE(w->FG->TextMatrix(0, 0), QString());
        QStringList headers;
        for (int c = 1; c < 6; ++c)
            headers << w->FG->TextMatrix(0, c);
        QCOMPARE(headers, (QStringList{"Subject", "Date", "From", "Lines", "ID"}));
        QCOMPARE(w->FG->Rows(), 4);
        QStringList row;
        for (int c = 0; c < 6; ++c)
            row << w->FG->TextMatrix(2, c);
        QCOMPARE(row, (QStringList{"", "Hello", "Wed, 09 Dec 2026 10:00:00 +0000", "ann@example.test", "3", "2"}));
        QCOMPARE(w->FG->TextMatrix(3, 1), QStringLiteral("Second"));
        QCOMPARE(w->FG->TextMatrix(3, 5), QStringLiteral("3"));

        QVERIFY(ShowArticle(w, 2));
        QCOMPARE(w->Text2->toPlainText(), QStringLiteral("line one\n.dot\nline three"));
    }

    // What the user leaves in My List is kept: two groups added, one of
    // them removed, Save List; My List and a new window over the same
    // folder show exactly those, and a saved group opens on the server.
    void savedListHoldsWhatTheUserLeft()
    {
        News *w = OpenNews();
        QVERIFY(w);
        ClickLabel(w->cmdConnect);
        QVERIFY(w->NewsConnected);
        ClickLabel(w->lblGroups[13]);
        QCOMPARE(Column(w->FG_Groups, 1), QStringList{"misc.invest.stocks"});
        for (const QString &name : {QStringLiteral("alt.test"), QStringLiteral("alt.gone")}) {
            Dialogs::QueueInput(name);
            ClickLabel(w->lblGroups[17]);
        }
        ClickRow(w->FG_Groups, 3);
        ClickLabel(w->lblGroups[18]);
        const QStringList left{"misc.invest.stocks", "alt.test"};
        QCOMPARE(Column(w->FG_Groups, 1), left);
        Dialogs::Log().clear();
        ClickLabel(w->lblGroups[15]);
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log().last().text, QStringLiteral("My List was saved."));
        QCOMPARE(TestEnv::ReadAll(AppFolder + QStringLiteral("/server.lst")),
                 QByteArray("misc.invest.stocks\r\nalt.test\r\n"));
        ClickLabel(w->lblGroups[0]);
        ClickLabel(w->lblGroups[13]);
        QCOMPARE(Column(w->FG_Groups, 1), left);

        w = Reopened(w);
        QVERIFY(w);
        QCOMPARE(Column(w->FG_Groups, 1), left);
        ClickLabel(w->cmdConnect);
        QVERIFY(w->NewsConnected);
        DoubleClickRow(w->FG_Groups, 1);
        QCOMPARE(StatusOf(w), QStringLiteral("Finished downloading headers."));
        QCOMPARE(Column(w->FG, 1, 2), (QStringList{"Hello", "Second"}));
    }

    // Save List keeps My List whatever list is on show: a category, the
    // server's list after it, or the server's list below My List. The group
    // the user added meanwhile joins My List; the rows of the list on show
    // do not. The next window shows the same list, and its groups open.
    void saveListKeepsMyList_data()
    {
        QTest::addColumn<QList<int>>("shown"); // the list labels clicked, in order
        QTest::newRow("a category") << QList<int>{1};
        QTest::newRow("the server list after a category") << QList<int>{1, 14};
        QTest::newRow("the server list below My List") << QList<int>{13, 14};
    }
    void saveListKeepsMyList()
    {
        QFETCH(QList<int>, shown);
        TestEnv::WriteAll(AppFolder + QStringLiteral("/server.lst"), "misc.invest.stocks\r\nalt.test\r\n");
        News *w = OpenNews();
        QVERIFY(w);
        ClickLabel(w->cmdConnect);
        QVERIFY(w->NewsConnected);
        for (int label : shown) {
            if (label == 14)
                Dialogs::QueueAnswer(Dialogs::vbYes);
            ClickLabel(w->lblGroups[label]);
        }
        QCOMPARE(w->CurrentCategory, w->lblGroups[shown.last()]->text());
        Dialogs::QueueInput(QStringLiteral("alt.added"));
        ClickLabel(w->lblGroups[17]);
        Dialogs::Log().clear();
        ClickLabel(w->lblGroups[15]);
        QCOMPARE(Dialogs::Log().size(), 1);
        QCOMPARE(Dialogs::Log().last().text, QStringLiteral("My List was saved."));
        const QStringList mine{"misc.invest.stocks", "alt.test", "alt.added"};
        QCOMPARE(TestEnv::ReadAll(AppFolder + QStringLiteral("/server.lst")),
                 QByteArray("misc.invest.stocks\r\nalt.test\r\nalt.added\r\n"));
        ClickLabel(w->lblGroups[13]);
        QCOMPARE(Column(w->FG_Groups, 1), mine);

        w = Reopened(w);
        QVERIFY(w);
        QCOMPARE(Column(w->FG_Groups, 1), mine);
        ClickLabel(w->cmdConnect);
        QVERIFY(w->NewsConnected);
        DoubleClickRow(w->FG_Groups, 1);
        QCOMPARE(Column(w->FG, 1, 2), (QStringList{"Hello", "Second"}));
    }

    // A group whose first and last numbers hold no article (cancelled, or
    // expired before the low mark moved): the rows are the articles there.
    void missingArticlesAreSkipped()
    {
        QList<NewsServer::Article> texts;
        for (int n : {2, 3, 5})
            texts.append({"misc.invest.gaps", n,
                          "From: a@example.test\nSubject: S" + QByteArray::number(n) + "\nMessage-ID: <g"
                              + QByteArray::number(n) + "@tw-tests.net>\n\nbody\n"});
        News *w = ServeAndConnect({{"misc.invest.gaps", 1, 6, "Gaps"}}, texts, "misc.invest.gaps\n");
        QVERIFY(w);
        DoubleClickRow(w->FG_Groups, 1);
        QCOMPARE(Column(w->FG, 5, 2), (QStringList{"2", "3", "5"}));
        QCOMPARE(Column(w->FG, 1, 2), (QStringList{"S2", "S3", "S5"}));
        QCOMPARE(StatusOf(w), QStringLiteral("Finished downloading headers."));
    }

    // A long server list goes into the group grid a slice at a time: a key
    // that comes as the first rows go in is answered before the last one
    // is, and the grid ends as before, the rows on show and below them the
    // whole list in the server's order.
    void longListKeepsTheWindowAnswering()
    {
        constexpr int groups = 12000;
        QList<NewsServer::Group> list;
        QStringList names;
        for (int n = 0; n < groups; ++n) {
            const QByteArray name = "alt.list.g" + QByteArray::number(n).rightJustified(5, '0');
            list.append({name, 1, 0, "List"});
            names << QString::fromLatin1(name);
        }
        News *w = ServeAndConnect(list, {});
        QVERIFY(w);

        int insertedAfterAnswer = 0;
        bool keyPosted = false;
        QObject counter;
        QObject::connect(w->FG_Groups->model(), &QAbstractItemModel::rowsInserted, &counter, [&] {
            insertedAfterAnswer += w->Frm[2]->isVisible();
            if (!std::exchange(keyPosted, true))
                QCoreApplication::postEvent(w->FG_Groups, new QKeyEvent(QEvent::KeyPress, Qt::Key_O, Qt::AltModifier));
        });
        w->FG_Groups->setFocus();
        Dialogs::QueueAnswer(Dialogs::vbYes);
        ClickLabel(w->lblGroups[14]);
        QTRY_VERIFY_WITH_TIMEOUT(w->Frm[2]->isVisible(), tw::test::kWorkMs);
        QTRY_COMPARE_WITH_TIMEOUT(StatusOf(w), QStringLiteral("List Download"), tw::test::kWorkMs);
        QVERIFY2(insertedAfterAnswer > 0, "the key waited for the whole list");
        QCOMPARE(Column(w->FG_Groups, 1), QStringList{"misc.invest.stocks"} + names);
    }

    // A server nearby answers sooner than the event loop turns: the walk
    // waits on the socket instead of blocking in the loop for every
    // command, and the loop still turns while it goes: a turn at least every
    // 25 ms of the walk's own processor time. Time the thread only waited
    // for a processor (a busy machine) or was stopped does not count; the
    // walk turns the loop by the clock, so such time only adds turns.
    void walkWaitsOnTheSocket()
    {
        constexpr int articles = 400;
        QList<NewsServer::Article> texts;
        for (int n = 1; n <= articles; ++n)
            texts.append({"misc.invest.bench", n,
                          "From: a@example.test\nSubject: S" + QByteArray::number(n) + "\nMessage-ID: <b"
                              + QByteArray::number(n) + "@tw-tests.net>\n\nbody\n"});
        News *w = ServeAndConnect({{"misc.invest.bench", 1, articles, "Bench"}}, texts, "misc.invest.bench\n");
        QVERIFY(w);

        int blocks = 0, beats = 0;
        QObject counter;
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &counter,
                         [&] { ++blocks; });
        QTimer beat;
        beat.setTimerType(Qt::PreciseTimer);
        QObject::connect(&beat, &QTimer::timeout, &counter, [&] { ++beats; });
        beat.start(1);
        QElapsedTimer t;
        t.start();
        const ThreadUsage before = ThreadUsage::Now();
        DoubleClickRow(w->FG_Groups, 1);
        const ThreadUsage used = ThreadUsage::Now() - before;
        const qint64 ms = t.elapsed();
        beat.stop();
        QCOMPARE(w->FG->Rows(), 2 + articles);
        const int exchanges = 2 + 2 * articles;
        const qint64 cpuMs = used.cpuUs / 1000;
        const QString seen = QStringLiteral("%1 blocking waits, %2 turns in %3 ms (%4 ms on a processor)")
                                 .arg(blocks)
                                 .arg(beats)
                                 .arg(ms)
                                 .arg(cpuMs);
        QVERIFY2(blocks < exchanges / 2, qPrintable(seen));
        QVERIFY2(beats >= 1 + cpuMs / 25, qPrintable(seen));
    }
};

TW_TEST(tst_newsserver)
#include "tst_newsserver.moc"

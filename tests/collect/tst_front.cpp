// Pages through a real web front: nginx or lighttpd as a reverse proxy
// before the sample site, as many sites are served. A full Update goes
// through it on both page transports.
#include "UpdateFixture.h"
#include "common/TestRegistry.h"
#include "common/WebFront.h"
#include "core/AppFolder.h"
#include "core/Hosts.h"

#include <QDirIterator>
#include <QMap>
#include <iterator>
#include <memory>

using tw::test::SampleSite;
using tw::test::TestEnv;
using tw::test::WebFront;
using Fault = SampleSite::Fault;

namespace {

// The per-stock research pages, whose short whole answer is the site's
// "no data" page: the job's box and the cache file's suffix.
const std::pair<int, const char *> kResearch[] = {{9, "_sp.Sh"},  {10, "_uph.Sh"}, {11, "_dnh.Sh"}, {12, "_mr.Sh"},
                                                  {13, "_brp.Sh"}, {14, "_P.Sh"},   {88, "_SI.Sh"}};

bool IsResearch(const QString &path)
{
    for (const auto &[box, suffix] : kResearch)
        if (path.startsWith(QLatin1String("Cache/DataSheet/")) && path.endsWith(QLatin1String(suffix)))
            return true;
    return false;
}

// How the pages come: straight from the site, or through a front.
struct Route {
    bool fronted = false;
    WebFront::Server server = WebFront::Server::Nginx;
    WebFront::Length length = WebFront::Length::Passed;
    WebFront::Coding coding = WebFront::Coding::AsAsked;
};

} // namespace

Q_DECLARE_METATYPE(WebFront::Coding)
Q_DECLARE_METATYPE(WebFront::Length)
Q_DECLARE_METATYPE(WebFront::Server)
Q_DECLARE_METATYPE(Route)

class tst_front : public QObject {
    Q_OBJECT
    tw::test::UpdateFixture f;

private Q_SLOTS:
    void init()
    {
        if (WebFront::Missing())
            QSKIP("nginx is not installed (tools/deps.sh installs nginx-light)");
        QVERIFY(f.Init());
        for (const QString &folder : AppPaths::CacheFolders())
            QDir().mkpath(folder);
    }
    void cleanup() { f.Cleanup(); }

    // Through a front, the sheets get the same pages as straight from the
    // site, whether the front passes the site's length on or frames the
    // body itself, and when it compresses every page though none was asked
    // for so.
    void sameAsDirect_data()
    {
        QTest::addColumn<WebFront::Server>("server");
        QTest::addColumn<WebFront::Length>("length");
        QTest::addColumn<WebFront::Coding>("coding");
        QTest::newRow("nginx, length passed on")
            << WebFront::Server::Nginx << WebFront::Length::Passed << WebFront::Coding::AsAsked;
        QTest::newRow("nginx, length dropped")
            << WebFront::Server::Nginx << WebFront::Length::Dropped << WebFront::Coding::AsAsked;
        QTest::newRow("lighttpd") << WebFront::Server::Lighttpd << WebFront::Length::Passed << WebFront::Coding::AsAsked;
        QTest::newRow("nginx, gzip unasked")
            << WebFront::Server::Nginx << WebFront::Length::Passed << WebFront::Coding::GzipUnasked;
    }
    void sameAsDirect()
    {
        QFETCH(WebFront::Server, server);
        QFETCH(WebFront::Length, length);
        QFETCH(WebFront::Coding, coding);
        if (WebFront::Missing(server))
            QSKIP("the web front is not installed");
        f.FullUpdate();
        QCOMPARE(f.m->PagesFailed, 0);
        const int tried = f.m->PagesTried;
        QMap<QString, QByteArray> direct = f.Files();
        for (auto it = direct.begin(); it != direct.end(); ++it) {
            QVERIFY(QFile::remove(AppFolder + u'/' + it.key()));
            it.value() = f.BodyOf(it.value());
        }

        WebFront front(f.site->port(), server, length, coding);
        QVERIFY2(front.port(), qPrintable(front.error()));
        QVERIFY(Hosts::SetOverride(Hosts::AllSites, front.hostPort()));
        f.FullUpdate();
        QMap<QString, QByteArray> fronted = f.Files();
        // The socket keeps a page's head: the front did code what it sent.
        int coded = 0;
        for (auto it = fronted.begin(); it != fronted.end(); ++it) {
            const QByteArray body = f.BodyOf(it.value());
            coded += it.value().left(it.value().size() - body.size()).contains("\r\nContent-Encoding: gzip\r\n");
            it.value() = body;
        }
        QCOMPARE(coded > 0, coding == WebFront::Coding::GzipUnasked);
        QStringList missing, differing;
        for (auto it = direct.begin(); it != direct.end(); ++it) {
            if (!fronted.contains(it.key()))
                missing << it.key();
            else if (fronted.value(it.key()) != it.value())
                differing << it.key();
        }
        QVERIFY2(missing.isEmpty() && differing.isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 pages missing, %3 other than straight from the site: %4")
                                .arg(missing.size())
                                .arg(direct.size())
                                .arg(differing.size())
                                .arg((missing + differing).join(u' '))));
        QCOMPARE(fronted.keys(), direct.keys());
        QCOMPARE(f.m->PagesFailed, 0);
        QCOMPARE(f.m->PagesTried, tried);
    }

    // The site breaks off every reply early in its body, behind a front that
    // sends no length: no page is whole, so every older page stays as it
    // was, none is taken for the site's "no data" answer, and the run
    // counts every page as failed.
    void upstreamCut()
    {
        f.FullUpdate();
        const int tried = f.m->PagesTried;
        QVERIFY(tried > 0);
        const QMap<QString, QByteArray> older = f.Files();
        // Past the site's head, short of every page.
        const qint64 cut = 200;
        for (auto it = older.begin(); it != older.end(); ++it)
            QVERIFY2(it.value().size() > cut || !it.key().startsWith(QLatin1String("Cache/")), qPrintable(it.key()));

        WebFront front(f.site->port(), WebFront::Length::Dropped);
        QVERIFY2(front.port(), qPrintable(front.error()));
        QVERIFY(Hosts::SetOverride(Hosts::AllSites, front.hostPort()));
        QVERIFY(f.site->setFault("*", Fault::Cut, cut, 0));
        f.FullUpdate();
        const QMap<QString, QByteArray> after = f.Files();
        // Not pages the cache keeps: the working pages a job deletes before
        // it fetches them again, and the set file the run writes from the
        // stocks in memory.
        const QStringList notKept{QStringLiteral("Cache/DataSheet/Yahooquote.Sh"), QStringLiteral("Cache/News/Temp.htm"),
                                  QStringLiteral("Set0.dat")};
        QStringList changed;
        for (auto it = older.begin(); it != older.end(); ++it)
            if (after.value(it.key()) != it.value() && !notKept.contains(it.key()))
                changed << it.key();
        QCOMPARE(changed, QStringList());
        QCOMPARE(f.m->PagesTried, tried);
        QCOMPARE(f.m->Panel1[6]->text(),
                 QStringLiteral("%1 of %1 pages could not be fetched").arg(tried));
    }

    // The site sends half of every page with no length and then resets;
    // lighttpd passes each on with the length of what came, so it looks
    // whole. A cut page above its job's minimum cannot be told from a whole
    // one and is stored, but no short one is taken for the site's "no
    // data" answer: no older page is deleted, and every research page, whose
    // half is under its minimum, stays as it was and counts as failed.
    void upstreamUnframed()
    {
        if (WebFront::Missing(WebFront::Server::Lighttpd))
            QSKIP("lighttpd is not installed (tools/deps.sh installs it)");
        f.FullUpdate();
        QCOMPARE(f.m->PagesFailed, 0);
        const int tried = f.m->PagesTried;
        const QMap<QString, QByteArray> older = f.Files();
        QStringList research;
        for (auto it = older.begin(); it != older.end(); ++it)
            if (IsResearch(it.key()))
                research << it.key();
        // Two stocks, every research job.
        QCOMPARE(research.size(), 2 * int(std::size(kResearch)));

        WebFront front(f.site->port(), WebFront::Server::Lighttpd);
        QVERIFY2(front.port(), qPrintable(front.error()));
        QVERIFY(Hosts::SetOverride(Hosts::AllSites, front.hostPort()));
        QVERIFY(f.site->setFault("*", Fault::Unframed, 0, 0));
        f.FullUpdate();
        const QMap<QString, QByteArray> after = f.Files();
        // Not pages the cache keeps: the working pages a job deletes before
        // it fetches them again.
        const QStringList working{QStringLiteral("Cache/DataSheet/Yahooquote.Sh"),
                                  QStringLiteral("Cache/News/Temp.htm")};
        QStringList gone;
        for (auto it = older.begin(); it != older.end(); ++it)
            if (!after.contains(it.key()) && !working.contains(it.key()))
                gone << it.key();
        QCOMPARE(gone, QStringList());
        for (const QString &page : research)
            QVERIFY2(after.value(page) == older.value(page), qPrintable(page));
        QCOMPARE(f.m->PagesTried, tried);
        QVERIFY2(f.m->PagesFailed >= research.size(), qPrintable(QString::number(f.m->PagesFailed)));
    }

    // Through every front, one stock's page is cut in its body while the
    // next stocks' pages are on their way over connections the front keeps:
    // that page alone keeps its older image and counts as failed, on both
    // transports, and the others are the site's own.
    void oneCutAmongPages_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<int>("box");
        QTest::addColumn<QByteArray>("path"); // of the cut page
        QTest::addColumn<QString>("suffix");
        const Route fronts[] = {{true, WebFront::Server::Nginx, WebFront::Length::Passed},
                                {true, WebFront::Server::Nginx, WebFront::Length::Dropped},
                                {true, WebFront::Server::Lighttpd, WebFront::Length::Passed}};
        const char *names[] = {"nginx, length passed on", "nginx, length dropped", "lighttpd"};
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("%s, transfer control", names[i])
                << fronts[i] << 3 << QByteArray("/cgi-bin/AW/ZREPORT/DoInquiry?ticker=S3&type=8")
                << QStringLiteral("_ABS.Sh");
            QTest::addRow("%s, socket", names[i]) << fronts[i] << 7 << QByteArray("/t/s/S3.html")
                                                   << QStringLiteral("_it.Sh");
        }
    }
    void oneCutAmongPages()
    {
        QFETCH(Route, route);
        QFETCH(int, box);
        QFETCH(QByteArray, path);
        QFETCH(QString, suffix);
        if (WebFront::Missing(route.server))
            QSKIP("the web front is not installed");
        const QList<QByteArray> stocks{"S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7"};
        f.SetStocks(stocks);
        f.TickOnly({box});
        f.m->RunUpdate();
        QCOMPARE(f.m->PagesFailed, 0);
        QMap<QString, QByteArray> direct;
        for (const QByteArray &s : stocks) {
            const QString file = f.Sheet(QString::fromLatin1(s) + suffix);
            direct[file] = f.BodyOf(TestEnv::ReadAll(file));
        }
        const QString cutFile = f.Sheet(QStringLiteral("S3") + suffix);
        const QByteArray older = "older " + QByteArray(3000, 'o');
        TestEnv::WriteAll(cutFile, older);

        WebFront front(f.site->port(), route.server, route.length, route.coding);
        QVERIFY2(front.port(), qPrintable(front.error()));
        QVERIFY(Hosts::SetOverride(Hosts::AllSites, front.hostPort()));
        QVERIFY(f.site->setFault(path, Fault::Cut, 1200, 0));
        f.m->RunUpdate();
        for (auto it = direct.begin(); it != direct.end(); ++it)
            QCOMPARE(it.key() == cutFile ? TestEnv::ReadAll(it.key()) : f.BodyOf(TestEnv::ReadAll(it.key())),
                     it.key() == cutFile ? older : it.value());
        QCOMPARE(f.m->Panel1[6]->text(), QStringLiteral("1 of 8 pages could not be fetched"));
    }

    // The site's own "no data" answer, a short whole page, still removes
    // the older research page on both transports, straight from the site
    // and through every front, compressed unasked too.
    void noDataThroughFronts_data()
    {
        QTest::addColumn<Route>("route");
        QTest::newRow("straight from the site") << Route{};
        QTest::newRow("nginx, length passed on") << Route{true, WebFront::Server::Nginx, WebFront::Length::Passed};
        QTest::newRow("nginx, length dropped") << Route{true, WebFront::Server::Nginx, WebFront::Length::Dropped};
        QTest::newRow("lighttpd") << Route{true, WebFront::Server::Lighttpd, WebFront::Length::Passed};
        QTest::newRow("nginx, gzip unasked")
            << Route{true, WebFront::Server::Nginx, WebFront::Length::Passed, WebFront::Coding::GzipUnasked};
    }
    void noDataThroughFronts()
    {
        QFETCH(Route, route);
        if (route.fronted && WebFront::Missing(route.server))
            QSKIP("lighttpd is not installed (tools/deps.sh installs it)");
        std::unique_ptr<WebFront> front;
        if (route.fronted) {
            front = std::make_unique<WebFront>(f.site->port(), route.server, route.length, route.coding);
            QVERIFY2(front->port(), qPrintable(front->error()));
            QVERIFY(Hosts::SetOverride(Hosts::AllSites, front->hostPort()));
        }
        // A fund: the site has no research for it.
        const QByteArray older = "<html>older " + QByteArray(3000, 'o') + "</html>";
        QStringList pages;
        for (const auto &[box, suffix] : kResearch) {
            pages << f.Sheet(QStringLiteral("VFINX") + QLatin1String(suffix));
            TestEnv::WriteAll(pages.last(), older);
        }
        f.SetStocks({"VFINX"});
        f.TickOnly({9, 10, 11, 12, 13, 14, 88});
        f.m->RunUpdate();
        for (const QString &page : pages)
            QVERIFY2(!QFile::exists(page), qPrintable(page));
        QCOMPARE(f.m->PagesTried, int(std::size(kResearch)));
        QCOMPARE(f.m->PagesFailed, 0);
    }
};

TW_TEST(tst_front)
#include "tst_front.moc"

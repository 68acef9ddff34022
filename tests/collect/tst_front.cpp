// Pages through a real web front: nginx as a reverse proxy before the sample
// site, as many sites are served. A full Update goes through it on both page
// transports.
#include "UpdateFixture.h"
#include "common/TestRegistry.h"
#include "common/WebFront.h"
#include "core/AppFolder.h"
#include "core/Hosts.h"

#include <QDirIterator>
#include <QMap>

using tw::test::SampleSite;
using tw::test::TestEnv;
using tw::test::WebFront;
using Fault = SampleSite::Fault;

namespace {

// Every file below the program's folder by its path there, and its bytes.
QMap<QString, QByteArray> Files()
{
    QMap<QString, QByteArray> out;
    for (QDirIterator it(AppFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        out.insert(QDir(AppFolder).relativeFilePath(path), TestEnv::ReadAll(path));
    }
    return out;
}

// A socket page's head is the server's own (a front names itself and the
// time); what the sheets read is the body behind it.
QByteArray BodyOf(const QByteArray &page)
{
    return page.startsWith("HTTP/") ? SampleSite::Body(page) : page;
}

} // namespace

Q_DECLARE_METATYPE(WebFront::Length)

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

    // Through the front, the sheets get the same pages as straight from the
    // site, whether the front passes the site's length on or frames the
    // body itself.
    void sameAsDirect_data()
    {
        QTest::addColumn<WebFront::Length>("length");
        QTest::newRow("length passed on") << WebFront::Length::Passed;
        QTest::newRow("length dropped") << WebFront::Length::Dropped;
    }
    void sameAsDirect()
    {
        QFETCH(WebFront::Length, length);
        f.FullUpdate();
        QCOMPARE(f.m->PagesFailed, 0);
        const int tried = f.m->PagesTried;
        QMap<QString, QByteArray> direct = Files();
        for (auto it = direct.begin(); it != direct.end(); ++it) {
            QVERIFY(QFile::remove(AppFolder + u'/' + it.key()));
            it.value() = BodyOf(it.value());
        }

        WebFront front(f.site->port(), length);
        QVERIFY2(front.port(), qPrintable(front.error()));
        QVERIFY(Hosts::SetOverride(Hosts::AllSites, front.hostPort()));
        f.FullUpdate();
        QCOMPARE(f.m->PagesFailed, 0);
        QCOMPARE(f.m->PagesTried, tried);
        QMap<QString, QByteArray> fronted = Files();
        for (auto it = fronted.begin(); it != fronted.end(); ++it)
            it.value() = BodyOf(it.value());
        QCOMPARE(fronted.keys(), direct.keys());
        for (auto it = direct.begin(); it != direct.end(); ++it)
            QVERIFY2(fronted.value(it.key()) == it.value(), qPrintable(it.key()));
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
        const QMap<QString, QByteArray> older = Files();
        // Past the site's head, short of every page.
        const qint64 cut = 200;
        for (auto it = older.begin(); it != older.end(); ++it)
            QVERIFY2(it.value().size() > cut || !it.key().startsWith(QLatin1String("Cache/")), qPrintable(it.key()));

        WebFront front(f.site->port(), WebFront::Length::Dropped);
        QVERIFY2(front.port(), qPrintable(front.error()));
        QVERIFY(Hosts::SetOverride(Hosts::AllSites, front.hostPort()));
        QVERIFY(f.site->setFault("*", Fault::Cut, cut, 0));
        f.FullUpdate();
        const QMap<QString, QByteArray> after = Files();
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
};

TW_TEST(tst_front)
#include "tst_front.moc"

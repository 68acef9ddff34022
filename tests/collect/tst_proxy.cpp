// A whole Update behind a forward proxy that asks for a login, as squid
// does: the user name and password typed in the proxy box go to the proxy
// alone, and a run whose pages the proxy turns away keeps every older page
// and says why once, in the error log. The socket's pages go to the site
// directly, as they always have.
#include "UpdateFixture.h"
#include "common/ForwardProxy.h"
#include "common/TestRegistry.h"

using tw::test::ForwardProxy;
using tw::test::TestEnv;

namespace {

const QByteArray kUser = "tw-user";
const QByteArray kPassword = "s3cret-Pw";

using Faults = QList<QPair<int, QByteArray>>;

// The files below the program's folder but the jobs' working files, which a
// job reads once and removes before it fetches them again.
QMap<QString, QByteArray> KeptFiles()
{
    QMap<QString, QByteArray> files = tw::test::UpdateFixture::Files();
    for (auto it = files.begin(); it != files.end();) {
        const QString name = QFileInfo(it.key()).fileName();
        bool working = false;
        for (const SheetCache::FixedName &n : SheetCache::FixedNames())
            working = working || (n.working && n.name.compare(name, Qt::CaseInsensitive) == 0);
        it = working ? files.erase(it) : std::next(it);
    }
    return files;
}

} // namespace

class tst_proxy : public QObject {
    Q_OBJECT
    tw::test::UpdateFixture f;

    // The proxy box as the user fills it in (empty: no proxy), and the
    // program started again on it.
    void UseProxy(const QString &text)
    {
        f.env->Set(QStringLiteral("ProxyE"), text.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
        f.env->Set(QStringLiteral("Proxy"), text);
        QVERIFY(f.Restart());
        f.m->LoadData();
    }

private Q_SLOTS:
    void init() { QVERIFY(f.Init()); }
    void cleanup() { f.Cleanup(); }

    void runBehindProxy_data()
    {
        QTest::addColumn<QByteArray>("login"); // typed before the host; "" for none
        QTest::addColumn<Faults>("faults");
        QTest::addColumn<bool>("everyPage");   // every page the proxy was asked for fails
        QTest::addColumn<int>("failed");       // else this many
        QTest::addColumn<QString>("reason");   // the error log's one block; "" for none
        QTest::newRow("right password") << kUser + ':' + kPassword << Faults{} << false << 0 << QString();
        QTest::newRow("right password, percent-encoded")
            << QByteArray("tw-user:s3cret%2DPw") << Faults{} << false << 0 << QString();
        QTest::newRow("wrong password")
            << kUser + ":wrong" << Faults{} << true << 0
            << QStringLiteral("The proxy server did not take its user name and password (407)");
        QTest::newRow("no login") << QByteArray() << Faults{} << true << 0
                                  << QStringLiteral("The proxy server asks for a user name and password (407)");
        QTest::newRow("gateway errors")
            << kUser + ':' + kPassword << Faults{{502, "/q?s=ZETA"}, {504, "/q?s=IBM"}} << false << 2
            << QStringLiteral("The proxy server answered: HTTP/1.1 502 Bad Gateway");
    }
    void runBehindProxy()
    {
        QFETCH(QByteArray, login);
        QFETCH(Faults, faults);
        QFETCH(bool, everyPage);
        QFETCH(int, failed);
        QFETCH(QString, reason);
        ForwardProxy proxy(kUser + ':' + kPassword, faults);
        QVERIFY(proxy.port());

        // The older pages, fetched directly.
        UseProxy({});
        f.SetStocks({"ZETA", "IBM"});
        f.UpdateEverything();
        QCOMPARE(f.m->PagesFailed, 0);
        const int pages = f.m->PagesTried;
        const QMap<QString, QByteArray> before = KeptFiles();
        const qsizetype direct = f.site->requests().size();

        UseProxy(QStringLiteral("http://") + QString::fromLatin1(login) + (login.isEmpty() ? "" : "@")
                 + QStringLiteral("127.0.0.1:%1").arg(proxy.port()));
        QCOMPARE(StockCount, 2);
        f.UpdateEverything();
        const QList<QByteArray> asked = proxy.requests();
        qInfo("%lld of %d pages asked of the proxy, %d failed", qlonglong(asked.size()), f.m->PagesTried,
              f.m->PagesFailed);
        QVERIFY(asked.size() > 50);
        QCOMPARE(f.m->PagesTried, pages);
        QCOMPARE(f.m->PagesFailed, everyPage ? int(asked.size()) : failed);

        // Every page is the one fetched directly: fetched again whole, or
        // the older one kept.
        QMap<QString, QByteArray> after = KeptFiles();
        const QByteArray log = after.take(QStringLiteral("ErrorLog.txt"));
        QCOMPARE(after.keys(), before.keys());
        for (const auto &[path, bytes] : before.asKeyValueRange())
            QVERIFY2(f.BodyOf(after.value(path)) == f.BodyOf(bytes), qPrintable(path));

        // The run names the reason once, and so does the next run.
        if (reason.isEmpty()) {
            QCOMPARE(log, QByteArray());
        } else {
            QCOMPARE(f.env->ErrorBlocks(), 1);
            QVERIFY2(log.contains("Description:   " + reason.toLatin1() + "\r\n"), log.constData());
            f.UpdateEverything();
            QCOMPARE(f.env->ErrorBlocks(), 2);
        }

        // The login goes to the proxy alone: in no request a site received,
        // no cache file, no log.
        const QByteArray basic = (kUser + ':' + kPassword).toBase64();
        QList<QByteArray> seen = f.site->requests().mid(direct);
        QVERIFY(!seen.isEmpty());
        for (const auto &[path, bytes] : f.Files().asKeyValueRange())
            seen << path.toUtf8() + '\n' + bytes;
        for (const QByteArray &text : std::as_const(seen))
            for (const QByteArray &secret : {kPassword, basic, QByteArray("Proxy-Authorization")})
                QVERIFY2(!text.contains(secret), text.left(300).constData());
    }
};

TW_TEST(tst_proxy)
#include "tst_proxy.moc"

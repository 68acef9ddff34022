// A whole Update behind a forward proxy that asks for a login, as squid
// does: the user name and password typed in the proxy box go to the proxy
// alone, and a run whose pages the proxy turns away keeps every older page
// and says why once, in the error log. The socket's pages go to the site
// directly, as they always have. A proxy text is one whole address or
// none: the box refuses any other, and a stored one fetches nothing.
#include "UpdateFixture.h"
#include "common/ChildServer.h"
#include "common/DesktopWord.h"
#include "common/ForwardProxy.h"
#include "common/TestRegistry.h"
#include "common/UserInput.h"
#include "core/Hosts.h"
#include "platform/Dialogs.h"
#include "platform/Inet.h"
#include "services/NetSetting.h"
#include "services/Thanks.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>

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

// The proxy login a request carried ("user:password"), "" for none.
QByteArray LoginOf(const QByteArray &request)
{
    for (const QByteArray &line : request.split('\n'))
        if (line.startsWith("Proxy-Authorization: Basic "))
            return QByteArray::fromBase64(line.mid(27).trimmed());
    return {};
}

// A host taken from a piece of a proxy text: loopback, so nothing leaves
// the machine, and it counts who came.
class Decoy {
public:
    Decoy()
    {
        server_.listen(QHostAddress(QStringLiteral("127.0.0.2")), 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket *s = server_.nextPendingConnection()) {
                ++came_;
                s->close();
                s->deleteLater();
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }
    int came() const { return came_; }

private:
    QTcpServer server_;
    int came_ = 0;
};

void Click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }

// The Options window on show at its page of the proxy box, the box on;
// nullptr when the window did not come up.
Options *ProxyBoxShown()
{
    Options *o = Options::Instance();
    o->show();
    QApplication::setActiveWindow(o);
    if (!QTest::qWaitForWindowActive(o, tw::test::DesktopMs))
        return nullptr;
    for (int i = 0; i < Options::PageCount; ++i)
        if (o->frm[i]->isAncestorOf(o->txtProxy))
            Click(o->lblNav[i]);
    if (!o->chkProxy->isChecked())
        QTest::mouseClick(o->chkProxy, Qt::LeftButton, Qt::NoModifier, QPoint(8, o->chkProxy->height() / 2));
    return o->txtProxy->isEnabled() && o->txtProxy->isVisible() ? o : nullptr;
}

// Replaces a box's text key by key, beyond ASCII too.
void Type(QWidget *box, const QString &text)
{
    tw::test::TypeOver(box, QString());
    tw::test::TypeChars(box, text);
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
        QTest::addColumn<int>("reach");        // the proxy (0), a port nobody listens on (1), a name no resolver knows (2)
        QTest::addColumn<bool>("everyPage");   // every page meant for the proxy fails
        QTest::addColumn<int>("failed");       // else this many
        QTest::addColumn<QString>("reason");   // the error log's one block; "" for none
        const QByteArray right = kUser + ':' + kPassword;
        QTest::newRow("right password") << right << Faults{} << 0 << false << 0 << QString();
        QTest::newRow("right password, percent-encoded")
            << QByteArray("tw-user:s3cret%2DPw") << Faults{} << 0 << false << 0 << QString();
        QTest::newRow("wrong password")
            << kUser + ":wrong" << Faults{} << 0 << true << 0
            << QStringLiteral("The proxy server did not take its user name and password (407)");
        QTest::newRow("no login") << QByteArray() << Faults{} << 0 << true << 0
                                  << QStringLiteral("The proxy server asks for a user name and password (407)");
        QTest::newRow("gateway errors")
            << right << Faults{{502, "/q?s=ZETA"}, {504, "/q?s=IBM"}} << 0 << false << 2
            << QStringLiteral("The proxy server answered: HTTP/1.1 502 Bad Gateway");
        // What tinyproxy answers a wrong password, and squid's access denied.
        QTest::newRow("login refused") << right << Faults{{401, "/q?s=ZETA"}} << 0 << false << 1
                                       << QStringLiteral("The proxy server answered: HTTP/1.1 401 Unauthorized");
        QTest::newRow("access denied") << right << Faults{{403, "/q?s=IBM"}} << 0 << false << 1
                                       << QStringLiteral("The proxy server answered: HTTP/1.1 403 Forbidden");
        QTest::newRow("hang-up without an answer")
            << right << Faults{{0, "/q?s=ZETA"}} << 0 << false << 1
            << QStringLiteral("The proxy server closed the connection without answering");
        QTest::newRow("proxy down") << right << Faults{} << 1 << true << 0
                                    << QStringLiteral("The proxy server could not be reached: Connection refused");
        QTest::newRow("proxy name that does not resolve")
            << right << Faults{} << 2 << true << 0
            << QStringLiteral("The proxy server could not be reached: Host not found");
    }
    void runBehindProxy()
    {
        QFETCH(QByteArray, login);
        QFETCH(Faults, faults);
        QFETCH(int, reach);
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

        // A label longer than a name may have: no name server is asked.
        const QString noName = QStringLiteral("proxy-") + QString(60, u'x') + QStringLiteral(".lan");
        const QString at = reach == 1   ? QStringLiteral("127.0.0.1:%1").arg(tw::test::ChildServer::FreePort())
                         : reach == 2 ? noName + QStringLiteral(":%1").arg(proxy.port())
                                      : QStringLiteral("127.0.0.1:%1").arg(proxy.port());
        UseProxy(QStringLiteral("http://") + QString::fromLatin1(login) + (login.isEmpty() ? "" : "@") + at);
        QCOMPARE(StockCount, 2);
        // The socket's pages go to the site directly; every page of the
        // transfer control is the proxy's.
        int proxyPages = 0;
        connect(f.m->findChild<Inet *>(QStringLiteral("Inet1")), &Inet::StateChanged, this,
                [&proxyPages](int state) { proxyPages += state == Inet::icResolvingHost ? 1 : 0; });
        f.UpdateEverything();
        const QList<QByteArray> asked = proxy.requests();
        qInfo("%d of %d pages meant for the proxy, %lld asked of it, %d failed", proxyPages, f.m->PagesTried,
              qlonglong(asked.size()), f.m->PagesFailed);
        QVERIFY(proxyPages > 50);
        QCOMPARE(int(asked.size()), reach == 0 ? proxyPages : 0);
        QCOMPARE(f.m->PagesTried, pages);
        QCOMPARE(f.m->PagesFailed, everyPage ? proxyPages : failed);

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

    // Every proxy text either reaches the proxy with exactly the user name
    // and password typed, or the "Proxy server" box refuses it by name,
    // naming the form to type; a stored one the box would refuse is told
    // once at the run and fetches nothing. No page goes past the proxy to
    // the site, nor to a host taken from a piece of the text.
    void proxyTexts_data()
    {
        QTest::addColumn<QString>("text");     // {proxy} the proxy's port, {decoy} a decoy's on 127.0.0.2
        QTest::addColumn<QByteArray>("login"); // what reaches the proxy; "" none; null: refused
        const QByteArray none("");
        QTest::newRow("host:port") << "127.0.0.1:{proxy}" << none;
        QTest::newRow("login") << "http://tw-user:s3cret-Pw@127.0.0.1:{proxy}" << QByteArray("tw-user:s3cret-Pw");
        QTest::newRow("@ encoded") << "http://dave:p%40ss@127.0.0.1:{proxy}" << QByteArray("dave:p@ss");
        QTest::newRow("blank encoded") << "http://gina:my%20pass@127.0.0.1:{proxy}" << QByteArray("gina:my pass");
        QTest::newRow("semicolon encoded") << "http://carol:semi%3Bcolon@127.0.0.1:{proxy}/"
                                           << QByteArray("carol:semi;colon");
        QTest::newRow("every code") << "HTTP://bob:p%40ss%3Aw%25rd%20x@127.0.0.1:{proxy}" << QByteArray("bob:p@ss:w%rd x");
        QTest::newRow("beyond ASCII") << QStringLiteral("http://j\u00fcrgen:gr\u00fc%C3%9F@127.0.0.1:{proxy}")
                                      << QStringLiteral("j\u00fcrgen:gr\u00fc\u00df").toUtf8();
        QTest::newRow("list") << "ftp=127.0.0.2:{decoy} http=127.0.0.1:{proxy}" << none;
        QTest::newRow("list with a login") << "ftp=127.0.0.2:{decoy};http=eve:pw%3B1@127.0.0.1:{proxy}" << QByteArray("eve:pw;1");

        const QByteArray refused;
        QTest::newRow("@ in the password") << "http://dave:p@ss@127.0.0.1:{proxy}" << refused;
        // User names that are loopback addresses: a text taken apart at its
        // blank or semicolon reaches the decoy, not a name to look up.
        QTest::newRow("blank in the password") << "http://127.0.0.2:{decoy} pass@127.0.0.1:{proxy}" << refused;
        QTest::newRow("semicolon in the password") << "http://127.0.0.2:{decoy};colon@127.0.0.1:{proxy}" << refused;
        QTest::newRow("half a percent-code") << "http://u:p%4@127.0.0.1:{proxy}" << refused;
        QTest::newRow("port not a number") << "127.0.0.1:proxy" << refused;
        QTest::newRow("port out of range") << "127.0.0.1:70000" << refused;
        QTest::newRow("two addresses") << "127.0.0.2:{decoy} 127.0.0.1:{proxy}" << refused;
        QTest::newRow("another kind of proxy") << "socks5://127.0.0.2:{decoy}" << refused;
        QTest::newRow("list without http") << "ftp=127.0.0.2:{decoy}" << refused;
    }
    void proxyTexts()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, login);
        ForwardProxy proxy(kUser + ':' + kPassword);
        QVERIFY(proxy.port());
        Decoy decoy;
        QVERIFY(decoy.port());
        // Not QString::arg: "%40" and "%20" would read as its place markers.
        text.replace(QStringLiteral("{proxy}"), QString::number(proxy.port()))
            .replace(QStringLiteral("{decoy}"), QString::number(decoy.port()));
        const bool refused = login.isNull();
        const QString before = QStringLiteral("127.0.0.1:3128");

        // Typed into the box of the Options window and into the first
        // run's settings window.
        const auto typedInto = [&](const char *window, const std::function<void()> &type) {
            f.env->Set(QStringLiteral("Proxy"), before);
            Dialogs::Reset();
            type();
            const QList<Dialogs::Shown> shown = Dialogs::Log();
            Registry::instance().Flush();
            Registry::instance().Open(f.env->settingsFile());
            QCOMPARE(f.env->Get(QStringLiteral("Proxy")), refused ? before : text);
            QVERIFY2(shown.size() == (refused ? 1 : 0), window);
            if (refused) {
                QVERIFY2(shown[0].text.contains(QStringLiteral("\"Proxy server\"")), qPrintable(shown[0].text));
                QVERIFY2(shown[0].text.contains(QStringLiteral("%40 for @")), qPrintable(shown[0].text));
            }
        };
        typedInto("Options", [&] {
            Options *o = ProxyBoxShown();
            QVERIFY(o);
            Type(o->txtProxy, text);
            QTest::keyClick(o->txtProxy, Qt::Key_Tab); // leaving the box stores it
            QTRY_VERIFY(!o->txtProxy->hasFocus());
            Options::Unload();
        });
        typedInto("Tickerwatch Setting", [&] {
            NetSetting *w = NetSetting::ShowModeless();
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w, tw::test::DesktopMs));
            tw::test::TypeOver(w->txtData[0], QStringLiteral("smtp.example.org"));
            Type(w->txtProxy, text);
            Click(w->cmdclose);
            delete NetSetting::Loaded();
            delete Thanks::Loaded();
        });

        // Stored as another version or tool may have stored it, and used
        // for two pages of a run.
        UseProxy(text);
        f.m->PrepareInet();
        f.m->AbortFlag = 0;
        f.m->UpdateRemaining = 1;
        const qsizetype direct = f.site->requests().size();
        const QString url = Hosts::Url(QStringLiteral("QuotePortal"), QStringLiteral("/q?s=ZETA"));
        for (int page = 0; page < 2; ++page)
            f.m->DownloadURL(f.Sheet(QStringLiteral("proxycheck.htm")), url, QStringLiteral("proxy check"));
        f.m->UpdateRemaining = 0;
        QCOMPARE(decoy.came(), 0);
        for (const QByteArray &request : f.site->requests().mid(direct))
            QVERIFY2(request.contains("\r\nVia: 1.1 forwardproxy\r\n"), request.constData());
        const QList<QByteArray> asked = proxy.requests();
        if (refused) {
            QCOMPARE(asked.size(), 0);
            QCOMPARE(f.env->ErrorBlocks(), 1);
            QVERIFY2(f.env->ErrorLog().contains("names no proxy server"), f.env->ErrorLog().constData());
            // Nor is the text written there: it may hold a password.
            QVERIFY(!f.env->ErrorLog().contains(text.toUtf8()));
        } else {
            QCOMPARE(asked.size(), 2);
            for (const QByteArray &request : asked)
                QCOMPARE(LoginOf(request), login);
        }
    }

    // Every printable character in a password typed into the box: one the
    // box refuses is named with its percent-code, and the password typed
    // with that code is taken and reaches the proxy as the user meant it;
    // any other is taken as typed and reaches it so.
    void everyCharacterOfAPassword()
    {
        ForwardProxy proxy(kUser + ':' + kPassword);
        QVERIFY(proxy.port());
        Options *o = ProxyBoxShown();
        QVERIFY(o);
        const QString proxyAt = QStringLiteral("@127.0.0.1:") + QString::number(proxy.port());
        const auto typed = [&](const QString &password) {
            return QStringLiteral("http://") + QString::fromLatin1(kUser) + u':' + password + proxyAt;
        };
        // Typed, the box left: what the box said.
        const auto enter = [&](const QString &text) {
            Dialogs::Reset();
            Type(o->txtProxy, text);
            QTest::keyClick(o->txtProxy, Qt::Key_Tab);
            const bool left = QTest::qWaitFor([&] { return !o->txtProxy->hasFocus(); });
            QList<Dialogs::Shown> told = Dialogs::Log();
            if (!left) {
                told.append(Dialogs::Shown());
                told.last().text = QStringLiteral("the box kept the focus");
            }
            return told;
        };
        const QString url = Hosts::Url(QStringLiteral("QuotePortal"), QStringLiteral("/q?s=ZETA"));
        QStringList refused, unnamed, wrong;
        for (char16_t c = 0x20; c < 0x7f; ++c) {
            const QString character(QChar{c});
            const QString code = u'%' + QString::number(int(c), 16).toUpper();
            QString password = QStringLiteral("s3") + character + QStringLiteral("Pw");
            const QList<Dialogs::Shown> told = enter(typed(password));
            if (!told.isEmpty()) {
                refused << character;
                // Named with its code, in the line for it and among the codes.
                const QString named = c == u' ' ? QStringLiteral("a blank") : character;
                const QString line = (c == u' ' ? QStringLiteral("A blank") : QStringLiteral("A ") + character)
                                   + QStringLiteral(" in the user name or password is typed ") + code + u'.';
                if (told.size() != 1 || !told[0].text.contains(line)
                    || !told[0].text.contains(code + QStringLiteral(" for ") + named))
                    unnamed << character;
                password = QStringLiteral("s3") + code + QStringLiteral("Pw");
                QVERIFY2(enter(typed(password)).isEmpty(), qPrintable(password));
            }
            QCOMPARE(f.env->Get(QStringLiteral("Proxy")), typed(password));
            // The stored text, as a run's transfer control takes it.
            Inet inet;
            inet.SetRequestTimeout(5);
            inet.SetAccessType(Inet::icNamedProxy);
            inet.SetProxy(f.env->Get(QStringLiteral("Proxy")));
            const qsizetype asked = proxy.requests().size();
            inet.OpenURL(url);
            QCOMPARE(proxy.requests().size(), asked + 1);
            const QByteArray login = kUser + ":s3" + character.toLatin1() + "Pw";
            if (LoginOf(proxy.requests().last()) != login)
                wrong << character;
        }
        QCOMPARE(refused.join(QString()), QStringLiteral(" #%/:;?@[\\]"));
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("not named: ") + unnamed.join(u' ')));
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("another login: ") + wrong.join(u' ')));
        Options::Unload();
    }
};

TW_TEST(tst_proxy)
#include "tst_proxy.moc"

// The headlines cut from the quote page with news: the sample site's page
// in every view a browser shows alike gives the plain page's lines.
#include "PageViews.h"
#include "collect/Headlines.h"
#include "common/SampleSite.h"
#include "common/TestRegistry.h"

#include <QTest>
#include <memory>

using tw::test::SampleSite;
namespace views = tw::test::views;

namespace {

const QList<QByteArray> kSymbols{"IBM", "MSFT", "ZETA"};

} // namespace

class tst_newspage : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleSite> site;
    QMap<QByteArray, QByteArray> pages; // by symbol

private Q_SLOTS:
    void initTestCase()
    {
        site = std::make_unique<SampleSite>();
        QVERIFY(site->port() != 0);
        for (const QByteArray &s : kSymbols) {
            pages[s] = SampleSite::Body(site->get("/q?s=" + s));
            QVERIFY(pages[s].contains("Recent News"));
        }
    }

    void views_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("page");
        for (const views::View &v : views::Views())
            for (const QByteArray &s : kSymbols)
                QTest::addRow("%s, %s", s.constData(), v.name.constData()) << pages[s] << v.rewrite(pages[s]);
    }
    void views()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, page);
        QVERIFY(!page.isEmpty());
        const std::optional<QByteArray> want = Headlines::FromPage(plain);
        QVERIFY(want && want->count("\r\n") >= 6);
        QVERIFY(want->contains(" #http://"));
        QCOMPARE(Headlines::FromPage(page), want);
    }

    // A page without its news table still has none, however it is written.
    void noNewsTable()
    {
        QByteArray page = pages["IBM"];
        page.truncate(page.indexOf("<table cellpadding"));
        page += "</td></tr></table></body></html>\r\n";
        for (const views::View &v : views::Views())
            QVERIFY2(!Headlines::FromPage(v.rewrite(page)), v.name.constData());
    }
};

TW_TEST(tst_newspage)
#include "tst_newspage.moc"

// The headlines cut from the quote page with news: the sample site's page
// in every view a browser shows alike gives the plain page's lines.
#include "collect/Headlines.h"
#include "common/PageRewrites.h"
#include "common/SampleSite.h"
#include "common/TestRegistry.h"

#include <QTest>
#include <memory>

using tw::test::SampleSite;
namespace PageRewrites = tw::test::PageRewrites;

namespace {

const QList<QByteArray> kSymbols{"IBM", "MSFT", "ZETA"};

// Every rewrite a browser shows alike.
QList<const PageRewrites::Rewrite *> Rewrites()
{
    QList<const PageRewrites::Rewrite *> out;
    for (const auto *list : {&PageRewrites::Markup(), &PageRewrites::Spellings(), &PageRewrites::Parsed(),
                                 &PageRewrites::Layouts(), &PageRewrites::Rewriters()})
        for (const PageRewrites::Rewrite &r : *list)
            out.append(&r);
    return out;
}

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
        QTest::addColumn<QString>("error");
        for (const PageRewrites::Rewrite *r : Rewrites())
            for (const QByteArray &s : kSymbols) {
                QString error;
                const QByteArray page = r->apply(pages[s], error).value_or(QByteArray());
                if (page != pages[s]) // a rewrite that changes nothing of this page is the plain page
                    QTest::addRow("%s, %s", s.constData(), r->name) << pages[s] << page << error;
            }
    }
    void views()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, page);
        QFETCH(QString, error);
        QVERIFY2(!page.isEmpty(), qPrintable(error));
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
        for (const PageRewrites::Rewrite *r : Rewrites()) {
            QString error;
            const std::optional<QByteArray> rewritten = r->apply(page, error);
            QVERIFY2(rewritten, qPrintable(error));
            QVERIFY2(!Headlines::FromPage(*rewritten), r->name);
        }
    }
};

TW_TEST(tst_newspage)
#include "tst_newspage.moc"

/*
 * Tests the tree's click rules: KeyAction maps a node key, and CaptionAction a stock leaf's
 * caption, to an Action holding a kind, a number, a text, a fill function and a title.
 * SectorFolder maps a sector suffix to a folder name, and ProfileTip cuts a one-line tool tip from
 * a profile page. Each _data slot feeds rows to the slot of the same name without the suffix.
 * numbersCovered walks every fixed node table and stock leaf, so a number added to one table must
 * fit the expected range. profileTipViews fetches one page from the sample site and runs it
 * through every page rewrite.
 */
#include "common/PageRewrites.h"
#include "common/SampleSite.h"
#include "common/TestRegistry.h"
#include "market/MarketReaders.h"
#include "navtree/TreeTables.h"
#include "sheets/SheetReaders.h"

#include <QTest>
#include <algorithm>

using NavTree::Action;
using NavTree::Kind;

// Kind is used as a QTest column type and fetched with QFETCH, so it must be registered as a
// metatype.
Q_DECLARE_METATYPE(NavTree::Kind)

// What a click on each kind of node is to do, read from the same tables the
// tree is built from.
class tst_treerules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keyRules_data()
    {
        // The text column is checked only when it is non-empty, so a row with "" leaves the
        // action's text untested.
        QTest::addColumn<QString>("key");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");

        QTest::newRow("sup") << "sup" << Kind::Consult << 1 << "";
        QTest::newRow("lmm after ci") << "lmm" << Kind::Consult << 28 << "";
        QTest::newRow("lmm_N") << "lmm_N" << Kind::Consult << 29 << "";
        QTest::newRow("lmm_A") << "lmm_A" << Kind::Consult << 30 << "";
        QTest::newRow("pg_N") << "pg_N" << Kind::Consult << 14 << "";
        QTest::newRow("mas_A") << "mas_A" << Kind::Consult << 27 << "";
        // A key with no suffix still expects text ending in _Q.Sh, while brpd_A keeps its own _A.
        QTest::newRow("brdt has no suffix") << "brdt" << Kind::MostActive << 0 << "BrDT_Q.Sh";
        QTest::newRow("brpd_A") << "brpd_A" << Kind::MostActive << 0 << "BrPD_A.Sh";
        QTest::newRow("OptSum_L") << "OptSum_L" << Kind::OptSum << 2 << "";
        QTest::newRow("ipo_MB") << "ipo_MB" << Kind::Board << 2 << "";
        QTest::newRow("SP_C") << "SP_C" << Kind::Splits << 4 << "";
        QTest::newRow("AR_B") << "AR_B" << Kind::BrokerList << 1 << "";
        QTest::newRow("US_TS") << "US_TS" << Kind::Index << 0 << "";
        QTest::newRow("F_Janus") << "F_Janus" << Kind::Fund << 0 << "";
        QTest::newRow("PortClear") << "PortClear" << Kind::PortClear << 0 << "";
        QTest::newRow("TVZD last stream") << "TVZD" << Kind::Video << 32 << "";
        QTest::newRow("WetherHouston") << "WetherHouston" << Kind::Video << 31 << "";
        QTest::newRow("RI_Reg") << "RI_Reg" << Kind::Radio << 5 << "";
        QTest::newRow("CNN") << "CNN" << Kind::Radio << 21 << "";
        QTest::newRow("CNNElectronic") << "CNNElectronic" << Kind::Radio << 38 << "";
        QTest::newRow("RadioWall") << "RadioWall" << Kind::Radio << 39 << "";
        // A site key is a Web action only while its number exists, so FinancialMarkets11 falls to
        // None.
        QTest::newRow("site") << "FinancialMarkets10" << Kind::Web << 0 << "";
        QTest::newRow("no such site") << "FinancialMarkets11" << Kind::None << 0 << "";
        // Group roots, fund groups, the stocks root and stock nodes have no action of their own,
        // so each gives None with number 0.
        QTest::newRow("group root") << "NewsLink" << Kind::None << 0 << "";
        QTest::newRow("fund group") << "F_Fam" << Kind::None << 0 << "";
        QTest::newRow("stocks root") << "All" << Kind::None << 0 << "";
        QTest::newRow("stock node") << "ID0" << Kind::None << 0 << "";
        // Key lookup is exact, so a key differing from a known one only in case gives None.
        QTest::newRow("case matters") << "Up" << Kind::None << 0 << "";
    }
    void keyRules()
    {
        QFETCH(QString, key);
        QFETCH(Kind, kind);
        QFETCH(int, n);
        QFETCH(QString, text);
        const Action a = NavTree::KeyAction(key);
        QCOMPARE(a.kind, kind);
        // The cast lets QCOMPARE compare two ints whatever type the action's number field has.
        QCOMPARE(int(a.n), n);
        if (!text.isEmpty())
            QCOMPARE(QString::fromLatin1(a.text), text);
    }

    void indexTitles()
    {
        // Fill functions are compared by address, so a key must name that exact reader. "US" has
        // no title, while its suffixed key US_TS does.
        QVERIFY(NavTree::KeyAction(QStringLiteral("US")).fill == &MarketReaders::FG_USMarket);
        QVERIFY(!NavTree::KeyAction(QStringLiteral("US")).title);
        QCOMPARE(NavTree::KeyAction(QStringLiteral("US_TS")).title, "Treasury Securities (yield x10)");
        QVERIFY(NavTree::KeyAction(QStringLiteral("mkt_ME")).fill == &MarketReaders::FG_WMarket);
        QCOMPARE(NavTree::KeyAction(QStringLiteral("mkt_ME")).title, "Africa/Middle East");
        QCOMPARE(NavTree::KeyAction(QStringLiteral("brpu_N")).title, "Most Active By Price Up");
    }

    void captionRules_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("n");

        // Caption matching is exact, blanks included: only the caption with the trailing blank is
        // a sheet.
        QTest::newRow("trailing blank") << "Short Interest " << Kind::Sheet << 0;
        QTest::newRow("without the blank") << "Short Interest" << Kind::None << 0;
        QTest::newRow("Charts") << "Charts" << Kind::ChartForm << 0;
        QTest::newRow("Technical Graphs") << "Technical Graphs" << Kind::TechForm << 0;
        QTest::newRow("vs SP 500") << "vs SP 500" << Kind::Chart << 7;
        QTest::newRow("Interactive Chart") << "Interactive Chart" << Kind::Chart << 8;
        QTest::newRow("Max has no leaf") << "Max" << Kind::None << 0;
        QTest::newRow("Yahoo News") << "Yahoo News" << Kind::News << 0;
        QTest::newRow("Reuters") << "Reuters - MoneyNet" << Kind::News << 14;
        QTest::newRow("Shares Out") << "Shares Out" << Kind::Ratio << 20;
        QTest::newRow("StockTalk") << "StockTalk" << Kind::Board << 0;
        QTest::newRow("Composite Ranks") << "Composite Ranks" << Kind::Industry << 7;
        QTest::newRow("group") << "Ratios Graphs" << Kind::None << 0;
    }
    void captionRules()
    {
        QFETCH(QString, caption);
        QFETCH(Kind, kind);
        QFETCH(int, n);
        const Action a = NavTree::CaptionAction(caption);
        QCOMPARE(a.kind, kind);
        QCOMPARE(int(a.n), n);
    }

    void sheetFillers()
    {
        QVERIFY(NavTree::CaptionAction(QStringLiteral("Insider Trade")).fill == &SheetReaders::FG_IT);
        QVERIFY(NavTree::CaptionAction(QStringLiteral("Broker Reports")).fill == &SheetReaders::FG_BRP);
        QVERIFY(NavTree::CaptionAction(QStringLiteral("Consensus EPS Trend")).fill == &SheetReaders::FG_EC);
        // The trailing blank here matches the sheet row in captionRules_data, without which
        // CaptionAction gives None.
        QVERIFY(NavTree::CaptionAction(QStringLiteral("Short Interest ")).fill == &SheetReaders::FG_SI);
    }

    // Every stream, list and launcher number is reached exactly once.
    void numbersCovered()
    {
        // The action numbers of one kind, taken from stock leaf captions when byCaption is set,
        // otherwise from the keys of the four fixed node tables. Sorting makes the comparison with
        // range fail on a duplicate or a gap, not only on a wrong value.
        auto numbers = [](Kind kind, bool byCaption) {
            QList<int> seen;
            auto note = [&](const Action &a) {
                if (a.kind == kind)
                    seen << a.n;
            };
            if (byCaption) {
                for (const NavTree::StockLeaf &leaf : NavTree::StockLeaves())
                    note(NavTree::CaptionAction(QString::fromLatin1(leaf.caption)));
            } else {
                for (auto table : {NavTree::HeadNodes(), NavTree::PortfolioTail(), NavTree::RadioNodes(),
                                   NavTree::TvNodes()})
                    for (const NavTree::FixedNode &node : table)
                        note(NavTree::KeyAction(QString::fromLatin1(node.key)));
            }
            std::sort(seen.begin(), seen.end());
            return seen;
        };
        // Inclusive range with exceptions removed: range(0, 8, {5}) gives 0, 1, 2, 3, 4, 6, 7, 8.
        auto range = [](int from, int to, QList<int> except = {}) {
            QList<int> out;
            for (int i = from; i <= to; ++i)
                if (!except.contains(i))
                    out << i;
            return out;
        };
        QCOMPARE(numbers(Kind::Radio, false), range(0, 39));
        QCOMPARE(numbers(Kind::Video, false), range(0, 32));
        // Consult numbers start at 1, so no key may map to Consult 0.
        QCOMPARE(numbers(Kind::Consult, false), range(1, 30));
        QCOMPARE(numbers(Kind::News, true), range(0, 14));
        QCOMPARE(numbers(Kind::Ratio, true), range(0, 20));
        // Chart has no number 5, so a caption mapping to Chart 5 would fail this line.
        QCOMPARE(numbers(Kind::Chart, true), range(0, 8, {5}));
        QCOMPARE(numbers(Kind::Industry, true), range(0, 7));
    }

    void sectorFolders_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("folder");
        QTest::newRow("Basic") << "Basic" << "Basic_Materials";
        QTest::newRow("Capital") << "Capital" << "Capital_Goods";
        QTest::newRow("Consumer") << "Consumer" << "Consumer_Cyclical";
        QTest::newRow("NonCy") << "NonCy" << "Consumer_Non_Cyclical";
        // A suffix with no entry of its own comes back unchanged as the folder.
        QTest::newRow("other") << "Energy" << "Energy";
    }
    void sectorFolders()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, folder);
        QCOMPARE(NavTree::SectorFolder(suffix), folder);
    }

    // The tool tip's text: one line from the first "hr" to the next "<hr",
    // as a browser shows it.
    void profileTip_data()
    {
        // An empty tip is expected when the page lacks either rule.
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("tip");
        // Line ends become blanks, runs of blanks shrink to one, and blanks at both ends go.
        QTest::newRow("between rules") << QByteArray("<html><hr>\r\nAcme makes  anvils.\r\n<hr>rest") << QByteArray("Acme makes anvils.");
        QTest::newRow("a line end is a blank") << QByteArray("x<hr>Acme\r\nmakes\nanvils\r<hr>") << QByteArray("Acme makes anvils");
        QTest::newRow("full stops stay") << QByteArray("<hr>Acme Inc. makes tools. <hr>") << QByteArray("Acme Inc. makes tools.");
        // Rule tags match in either case and in self-closing form, and both spellings of the
        // no-break space count as blanks.
        QTest::newRow("tabs and no-break spaces are blanks") << QByteArray("<HR />\tAcme\t&nbsp;Co&#160;<HR>") << QByteArray("Acme Co");
        // Tags are dropped and entities decoded before the text is kept.
        QTest::newRow("tags and amp") << QByteArray("<hr><b>A&amp;B</b> Co<hr>") << QByteArray("A&B Co");
        QTest::newRow("first hr in a word") << QByteArray("<p>three</p><p>Acme</p><hr>") << QByteArray("Acme");
        // With no opening rule, no closing rule, or no page at all, the tip is an empty array.
        QTest::newRow("no hr") << QByteArray("<p>Acme</p>") << QByteArray();
        QTest::newRow("no closing rule") << QByteArray("<hr>Acme") << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void profileTip()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, tip);
        QCOMPARE(NavTree::ProfileTip(page), tip);
    }

    // The sample site's profile page in every view a browser shows alike
    // gives the tip of the plain page.
    void profileTipViews_data()
    {
        namespace PageRewrites = tw::test::PageRewrites;
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("error");
        // A port of 0 means the sample site did not start, and every row built after it would be
        // meaningless.
        const tw::test::SampleSite site;
        QVERIFY(site.port() != 0);
        const QByteArray plain =
            tw::test::SampleSite::Body(site.get("/cgi-bin/brand_newsalert_mlist.cgi?symbol=IBM"));
        QTest::newRow("plain") << plain << QString();
        for (const auto *list : {&PageRewrites::Markup(), &PageRewrites::Spellings(), &PageRewrites::Parsed(),
                                 &PageRewrites::Rewriters()})
            for (const PageRewrites::Rewrite &r : *list) {
                QString error;
                // A failed rewrite yields an empty page, and its error text travels with the row
                // so profileTipViews can report why.
                const QByteArray page = r.apply(plain, error).value_or(QByteArray());
                // Rewrites that leave the page unchanged add no row, so only views that differ
                // from the plain page are tested.
                if (page != plain)
                    QTest::newRow(r.name) << page << error;
            }
    }
    void profileTipViews()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, error);
        // An empty page here marks a failed rewrite, not an empty tip.
        QVERIFY2(!page.isEmpty(), qPrintable(error));
        // Every view, the plain one included, must give the same tip text.
        QCOMPARE(NavTree::ProfileTip(page), QByteArray("IBM Corp. makes widgets. It sells them worldwide."));
    }
};

// The Q_OBJECT class is declared in this .cpp file, so its moc output is included at the end of
// the file.
TW_TEST(tst_treerules)
#include "tst_treerules.moc"

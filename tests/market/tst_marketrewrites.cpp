// Every market list and sheet of a whole Update of the sample site, read
// again from its pages rewritten the ways a browser shows alike (tag names
// in any case, attribute values quoted either way, line breaks between
// tags, empty tags as "<br />", references in every spelling, comments
// between tags, and the real rewriters HTML Tidy and xmllint): each shows
// the same grid as from the plain pages, cells compared with their blanks
// collapsed. A page that really lacks a list's label, or writes it as
// another word, still gives the list's message.
#include "collect/UpdateFixture.h"
#include "common/PageRewrites.h"
#include "common/SheetWalk.h"
#include "common/TestRegistry.h"
#include "market/MarketReaders.h"
#include "sheets/SheetFixture.h"

using namespace tw::test;

namespace {

// The market pages of the cache, each resolved as the program resolves it.
// The fund lists read alike: those of the tree's keys stand for them.
QStringList MarketPages()
{
    QStringList out;
    for (const SheetCache::FixedName &n : SheetCache::FixedNames()) {
        const QString key = n.name.section(u'.', 0, 0);
        const bool otherFund = MarketReaders::FindFundList(key)
                               && std::none_of(std::begin(kMarketKeys), std::end(kMarketKeys),
                                               [&key](const char *k) { return key == QLatin1String(k); });
        if (n.folder == SheetCache::Folder::DataSheet && !n.working && !otherFund
            && QFileInfo(SheetCache::DataSheet(n.name)).isFile())
            out << SheetCache::DataSheet(n.name);
    }
    return out;
}

} // namespace

class tst_marketrewrites : public QObject {
    Q_OBJECT
    UpdateFixture f;
    QMap<QString, QByteArray> plain;        // page path -> bytes after the Update
    QMap<QByteArray, QStringList> plainViews; // tree key -> grid
    QByteArray inCache;                     // the rewrite the cache holds now

    // The grid of a tree key as text, each row's blanks collapsed. The US
    // table is drawn from US.dat, made afresh from the cached US page.
    QStringList View(const QByteArray &key)
    {
        if (key == "US") {
            QFile::remove(Stock::USFile());
            f.m->Parse_US();
        }
        f.Open(QString::fromLatin1(key));
        QStringList rows = SheetFixture::Dump(f.m->FG, f.m->BaseRowHeight);
        for (QString &row : rows)
            row = row.simplified();
        return rows;
    }

    // The plain pages in the cache, those named changed as given.
    void WriteCache(const QByteArray &rewrite, const QMap<QString, QByteArray> &changed = {})
    {
        for (auto it = plain.cbegin(); it != plain.cend(); ++it)
            TestEnv::WriteAll(it.key(), changed.value(it.key(), it.value()));
        inCache = rewrite;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(f.Init(4000));
        f.FullUpdate();
        QCOMPARE(f.m->PagesFailed, 0);
        f.m->initTree();
        for (const QString &path : MarketPages())
            plain.insert(path, TestEnv::ReadAll(path));
        QVERIFY(plain.size() > 30);
        for (const char *key : kMarketKeys) {
            const QStringList view = View(key);
            // Every list shows rows of the site, not its message.
            QVERIFY2(view.size() > 4, key);
            plainViews.insert(key, view);
        }
        inCache = "plain";
    }
    void cleanupTestCase() { f.Cleanup(); }

    void sameView_data()
    {
        QTest::addColumn<int>("rewrite");
        QTest::addColumn<QByteArray>("key");
        for (qsizetype r = 0; r < PageRewrites::All().size(); ++r)
            for (const char *key : kMarketKeys)
                QTest::addRow("%s, %s", PageRewrites::All()[r].name, key) << int(r) << QByteArray(key);
    }
    void sameView()
    {
        QFETCH(int, rewrite);
        QFETCH(QByteArray, key);
        const PageRewrites::Rewrite &r = PageRewrites::All()[rewrite];
        if (inCache != r.name) {
            QMap<QString, QByteArray> changed;
            for (auto it = plain.cbegin(); it != plain.cend(); ++it) {
                QString error;
                const std::optional<QByteArray> page = PageRewrites::RewriteReply(r, it.value(), error);
                QVERIFY2(page, qPrintable(it.key() + QStringLiteral(": ") + error));
                changed.insert(it.key(), *page);
            }
            WriteCache(r.name, changed);
        }
        QCOMPARE(View(key), plainViews.value(key));
    }

    // A rewritten page that lacks the label a list is cut at, or shows it
    // as another word, gives the list's message as the plain page does;
    // the US table keeps the record of an index whose label is not there.
    void missingLabel_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QByteArray>("instead");
        QTest::addColumn<QString>("message"); // empty: the US table's first index has no figures
        const struct {
            const char *key, *file, *label, *instead, *message;
        } cases[] = {
            {"up", "Upgrade.Sh", "<b>Upgrades</b>", "<b>Upgraded</b>",
             "Tickerwatch do not have additional information for Upgardes"},
            {"pg", "brPG_Q.Sh", "Show next 25", "Next 25", "No data for: Largest % Gain in Price (NASDAQ)"},
            {"pg", "brPG_Q.Sh", "P/E<BR>Ratio", "P/E", "No data for: Largest % Gain in Price (NASDAQ)"},
            {"brdt", "BrDT_Q.Sh", "Go To", "Go to", "No data for: Most Active By Volume Traded"},
            {"W_Market", "Market.Sh", "<b>Europe</b>", "<b>Eu</b>", "No Data were found"},
            {"ipo_last", "IPO_lts.sh", "Latest Filings", "Latest Filed", "Tickerwatch do not have Latest IPO Events informain."},
            {"ipo_price", "IPO_Prc.sh", "More Info", "More", "Tickerwatch do not have IPO Prices informain."},
            {"OptSum_G", "OptSum.Sh", "Option Gainers", "Option Winners", "Tickerwatch do not have Options market informain."},
            {"SP_C", "FMS_Tech.Sh", "The Most Splits", "Most Splits", "Data is not available, connect to Internet, and update again ."},
            {"US", "US.Sh", "30 Industrials", "30 Industrial", ""},
        };
        for (const char *rewrite : {"tag names in lower case", "tidy -q -asxhtml", "xmllint --html --format"})
            for (const auto &c : cases)
                QTest::addRow("%s, %s as %s", rewrite, c.key, c.instead)
                    << QByteArray(c.key) << QString::fromLatin1(c.file) << QByteArray(c.label) << QByteArray(c.instead)
                    << QString::fromLatin1(c.message);
    }
    void missingLabel()
    {
        QFETCH(QByteArray, key);
        QFETCH(QString, file);
        QFETCH(QByteArray, label);
        QFETCH(QByteArray, instead);
        QFETCH(QString, message);
        const PageRewrites::Rewrite &r = PageRewrites::Named(QByteArray(QTest::currentDataTag()).split(',').first());
        const QString path = SheetCache::DataSheet(file);
        QVERIFY2(plain.value(path).contains(label), qPrintable(path));
        QString error;
        const std::optional<QByteArray> page =
            PageRewrites::RewriteReply(r, QByteArray(plain.value(path)).replace(label, instead), error);
        QVERIFY2(page, qPrintable(error));
        WriteCache("changed", {{path, *page}});
        View(key);
        if (message.isEmpty()) {
            // The first index has no figures, the next one its own.
            QCOMPARE(f.m->FG->TextMatrix(3, 1), QStringLiteral("30 Industrials"));
            QCOMPARE(f.m->FG->TextMatrix(3, 4), QString());
            QCOMPARE(f.m->FG->TextMatrix(4, 1), QStringLiteral("20 Transportation"));
            QVERIFY(!f.m->FG->TextMatrix(4, 4).isEmpty());
        } else {
            QCOMPARE(f.m->FG->Rows(), 1);
            QCOMPARE(f.m->FG->TextMatrix(0, 0), message);
        }
    }
};

TW_TEST(tst_marketrewrites)
#include "tst_marketrewrites.moc"

// Every stock sheet drawn from the sample site's page written another way
// that a browser shows alike (tags in another case, other quotes, line
// breaks between tags, "<br />", references in every form, comments, and the
// real rewriters HTML Tidy and xmllint: common/PageRewrites) is the sheet of
// the plain page. The option quote table, plain text, is rewritten too: its
// sheets read it as a browser shows it.
#include "SheetFixture.h"
#include "common/PageRewrites.h"
#include "common/SheetWalk.h"
#include "common/TestRegistry.h"
#include "core/PageTree.h"

#include <QHash>
#include <QTest>

using tw::test::SheetFixture;

using Filler = void (frmMain::*)();
Q_DECLARE_METATYPE(Filler)

namespace {

namespace PageRewrites = tw::test::PageRewrites;
using PageRewrites::Rewrite;

// The stored page rewritten, its reply's head as it came; empty (and the
// reason in error) when the rewrite could not be made.
QByteArray Rewritten(const QByteArray &page, const Rewrite &rewrite, QString &error)
{
    return PageRewrites::RewriteReply(rewrite, page, error).value_or(QByteArray());
}

// --- the sheets ---

struct StockSheet {
    const char *name;
    Filler fill;
    const char *page;
};

const StockSheet kSheets[] = {
    {"balance sheet", &frmMain::FG_ABS, "ZETA_ABS.Sh"},
    {"income statement", &frmMain::FG_AIS, "ZETA_AIS.Sh"},
    {"earnings growth", &frmMain::FG_EG, "ZETA_ee.Sh"},
    {"earnings history", &frmMain::FG_EH, "ZETA_ee.Sh"},
    {"earnings estimates", &frmMain::FG_ER, "ZETA_ee.Sh"},
    {"consensus trend", &frmMain::FG_EC, "ZETA_ee.Sh"},
    {"insider trades", &frmMain::FG_IT, "ZETA_it.Sh"},
    {"filings", &frmMain::FG_QR, "ZETA_qr.Sh"},
    {"calls", &frmMain::FG_Call, "ZETA_op.Sh"},
    {"puts", &frmMain::FG_Put, "ZETA_op.Sh"},
    {"options", &frmMain::FG_Options, "ZETA_op.Sh"},
    {"splits", &frmMain::FG_Split, "ZETA_sp.Sh"},
    {"upgrades", &frmMain::FG_UPH, "ZETA_uph.Sh"},
    {"downgrades", &frmMain::FG_DNH, "ZETA_dnh.Sh"},
    {"momentum", &frmMain::FG_NMR, "ZETA_mr.Sh"},
    {"broker reports", &frmMain::FG_BRP, "ZETA_brp.Sh"},
    {"profile", &frmMain::FG_Profile, "ZETA_P.Sh"},
    {"short interest", &frmMain::FG_SI, "ZETA_SI.Sh"},
};

} // namespace

class tst_sheetspellings : public QObject {
    Q_OBJECT
    SheetFixture f;

    // The sheet drawn from the page, as text.
    QStringList Drawn(Filler fill, const QString &file, const QByteArray &page)
    {
        f.FillOverOther(fill, file, page);
        return SheetFixture::Dump(f.fg(), f.base());
    }

private Q_SLOTS:
    void initTestCase() { f.Start(); }
    void cleanupTestCase() { f.Stop(); }

    // The table below holds every stock sheet a user can open.
    void everyStockSheet()
    {
        for (const Filler fill : tw::test::kStockSheets)
            QVERIFY(std::any_of(std::begin(kSheets), std::end(kSheets), [fill](const StockSheet &s) { return s.fill == fill; }));
    }

    void rewritten_data()
    {
        QTest::addColumn<Filler>("fill");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("rewrite");
        for (const StockSheet &s : kSheets)
            for (int r = 0; r < PageRewrites::All().size(); ++r)
                QTest::addRow("%s, %s", s.name, PageRewrites::All()[r].name) << s.fill << QString::fromLatin1(s.page) << r;
    }
    void rewritten()
    {
        QFETCH(Filler, fill);
        QFETCH(QString, file);
        QFETCH(int, rewrite);
        const QByteArray plain = SheetFixture::Fixture(file);
        static QHash<QString, QByteArray> written; // the rewriters run once a page
        const QString key = file + QString::number(rewrite);
        QString error;
        if (!written.contains(key))
            written.insert(key, Rewritten(plain, PageRewrites::All()[rewrite], error));
        const QByteArray page = written.value(key);
        QVERIFY2(!page.isEmpty(), qPrintable(error));
        const QStringList want = Drawn(fill, file, plain);
        const QStringList got = Drawn(fill, file, page);
        for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i)
            QVERIFY2(got.value(i) == want.value(i), qPrintable(QStringLiteral("line %1:\n  got  %2\n  want %3")
                                                                   .arg(i)
                                                                   .arg(got.value(i), want.value(i))));
    }

    // A page that really lacks a label, shows it in other words or only
    // inside a script, still fails however it is written.
    void stillFails_data()
    {
        QTest::addColumn<Filler>("fill");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<int>("rewrite");
        const struct {
            const char *name;
            Filler fill;
            const char *page, *from, *to;
            bool inComment = false; // what the page lacks is a comment
        } cases[] = {
            {"earnings growth, heading in small letters", &frmMain::FG_EG, "ZETA_ee.Sh", "Earnings Growth", "Earnings growth"},
            {"estimates, no label table", &frmMain::FG_ER, "ZETA_ee.Sh", "Earnings Estimates<br>", "Estimates<br>"},
            {"insider trades, other words", &frmMain::FG_IT, "ZETA_it.Sh", "Insider Trades", "Insider Deals"},
            {"filings, no sort table", &frmMain::FG_QR, "ZETA_qr.Sh", "Sort By", "Sorted"},
            {"splits, no end marker", &frmMain::FG_Split, "ZETA_sp.Sh", "end splits", "end", true},
            {"momentum, no sells", &frmMain::FG_NMR, "ZETA_mr.Sh", "Sells", "Sales"},
            {"profile, one rule", &frmMain::FG_Profile, "ZETA_P.Sh", "worldwide.<hr>", "worldwide."},
            {"short interest, no cover", &frmMain::FG_SI, "ZETA_SI.Sh", "Cover", "Cov"},
            {"balance sheet, no heading", &frmMain::FG_ABS, "ZETA_ABS.Sh", "Annual Balance Sheet", "Balance"},
            // A browser shows nothing of a script; the title keeps none of it.
            {"balance sheet, heading only in a script", &frmMain::FG_ABS, "ZETA_ABS.Sh",
             "Annual Balance Sheet</title></head><body>\r\n<h2>ZETA Annual Balance Sheet</h2>",
             "</title></head><body>\r\n<h2>ZETA <script>var heading = \"Annual Balance Sheet\";</script></h2>"},
        };
        // A rewrite that drops comments leaves a page no comment to lack: it
        // reads by what a browser shows, as the plain page does so written.
        const auto keepsComments = [](const PageRewrites::Rewrite &r) {
            QString error;
            return PageTree(r.apply("<p>a<!-- end splits -->b</p>", error).value_or("")).FindComment("end splits")
                   != PageTree::None;
        };
        for (const auto &c : cases)
            for (int r = 0; r < PageRewrites::All().size(); ++r)
                if (!c.inComment || keepsComments(PageRewrites::All()[r]))
                    QTest::addRow("%s, %s", c.name, PageRewrites::All()[r].name)
                        << c.fill << QString::fromLatin1(c.page) << QByteArray(c.from) << QByteArray(c.to) << r;
    }
    void stillFails()
    {
        QFETCH(Filler, fill);
        QFETCH(QString, file);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(int, rewrite);
        const QByteArray fixture = SheetFixture::Fixture(file);
        QVERIFY(fixture.contains(from));
        const QByteArray plain = QByteArray(fixture).replace(from, to);
        QString error;
        const QByteArray page = Rewritten(plain, PageRewrites::All()[rewrite], error);
        QVERIFY2(!page.isEmpty(), qPrintable(error));
        const QStringList want = Drawn(fill, file, plain);
        QCOMPARE(f.fg()->Rows(), 1); // the sheet's message
        QCOMPARE(Drawn(fill, file, page), want);
    }
};

TW_TEST(tst_sheetspellings)
#include "tst_sheetspellings.moc"

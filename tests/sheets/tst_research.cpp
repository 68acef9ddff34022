// The research sheets: splits, upgrades, downgrades, broker reports,
// momentum rating, profile and short interest, from page bytes to cells.
#include "SheetFixture.h"
#include "collect/SheetCache.h"
#include "common/PowerLoss.h"
#include "common/TestRegistry.h"

#include <QDir>
#include <QPointer>
#include <QTest>

using tw::test::HttpHead;
using tw::test::SheetFixture;

using Filler = void (frmMain::*)();
// Lets a QTest data column carry a frmMain member-function pointer, so QFETCH can hand each case
// the filler it runs.
Q_DECLARE_METATYPE(Filler)

namespace {

// Builds one table row with each text in its own cell, ending in "</tr>\r\n". An empty list gives
// "<tr></tr>\r\n".
QByteArray Row(const QList<QByteArray> &texts)
{
    QByteArray row = "<tr>";
    for (const QByteArray &t : texts)
        row += "<td>" + t + "</td>";
    return row + "</tr>\r\n";
}

// Commas in the date and the comment go away in the upgrades cells: "Jan 5 2001" and "Upgraded to
// Buy from Hold".
const QByteArray kNewstar = Row({"Jan 5, 2001", "Newstar Securities", "Upgraded to Buy, from Hold"});
const QByteArray kThomas = Row({"Feb 1, 2001", "Thomas Weisel", "Upgraded to Strong Buy"});

// Upgrades, downgrades: "begin splits", a head row, rows, "</table>".
QByteArray Changes(const QByteArray &rows, const QByteArray &lead = {})
{
    // The upgrades and downgrades page: the "begin splits" marker comment, a heading row, the
    // rows, then "</table>". No end marker follows.
    return HttpHead + "<html><body>" + lead + "<!-- begin splits --><table><tr><th>Date</th><th>Firm</th></tr>\r\n" + rows
           + "</table></body></html>";
}

// A six-cell split row whose amount reads "n for 1". It matches the six split headings.
QByteArray Split(int n) { return Row({"Split", QByteArray::number(n) + " for 1", "a", "b", "c", "d"}); }

QByteArray Splits(const QByteArray &rows, const QByteArray &lead = {})
{
    // Unlike Changes, this page closes with the "end splits" marker. Without it, the splits sheet
    // shows its no-splits message.
    return HttpHead + "<html><body>" + lead + "<!-- begin splits --><table><tr><td>Type</td></tr>\r\n" + rows
           + "<!-- end splits --></table></body></html>";
}

QByteArray ReportsPage(const QByteArray &rows, const QByteArray &lead = {})
{
    // Reports need their own "begin reports" marker. A page marked "begin splits" gives the
    // no-reports message.
    return HttpHead + "<html><body>" + lead + "<!-- begin reports --><table><tr><th>Date</th></tr>\r\n" + rows
           + "</table></body></html>";
}

const QByteArray kReport = Row({"Mar 2 2001", "Birch Capital", "Target raised"});
// A one-cell row that shows as "Reports of the last 90 days||". brokerReportsLastRowHidden keeps
// it at zero height.
const QByteArray kFooter = Row({"Reports of the last 90 days"});

QByteArray Momentum(const QByteArray &first, const QByteArray &lead = {})
{
    // "Sells" in the heading row anchors the page. The first cell is followed by the values 25, 8,
    // 3 and 1. Removing one value or the word gives the no-data message.
    return HttpHead + "<html><body>" + lead
           + "<table><tr><th>Rank</th><th>Sells</th></tr>\r\n<tr><td>" + first
           + "</td><td>25</td><td>8</td><td>3</td><td>1</td></tr></table></body></html>";
}

QByteArray Profile(const QByteArray &text, const QByteArray &lead = {})
{
    // This page has no HTTP head. Its text is whatever lies between the first two rules.
    return "<html><head><title>ZETA Profile</title></head><body>" + lead + "<hr>" + text + "<hr></body></html>";
}

QByteArray ShortInterest(const QByteArray &rows, const QByteArray &lead = {})
{
    // "Days to Cover" in the heading row anchors the page. Changing "Cover" gives the no-data
    // message.
    return HttpHead + "<html><body>" + lead
           + "<table><tr><th>Date</th><th>Days to Cover</th></tr>\r\n" + rows + "</table></body></html>";
}

const QByteArray kInterest = Row({"Jan 15, 2001", "1,234,567", "456,789", "2.70"});

// Upgrades, downgrades and broker reports share these headings and the three columns they imply.
const QString kUpHeads = QStringLiteral("Date|Broker|Comments on Zeta Corp");
const QString kUpTitle = QStringLiteral("ZETA\r\nUpgrades||");
// Names keep every letter: tag clean-up touches tags, and the link words go
// only where they stand as words.
const QString kUpNewstar = QStringLiteral("Jan 5 2001|Newstar Securities|Upgraded to Buy from Hold");
const QString kUpThomas = QStringLiteral("Feb 1 2001|Thomas Weisel|Upgraded to Strong Buy");
const QString kSplitHeads = QStringLiteral("Type|Amount|Ex-Date|Pay-Date|Rec-Date|An-Date");
const QString kSplitTitle = QStringLiteral("ZETA\r\nSplits History|||||");
const QString kBrpTitle = QStringLiteral("ZETA\r\nBroker Reports||");
// The first heading keeps its trailing blank.
const QString kSiHeads = QStringLiteral("Settlement Date |Short Interest|Avg Daily Share Volume|Days to Cover");
const QString kSiTitle = QStringLiteral("ZETA\r\nShort Interest|||");
// The short interest cells lose their blanks and keep their commas. "Jan 15, 2001" becomes
// "Jan15,2001".
const QString kSiRow = QStringLiteral("Jan15,2001|1,234,567|456,789|2.70");

const QString kNoUpgrades =
    QStringLiteral("No upgrades were found for the symbol you requested, Zeta Corp (ZETA)");
const QString kNoDowngrades =
    QStringLiteral("No downgrads were found for the symbol you requested, Zeta Corp (ZETA)");
const QString kNoSplits = QStringLiteral("No splits were found for the symbol you requested, ZETA");
const QString kNoData = QStringLiteral("No data for the stock you requested, Zeta Corp (ZETA)");

} // namespace

class tst_research : public QObject {
    Q_OBJECT
    SheetFixture f;

    // The page (none when null) as file, then the filler, over a grid that
    // showed a four-column sheet before.
    void Show(Filler fill, const QString &file, const QByteArray &page)
    {
        f.fg()->SetRows(9);
        f.fg()->SetCols(4);
        f.fg()->SetTextMatrix(5, 1, QStringLiteral("before"));
        // A null page writes no file, so the filler finds the sheet missing.
        if (!page.isNull())
            SheetFixture::WritePage(file, page);
        (f.main->*fill)();
        // Every filler must leave drawing switched on.
        QVERIFY(f.fg()->Redraw());
        QCOMPARE(ZoomMode, int16_t(0));
    }

private Q_SLOTS:
    void init() { f.Start(); }
    void cleanup() { f.Stop(); }

    void rows_data()
    {
        QTest::addColumn<Filler>("fill");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("cells");
        const QString uph = QStringLiteral("ZETA_uph.Sh"), sp = QStringLiteral("ZETA_sp.Sh"),
                      brp = QStringLiteral("ZETA_brp.Sh"), si = QStringLiteral("ZETA_SI.Sh");
        // Expected upgrades cells: headings, the two-line title, then one row per table row.
        const QStringList up{kUpHeads, kUpTitle, kUpNewstar, kUpThomas};
        QTest::newRow("upgrades") << &frmMain::FG_UPH << uph << Changes(kNewstar + kThomas) << up;
        // The row checks that a marker lying beyond offset 32767 in the page is still found.
        QTest::newRow("upgrades, marker past 32767")
            << &frmMain::FG_UPH << uph << Changes(kNewstar + kThomas, tw::test::LongLead) << up;
        // In upgrades an empty row stays as an empty line "||". In splits an empty row is skipped.
        QTest::newRow("upgrades, empty table row")
            << &frmMain::FG_UPH << uph << Changes(kNewstar + "<tr></tr>\r\n" + kThomas)
            << QStringList{kUpHeads, kUpTitle, kUpNewstar, QStringLiteral("||"), kUpThomas};
        // A tab and "&nbsp;" become blanks, and "&amp;" becomes "&". The words Chart, Compare and
        // BrokerReports are dropped, so the firm cell is just "Firm".
        QTest::newRow("upgrades, tabs and struck words")
            << &frmMain::FG_UPH << uph
            << Changes(Row({"Jan\t5", "Chart&nbsp;Compare BrokerReports Firm", "a &amp; b"}))
            << QStringList{kUpHeads, kUpTitle, QStringLiteral("Jan 5|Firm|a & b")};
        // "Newsome Charts" keeps its letters. The trailing "News Chart,Compare" goes, together
        // with its comma.
        QTest::newRow("link words only as words")
            << &frmMain::FG_UPH << uph << Changes(Row({"Mar 3, 2001", "Newsome Charts", "Raised News Chart,Compare"}))
            << QStringList{kUpHeads, kUpTitle, QStringLiteral("Mar 3 2001|Newsome Charts|Raised")};
        QTest::newRow("downgrades keep a capital Th")
            << &frmMain::FG_DNH << QStringLiteral("ZETA_dnh.Sh") << Changes(kThomas, tw::test::LongLead)
            << QStringList{kUpHeads, QStringLiteral("ZETA\r\nDowngrades||"),
                           QStringLiteral("Feb 1 2001|Thomas Weisel|Upgraded to Strong Buy")};
        // Expected splits cells: one row per split, with the empty rows of the pages below left
        // out.
        const QStringList splits{kSplitHeads, kSplitTitle, QStringLiteral("Split|2 for 1|a|b|c|d"),
                                 QStringLiteral("Split|3 for 1|a|b|c|d"), QStringLiteral("Split|4 for 1|a|b|c|d")};
        QTest::newRow("splits, an empty row among them")
            << &frmMain::FG_Split << sp << Splits(Split(2) + "<tr></tr>\r\n" + Split(3) + Split(4)) << splits;
        // A row of one empty cell, as HTML Tidy writes an empty row, shows
        // nothing either.
        QTest::newRow("splits, a row of one empty cell among them")
            << &frmMain::FG_Split << sp << Splits(Split(2) + "<tr>\r\n<td></td>\r\n</tr>\r\n" + Split(3) + Split(4))
            << splits;
        QTest::newRow("splits, marker past 32767")
            << &frmMain::FG_Split << sp << Splits(Split(2) + Split(3) + Split(4), tw::test::LongLead) << splits;
        // A two-cell row is padded to six cells, and its comma stays: "2,000".
        QTest::newRow("splits, commas kept")
            << &frmMain::FG_Split << sp << Splits(Row({"Split", "2,000"}))
            << QStringList{kSplitHeads, kSplitTitle, QStringLiteral("Split|2,000||||")};
        // The footer row comes through as a row of its own after the three reports.
        QTest::newRow("broker reports")
            << &frmMain::FG_BRP << brp << ReportsPage(kReport + kReport + kReport + kFooter, tw::test::LongLead)
            << QStringList{kUpHeads, kBrpTitle, QStringLiteral("Mar 2 2001|Birch Capital|Target raised"),
                           QStringLiteral("Mar 2 2001|Birch Capital|Target raised"),
                           QStringLiteral("Mar 2 2001|Birch Capital|Target raised"),
                           QStringLiteral("Reports of the last 90 days||")};
        QTest::newRow("short interest") << &frmMain::FG_SI << si << ShortInterest(kInterest, tw::test::LongLead)
                                        << QStringList{kSiHeads, kSiTitle, kSiRow};
        // Rows still split at each "<tr>" and cells at each "<td>" when their closing tags are
        // gone.
        QTest::newRow("short interest, rows and cells without their ends")
            << &frmMain::FG_SI << si << ShortInterest(kInterest + kInterest).replace("</td>", "").replace("</tr>", "")
            << QStringList{kSiHeads, kSiTitle, kSiRow, kSiRow};
        // A row written inside a script before the marker never shows, and a tbody adds no row.
        QTest::newRow("splits, a tbody and a script repeating the rows")
            << &frmMain::FG_Split << sp
            << Splits(Split(2) + Split(3) + Split(4), "<script>var r = '<tr><td>Split</td><td>9 for 1</td></tr>';</script>")
                   .replace("<table>", "<table><tbody>")
            << splits;
        QTest::newRow("upgrades, rows and cells without their ends")
            << &frmMain::FG_UPH << uph << Changes(kNewstar + kThomas).replace("</td>", "").replace("</tr>", "") << up;
        // The anchor tag is removed and its link word "News" dropped. "&nbsp;" becomes a blank.
        QTest::newRow("broker reports, a link word in a link")
            << &frmMain::FG_BRP << brp
            << ReportsPage(Row({"Mar 2, 2001", "Birch Capital <a href=\"n.html\" class=k>News</a>", "Target&nbsp;raised"}))
            << QStringList{kUpHeads, kBrpTitle, QStringLiteral("Mar 2 2001|Birch Capital|Target raised")};
        // A page whose comments a minifier dropped still shows each
        // section's heading; the rows run to its table's end.
        const auto noComments = [](QByteArray page) {
            // Removes all three markers. Each sheet then finds its rows under a heading naming it,
            // and reads them up to that table's end.
            return page.replace("<!-- begin splits -->", "").replace("<!-- begin reports -->", "").replace("<!-- end splits -->", "");
        };
        QTest::newRow("upgrades under their heading, no comments")
            << &frmMain::FG_UPH << uph << noComments(Changes(kNewstar + kThomas, "<h2>ZETA Upgrades</h2>")) << up;
        QTest::newRow("splits under their heading, no comments")
            << &frmMain::FG_Split << sp << noComments(Splits(Split(2) + "<tr></tr>\r\n" + Split(3) + Split(4), "<h3>Splits</h3>"))
            << splits;
        // The heading word may sit inside its own tag, as in "<b>Reports</b>".
        QTest::newRow("broker reports under their heading, no comments")
            << &frmMain::FG_BRP << brp << noComments(ReportsPage(kReport + kFooter, "<h2>ZETA <b>Reports</b></h2>"))
            << QStringList{kUpHeads, kBrpTitle, QStringLiteral("Mar 2 2001|Birch Capital|Target raised"),
                           QStringLiteral("Reports of the last 90 days||")};
        // Rows are cut or padded to four cells, blanks are removed ("x y" becomes "xy"), and an
        // empty row stays as "|||".
        QTest::newRow("short interest, five cells and two")
            << &frmMain::FG_SI << si << ShortInterest(Row({"a", "b", "c", "d", "e"}) + Row({"x y", "z"}) + "<tr></tr>")
            << QStringList{kSiHeads, kSiTitle, QStringLiteral("a|b|c|d"), QStringLiteral("xy|z||"),
                           QStringLiteral("|||")};
    }
    void rows()
    {
        QFETCH(Filler, fill);
        QFETCH(QString, file);
        QFETCH(QByteArray, page);
        QFETCH(QStringList, cells);
        Show(fill, file, page);
        QCOMPARE(SheetFixture::Cells(f.fg()), cells);
    }

    void messages_data()
    {
        QTest::addColumn<Filler>("fill");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("page"); // null: none
        QTest::addColumn<QString>("message");
        const QString uph = QStringLiteral("ZETA_uph.Sh"), dnh = QStringLiteral("ZETA_dnh.Sh"),
                      sp = QStringLiteral("ZETA_sp.Sh"), brp = QStringLiteral("ZETA_brp.Sh"),
                      mr = QStringLiteral("ZETA_mr.Sh"), p = QStringLiteral("ZETA_P.Sh"), si = QStringLiteral("ZETA_SI.Sh");
        // Every missing page below is a null QByteArray, so no file is written for it.
        QTest::newRow("upgrades missing") << &frmMain::FG_UPH << uph << QByteArray() << kNoUpgrades;
        // The no-data phrase anywhere in the page gives the message, even when rows exist before
        // it.
        QTest::newRow("upgrades holding the no-data text")
            << &frmMain::FG_UPH << uph << Changes(kNewstar) + "No upgrades were found" << kNoUpgrades;
        // "&nbsp;" and "&#160;" count as the blanks of the phrase.
        QTest::newRow("upgrades holding the no-data text with no-break spaces")
            << &frmMain::FG_UPH << uph << Changes(kNewstar) + "No&nbsp;upgrades were&#160;found" << kNoUpgrades;
        // A page that ends right at its marker has no rows to read and shows the message.
        QTest::newRow("upgrades, the page ends at its marker")
            << &frmMain::FG_UPH << uph << HttpHead + "<html><body><!-- begin splits -->" << kNoUpgrades;
        // Marker words shown as page text, not as a comment, do not count as the marker.
        QTest::newRow("upgrades, the marker only as text")
            << &frmMain::FG_UPH << uph << Changes(kNewstar).replace("<!-- begin splits -->", "<p>begin splits</p>")
            << kNoUpgrades;
        QTest::newRow("downgrades missing") << &frmMain::FG_DNH << dnh << QByteArray() << kNoDowngrades;
        QTest::newRow("downgrades without marker")
            << &frmMain::FG_DNH << dnh << Changes(kThomas).replace("begin splits", "begin") << kNoDowngrades;
        // The phrase counts even when it stands before the HTML.
        QTest::newRow("downgrades holding the no-data text")
            << &frmMain::FG_DNH << dnh << "No downgrades were found" + Changes(kThomas) << kNoDowngrades;
        QTest::newRow("splits missing") << &frmMain::FG_Split << sp << QByteArray() << kNoSplits;
        QTest::newRow("splits without end marker")
            << &frmMain::FG_Split << sp << Splits(Split(2)).replace("end splits", "end") << kNoSplits;
        // A missing broker reports page adds a second line asking for another update.
        QTest::newRow("broker reports missing")
            << &frmMain::FG_BRP << brp << QByteArray() << kNoData + QStringLiteral("\r\nPlease update again.");
        // The heading word only in a link text does not stand in for the missing marker.
        QTest::newRow("upgrades without marker, the word only in a link")
            << &frmMain::FG_UPH << uph
            << Changes(kNewstar).replace("<!-- begin splits -->", "<p><a href=\"/u\">Upgrades</a></p>") << kNoUpgrades;
        QTest::newRow("broker reports without marker")
            << &frmMain::FG_BRP << brp << ReportsPage(kReport).replace("begin reports", "begin splits")
            << QStringLiteral("No broker reports were found for the symbol you requested, Zeta Corp (ZETA)");
        QTest::newRow("momentum missing") << &frmMain::FG_NMR << mr << QByteArray() << kNoData;
        QTest::newRow("momentum without Sells") << &frmMain::FG_NMR << mr << Momentum("12").replace("Sells", "S") << kNoData;
        // "Sells" inside a script does not count as the anchor.
        QTest::newRow("momentum, Sells only in a script")
            << &frmMain::FG_NMR << mr
            << Momentum("12").replace("Sells", "S").replace("<body>", "<body><script>var s = 'Sells';</script>") << kNoData;
        QTest::newRow("momentum with four values")
            << &frmMain::FG_NMR << mr << Momentum("12").replace("<td>1</td>", "") << kNoData;
        // A first cell of "No rating" gives the sheet's own no-ratings message instead of the
        // no-data one.
        QTest::newRow("momentum: no rating")
            << &frmMain::FG_NMR << mr << Momentum("No rating")
            << QStringLiteral("Tickerwatch did not find momentum ratings data for ZETA");
        QTest::newRow("profile missing") << &frmMain::FG_Profile << p << QByteArray() << tw::test::NoDataForZeta;
        // As a power loss can leave a page: nothing, or zeros where its
        // blocks never came. Like a missing page, not like a page's text.
        QTest::newRow("profile empty") << &frmMain::FG_Profile << p << QByteArray("") << tw::test::NoDataForZeta;
        // 4096 zero bytes read like a missing page, with the same message as the empty one.
        QTest::newRow("profile of zeros") << &frmMain::FG_Profile << p << QByteArray(4096, '\0')
                                          << tw::test::NoDataForZeta;
        // A page without two rules leaves a single row with an empty cell, not the missing-page
        // message.
        QTest::newRow("profile without a rule") << &frmMain::FG_Profile << p << QByteArray("<html>text</html>") << QString();
        QTest::newRow("profile with one rule")
            << &frmMain::FG_Profile << p << QByteArray("<html><hr>text</html>") << QString();
        // "hr" in a word or an address is no rule.
        QTest::newRow("profile with one rule and an hr in a link")
            << &frmMain::FG_Profile << p << QByteArray("<a href=\"x\">three</a><hr>rest") << QString();
        // Short interest uses the same missing-page message as the profile.
        QTest::newRow("short interest missing") << &frmMain::FG_SI << si << QByteArray() << tw::test::NoDataForZeta;
        QTest::newRow("short interest without Cover")
            << &frmMain::FG_SI << si << ShortInterest(kInterest).replace("Cover", "Cov") << tw::test::NoDataForZeta;
        // A page that ends right at its label has no table to read.
        QTest::newRow("short interest, the page ends at its label")
            << &frmMain::FG_SI << si << HttpHead + "<html><body><p>Days to Cover" << tw::test::NoDataForZeta;
        QTest::newRow("short interest, Cover only in a script")
            << &frmMain::FG_SI << si
            << ShortInterest(kInterest).replace("Cover", "Cov").replace("<body>", "<body><script>var s = 'Cover';</script>")
            << tw::test::NoDataForZeta;
    }
    // Each case checks that the message is the only row, three base heights tall.
    void messages()
    {
        QFETCH(Filler, fill);
        QFETCH(QString, file);
        QFETCH(QByteArray, page);
        QFETCH(QString, message);
        Show(fill, file, page);
        QCOMPARE(f.fg()->Rows(), 1);
        QCOMPARE(f.fg()->TextMatrix(0, 0), message);
        QCOMPARE(f.fg()->RowHeight(0), 3 * f.base());
    }

    // After a power loss a page's name can show fewer bytes than were
    // saved (the journal committed the name, the disk had not all of them):
    // such a page reads as missing, with the sheet's message for that, never
    // as a shorter sheet. A page kept before pages kept their length reads
    // as it is.
    void cutPageReadsAsMissing()
    {
        const QByteArray second = Row({"Dec 14, 2000", "1,000,000", "400,000", "2.50"});
        const QByteArray page = ShortInterest(kInterest + second);
        // Creates the data sheet folder so Store can write the page into it.
        QVERIFY(QDir().mkpath(SheetCache::DataSheetFolder()));
        const QString path = SheetCache::DataSheet(QStringLiteral("ZETA_SI.Sh"));
        // The cut falls where the second row begins, so the cut page still holds one complete row.
        const qsizetype cut = page.indexOf(second);
        QVERIFY(SheetCache::Store(path, page));
        // The stored page is cut to `cut` bytes as a power loss would leave it. The null page
        // passed next makes Show write nothing over it.
        QVERIFY(tw::test::CutAsAPowerLoss(path, cut));
        Show(&frmMain::FG_SI, QStringLiteral("ZETA_SI.Sh"), QByteArray());
        QCOMPARE(f.fg()->Rows(), 1);
        QCOMPARE(f.fg()->TextMatrix(0, 0), tw::test::NoDataForZeta);

        // Removes the cut page and writes the same shortened bytes through WritePage.
        QVERIFY(QFile::remove(path));
        Show(&frmMain::FG_SI, QStringLiteral("ZETA_SI.Sh"), page.left(cut));
        // Three rows: headings, title and the one row left before the cut.
        QCOMPARE(f.fg()->Rows(), 3);
        QCOMPARE(f.fg()->TextMatrix(2, 0), QStringLiteral("Jan15,2001"));
    }

    void upgradesLayout()
    {
        Show(&frmMain::FG_UPH, QStringLiteral("ZETA_uph.Sh"), Changes(kNewstar + kThomas));
        FlexGrid *g = f.fg();
        QCOMPARE(g->RowHeight(0), f.base());
        // The title row and both data rows are each two base heights tall.
        for (int r = 1; r < 4; ++r)
            QCOMPARE(g->RowHeight(r), 2 * f.base());
        QVERIFY(g->CellFontBold(1, 0));
        QCOMPARE(g->CellBackColor(1, 0), 0xFFFFFFu);
        QCOMPARE(g->ColAlignment(0), 4);
        QCOMPARE(g->ColAlignment(1), 1);
    }

    // The footer row is hidden; with no report, the title row is the last.
    void brokerReportsLastRowHidden_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<int>("gridRows");
        // Grid rows are the headings, the title and one row per table row. Three reports and the
        // footer make 6.
        QTest::newRow("three reports and footer") << kReport + kReport + kReport + kFooter << 6;
        QTest::newRow("one row") << kReport << 3;
        // With no report the title row is the last row, and it is hidden.
        QTest::newRow("none") << QByteArray() << 2;
    }
    void brokerReportsLastRowHidden()
    {
        QFETCH(QByteArray, rows);
        QFETCH(int, gridRows);
        Show(&frmMain::FG_BRP, QStringLiteral("ZETA_brp.Sh"), ReportsPage(rows));
        FlexGrid *g = f.fg();
        QCOMPARE(g->Rows(), gridRows);
        // Only the last row is zero height; every row above it shows.
        for (int r = 0; r < gridRows; ++r)
            QCOMPARE(g->RowHeight(r) > 0, r < gridRows - 1);
        QCOMPARE(g->CellAlignment(0, 2), 3);
    }

    void momentum()
    {
        Show(&frmMain::FG_NMR, QStringLiteral("ZETA_mr.Sh"), Momentum("12", tw::test::LongLead));
        FlexGrid *g = f.fg();
        // Seven rows in one column: title, five labelled values, then the explanation text.
        QCOMPARE(g->Rows(), 7);
        QCOMPARE(g->Cols(), 1);
        const QStringList cells = SheetFixture::Cells(g);
        // The values are labelled in page order: the first cell is the rank, then 25, 8 and 3.
        QCOMPARE(cells.mid(0, 5), (QStringList{QStringLiteral("Zeta Corp Momentum Rating"), QStringLiteral("Rank: 12"),
                                               QStringLiteral("Momentum Rating: 25"), QStringLiteral("Buys: 8"),
                                               QStringLiteral("Holds: 3")}));
        // Only the ending is checked for the fifth value, 1.
        QVERIFY(cells[5].endsWith(QStringLiteral(" 1")));
        QVERIFY(cells[6].startsWith(QStringLiteral("\r\nThe premise behind the Momentum Ratings is simple:")));
        QCOMPARE(g->CellForeColor(6, 0), 0x808080u);
        // The explanation row is thirty base heights tall, in fore colour 0x808080.
        QCOMPARE(g->RowHeight(6), 30 * f.base());
        QCOMPARE(g->RowHeight(5), f.base());
        QVERIFY(g->CellFontBold(0, 0));
    }

    // No stock on show: the view code changes, nothing else.
    void momentumWithoutSymbol()
    {
        f.fg()->SetRows(3);
        f.fg()->SetTextMatrix(2, 1, QStringLiteral("kept"));
        // With no current symbol the filler must not touch the grid, yet it still resets a pending
        // zoom request.
        CurrentSymbol.clear();
        ZoomMode = -1;
        f.main->FG_NMR();
        QCOMPARE(CurrentView, QStringLiteral("NMR"));
        QCOMPARE(ZoomMode, int16_t(0));
        QCOMPARE(f.fg()->TextMatrix(2, 1), QStringLiteral("kept"));
    }

    void profile_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("text");
        // Each ". " ends a line and drops its period. The final period has no blank after it, so
        // it stays.
        QTest::newRow("sentences") << Profile("ZETA Corp. makes widgets. It sells them worldwide.")
                                   << QStringLiteral("ZETA Corp\r\nmakes widgets\r\nIt sells them worldwide.");
        QTest::newRow("rule past 32767") << Profile("Zeta Inc. makes gears", tw::test::LongLead)
                                         << QStringLiteral("Zeta Inc\r\nmakes gears");
        // A line break and a tab show as a blank.
        QTest::newRow("a line break inside a sentence")
            << Profile("ZETA Corp. makes widgets. It sells them\r\nworldwide.")
            << QStringLiteral("ZETA Corp\r\nmakes widgets\r\nIt sells them worldwide.");
        // A "\r\n" and a tab each become a single blank.
        QTest::newRow("line breaks and tabs")
            << Profile("makes wid\r\ngets\tand more") << QStringLiteral("makes wid gets and more");
        // Rules are found in capitals and with attributes.
        QTest::newRow("rules in capitals") << QByteArray("<HTML><BODY><HR>Zeta makes gears<HR NOSHADE></BODY></HTML>")
                                           << QStringLiteral("Zeta makes gears");
        // A page with only tags between its rules gives empty text, yet still two rows.
        QTest::newRow("only tags between the rules") << Profile("<b></b>") << QString();
        // The text between the first two rules, never from an "hr" in a
        // word or an address: a stylesheet link in the head once made the
        // sheet read the page's title.
        QTest::newRow("a stylesheet link in the head")
            << QByteArray("<HTML><HEAD><LINK REL=stylesheet HREF=\"s.css\"><TITLE>Zeta Home</TITLE></HEAD>"
                          "<BODY><p>three</p><HR>Zeta makes gears<HR></BODY></HTML>")
            << QStringLiteral("Zeta makes gears");
        // "&shy;" is removed. A cell boundary becomes a blank, and the ". " before the table ends
        // a line.
        QTest::newRow("rows and cells without their ends, a soft hyphen")
            << Profile("Zeta makes gea&shy;rs. <table><tr><td>It sells them<tr><td>worldwide.</table>")
            << QStringLiteral("Zeta makes gears\r\nIt sells them worldwide.");
    }
    void profile()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, text);
        Show(&frmMain::FG_Profile, QStringLiteral("ZETA_P.Sh"), page);
        FlexGrid *g = f.fg();
        // The profile grid is two rows by three columns, with the text in (1,1) under the title in
        // (0,1).
        QCOMPARE(g->Rows(), 2);
        QCOMPARE(g->Cols(), 3);
        QCOMPARE(g->TextMatrix(1, 1), text);
        QCOMPARE(g->TextMatrix(0, 1), QStringLiteral("Zeta Corp (ZETA) Profile"));
        QCOMPARE(g->RowHeight(1), 7 * f.base());
        QCOMPARE(g->GridLines(), 0);
        QCOMPARE(g->CellForeColor(1, 1), 0x404040u);
    }

    // The zoom hand-over: every research sheet but the downgrades draws into
    // the Zoom window's grid.
    void zoom_data()
    {
        QTest::addColumn<Filler>("fill");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("zoomed");
        QTest::newRow("splits") << &frmMain::FG_Split << QStringLiteral("ZETA_sp.Sh") << Splits(Split(2)) << true;
        QTest::newRow("upgrades") << &frmMain::FG_UPH << QStringLiteral("ZETA_uph.Sh") << Changes(kNewstar) << true;
        QTest::newRow("downgrades") << &frmMain::FG_DNH << QStringLiteral("ZETA_dnh.Sh") << Changes(kNewstar) << false;
        QTest::newRow("momentum") << &frmMain::FG_NMR << QStringLiteral("ZETA_mr.Sh") << Momentum("12") << true;
        QTest::newRow("broker reports") << &frmMain::FG_BRP << QStringLiteral("ZETA_brp.Sh") << ReportsPage(kReport) << true;
        QTest::newRow("profile") << &frmMain::FG_Profile << QStringLiteral("ZETA_P.Sh") << Profile("x") << true;
        QTest::newRow("short interest") << &frmMain::FG_SI << QStringLiteral("ZETA_SI.Sh") << ShortInterest(kInterest)
                                        << true;
    }
    void zoom()
    {
        QFETCH(Filler, fill);
        QFETCH(QString, file);
        QFETCH(QByteArray, page);
        QFETCH(bool, zoomed);
        QPointer<QWidget> window;
        QPointer<FlexGrid> grid;
        // The zoom maker builds a window and grid on request. QPointer tells whether the filler
        // asked for them and whether they still exist.
        SheetFrame::SetZoomMaker([&] {
            window = new QWidget(f.main, Qt::Window);
            grid = new FlexGrid(window);
            return SheetFrame::ZoomTarget{window, grid};
        });
        // -1 requests a zoom for the fill that follows.
        ZoomMode = -1;
        Show(fill, file, page);
        QCOMPARE(bool(window), zoomed);
        // A zoomed sheet draws into the made grid. Downgrades draw into the main grid.
        QCOMPARE(TargetGrid, zoomed ? grid.data() : f.fg());
        // The main grid keeps the "before" that Show placed when the sheet went to the window.
        // Downgrades clear that cell.
        QCOMPARE(f.fg()->TextMatrix(5, 1), zoomed ? QStringLiteral("before") : QString());
        // Deleting through QPointer data is null when no window was made, and deleting null does
        // nothing.
        delete window.data();
    }
};

TW_TEST(tst_research)
#include "tst_research.moc"

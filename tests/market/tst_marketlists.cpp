// The market lists drawn from cached pages: analyst actions, surprises,
// percentage movers, mover and screener lists, broker reports; their
// messages, the zoom hand-over and the sort of their data rows.
#include "sheets/SheetFixture.h"
#include "MarketForms.h"
#include "common/TestRegistry.h"
#include "market/MarketReaders.h"
#include "platform/Artwork.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/TreeView.h"
#include "shell/MouseEvents.h"
#include "shell/Zoom.h"
#include "sheets/GridInteraction.h"

#include <QApplication>
#include <QLabel>

using namespace tw::test;
namespace Forms = tw::test::MarketForms;

namespace {

// A cached upgrades page behind the reply head: the bold heading, a head row of upper-case TH
// cells, a date row of one cell spanning all six columns, then one action. The firm cell's "&amp;"
// must reach the grid as a plain ampersand, as the upgrades test checks, so the reader decodes
// entities in cell text.
const QByteArray UpgradesPage =
    HttpHead + "<html><body><b>Upgrades</b><table><TR><TH>Company</TH><TH>Ticker</TH><TH>Firm</TH><TH>From</TH>"
               "<TH>To</TH><TH>More</TH></TR><TR><TD colspan=6>June 2</TD></TR><TR><TD>Acme Corp</TD><TD>ACME</TD>"
               "<TD>Thomas Weisel &amp; Co</TD><TD>Hold</TD><TD>Buy</TD><TD>News</TD></TR></table>";

// A mover report as the site writes it: the head ending "P/E<BR>Ratio",
// the spacer row, rows whose company cell is a small table, two blank rows.
QByteArray MoversPage(const QList<QList<QByteArray>> &rows)
{
    // The page's own head holds only three cells, yet the movers test finds "% Increase in Price"
    // in row 0. The headings therefore come from the list the file name selects, not from this
    // row. A file name outside the known lists gets no headings.
    QByteArray page = QByteArray("<html><table><tr><TH>Rank</TH><TH>Company</TH><TH>P/E<BR>Ratio</TH></tr>\r\n")
                      + MarketReaders::MoversSpacerRow + "\r\n";
    // Each row is followed by a line break. The sameAsPlain case that adds breaks between tags
    // shows the reader does not depend on where these fall.
    for (const QList<QByteArray> &r : rows)
        page += CellsRow(r) + "\r\n";
    // The two no-break rows and the "Show next 25" label close the list. With the label reworded,
    // openTagsAndFarLists expects the list's no-data message, so the reader needs this exact label
    // to find the list's end.
    return page + "<tr><td>&nbsp;</td></tr>\r\n<tr><td>&nbsp;</td></tr>\r\n</table><p>Show next 25</p></html>";
}
// The company cell is a borderless table of its own. With an empty address the name is bare text,
// so that row gets no link and an empty address column (column 9 in movers).
QByteArray Company(const QByteArray &name, const QByteArray &address)
{
    return "<table cellpadding=0 cellspacing=0 border=0><tr><td>"
           + (address.isEmpty() ? name : "<a href=\"" + address + "\">" + name + "</a>") + "</td></tr></table>";
}

// "Go To page" and "Click Here" bracket the screener list: emptyLists shows a page with only these
// labels gives an empty list. The grid draws nine columns from this row. Column 0 stays empty for
// the picture, drawn "DN" here for the -0.50 change. The "&nbsp;" cell keeps its own empty column,
// unlike the movers' reader. The news-icon cell adds no column.
const QByteArray ScreenerPage =
    "<html><p>Go To page</p><table><tr><td>MSFT</td><td>Microsoft</td><td>25.10</td><td>&nbsp;</td><td>-0.50</td>"
    "<td>-2.0%</td><td>1,000,000</td><td>25,100,000</td><td><a href=\"/n/MSFT.html\"><img src=\"/img/icon_news.gif\">"
    "</a></td></tr></table><p>Click Here</p></html>";

// Section tables of the percentage movers: the first opens with its heading
// row, the others with a row before it; a skipped row before the data.
QByteArray PercentPage(const QByteArray &title)
{
    // The section's head row. Its texts match grid row 0 in overWideRows ("|Symbol||Company|...").
    // Wherever it stands in the page, it never becomes a data row of its own.
    const QByteArray skip = CellsRow({"", "Symbol", "", "Company", "Last", "Volume", "Change", "% Ch", ""});
    // One data row of nine cells. The ninth, "&nbsp;", reaches the grid as an empty string
    // (percentMovers checks cell (7, 8)).
    const auto data = [](const QByteArray &sym) {
        return CellsRow({"1", sym, "x", sym + " Inc", "10.00", "1,000", "+1.00", "+11.1%", "&nbsp;"});
    };
    // One table per exchange. The first opens with its exchange row, the other two with a head row
    // before it, and the upper-case <TABLE> tests case. The title goes to grid cell (1, 3), and
    // the exchange rows to rows 2, 4 and 6 with their data under each. "All Rights Reserved" ends
    // the list, matched with its capitals: the lower-case variant in openTagsAndFarLists gives "No
    // Data were found".
    return "<html><title>" + title + "</title><h2>" + title + "</h2>" + "<TABLE>" + CellsRow({"NYSE"}) + skip + data("AAA")
           + "</TABLE><table>" + skip + CellsRow({"NASDAQ"}) + skip + data("BBB") + "</table><table>" + skip + CellsRow({"AMEX"})
           + skip + data("CCC") + "</table><p>All Rights Reserved</p></html>";
}

// A breadcrumb table, then the reports table with its head row and two reports, then the
// recommendations table after the comment marker. The reader strips commas ("1,200" becomes
// "1200") and the trailing link labels ("News", "Chart Compare") from cells. A trailing no-break
// space is dropped too.
QByteArray BrokerPage()
{
    return HttpHead + "<html><table><tr><td><a href=\"/\">Home</a> / <span class=\"/Breadcrumb\">Reports</span></td></tr></table>"
                      "<table><tr><td>Ticker</td><td>Company</td><td>Broker</td><td>Report</td></tr>"
                      "<tr><td>ACME</td><td>Acme, Inc. News</td><td>Newstar Securities</td><td>Raised to Buy Chart Compare</td></tr>"
                      "<tr><td>ZETA</td><td>Zeta Corp</td><td>Thomas Weisel</td><td>Initiated &nbsp;</td></tr></table>"
                      "<!-- START BLOOMBERG NEWS --><table><tr><td>06/02</td><td>IBM</td><td>IBM rated 1,200 News</td>"
                      "<td>Wire</td></tr></table></html>";
}

} // namespace

// Each test writes a cached page through SheetFixture, fills a list by consultation number, tree
// node or direct fill call, then reads the shared grid's texts, links, colors, row heights and
// column widths.
class tst_marketlists : public QObject {
    Q_OBJECT
    SheetFixture f;

    // Every fill draws into this grid. The zoom test checks that TargetGrid points back to it once
    // the zoom windows are done.
    FlexGrid *fg() const { return f.fg(); }

private Q_SLOTS:
    void init()
    {
        f.Start();
        // The sort order is a static shared by all tests. Resetting it lets sorting expect exactly
        // 1 after one double-click, whatever ran before.
        GridInteraction::SortOrder = 0;
    }
    void cleanup()
    {
        // Zoom windows opened during a test are deleted before the fixture stops. This way
        // ZoomWindows() starts empty in the next test, and zoom's count of one then two windows
        // holds.
        for (Zoom *z : SheetFixture::ZoomWindows())
            delete z;
        f.Stop();
    }

    void upgrades()
    {
        SheetFixture::WritePage(QStringLiteral("Upgrade.sh"), UpgradesPage);
        // Consultation 11 is the upgrades list (actionLists uses 11 plus the list's index). Four
        // rows: heads, the title row, one action and a hidden last row.
        f.main->ShowConsultation(11);
        QCOMPARE(CurrentView, QStringLiteral("Upgrade"));
        QCOMPARE(fg()->Rows(), 4);
        QCOMPARE(fg()->Cols(), 6);
        // Here the page's own TH texts are the headings. The date row yields no grid row.
        QCOMPARE(f.RowTexts(0), (QStringList{"Company", "Ticker", "Firm", "From", "To", "More"}));
        for (int c = 0; c < 6; ++c)
            QCOMPARE(fg()->CellAlignment(0, c), 4);
        QCOMPARE(fg()->TextMatrix(1, 0), QStringLiteral("Upgrades"));
        QVERIFY(fg()->CellFontBold(1, 0));
        // The title cell keeps this back color while drawn bold.
        QCOMPARE(fg()->CellBackColor(1, 0), 0xFFFFFFu);
        // The firm keeps its capital: only the tags lose theirs.
        QCOMPARE(f.RowTexts(2), (QStringList{"Acme Corp", "ACME", "Thomas Weisel & Co", "Hold", "Buy", "News"}));
        // Links sit on the ticker and the last ("More") column only. The company and firm cells
        // stay plain text.
        QVERIFY(f.Link(2, 1) && f.Link(2, 5));
        QVERIFY(!f.Link(2, 0) && !f.Link(2, 2));
        // The head and title rows are twice the base row height. The last row is kept at height 0
        // as a hidden row.
        QCOMPARE(fg()->RowHeight(0), 2 * f.base());
        QCOMPARE(fg()->RowHeight(1), 2 * f.base());
        QCOMPARE(fg()->RowHeight(3), 0);
        // Column widths as percentages of the grid; together they come to 96.
        const QList<int> widths{25, 12, 25, 12, 12, 10};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(f.Percent(c), widths[c]);
    }

    // Each case: the list, its cache file and page (no page: none), then the
    // message (null: the table is drawn) or the title over cell (1, 0) and
    // the first action's first cell.
    void actionLists_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("first");
        // Message texts are compared letter for letter, spelling included.
        const QString up = QStringLiteral("Tickerwatch do not have additional information for Upgardes");
        const QString cov = QStringLiteral("Tickerwatch do not have additional information for Coverage Initiated");
        // Six-cell action rows with the one-cell date row between head and data. It is reused as
        // the coverage case's too-wide page.
        const QByteArray table = "<table>" + CellsRow({"Co", "Sym", "Firm", "From", "To", "More"}) + CellsRow({"June 2"})
                                 + CellsRow({"Acme Corp", "ACME", "Birch", "Hold", "Buy", "x"}) + "</table>";
        // Coverage rows have five cells, so the coverage list draws five columns.
        const QByteArray cover = "<table>" + CellsRow({"Co", "Sym", "Firm", "Rating", "More"}) + CellsRow({"June 2"})
                                 + CellsRow({"Zeta Corp", "ZETA", "Birch", "Buy", "x"}) + "</table>";
        // Upgrades need their heading before the table: without it the message shows. Downgrades
        // with the same page still draw under the title "Downgrades".
        QTest::newRow("upgrades without heading") << 0 << "Upgrade.sh" << QByteArray("<html>" + table) << up << "" << "";
        QTest::newRow("downgrades without heading") << 1 << "Downgrades.sh" << QByteArray("<html>" + table) << QString()
                                                    << "Downgrades" << "Acme Corp";
        // No file is written, so the coverage fill finds no cached page and shows its message.
        QTest::newRow("coverage missing") << 2 << "" << QByteArray() << cov << "" << "";
        // The heading "New Coverage" in upper-case HTML still yields the fixed title "Coverage
        // Initiated".
        QTest::newRow("coverage in capital HTML") << 2 << "Coverage.sh"
                                                  << QByteArray("<HTML><b>New Coverage</b>" + cover + "</HTML>")
                                                  << QString() << "Coverage Initiated" << "Zeta Corp";
        // A browser implies the <html> the page leaves out.
        QTest::newRow("coverage without html") << 2 << "Coverage.sh" << QByteArray("<b>Coverage</b>" + cover) << QString()
                                               << "Coverage Initiated" << "Zeta Corp";
        // A row wider than the list loses the cells past its last column.
        QTest::newRow("coverage row of six") << 2 << "Coverage.sh"
                                             << QByteArray("<html>Coverage</b>" + table + "</html>") << QString()
                                             << "Coverage Initiated" << "Acme Corp";
        // The replace adds a seventh cell "g" after the "x" cell. The list keeps six columns and
        // drops the extra cell.
        QTest::newRow("upgrades row of seven")
            << 0 << "Upgrade.sh" << QByteArray("<b>Upgrades</b>" + QByteArray(table).replace("<td>x</td>", "<td>x</td><td>g</td>"))
            << QString() << "Upgrades" << "Acme Corp";
        // Rows and cells whose end tags the page leaves out, and a table
        // left open at the page's end, are whole as a browser reads them.
        QTest::newRow("end tags left out") << 0 << "Upgrade.sh" << Forms::EndTagsLeftOut("<b>Upgrades</b>" + table)
                                           << QString() << "Upgrades" << "Acme Corp";
        // All "</table>" tags removed: the table runs to the page's end and is still read whole.
        QTest::newRow("no table end") << 0 << "Upgrade.sh" << QByteArray("<b>Upgrades</b>" + table).replace("</table>", "")
                                      << QString() << "Upgrades" << "Acme Corp";
        // The heading is there, but no table follows it, so the message shows.
        QTest::newRow("no table after the heading") << 0 << "Upgrade.sh" << QByteArray("<b>Upgrades</b><p>Acme Corp</p>")
                                                    << up << "" << "";
        // A script's text is no heading.
        QTest::newRow("heading only in a script")
            << 0 << "Upgrade.sh" << QByteArray("<script>var heading = '<b>Upgrades</b>';</script>" + table) << up << ""
            << "";
        // LongLead puts the list far into the page. It must read the same as one at the start.
        QTest::newRow("table far into the page") << 0 << "Upgrade.sh" << QByteArray(LongLead + "<b>Upgrades</b>" + table)
                                                 << QString() << "Upgrades" << "Acme Corp";
    }
    void actionLists()
    {
        QFETCH(int, list);
        QFETCH(QString, file);
        QFETCH(QByteArray, page);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, first);
        // An empty file name means no page is written, so the fill meets a missing cache file.
        if (!file.isEmpty())
            SheetFixture::WritePage(file, HttpHead + page);
        // Consultations 11, 12 and 13 map to upgrades, downgrades and coverage, in the order of
        // the view names below.
        f.main->ShowConsultation(11 + list);
        QCOMPARE(CurrentView, (QStringList{"Upgrade", "Downgrade", "Coverage"}[list]));
        // The grid must redraw without error whether a table or a message was drawn.
        QVERIFY(fg()->Redraw());
        // A message case ends here. Its title and first-cell columns hold empty strings that are
        // never compared.
        if (!message.isNull()) {
            f.ExpectMessage(message);
            return;
        }
        QCOMPARE(fg()->Cols(), list == 2 ? 5 : 6);
        QCOMPARE(fg()->TextMatrix(1, 0), title);
        QCOMPARE(fg()->TextMatrix(2, 0), first);
        // The link columns are the second one and the last: 5 for upgrades and downgrades, 4 for
        // coverage.
        QVERIFY(f.Link(2, 1) && f.Link(2, fg()->Cols() - 1));
        // Every drawn action list ends in a zero-height row.
        QCOMPARE(fg()->RowHeight(fg()->Rows() - 1), 0);
    }

    void surprises()
    {
        // The surprises page has no reply head and no <html>; the reader still finds the table.
        SheetFixture::WritePage(QStringLiteral("25_surp.Sh"),
                                "<table><tr><td>Symbol</td><td>Company</td><td>Actual</td><td>Estimate</td><td>Surprise</td>"
                                "</tr><tr><td>IBM</td><td>Intl Business</td><td>1.10</td><td>1.00</td><td>10.0%</td></tr>"
                                "</table>");
        // Consultation 1 is the surprises list, view "SUP". Its title goes to column 1 of row 1,
        // not column 0 as in the action lists.
        f.main->ShowConsultation(1);
        QCOMPARE(CurrentView, QStringLiteral("SUP"));
        QCOMPARE(fg()->Rows(), 4);
        QCOMPARE(fg()->TextMatrix(1, 1), QStringLiteral("Top Daily Earnings"));
        QVERIFY(fg()->CellFontBold(1, 1));
        QCOMPARE(f.RowTexts(2), (QStringList{"IBM", "Intl Business", "1.10", "1.00", "10.0%"}));
        // Only the symbol cell links.
        QVERIFY(f.Link(2, 0));
        QVERIFY(!f.Link(2, 1));
        QCOMPARE(fg()->RowHeight(3), 0);
        QCOMPARE(fg()->RowHeight(1), 2 * f.base());
    }

    // Each page row is a grid row, a short one too: the next never runs on
    // in it, and the list is drawn whole.
    void surprisesByRow()
    {
        // Rows of five, three, five and five cells. The short row is padded with empty cells
        // rather than pulling in the next row's cells.
        SheetFixture::WritePage(QStringLiteral("25_surp.Sh"),
                                "<table>" + CellsRow({"Symbol", "Company", "Actual", "Estimate", "Surprise"})
                                    + CellsRow({"IBM", "Intl", "1.10"})
                                    + CellsRow({"x1", "x2", "x3", "x4", "x5"}) + CellsRow({"HP", "Hewlett", "0.50", "0.40", "25%"})
                                    + "</table>");
        f.main->FG_Surp();
        // Six rows: heads, the title row, the three page rows and the hidden last row.
        QCOMPARE(fg()->Rows(), 6);
        QCOMPARE(f.RowTexts(2), (QStringList{"IBM", "Intl", "1.10", "", ""}));
        QCOMPARE(f.RowTexts(3), (QStringList{"x1", "x2", "x3", "x4", "x5"}));
        QCOMPARE(f.RowTexts(4), (QStringList{"HP", "Hewlett", "0.50", "0.40", "25%"}));
        QCOMPARE(fg()->RowHeight(5), 0);
        // Column 1 takes 32 percent of the width.
        QCOMPARE(f.Percent(1), 32);
        QCOMPARE(fg()->TextMatrix(1, 1), QStringLiteral("Top Daily Earnings"));

        // With the cache file removed, the next fill finds no page and draws the "bad data"
        // message instead of the earlier list.
        QFile::remove(AppFolder + QStringLiteral("/Cache/DataSheet/25_surp.Sh"));
        f.main->FG_Surp();
        f.ExpectMessage(QStringLiteral("The 25 Top Earning data is bad, connect to Internet, and update again."));
    }

    // One page row wider than the list: its cells past the last column are
    // dropped without taking a column, every other cell is drawn where it
    // belongs, with the title and headings, and no message.
    void overWideRows_data()
    {
        // The consultation number passed to ShowConsultation: 11 for upgrades, 1 for surprises, 2
        // for the percentage winners.
        QTest::addColumn<int>("list"); // consultation number
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("page");
        // The whole grid, one string per row with cells joined by "|". The over-wide cell never
        // shows in it.
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("linkRow"); // a link cell of the list
        QTest::addColumn<int>("linkCol");
        QTest::newRow("upgrades")
            << 11 << "Upgrade.sh"
            << QByteArray(HttpHead + "<b>Upgrades</b><table>" + CellsRow({"Co", "Sym", "Firm", "From", "To", "More"})
                          + CellsRow({"June 2"}) + CellsRow({"Acme Corp", "ACME", "Birch", "Hold", "Buy", "x", "extra"})
                          + CellsRow({"Zeta Corp", "ZETA", "Oak", "Sell", "Hold", "y"}) + "</table>")
            << QStringList{"Co|Sym|Firm|From|To|More", "Upgrades|||||", "Acme Corp|ACME|Birch|Hold|Buy|x",
                           "Zeta Corp|ZETA|Oak|Sell|Hold|y", "|||||"}
            << 2 << 5;
        // The first data row has seven cells for a five-column list. "extra" and "more" must
        // vanish without shifting the next row.
        QTest::newRow("surprises")
            << 1 << "25_surp.Sh"
            << QByteArray("<table>" + CellsRow({"Symbol", "Company", "Actual", "Estimate", "Surprise"})
                          + CellsRow({"IBM", "Intl", "1.10", "1.00", "10%", "extra", "more"})
                          + CellsRow({"HP", "Hewlett", "0.50", "0.40", "25%"}) + "</table>")
            << QStringList{"Symbol|Company|Actual|Estimate|Surprise", "|Top Daily Earnings|||", "IBM|Intl|1.10|1.00|10%", "HP|Hewlett|0.50|0.40|25%",
                           "||||"}
            << 3 << 0;
        QByteArray winners = PercentPage("Percentage Winners");
        const QByteArray lastCell = "<td>&nbsp;</td></tr>";
        // The first "&nbsp;" cell ending a row is AAA's data row, since the head rows end in an
        // empty cell. lastCell is 20 bytes, so offset 20 - 5 = 15 falls just before "</tr>".
        // "<td>extra</td>" therefore becomes that row's tenth cell.
        winners.insert(winners.indexOf(lastCell) + lastCell.size() - 5, "<td>extra</td>");
        QTest::newRow("percentage movers")
            << 2 << "mwwinners.Sh" << winners
            << QStringList{"|Symbol||Company|Last|Volume|Change|% Ch|", "|||Percentage Winners|||||", "|||NYSE|||||",
                           "1|AAA|x|AAA Inc|10.00|1,000|+1.00|+11.1%|", "|||NASDAQ|||||",
                           "1|BBB|x|BBB Inc|10.00|1,000|+1.00|+11.1%|", "|||AMEX|||||",
                           "1|CCC|x|CCC Inc|10.00|1,000|+1.00|+11.1%|", "||||||||"}
            << 3 << 1;
    }
    void overWideRows()
    {
        QFETCH(int, list);
        QFETCH(QString, file);
        QFETCH(QByteArray, page);
        QFETCH(QStringList, cells);
        QFETCH(int, linkRow);
        QFETCH(int, linkCol);
        SheetFixture::WritePage(file, page);
        f.main->ShowConsultation(list);
        // Comparing the whole grid shows the dropped cell took no column and moved no other cell.
        QCOMPARE(SheetFixture::Cells(fg()), cells);
        QCOMPARE(fg()->RowHeight(fg()->Rows() - 1), 0);
        QVERIFY(f.Link(linkRow, linkCol));
        // Column 1 still has a width, so the over-wide row did not upset the column layout.
        QVERIFY(f.Percent(1) > 0);
        QVERIFY(fg()->Redraw());
    }

    void percentMovers()
    {
        SheetFixture::WritePage(QStringLiteral("mwwinners.Sh"), PercentPage("Percentage Winners"));
        f.main->ShowConsultation(2);
        QCOMPARE(CurrentView, QStringLiteral("WINLOS"));
        // Nine rows: heads, title, three exchange rows, each followed by its data row, and the
        // hidden last row.
        QCOMPARE(fg()->Rows(), 9);
        QCOMPARE(fg()->TextMatrix(1, 3), QStringLiteral("Percentage Winners"));
        const QList<std::pair<int, QString>> headings{{2, "NYSE"}, {4, "NASDAQ"}, {6, "AMEX"}};
        for (const auto &[row, text] : headings) {
            QCOMPARE(fg()->TextMatrix(row, 3), text);
            // Exchange rows are colored across columns 1 to 7 with one back color, while column 0
            // keeps a different one.
            for (int c = 1; c <= 7; ++c)
                QCOMPARE(fg()->CellBackColor(row, c), 0xFFFFu);
            QVERIFY(fg()->CellBackColor(row, 0) != 0xFFFFu);
        }
        QCOMPARE(fg()->TextMatrix(3, 1), QStringLiteral("AAA"));
        QCOMPARE(fg()->TextMatrix(5, 1), QStringLiteral("BBB"));
        QCOMPARE(fg()->TextMatrix(7, 1), QStringLiteral("CCC"));
        QCOMPARE(fg()->TextMatrix(7, 8), QString()); // "&nbsp;" dropped
        for (int r : {3, 5, 7})
            QVERIFY(f.Link(r, 1));
        QCOMPARE(fg()->TextMatrix(0, 7), QStringLiteral("% Ch"));
        QCOMPARE(fg()->RowHeight(8), 0);
        // Column 2, holding the "x" cells, is given no width.
        QCOMPARE(f.Percent(2), 0);

        // Any other name is the losers' list; none cached: its message.
        SheetFixture::WritePage(QStringLiteral("other.Sh"), PercentPage("Percentage Losers"));
        // Any file name other than the winners' file is drawn as the losers' list, titled from the
        // page read.
        f.main->FG_WinLos(QStringLiteral("other.Sh"));
        QCOMPARE(fg()->TextMatrix(1, 3), QStringLiteral("Percentage Losers"));
        // Consultation 3 reads the losers' own cache file, which was never written, so the message
        // shows; the view is still set.
        f.main->ShowConsultation(3);
        f.ExpectMessage(QStringLiteral("No Data were found"));
        QCOMPARE(CurrentView, QStringLiteral("WINLOS"));
    }

    // The same screener page under the consultation list's title and the
    // tree's; "&nbsp;" keeps its empty column.
    void screener_data()
    {
        QTest::addColumn<bool>("fromTree");
        QTest::addColumn<QString>("title");
        // The direct fill draws the title tied to the file name.
        QTest::newRow("list") << false << "Most Active by Dollars Traded (NASDAQ)";
        // Opening the tree's node for the same cached file shows the node's title instead. The
        // title follows the way the list is opened.
        QTest::newRow("tree") << true << "Most Active By Volume Traded";
    }
    void screener()
    {
        QFETCH(bool, fromTree);
        QFETCH(QString, title);
        SheetFixture::WritePage(QStringLiteral("BrDT_Q.Sh"), ScreenerPage);
        if (fromTree) {
            f.OpenNode("brdt");
        } else {
            f.main->FG_BR(QStringLiteral("BrDT_Q.Sh"));
        }
        QCOMPARE(CurrentView, QStringLiteral("BR"));
        QCOMPARE(fg()->Cols(), 9);
        QCOMPARE(fg()->TextMatrix(1, 1), title);
        QCOMPARE(f.RowTexts(2), (QStringList{"", "MSFT", "Microsoft", "25.10", "", "-0.50", "-2.0%", "1,000,000",
                                           "25,100,000"}));
        QCOMPARE(f.Picture(2), QStringLiteral("DN"));
        QCOMPARE(fg()->TextMatrix(0, 8), QStringLiteral("Dollars Traded"));
        // A data row gets the base height, half the height of the heads.
        QCOMPARE(fg()->RowHeight(2), f.base());
    }

    // A list without rows: its title and headings, visible, and no box.
    void emptyLists_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading"); // of column 1
        // The screener labels with nothing between them: a list with no rows, no error box.
        QTest::newRow("screener") << "BrPU_N.Sh" << QByteArray("<html><p>Go To page</p><p>Click Here</p></html>")
                                  << "Most Active By Price Up" << "Symbol";
        // A movers page with a head row and end label but no data rows.
        QTest::newRow("movers") << "BrMAS_Q.Sh"
                                << QByteArray("<html><table><tr><TH>Rank</TH><TH>P/E<BR>Ratio</TH></tr></table>"
                                              "<p>Show next 25</p></html>")
                                << "Most Active Stocks (NASDAQ)" << "Company Name";
    }
    void emptyLists()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, page);
        QFETCH(QString, title);
        QFETCH(QString, heading);
        SheetFixture::WritePage(file, page);
        // The screener case opens through the tree node. The movers case fills by name, lower-case
        // first letter included, and still reads the page written as "BrMAS_Q.Sh".
        if (file.startsWith(QLatin1String("BrPU")))
            f.OpenNode("brpu_N");
        else
            f.main->FG_BR(QStringLiteral("brMAS_Q.Sh"));
        // The dialog log stays empty: an empty list is drawn, not reported.
        QCOMPARE(Dialogs::Log().size(), 0);
        QCOMPARE(CurrentView, QStringLiteral("BR"));
        QCOMPARE(fg()->TextMatrix(0, 1), heading);
        QCOMPARE(fg()->TextMatrix(1, 1), title);
        QVERIFY(fg()->RowHeight(0) > 0);
        QVERIFY(fg()->RowHeight(1) > 0);
    }

    void movers()
    {
        SheetFixture::WritePage(QStringLiteral("BrPG_Q.Sh"),
                                MoversPage({{"1", Company("Acme Corp", "http://x.test/q?s=ACME"), "ACME", "+5%", "1,000",
                                             "10.00", "+0.50", "12"},
                                            {"2", Company("Zeta Corp", ""), "ZETA", "+4%", "2,000", "20.00", "-0.25", "9"},
                                            {"3", Company("Beta Corp", "http://x.test/q?s=BETA"), "BETA", "+3%", "&nbsp;",
                                             "30.00", "0.00", "7"}}));
        // Consultation 4 asks for the lower-case name and reads the page stored under the capital
        // one.
        f.main->ShowConsultation(4); // brPG_Q.Sh: the stored "BrPG_Q.Sh"
        QCOMPARE(CurrentView, QStringLiteral("BR"));
        // Seven rows: heads, title, three movers and two hidden rows. The spacer row yields none.
        QCOMPARE(fg()->Rows(), 7); // no row from the spacer
        QCOMPARE(fg()->TextMatrix(1, 1), QStringLiteral("Largest % Gain in Price (NASDAQ)"));
        QCOMPARE(fg()->TextMatrix(0, 3), QStringLiteral("% Increase in Price"));
        // The eight page cells fill columns 0 to 7, column 8 stays empty, and the company link's
        // address lands in column 9.
        QCOMPARE(f.RowTexts(2), (QStringList{"1", "Acme Corp", "ACME", "+5%", "1,000", "10.00", "+0.50", "12", "",
                                           "http://x.test/q?s=ACME"}));
        // Here the no-break volume cell is dropped and the later cells shift left. The page's
        // "+3%", "&nbsp;", "30.00", "0.00", "7" become "+3%", "30.00", "0.00", "7", "".
        QCOMPARE(f.RowTexts(4).mid(3, 5), (QStringList{"+3%", "30.00", "0.00", "7", ""})); // "&nbsp;" cell left out
        QVERIFY(f.Link(2, 1) && f.Link(4, 1));
        QVERIFY(!f.Link(3, 1));
        // Without an address in the page, the address column stays empty.
        QCOMPARE(fg()->TextMatrix(3, 9), QString());
        // The row picture follows the change's sign: "+0.50" gives UP, "-0.25" gives DN, "0.00"
        // gives none.
        QCOMPARE((QStringList{f.Picture(2), f.Picture(3), f.Picture(4)}), (QStringList{"UP", "DN", ""}));
        QCOMPARE(fg()->RowHeight(5), 0);
        QCOMPARE(fg()->RowHeight(6), 0);
        // The address column is kept in the grid but given no width.
        QCOMPARE(f.Percent(9), 0);

        // A 52-week list: nine cells, the ninth under "P/E Ratio".
        SheetFixture::WritePage(QStringLiteral("Br52-WPH_A.Sh"),
                                MoversPage({{"1", Company("Acme", ""), "ACME", "10.00", "+0.50", "11.00", "9.00", "+5%", "12"}}));
        // Nine page cells: the ninth fills column 8, which this list heads "P/E Ratio".
        f.main->FG_BR(QStringLiteral("br52-WPH_A.Sh"));
        QCOMPARE(fg()->TextMatrix(1, 1), QStringLiteral("New 52-Week Price High (AMEX)"));
        QCOMPARE(fg()->TextMatrix(0, 8), QStringLiteral("P/E Ratio"));
        QCOMPARE(fg()->TextMatrix(2, 8), QStringLiteral("12"));

        // A name outside the lists: no title, no headers.
        SheetFixture::WritePage(QStringLiteral("brXX_Q.Sh"), MoversPage({{"1", "Acme", "ACME", "+1"}}));
        // An unknown list name still draws the cells, but with no title and no headings.
        f.main->FG_BR(QStringLiteral("brXX_Q.Sh"));
        QCOMPARE(fg()->TextMatrix(1, 1), QString());
        QCOMPARE(fg()->TextMatrix(0, 0), QString());
        QCOMPARE(fg()->TextMatrix(2, 2), QStringLiteral("ACME"));

        // Consultation 28 names the money movers list. Its page was never written, so its no-data
        // message shows under view "BR".
        f.main->ShowConsultation(28);
        f.ExpectMessage(QStringLiteral("No data for: Largest Money Movers  (NASDAQ)"));
        QCOMPARE(CurrentView, QStringLiteral("BR"));
    }

    // The tag clean-up keeps a mover's name and its link's address letter
    // for letter: the address is stored and opened as the page has it.
    void moverLinkKeepsItsLetters()
    {
        // The main window is shown so that the clicks below reach the grid's cells.
        f.ShowMain();
        // The names and the address hold the letter pairs TR and TH, which also spell table tags.
        // A case-insensitive tag clean-up must leave them alone outside tags.
        SheetFixture::WritePage(QStringLiteral("BrPG_Q.Sh"),
                                MoversPage({{"1", Company("THOR TRUST", "http://x.test/q?s=THO"), "THO", "+5%", "1,000",
                                             "10.00", "+0.50", "12"},
                                            {"2", Company("DeThomas TRansport", "http://x.test/q?s=DeTh&TR=1"), "DTR",
                                             "+4%", "2,000", "20.00", "-0.25", "9"}}));
        f.main->FG_BR(QStringLiteral("BrPG_Q.Sh"));
        QCOMPARE(f.RowTexts(2).mid(1, 2), (QStringList{"THOR TRUST", "THO"}));
        QCOMPARE(f.RowTexts(3).mid(1, 2), (QStringList{"DeThomas TRansport", "DTR"}));
        QCOMPARE(fg()->TextMatrix(2, 9), QStringLiteral("http://x.test/q?s=THO"));
        QCOMPARE(fg()->TextMatrix(3, 9), QStringLiteral("http://x.test/q?s=DeTh&TR=1"));
        // Clicking a linked name hands the address in column 9 to the shell; Shell::Opened lists
        // what was opened, in order.
        ClickCell(fg(), 2, 1);
        ClickCell(fg(), 3, 1);
        QCOMPARE(Shell::Opened(), (QStringList{"http://x.test/q?s=THO", "http://x.test/q?s=DeTh&TR=1"}));
    }

    // A double-click sorts the movers only; pictures and addresses go with
    // their rows. The percentage movers never sort.
    void sorting()
    {
        // The grid must be on screen for the double-click to land on a cell.
        f.ShowMain();
        SheetFixture::WritePage(QStringLiteral("BrPG_Q.Sh"),
                                MoversPage({{"1", Company("Zeta", "http://x.test/z"), "ZETA", "+1%", "1", "1.00", "+0.10", "1"},
                                            {"2", Company("Acme", "http://x.test/a"), "ACME", "+1%", "1", "1.00", "-0.10", "1"},
                                            {"3", Company("Moon", ""), "MOON", "+1%", "1", "1.00", "0.00", "1"}}));
        f.main->FG_BR(QStringLiteral("brPG_Q.Sh"));
        QCOMPARE(fg()->Rows(), 7);
        // The title row and the two hidden rows are saved, to check that the sort leaves them
        // where they are.
        const QStringList title = f.RowTexts(1), last = f.RowTexts(5) + f.RowTexts(6);
        // A double-click on a data cell sorts by that column, the company names, and sets
        // SortOrder to 1.
        DoubleClick(fg()->viewport(), CellCenter(fg(), 2, 1));
        QCOMPARE(GridInteraction::SortOrder, int16_t(1));
        QCOMPARE(f.RowTexts(1), title);
        QCOMPARE(f.RowTexts(5) + f.RowTexts(6), last);
        QCOMPARE(fg()->TextMatrix(1, 1), QStringLiteral("Largest % Gain in Price (NASDAQ)"));
        QCOMPARE((QStringList{fg()->TextMatrix(2, 1), fg()->TextMatrix(3, 1), fg()->TextMatrix(4, 1)}),
                 (QStringList{"Acme", "Moon", "Zeta"}));
        // Pictures and addresses move with their rows: Acme's DN and address go to row 2, Zeta's
        // UP to row 4.
        QCOMPARE((QStringList{f.Picture(2), f.Picture(3), f.Picture(4)}), (QStringList{"DN", "", "UP"}));
        QCOMPARE((QStringList{fg()->TextMatrix(2, 9), fg()->TextMatrix(3, 9), fg()->TextMatrix(4, 9)}),
                 (QStringList{"http://x.test/a", "", "http://x.test/z"}));
        QCOMPARE(fg()->RowHeight(5), 0);
        QCOMPARE(fg()->RowHeight(6), 0);

        SheetFixture::WritePage(QStringLiteral("mwwinners.Sh"), PercentPage("Percentage Winners"));
        // The percentage winners are filled and double-clicked the same way. Their rows must stay
        // in page order, since their exchange rows split the data.
        f.main->FG_WinLos(QStringLiteral("mwwinners.Sh"));
        QStringList before;
        for (int r = 0; r < fg()->Rows(); ++r)
            before << f.RowTexts(r).join(u'|');
        DoubleClick(fg()->viewport(), CellCenter(fg(), 3, 1));
        QStringList after;
        for (int r = 0; r < fg()->Rows(); ++r)
            after << f.RowTexts(r).join(u'|');
        QCOMPARE(after, before);
        // The sort order still reads 1 after the ignored double-click.
        QCOMPARE(GridInteraction::SortOrder, int16_t(1));
    }

    void brokerReports()
    {
        SheetFixture::WritePage(QStringLiteral("M_BRP.Sh"), BrokerPage());
        // The tree node "M_BRP_t" draws mode 0, today's reports, under view "M_BRP0".
        f.OpenNode("M_BRP_t");
        QCOMPARE(CurrentView, QStringLiteral("M_BRP0"));
        // Four rows: heads, title and two reports, with no hidden row.
        QCOMPARE(fg()->Rows(), 4);
        QCOMPARE(f.RowTexts(0), (QStringList{"Ticker", "Company", "Broker", "Report"}));
        QCOMPARE(fg()->TextMatrix(1, 1), QStringLiteral("Today's Broker Reports"));
        QVERIFY(fg()->CellFontBold(1, 1));
        // Commas and the link labels are gone from every cell; the names
        // keep every letter.
        QCOMPARE(f.RowTexts(2), (QStringList{"ACME", "Acme Inc.", "Newstar Securities", "Raised to Buy"}));
        QCOMPARE(f.RowTexts(3), (QStringList{"ZETA", "Zeta Corp", "Thomas Weisel", "Initiated"}));
        QVERIFY(f.Link(2, 0) && f.Link(3, 0));
        QVERIFY(!f.Link(2, 1));
        // In this list the head row is the base height and the last report twice the base.
        QCOMPARE(fg()->RowHeight(0), f.base());
        QCOMPARE(fg()->RowHeight(3), 2 * f.base());
        // The report column takes 43 percent.
        QCOMPARE(f.Percent(3), 43);

        // The node "AR_B" draws mode 1, the recommendations after the comment marker, under view
        // "M_BRP1".
        f.main->TreeView1_NodeClick(f.main->TreeView1->Find(QStringLiteral("AR_B")));
        QCOMPARE(CurrentView, QStringLiteral("M_BRP1"));
        QCOMPARE(f.RowTexts(0), (QStringList{"Date", "Symbol", "News", "Source"}));
        // This list's title sits in column 2, and column 1 of the title row is emptied.
        QCOMPARE(fg()->TextMatrix(1, 2), QStringLiteral("Bloomberg Analysts Recommendations"));
        QCOMPARE(fg()->TextMatrix(1, 1), QString());
        // The emptied cell has the grid's own look, not a black box.
        QCOMPARE(fg()->CellBackColor(1, 1), 0xFFFFFFu);
        QCOMPARE(fg()->CellForeColor(1, 1), fg()->CellForeColor(1, 3));
        QCOMPARE(f.RowTexts(2), (QStringList{"06/02", "IBM", "IBM rated 1200", "Wire"}));
        QVERIFY(!f.Link(2, 0));
        QCOMPARE(fg()->RowHeight(1), f.base());
        // In mode 1 the report column has no width.
        QCOMPARE(f.Percent(3), 0);

        // A page whose comments a minifier dropped: the recommendations are
        // the table after today's reports, as a browser shows them.
        const QStringList recommendations = SheetFixture::Cells(fg());
        // Without the marker, the table after today's reports is still taken as the
        // recommendations.
        SheetFixture::WritePage(QStringLiteral("M_BRP.Sh"), QByteArray(BrokerPage()).replace("<!-- START BLOOMBERG NEWS -->", ""));
        f.main->FG_M_BRP(1);
        QCOMPARE(SheetFixture::Cells(fg()), recommendations);
        // With no table after the reports, mode 1 shows the message instead.
        SheetFixture::WritePage(QStringLiteral("M_BRP.Sh"), QByteArray(BrokerPage()).replace("<!-- START BLOOMBERG NEWS --><table>", "<p>"));
        f.main->FG_M_BRP(1);
        f.ExpectMessage(QStringLiteral("Data is not available, connect to Internet, and update again ."));

        // Without the breadcrumb, and no table before the reports: the
        // block starts after the first row of the page's first table, so
        // the reports show under their headings.
        QByteArray plain = BrokerPage();
        // The span is removed from the first "<table>" through the first "</table>", plus 8 for
        // that tag's length. This takes out the breadcrumb table whole.
        plain.remove(plain.indexOf("<table>"), plain.indexOf("</table>") + 8 - plain.indexOf("<table>"));
        QVERIFY(!plain.contains("Breadcrumb"));
        SheetFixture::WritePage(QStringLiteral("M_BRP.Sh"), plain);
        f.main->FG_M_BRP(0);
        QCOMPARE(fg()->Rows(), 4);
        QCOMPARE(f.RowTexts(0), (QStringList{"Ticker", "Company", "Broker", "Report"}));
        QCOMPARE(f.RowTexts(2), (QStringList{"ACME", "Acme Inc.", "Newstar Securities", "Raised to Buy"}));
        QCOMPARE(fg()->TextMatrix(3, 0), QStringLiteral("ZETA"));

        // With no cache file, each mode shows the same message and still sets its own view name.
        for (int16_t mode : {int16_t(0), int16_t(1)}) {
            QFile::remove(AppFolder + QStringLiteral("/Cache/DataSheet/M_BRP.Sh"));
            f.main->FG_M_BRP(mode);
            f.ExpectMessage(QStringLiteral("Data is not available, connect to Internet, and update again ."));
            QCOMPARE(CurrentView, QStringLiteral("M_BRP%1").arg(mode));
        }
    }

    // A page that really lacks a part of its list gives the list's message,
    // or the rows read up to there; a list far into the page reads as one at
    // its start.
    void openTagsAndFarLists_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("message"); // null: drawn
        QTest::addColumn<int>("rows");
        // Grid row to read the expected symbol from; -1 skips that check.
        QTest::addColumn<int>("row"); // where `symbol` shows; -1: none
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("symbol");
        const QByteArray movers = MoversPage({{"1", Company("Acme", ""), "ACME", "+1%", "1", "1.00", "+0.10", "1"}});
        const QByteArray percent = PercentPage("Percentage Winners");
        // With the end label changed, the list shows its message in cell (0, 0) as the grid's only
        // row.
        QTest::newRow("movers without their end label")
            << "brPG_Q.Sh" << QByteArray(movers).replace("Show next 25", "Next 25")
            << "No data for: Largest % Gain in Price (NASDAQ)" << 1 << -1 << 0 << "";
        // Five rows with the mover in row 2, as in a page without the lead.
        QTest::newRow("movers far into the page") << "brPG_Q.Sh" << QByteArray(LongLead + movers) << QString() << 5 << 2
                                                  << 2 << "ACME";
        // A screener row without its icon cell, between the bare labels "Go To" and " Here", gives
        // two rows and no message.
        QTest::newRow("screener row without its icon")
            << "BrDT_N.Sh" << QByteArray("Go To<table><tr><td>MSFT</td><td>Micro</td></tr></table> Here") << QString() << 2
            << -1 << 0 << "";
        // A breadcrumb with no table after it gives the message.
        QTest::newRow("no table behind the breadcrumb's")
            << "M_BRP.Sh" << QByteArray("<table><tr><td class=\"/Breadcrumb\">h</td></tr></table><p>ACME</p>")
            << "Data is not available, connect to Internet, and update again ." << 1 << -1 << 0 << "";
        QTest::newRow("broker reports far into the page") << "M_BRP.Sh" << QByteArray(LongLead + BrokerPage()) << QString()
                                                          << 4 << 3 << 0 << "ZETA";
        QTest::newRow("surprises without a table")
            << "25_surp.Sh" << QByteArray("<p>IBM Intl Business 1.10</p>")
            << "The 25 Top Earning data is bad, connect to Internet, and update again." << 1 << -1 << 0 << "";
        // The last section without data: its heading and no row.
        QByteArray noAmex = percent;
        // The row is cut from its "<tr>" through its "</tr>", plus 5 for the tag's length. This
        // leaves the AMEX section with its heading and no data.
        const qsizetype ccc = noAmex.indexOf("<tr><td>1</td><td>CCC");
        noAmex.remove(ccc, noAmex.indexOf("</tr>", ccc) + 5 - ccc);
        // Eight rows: the AMEX heading stays at row 6, followed only by the hidden row.
        QTest::newRow("percent movers, a section without data") << "mwwinners.Sh" << noAmex << QString() << 8 << 6 << 3
                                                                << "AMEX";
        // Only the end label's case differs, and the list is reported as not found.
        QTest::newRow("percent movers without the rights line")
            << "mwwinners.Sh" << QByteArray(percent).replace("All Rights Reserved", "All rights reserved")
            << "No Data were found" << 1 << -1 << 0 << "";
        QTest::newRow("percent movers far into the page") << "mwwinners.Sh" << QByteArray(LongLead + percent) << QString()
                                                          << 9 << 7 << 1 << "CCC";
    }
    void openTagsAndFarLists()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, page);
        QFETCH(QString, message);
        QFETCH(int, rows);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, symbol);
        SheetFixture::WritePage(file, page);
        // The fill is picked by file name: the broker reports in mode 0, surprises, winners, and
        // every other name through the screener and movers fill.
        if (file == QLatin1String("M_BRP.Sh"))
            f.main->FG_M_BRP(0);
        else if (file == QLatin1String("25_surp.Sh"))
            f.main->FG_Surp();
        else if (file == QLatin1String("mwwinners.Sh"))
            f.main->FG_WinLos(file);
        else
            f.main->FG_BR(file);
        QVERIFY(fg()->Redraw());
        QCOMPARE(fg()->Rows(), rows);
        // A message is written into cell (0, 0) of the grid.
        if (!message.isNull())
            QCOMPARE(fg()->TextMatrix(0, 0), message);
        if (row >= 0)
            QCOMPARE(fg()->TextMatrix(row, col), symbol);
    }

    // A list's page written another way a browser shows alike gives the
    // list the plain page gives: line breaks between tags, quoted
    // attributes and closed empty tags around the movers' company tables
    // and spacer row, no-break spaces as numbers, header cells in lower
    // case.
    void sameAsPlain_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("page");
        const QByteArray movers = MoversPage({{"1", Company("Acme Corp", "http://x.test/q?s=ACME"), "ACME", "+5%", "1,000",
                                               "10.00", "+0.50", "12"},
                                              {"2", Company("Zeta Corp", ""), "ZETA", "+4%", "&nbsp;", "20.00", "-0.25", "9"}});
        // Every "><" gets a line break and indentation between the tags.
        QTest::newRow("movers, a line break between tags")
            << "brPG_Q.Sh" << movers << QByteArray(movers).replace("><", ">\r\n    <");
        // colspan=9 and height="1" occur only in MarketReaders::MoversSpacerRow, since the rest of
        // MoversPage holds neither. These variants therefore rewrite the spacer row itself.
        QTest::newRow("movers, attributes quoted")
            << "brPG_Q.Sh" << movers
            << QByteArray(movers)
                   .replace("cellpadding=0 cellspacing=0 border=0", "cellpadding=\"0\" cellspacing=\"0\" border=\"0\"")
                   .replace("colspan=9", "colspan='9'");
        // The spacer row's tag and the head's <BR> are written as self-closed empty tags.
        QTest::newRow("movers, empty tags closed")
            << "brPG_Q.Sh" << movers << QByteArray(movers).replace("height=\"1\">", "height=\"1\" />").replace("<BR>", "<br />");
        // The no-break space as a numeric reference must be dropped or kept exactly as "&nbsp;"
        // is.
        QTest::newRow("movers, &#160;") << "brPG_Q.Sh" << movers << QByteArray(movers).replace("&nbsp;", "&#160;");
        QTest::newRow("screener, &#160;") << "BrDT_Q.Sh" << ScreenerPage << QByteArray(ScreenerPage).replace("&nbsp;", "&#160;");
        const QByteArray winners = PercentPage("Percentage Winners");
        QTest::newRow("winners, &#160;") << "mwwinners.Sh" << winners << QByteArray(winners).replace("&nbsp;", "&#160;");
        // Header cells in lower case must still be read as the head row.
        QTest::newRow("upgrades, <th>") << "Upgrade.sh" << UpgradesPage
                                        << QByteArray(UpgradesPage).replace("<TH>", "<th>").replace("</TH>", "</th>");
        // Forms real tools write: a browser builds the same tree of them.
        QTest::newRow("movers, <tbody> inserted") << "brPG_Q.Sh" << movers << Forms::TbodyInserted(movers);
        QTest::newRow("movers, end tags left out") << "brPG_Q.Sh" << movers << Forms::EndTagsLeftOut(movers);
        // A soft hyphen inside the name must not show in the drawn cell.
        QTest::newRow("movers, a soft hyphen in a name")
            << "brPG_Q.Sh" << movers << QByteArray(movers).replace("Acme Corp", "Ac&shy;me Corp");
        QTest::newRow("screener, end tags left out") << "BrDT_Q.Sh" << ScreenerPage << Forms::EndTagsLeftOut(ScreenerPage);
        // The screener's labels appear first in a script before the page. Script text must not be
        // taken as the list's bounds.
        QTest::newRow("screener, its labels repeated in a script")
            << "BrDT_Q.Sh" << ScreenerPage << Forms::RepeatedInScript(ScreenerPage, "Go To page 1. Click Here");
        QTest::newRow("winners, end tags left out") << "mwwinners.Sh" << winners << Forms::EndTagsLeftOut(winners);
        QTest::newRow("upgrades, end tags left out") << "Upgrade.sh" << UpgradesPage << Forms::EndTagsLeftOut(UpgradesPage);
        // The soft hyphen splits the heading; the reader must still find "Upgrades".
        QTest::newRow("upgrades, a soft hyphen in the heading")
            << "Upgrade.sh" << UpgradesPage << QByteArray(UpgradesPage).replace("<b>Upgrades", "<b>Up&shy;grades");
        QTest::newRow("broker reports, end tags left out") << "M_BRP.Sh" << BrokerPage() << Forms::EndTagsLeftOut(BrokerPage());
        QTest::newRow("broker reports, <tbody> inserted") << "M_BRP.Sh" << BrokerPage() << Forms::TbodyInserted(BrokerPage());
        // A table read as a browser draws it, found by what it shows: a
        // spacer row is none, a head of two levels is one head, a head row
        // in a table of its own heads the table right below it, a summary
        // box is not the list, and a list's label may stand in a cell whose
        // next row holds the list three layout tables deep.
        const QByteArray heads = CellsRow({"Symbol", "Company", "Actual", "Estimate", "Surprise"});
        const QByteArray surprises = heads + CellsRow({"IBM", "Intl Business", "1.10", "1.00", "10.0%"})
                                     + CellsRow({"HP", "Hewlett", "0.50", "0.40", "25.0%"});
        const QByteArray surprisesPage = "<html><table>" + surprises + "</table></html>";
        // A spacer row after every row, heads included, adds no grid row.
        QTest::newRow("surprises, spacer rows")
            << "25_surp.Sh" << surprisesPage
            << QByteArray(surprisesPage).replace("</tr>", "</tr><tr><td colspan=5><img src=\"spacer.gif\"></td></tr>");
        // The head split over two rows by rowspan and colspan must read as the single five-heading
        // head.
        QTest::newRow("surprises, a head of two levels")
            << "25_surp.Sh" << surprisesPage
            << QByteArray(surprisesPage)
                   .replace(heads, "<tr><td rowspan=2>Symbol</td><td colspan=4>Earnings</td></tr>"
                                   + CellsRow({"Company", "Actual", "Estimate", "Surprise"}));
        // The head row closes its own table, and the data follow in the next one.
        QTest::newRow("surprises, the head row in a table of its own")
            << "25_surp.Sh" << surprisesPage << QByteArray(surprisesPage).replace(heads, heads + "</table><table>");
        // Two actions, so the check compares more than one data row.
        const QByteArray moreUpgrades =
            QByteArray(UpgradesPage).replace("</table>", "<TR><TD>Beta Co</TD><TD>BETA</TD><TD>Crane</TD><TD>Sell</TD>"
                                                         "<TD>Hold</TD><TD>News</TD></TR></table>");
        // A small table of TH heads with one row stands between the heading and the list. The list
        // is still the table after it.
        QTest::newRow("upgrades, a summary box before the list")
            << "Upgrade.sh" << moreUpgrades
            << QByteArray(moreUpgrades)
                   .replace("<b>Upgrades</b>", "<b>Upgrades</b><table><tr><th>Ticker</th><th>From</th></tr>"
                                               "<tr><td>ZZZ</td><td>Sell</td></tr></table>");
        // The reports' head row closes its own table, and the reports follow in a new one.
        QTest::newRow("broker reports, the head row in a table of its own")
            << "M_BRP.Sh" << BrokerPage()
            << BrokerPage().replace("<td>Report</td></tr>", "<td>Report</td></tr></table><table>");
        // The second exchange's row of heads in a table of its own, right
        // above the exchange's heading row and its own row of heads.
        QTest::newRow("winners, a row of heads in a table of its own")
            << "mwwinners.Sh" << winners
            << QByteArray(winners).replace("</TABLE><table>" + CellsRow({"", "Symbol", "", "Company", "Last", "Volume", "Change", "% Ch", ""}),
                                           "</TABLE><table>" + CellsRow({"", "Symbol", "", "Company", "Last", "Volume", "Change", "% Ch", ""})
                                               + "</table><table>");
        // The label becomes a cell of an outer table. The list moves into the next row, nested
        // three tables deep, and its closing tags are added before "Click Here".
        QTest::newRow("screener, the list three layout tables deep under its label's cell")
            << "BrDT_Q.Sh" << ScreenerPage
            << QByteArray(ScreenerPage)
                   .replace("<p>Go To page</p>", "<table><tr><td>Go To page</td></tr><tr><td><table><tr><td><table><tr><td>")
                   .replace("</table><p>Click Here", "</table></td></tr></table></td></tr></table></td></tr></table><p>Click Here");
    }
    void sameAsPlain()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, page);
        // Each variant must really change the bytes; otherwise the comparison proves nothing.
        QVERIFY(page != plain);
        // Writes the bytes under the case's file, fills through the matching list, and returns the
        // grid's rows.
        const auto fill = [&](const QByteArray &bytes) {
            SheetFixture::WritePage(file, bytes);
            if (file == QLatin1String("mwwinners.Sh"))
                f.main->FG_WinLos(file);
            else if (file == QLatin1String("Upgrade.sh"))
                f.main->FG_Upgrade();
            else if (file == QLatin1String("M_BRP.Sh"))
                f.main->FG_M_BRP(0);
            else if (file == QLatin1String("25_surp.Sh"))
                f.main->FG_Surp();
            else
                f.main->FG_BR(file);
            return SheetFixture::Cells(fg());
        };
        const QStringList want = fill(plain);
        // More than two rows means the plain page drew a list, not a one-row message.
        QVERIFY(want.size() > 2);
        // The variant page must draw exactly the same cells, row by row.
        QCOMPARE(fill(page), want);
    }

    // A zoomed fill of a missing page: the message in the main grid and no
    // window; each zoomed fill of a page opens one more window.
    void zoom()
    {
        f.ShowMain();
        // Connects the zoom pictures so a click opens a zoom window.
        f.main->WireZoom();
        // The first fill runs with no page cached.
        f.main->FG_Upgrade();
        // ZoomMode -1 asks the next fill to go to a zoom window. With no page, that fill resets it
        // to 0, opens no window and writes the message in the main grid.
        ZoomMode = -1;
        f.main->FG_Upgrade();
        QCOMPARE(ZoomMode, int16_t(0));
        QVERIFY(SheetFixture::ZoomWindows().isEmpty());
        f.ExpectMessage(QStringLiteral("Tickerwatch do not have additional information for Upgardes"));

        SheetFixture::WritePage(QStringLiteral("Upgrade.sh"), UpgradesPage);
        f.main->FG_Upgrade();
        for (int i = 1; i <= 2; ++i) {
            // Each click fills one more zoom window with the list, and ZoomMode drops back to 0.
            QTest::mouseClick(f.main->Picture1[3], Qt::LeftButton);
            QCOMPARE(SheetFixture::ZoomWindows().size(), i);
            QCOMPARE(SheetFixture::ZoomWindows().last()->FG->TextMatrix(2, 2), QStringLiteral("Thomas Weisel & Co"));
            QCOMPARE(ZoomMode, int16_t(0));
        }
        // After zooming, a plain fill must target the main grid again.
        f.main->FG_Upgrade();
        QCOMPARE(TargetGrid.data(), fg());
    }
};

// Registers the class with the test registry; the moc include supplies the Q_OBJECT code for a
// class declared in a .cpp file.
TW_TEST(tst_marketlists)
#include "tst_marketlists.moc"

// The earnings sheets: growth, history, estimates and consensus trend, all
// cut from one earnings page, drawn column by column into the main grid.
#include "SheetFixture.h"
#include "common/TestRegistry.h"

#include <QPointer>
#include <QTest>

using tw::test::SheetFixture;

using Filler = void (frmMain::*)();
Q_DECLARE_METATYPE(Filler)

namespace {

const QString kFile = QStringLiteral("ZETA_ee.Sh");

QByteArray Page() { return SheetFixture::Fixture(QStringLiteral("Earnings.page")); }

// The page with `from` replaced by `to` at its first occurrence only.
QByteArray Changed(const QByteArray &from, const QByteArray &to)
{
    QByteArray page = Page();
    const qsizetype at = page.indexOf(from);
    return at < 0 ? page : page.replace(at, from.size(), to);
}

const QStringList kEG{
    QStringLiteral("ZETA\r\nEarnings Growth|ZETA|Industry|Sector|S&P 500|PEG \r\n(Jun)|Price/Earnings"),
    QStringLiteral("Last Qtr|10%|8%|6%|5%|1.20|N/A"),
    QStringLiteral("Current Year|12%|9%|7%|6%|1.10|N/A"),
    QStringLiteral("Next Year|15%|11%|9%|8%|0.90|N/A"),
};
const QStringList kEH{
    QStringLiteral("ZETA\r\nEarnings History|Mar 01|Jun 01|Sep 01|Dec 01|Last Year (Dec)"),
    QStringLiteral("EPS Est|0.30|0.33|0.35|0.38|1.36"),
    QStringLiteral("EPS Actual|0.32|0.31|0.36|0.40|1.39"),
    QStringLiteral("Difference|0.02|-0.02|0.01|0.02|0.03"),
    QStringLiteral("Surprise %|6.7%|-6.1%|2.9%|5.3%|2.2%"),
};
const QString kEstimateHeads =
    QStringLiteral("|Current Qtr \r\n(Mar 01)|Next Qtr \r\n(Jun 01)|Current Year \r\n(Dec 01)|Next Year \r\n(Dec 02)");
const QStringList kER{
    QStringLiteral("ZETA\r\nEarnings Estimates") + kEstimateHeads,
    QStringLiteral("Avg Estimate|0.50|0.52|2.05|2.40"),
    QStringLiteral("No. of Analysts|12|11|14|10"),
    QStringLiteral("Low Estimate|0.45|0.47|1.90|2.10"),
    QStringLiteral("High Estimate|0.55|0.58|2.20|2.65"),
    QStringLiteral("Year Ago EPS|0.40|0.44|1.70|2.05"),
    QStringLiteral("Growth|25%|18%|21%|14%"),
};
const QStringList kEC{
    QStringLiteral("ZETA\r\nConsensus EPS Trend") + kEstimateHeads,
    QStringLiteral("Current|0.50|0.52|2.05|2.40"),
    QStringLiteral("7 Days Ago|0.50|0.52|2.04|2.40"),
    QStringLiteral("30 Days Ago|0.49|0.51|2.02|2.38"),
    QStringLiteral("60 Days Ago|0.48|0.51|2.00|2.35"),
    QStringLiteral("90 Days Ago|0.47|0.50|1.98|2.33"),
};

} // namespace

class tst_earnings : public QObject {
    Q_OBJECT
    SheetFixture f;

    void Show(Filler fill, const QByteArray &page) { f.FillOverOther(fill, kFile, page); }

private Q_SLOTS:
    void init() { f.Start(); }
    void cleanup() { f.Stop(); }

    void cells_data()
    {
        QTest::addColumn<Filler>("fill");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QStringList>("cells");
        // The plain page must give each sheet's own grid rows; the later rows change one thing in
        // the page and expect the same cells back.
        QTest::newRow("growth") << &frmMain::FG_EG << "EG" << Page() << kEG;
        QTest::newRow("history") << &frmMain::FG_EH << "EH" << Page() << kEH;
        QTest::newRow("estimates") << &frmMain::FG_ER << "ER" << Page() << kER;
        QTest::newRow("trend") << &frmMain::FG_EC << "EC" << Page() << kEC;
        // LongLead goes right after the body's opening tag, so every marker that follows moves
        // further into the page; the row names place the anchor past offset 32767.
        const QByteArray far = Changed("<body>\r\n", "<body>\r\n" + tw::test::LongLead);
        QTest::newRow("growth, anchor past 32767") << &frmMain::FG_EG << "EG" << far << kEG;
        QTest::newRow("trend, anchor past 32767") << &frmMain::FG_EC << "EC" << far << kEC;
        // QByteArray(Page()) is a copy, and this replace overload changes every occurrence, so all
        // row tags become capitals, not just the first.
        const QByteArray upper = QByteArray(Page()).replace("<tr>", "<TR>").replace("</tr>", "</TR>");
        QTest::newRow("growth, capital row tags") << &frmMain::FG_EG << "EG" << upper << kEG;
        QTest::newRow("trend, capital row tags") << &frmMain::FG_EC << "EC" << upper << kEC;
        // The label marker's text wrapped in tags reads as plain.
        const struct {
            // Each marker takes the place of the first "Earnings Estimates<br>" only, and the
            // estimates cells are expected unchanged.
            const char *name, *marker;
        } wrapped[] = {{"a font", "<FONT FACE=\"Arial\">Earnings Estimates</FONT><br>"},
                       {"bold, the break in capitals", "<b>Earnings Estimates </b><BR>"},
                       {"a link", "<a href=\"#e\">Earnings Estimates</a><br>"}};
        // The row name is built from the wrapper's name, so the three rows stay apart in the test
        // log.
        for (const auto &w : wrapped)
            QTest::addRow("estimates, label marker in %s", w.name)
                << &frmMain::FG_ER << "ER" << Changed("Earnings Estimates<br>", w.marker) << kER;
        // Breaks written "<br />", a line break between tags and row tags in
        // any case read as a browser shows them.
        const QByteArray closedBreaks = QByteArray(Page()).replace("<br>", "<br />");
        // Every "<br>" in the page is rewritten, so one copy serves all four sheets.
        QTest::newRow("growth, breaks written <br />") << &frmMain::FG_EG << "EG" << closedBreaks << kEG;
        QTest::newRow("history, breaks written <br />") << &frmMain::FG_EH << "EH" << closedBreaks << kEH;
        QTest::newRow("estimates, breaks written <br />") << &frmMain::FG_ER << "ER" << closedBreaks << kER;
        QTest::newRow("trend, breaks written <br />") << &frmMain::FG_EC << "EC" << closedBreaks << kEC;
        // Every "><" gets a line break and two blanks between the tags, which spreads the markup
        // over many lines without changing any text.
        const QByteArray lines = QByteArray(Page()).replace("><", ">\r\n  <");
        QTest::newRow("growth, a line break between tags") << &frmMain::FG_EG << "EG" << lines << kEG;
        QTest::newRow("history, a line break between tags") << &frmMain::FG_EH << "EH" << lines << kEH;
        QTest::newRow("estimates, a line break between tags") << &frmMain::FG_ER << "ER" << lines << kER;
        // Only the row tags take mixed case here, unlike the all-capitals copy above.
        const QByteArray mixed = QByteArray(Page()).replace("<tr>", "<Tr>").replace("</tr>", "</Tr>");
        QTest::newRow("trend, row tags written Tr") << &frmMain::FG_EC << "EC" << mixed << kEC;
        // The tag clean-up leaves the words of the page as they are.
        QStringList capitals = kEC;
        // Only the label of the first value row changes; the cells must keep its capitals exactly
        // as written.
        capitals[1] = QStringLiteral("CURRENT TRend|0.50|0.52|2.05|2.40");
        QTest::newRow("trend, capitals in a label")
            << &frmMain::FG_EC << "EC" << Changed("<td>Current</td>", "<td>CURRENT TRend</td>") << capitals;
        // The table as a browser draws it: a spacer row is none, nor is a
        // footnote (the foot group) written first, a head of two levels is
        // one head, and a heading broken on two lines is the heading.
        QTest::newRow("history, a spacer row between heads and values")
            << &frmMain::FG_EH << "EH"
            << Changed("<th>Last Year (Dec)</th></tr>",
                       "<th>Last Year (Dec)</th></tr><tr><td colspan=6><img src=\"spacer.gif\" height=1></td></tr>")
            << kEH;
        // The foot group stands between the heads and the values; its single cell spans all seven
        // columns.
        QTest::newRow("growth, a footnote written before the values")
            << &frmMain::FG_EG << "EG"
            << Changed("<th>Price/Earnings</th></tr><tr>",
                       "<th>Price/Earnings</th></tr><tfoot><tr><td colspan=7>Source: analysts</td></tr></tfoot><tr>")
            << kEG;
        // The blank corner cell spans two rows and "Quarters" spans the five dates above them; the
        // expected heads are still the single row of dates.
        QTest::newRow("history, a head of two levels")
            << &frmMain::FG_EH << "EH"
            << Changed("<tr><th></th><th>Mar 01</th>", "<tr><th rowspan=2></th><th colspan=5>Quarters</th></tr><tr><th>Mar 01</th>")
            << kEH;
        // The break splits the heading's text across two lines, and the estimates are still found
        // from it.
        QTest::newRow("estimates, their heading on two lines")
            << &frmMain::FG_ER << "ER"
            << Changed("<p>Earnings Estimates &amp; Recommendations</p>", "<p>Earnings Estimates<br>&amp; Recommendations</p>")
            << kER;
        // Closing the table after "Avg Estimate" and opening a new one puts that label in a table
        // apart from the rest of its rows.
        QTest::newRow("estimates, the first label in a table of its own")
            << &frmMain::FG_ER << "ER"
            << Changed("<table><tr><td>Avg Estimate</td></tr>", "<table><tr><td>Avg Estimate</td></tr></table><table>") << kER;
        // Changed moves the title into a first row of the head group; the chained replace then
        // closes the group after the heads. Because this replace overload changes every
        // occurrence, it relies on "Price/Earnings</th></tr>" appearing once.
        QTest::newRow("growth, its title and heads in the head group")
            << &frmMain::FG_EG << "EG"
            << Changed("<p>Earnings Growth</p><table><tr>", "<table><thead><tr><td colspan=7>Earnings Growth</td></tr><tr>")
                   .replace("<th>Price/Earnings</th></tr>", "<th>Price/Earnings</th></tr></thead>")
            << kEG;
        // This heading check runs on the growth sheet, apart from the estimates heading test
        // above.
        QTest::newRow("growth, its heading on two lines")
            << &frmMain::FG_EG << "EG" << Changed("<p>Earnings Growth</p>", "<p>Earnings<br>Growth</p>") << kEG;
        // An empty cell takes no place, nor does one that shows only a blank.
        QTest::newRow("growth, empty and blank cells")
            << &frmMain::FG_EG << "EG" << Changed("<td>10%<br>", "<td></td><td> </td><td>&#160;</td><td>10%<br>")
            << kEG;
        // More headers or values than the grid has columns for: those past
        // the last column are dropped.
        QTest::newRow("growth, 22 values")
            << &frmMain::FG_EG << "EG" << Changed("<td>N/A<br>", "<td>N/A<br>N/A<br>") << kEG;
        // With "More" after "ZETA", the heads shift right and "Price/Earnings" falls past the
        // seventh column. The title cell plus six heads make exactly seven, and the value rows
        // stay as in kEG.
        QStringList moreHeads = kEG;
        moreHeads[0] = QStringLiteral("ZETA\r\nEarnings Growth|ZETA|More|Industry|Sector|S&P 500|PEG \r\n(Jun)");
        QTest::newRow("growth, a seventh header")
            << &frmMain::FG_EG << "EG" << Changed("<th>ZETA</th>", "<th>ZETA</th><th>More</th>") << moreHeads;
    }
    // The filler is called first, then the active view and then the cells are compared.
    void cells()
    {
        QFETCH(Filler, fill);
        QFETCH(QString, view);
        QFETCH(QByteArray, page);
        QFETCH(QStringList, cells);
        Show(fill, page);
        // CurrentView is a global that the filler sets to its sheet's two-letter name.
        QCOMPARE(CurrentView, view);
        QCOMPARE(SheetFixture::Cells(f.fg()), cells);
    }

    // Row heights, alignments, title look and widths; the trend sheet after
    // the growth sheet gets its rows 2 to 5 back at the default height.
    void layout_data()
    {
        QTest::addColumn<Filler>("fill");
        // Each height is a multiple of f.base(), the fixture's single-row height.
        QTest::addColumn<QList<int>>("heights"); // in base rows
        // Widths are whole per cent of the grid's width. They add up to 98, 97, 96 and 96 rather
        // than 100, so the columns need not fill the grid.
        QTest::addColumn<QList<int>>("widths");  // per cent
        QTest::addColumn<bool>("labelColumn");   // column 0 aligned left-top as a column
        // Four rows and seven columns match the shape of kEG.
        QTest::newRow("growth") << &frmMain::FG_EG << QList<int>{2, 2, 2, 2} << QList<int>{20, 15, 15, 12, 12, 12, 12}
                                << false;
        QTest::newRow("history") << &frmMain::FG_EH << QList<int>{2, 1, 1, 1, 1} << QList<int>{22, 15, 15, 15, 15, 15}
                                 << false;
        QTest::newRow("estimates") << &frmMain::FG_ER << QList<int>{2, 1, 1, 1, 1, 1, 1}
                                   << QList<int>{28, 17, 17, 17, 17} << true;
        QTest::newRow("trend") << &frmMain::FG_EC << QList<int>{2, 1, 1, 1, 1, 1} << QList<int>{28, 17, 17, 17, 17}
                               << true;
    }
    void layout()
    {
        QFETCH(Filler, fill);
        QFETCH(QList<int>, heights);
        QFETCH(QList<int>, widths);
        QFETCH(bool, labelColumn);
        // Drawing growth first and then setting column 0 to right-centre leaves another sheet's
        // settings in the grid. The sheet drawn next must replace them.
        Show(&frmMain::FG_EG, Page());
        f.fg()->SetColAlignment(0, FlexGrid::flexAlignRightCenter);
        // For estimates and trend the labelColumn check below shows column 0 is set back to
        // left-top. For growth and history only the per-cell alignments are checked.
        Show(fill, Page());
        FlexGrid *g = f.fg();
        QCOMPARE(g->Rows(), heights.size());
        QCOMPARE(g->Cols(), widths.size());
        // Heights must match exactly. With a base of 20, a head row of 2 must be 40.
        for (int r = 0; r < g->Rows(); ++r)
            QCOMPARE(g->RowHeight(r), heights[r] * f.base());
        for (int c = 0; c < g->Cols(); ++c) {
            // Rounding allows for whole-pixel widths: a column of 151 in a grid of 1000 rounds to
            // 15.
            QCOMPARE(qRound(100.0 * g->ColWidth(c) / g->Width()), widths[c]);
            // Every head cell is centred at the top, whatever the column alignment is.
            QCOMPARE(g->CellAlignment(0, c), int(FlexGrid::flexAlignCenterTop));
            for (int r = 1; r < g->Rows(); ++r) {
                // In value rows the label column is left-top and every figure column is
                // right-centre. Failures name the cell as "row,column".
                const int want = c > 0 ? FlexGrid::flexAlignRightCenter : FlexGrid::flexAlignLeftTop;
                QVERIFY2(g->CellAlignment(r, c) == want, qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
            }
        }
        if (labelColumn)
            QCOMPARE(g->ColAlignment(0), int(FlexGrid::flexAlignLeftTop));
        // The title cell alone is checked for bold and raised-light text. The white background and
        // single grid lines are checked for the whole grid.
        QVERIFY(g->CellFontBold(0, 0));
        QCOMPARE(g->CellTextStyle(0, 0), int(FlexGrid::flexTextRaisedLight));
        QCOMPARE(g->BackColor(), 0xFFFFFFu);
        QCOMPARE(g->GridLines(), 1);
    }

    void messages_data()
    {
        QTest::addColumn<Filler>("fill");
        QTest::addColumn<QString>("view");
        // A null page stands for no page at all, which is different from an empty one.
        QTest::addColumn<QByteArray>("page"); // null: none
        QTest::addColumn<QString>("message");
        // This message names the sample stock, so it fits every row below but the last.
        const QString none = tw::test::NoDataForZeta;
        const struct {
            const char *name, *view;
            Filler fill;
        } sheets[] = {{"growth", "EG", &frmMain::FG_EG},
                      {"history", "EH", &frmMain::FG_EH},
                      {"estimates", "ER", &frmMain::FG_ER},
                      {"trend", "EC", &frmMain::FG_EC}};
        // Each sheet, given no page, must show the same message.
        for (const auto &s : sheets)
            QTest::addRow("%s, no page", s.name) << s.fill << s.view << QByteArray() << none;
        // Changing only the case of "Growth" loses the heading, so the match is case-sensitive.
        QTest::newRow("growth without its heading")
            << &frmMain::FG_EG << "EG" << Changed("Earnings Growth", "Earnings growth") << none;
        // "Earnings History" is 16 bytes, so the cut keeps 4 bytes past it and no full row after
        // it.
        QTest::newRow("history without a row after its heading")
            << &frmMain::FG_EH << "EH" << Page().left(Page().indexOf("Earnings History") + 20) << none;
        // A row whose end tags the page leaves out is whole, as a browser
        // shows it; a page that ends before the row has none.
        QTest::newRow("history, the page ends before its value row")
            << &frmMain::FG_EH << "EH"
            << Page().left(Page().indexOf("<tr", Page().indexOf("</tr>", Page().indexOf("Earnings History")) + 5))
            << none;
        // Putting a blank where the break stood is enough to lose the marker.
        QTest::newRow("estimates without the label marker")
            << &frmMain::FG_ER << "ER" << Changed("Earnings Estimates<br>", "Earnings Estimates ") << none;
        // As with growth, the marker is matched with its case.
        QTest::newRow("trend without its marker")
            << &frmMain::FG_EC << "EC" << Changed("Consensus EPS Trend", "Consensus EPS TREND") << none;
        // "<th>" plus "Next Year" is 13 bytes, so the page ends inside the last head cell.
        QTest::newRow("estimates, the page ends in its header row")
            << &frmMain::FG_ER << "ER" << Page().left(Page().indexOf("<th>Next Year (Dec 02)</th>") + 13) << none;
        // More labels than the grid has rows for: an empty message.
        QTest::newRow("trend, a sixth label")
            << &frmMain::FG_EC << "EC" << Changed("<tr><td>Current</td></tr>", "<tr><td>Now</td></tr><tr><td>Current</td></tr>")
            << QString();
    }
    // Every outcome here is a single row of three base heights holding the message, or an empty
    // string for the sixth-label row.
    void messages()
    {
        QFETCH(Filler, fill);
        QFETCH(QString, view);
        QFETCH(QByteArray, page);
        QFETCH(QString, message);
        Show(fill, page);
        QCOMPARE(CurrentView, view);
        QCOMPARE(f.fg()->Rows(), 1);
        QCOMPARE(f.fg()->TextMatrix(0, 0), message);
        QCOMPARE(f.fg()->RowHeight(0), 3 * f.base());
    }

    // A symbol that may not become a file name has no page.
    void refusedSymbol()
    {
        // The symbol holds a slash and is added with its company name, which the message must
        // show.
        SheetFixture::AddStock("ZE/TA", "Zeta Slash");
        CurrentSymbol = "ZE/TA";
        // A null page is passed, and the refusal message names the company rather than the symbol.
        Show(&frmMain::FG_ER, QByteArray());
        QCOMPARE(f.fg()->TextMatrix(0, 0), QStringLiteral("Tickerwatch do not have additional information for Zeta Slash"));
    }

    // Outside the zoom hand-over: a zoom request and a Zoom window's target
    // grid are left alone, the sheet goes to the main grid.
    void mainGridOnly_data()
    {
        QTest::addColumn<Filler>("fill");
        QTest::addColumn<int>("rows");
        QTest::newRow("growth") << &frmMain::FG_EG << 4;
        QTest::newRow("history") << &frmMain::FG_EH << 5;
        QTest::newRow("estimates") << &frmMain::FG_ER << 7;
        QTest::newRow("trend") << &frmMain::FG_EC << 6;
    }
    void mainGridOnly()
    {
        QFETCH(Filler, fill);
        QFETCH(int, rows);
        // The window owns the other grid and deletes it at the end of the function.
        QWidget window;
        auto *other = new FlexGrid(&window);
        other->SetRows(2);
        bool made = false;
        // The maker only records that it was called; no target is ever used.
        SheetFrame::SetZoomMaker([&] {
            made = true;
            return SheetFrame::ZoomTarget{};
        });
        // TargetGrid and ZoomMode are set to a zoom window's state. Both must come back untouched
        // after the sheet is drawn.
        TargetGrid = other;
        ZoomMode = -1;
        Show(fill, Page());
        QVERIFY(!made);
        QCOMPARE(TargetGrid, other);
        QCOMPARE(ZoomMode, int16_t(-1));
        QCOMPARE(other->Rows(), 2);
        // The main grid's row counts match the lengths of kEG, kEH, kER and kEC.
        QCOMPARE(f.fg()->Rows(), rows);
        // ZoomMode is a global, so it is put back to 0 for the tests that run after this one.
        ZoomMode = 0;
    }
};

TW_TEST(tst_earnings)
#include "tst_earnings.moc"

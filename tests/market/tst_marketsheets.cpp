// The market sheets of the IPO center, the fund lists, the US and world
// index tables, the option summary and the splits calendars, drawn from
// cached pages (and US.dat): their cells, looks, hidden rows and messages.
#include "sheets/SheetFixture.h"
#include "MarketForms.h"
#include "common/TestRegistry.h"
#include "core/Hosts.h"
#include "market/MarketReaders.h"
#include "platform/Artwork.h"
#include "platform/Shell.h"
#include "shell/MouseEvents.h"
#include "sheets/GridInteraction.h"

#include <QFileInfo>
#include <QMap>

#include <functional>

using namespace tw::test;
namespace Forms = tw::test::MarketForms;

namespace {

// An IPO calendar as the socket stores it: headers, the page, a head row
// ending "More Info", the rows, a trailer row.
QByteArray IpoPage(const QList<QByteArray> &rows, const char *open = "<html>")
{
    // The head row's "More Info" cell is the marker the IPO readers look for, which is why
    // labelOnlyInScript hides it. open sits between HttpHead and the body so a caller can choose
    // how the opening tag is spelled; registrations passes "<HTML>".
    QByteArray page = HttpHead + open + "<body><table><tr><TH>Date</TH><TH>More Info</TH></tr>";
    for (const QByteArray &r : rows)
        page += r;
    // The trailer row after the data is loaded as the last page row and then hidden. n data rows
    // give n + 4 grid rows: the head, the title, the n rows, the trailer and an empty row. For
    // example, registrations' two rows give 6.
    return page + "<TR><TD colspan=8>x</TD></TR></table></body></html>";
}

// Only the four quote fields are set. Every other field of the record, MoreInfo among them, keeps
// its default value.
MarketIndexRecord Index(const QByteArray &last, const QByteArray &time, const QByteArray &change, const QByteArray &pct)
{
    MarketIndexRecord r;
    r.LastTrade = last;
    r.TradeTime = time;
    r.Change = change;
    r.PercentChange = pct;
    return r;
}

// The US market page: a row per label, tags in capitals.
QByteArray USPage(const QList<std::array<QByteArray, 6>> &rows)
{
    // Tags are in capitals and each row ends in CRLF. parseUSRowMissing rewrites exactly these
    // spellings ("TABLE", "TR>", "TD>", "</TD><TD>"), so changing them here would silently turn
    // its case variants into plain pages.
    QByteArray page = "<html><TABLE>\r\n";
    // The six cells are written in page order: label, symbol, time, last, change, percent. The
    // parse stores them into Index's field order (last, time, change, percent), which is why the
    // tests compare against Index("l0", "t0", ...).
    for (const auto &r : rows) {
        page += "<TR>";
        for (const QByteArray &c : r)
            page += "<TD>" + c + "</TD>";
        page += "</TR>\r\n";
    }
    return page + "</TABLE></html>\r\n";
}

// Four regions of n rows each (the first is Merval, the others fall),
// each followed by its spacer row.
QByteArray WorldPage(int n)
{
    QByteArray page = "<html><table><tr><th>Index</th></tr>";
    // k counts rows across all four regions, so the names run on from one region to the next. With
    // WorldPage(8), Africa holds Idx24 to Idx31, and worldMarkets checks these on rows 29 and 36.
    int k = 0;
    // These region words are only the markers the reader searches for. The titles the sheet shows
    // ("Asia/Pacific", "Africa/Middle East") come from the sheet itself. Replacing "Europe" is
    // enough to make the whole sheet show its message.
    for (const char *region : {"Americas", "Asia", "Europe", "Africa"}) {
        page += "<tr><td colspan=8><b>" + QByteArray(region) + "</b></td></tr>";
        for (int i = 0; i < n; ++i, ++k) {
            // Only the very first row, Merval, has a "+1.2" change; every other row has "-3.0".
            // That is how worldMarkets finds an UP picture on row 2 and a DN picture on row 3.
            const QByteArray name = k == 0 ? QByteArray("Merval") : "Idx" + QByteArray::number(k);
            // Eight cells, the last holding two anchors split by a comma. The sheet spreads those
            // link words into columns 8 and 9.
            page += CellsRow({name, name.left(4).toUpper(), "^" + name.left(4).toUpper(), "Jun 2", "10,123.45", k == 0 ? "+1.2" : "-3.0", "+0.1%",
                         "<a href=\"/c\">Chart</a>, <a href=\"/n\">News</a>"});
        }
        // The spacer row is where the sheet writes the next region's title. The spacer after the
        // last region stays and is hidden.
        page += "<tr><td></td></tr>";
    }
    return page + "</table></html>";
}

QByteArray OptionPage()
{
    QByteArray page = "<html>";
    // Three sections, each an h3 marker followed by its own table with a head row. FG_OptSum's
    // mode picks one of them.
    for (const char *kind : {"Leaders", "Gainers", "Losers"}) {
        page += "<h3>" + QByteArray(kind) + "</h3><table>" + CellsRow({"Symbol", "Last", "+/-", "Pct", "Volume"});
        // The symbol starts with the section's first three letters in capitals ("LEA 50 C", "GAI
        // 50 C", "LOS 50 C"), so a test can tell which section was loaded. Its change is "+0.50"
        // and its percent "-0.20", one of each sign.
        page += CellsRow({QByteArray(kind).left(3).toUpper() + " 50 C", "1.00", "+0.50", "-0.20", "1,000"});
        // The change "1.00" has no sign and the percent "+5%" does. optionSummary uses this row to
        // check that only signed values get a colour of their own.
        page += CellsRow({"ZZZ 10 P", "2.00", "1.00", "+5%", "900"});
        page += "</table>";
    }
    return page + "</html>";
}

// The latest IPO events: two pricings, a filing, no withdrawal.
QByteArray LatestPage()
{
    // The company name holds a comma and the last cell two link words, so latestEvents can check
    // that the name stays whole while the link words spread.
    const QByteArray priced = CellsRow({"06/01", "PRCD", "Priced Co, Inc.", "10.00", "Priced", "News, Chart"});
    const QByteArray filed = CellsRow({"06/02", "FILD", "Filed Co", "12.00", "Filed", "News"});
    // Each section opens with a one-cell count row, and the priced row appears twice. The trailing
    // "<b>News</b>" marker closes the withdrawals; latestEvents shows that without it the sheet
    // gives its message.
    return HttpHead + "<html><b>Pricings</b><table>" + CellsRow({"2 this week"}) + priced + priced
           + "</table><b>Filings</b><table>" + CellsRow({"1 this week"}) + filed + "</table><b>Withdrawals</b><table>"
           + CellsRow({"none"}) + "</table><b>News</b></html>";
}

QByteArray SplitsPage(const QByteArray &headRow, const QList<QByteArray> &rows)
{
    // The caller supplies the head row: the dated lists pass a real head row, and the tech list
    // passes a single bold marker cell.
    QByteArray page = HttpHead + "<html><table>" + headRow;
    for (const QByteArray &r : rows)
        page += r;
    return page + "</table></html>";
}

} // namespace

// Each slot runs against a SheetFixture started in init and stopped in cleanup. It calls f.main's
// FG_ methods, or opens tree nodes, then reads the grid through fg() and checks CurrentView for
// the view left on show.
class tst_marketsheets : public QObject {
    Q_OBJECT
    SheetFixture f;

    // Asks the fixture each time rather than caching the pointer, so it follows the fixture across
    // Start and Stop.
    FlexGrid *fg() const { return f.fg(); }

private Q_SLOTS:
    void init()
    {
        f.Start();
        // SortOrder is static and shared. Zeroing it keeps a sort state left by an earlier test
        // from leaking into this one, and noSorting checks it is still 0 afterwards.
        GridInteraction::SortOrder = 0;
    }
    void cleanup() { f.Stop(); }

    // An empty market list after the stock list, a sheet of many columns,
    // shows its message alone, as every empty sheet does: no narrow empty
    // column of the sheet before beside it.
    void emptyListShowsItsMessageAlone_data()
    {
        // Each row pairs a market list with the message it shows when no cached page exists for
        // it.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("message");
        QTest::newRow("IPO Latest") << "IPO Latest" << "Tickerwatch do not have Latest IPO Events informain.";
        QTest::newRow("IPO News") << "IPO News" << "Tickerwatch do not have IPO News informain.";
        QTest::newRow("IPO Pricing") << "IPO Pricing" << "Tickerwatch do not have IPO Prices informain.";
        QTest::newRow("Gainers") << "Gainers" << "No data for: Largest % Gain in Price (NASDAQ)";
    }
    void emptyListShowsItsMessageAlone()
    {
        QFETCH(QString, list);
        QFETCH(QString, message);
        // The stock list is filled first so the grid has many columns before the market list runs.
        // The check then shows none of them survive next to the message.
        f.main->FG_Current();
        QVERIFY(fg()->Cols() > 10);
        if (list == QLatin1String("IPO Latest"))
            f.main->FG_IPO_Last();
        else if (list == QLatin1String("IPO News"))
            f.main->FG_IPO_News();
        else if (list == QLatin1String("IPO Pricing"))
            f.main->FG_IPO_Price();
        else
            f.main->FG_BR(QStringLiteral("brPG_Q.Sh")); // as the market menu names it
        f.ExpectMessage(message);
        // The first column spans the whole grid width, so the message stands alone with no
        // leftover column from the stock list beside it.
        QCOMPARE(fg()->ColWidth(0), fg()->Width());
    }

    // The page row of "More Info" is not walked; the last page row and the
    // empty row after it are hidden. Registrations keep their cells whole,
    // commas and all.
    void registrations()
    {
        // The first row's last cell is "Profile, News" and the second row's name is "Old Co,
        // Inc."; registrations keep both whole instead of splitting them at commas. "<HTML>" in
        // capitals must still be read.
        SheetFixture::WritePage(QStringLiteral("IPO_Reg.sh"),
                                IpoPage({CellsRow({"06/01", "New Co", "NEWC", "1,000", "$10M", "12.00", "06/20", "Profile, News"}),
                                         CellsRow({"05/01", "Old Co, Inc.", "OLDC", "2,000", "$20M", "14.00", "06/30", "Profile"})},
                                        "<HTML>"));
        // Opening through the tree node must reach the same fill and leave the IPO_Reg view on
        // show.
        f.OpenNode("ipo_reg");
        QCOMPARE(CurrentView, QStringLiteral("IPO_Reg"));
        // 6 rows: head row 0, title row 1, data rows 2 and 3, trailer row 4 and the empty row 5
        // (both hidden below).
        QCOMPARE(fg()->Rows(), 6);
        QCOMPARE(fg()->TextMatrix(2, 7), QStringLiteral("Profile, News"));
        QCOMPARE(fg()->TextMatrix(2, 3), QStringLiteral("1,000"));
        QCOMPARE(fg()->TextMatrix(2, 2), QStringLiteral("NEWC"));
        QCOMPARE(fg()->TextMatrix(3, 2), QStringLiteral("OLDC"));
        QCOMPARE(fg()->TextMatrix(3, 1), QStringLiteral("Old Co, Inc."));
        // Column 7 is a link cell even though its text was not split into words; the symbol column
        // is not a link.
        QVERIFY(f.Link(2, 7));
        QVERIFY(!f.Link(2, 2));
        QCOMPARE(fg()->TextMatrix(1, 1), QStringLiteral("IPO Registrations"));
        QVERIFY(fg()->CellFontBold(1, 1));
        QCOMPARE(fg()->CellBackColor(1, 1), 0xFFFFFFu);
        // Data rows are twice the fixture's base height.
        QCOMPARE(fg()->RowHeight(2), 2 * f.base());
        QCOMPARE(fg()->RowHeight(4), 0);
        QCOMPARE(fg()->RowHeight(5), 0);
        // The head row shows the sheet's own caption "Proposed Symbol", not the page's "Date" or
        // "More Info" cells.
        QCOMPARE(fg()->TextMatrix(0, 2), QStringLiteral("Proposed Symbol"));
        // Column 1 reports 25 here, and the pricings sheet reports the same after a much wider
        // page below.
        QCOMPARE(f.Percent(1), 25);

        // With the cached page gone, the fill shows the registration message but leaves
        // CurrentView at IPO_Reg.
        QFile::remove(AppFolder + QStringLiteral("/Cache/DataSheet/IPO_Reg.sh"));
        f.main->FG_IPO_Reg();
        f.ExpectMessage(QStringLiteral("Tickerwatch do not have IPO registration informain."));
        QCOMPARE(CurrentView, QStringLiteral("IPO_Reg"));
    }

    // Only the link words of a row's last cell spread over columns; a
    // comma in a name stays. Every page row of the pricings is double, the
    // first one too.
    void pricingsAndGainers()
    {
        // The first row's last cell mixes two anchors and a plain word. The second row's price
        // "1,010.00" must keep its comma.
        SheetFixture::WritePage(QStringLiteral("IPO_Prc.sh"),
                                IpoPage({CellsRow({"06/01", "Acme, Inc.", "ACME", "10.00", "11.00",
                                              "<a href=\"/n\">News</a>, <a href=\"/c\">Chart</a>, Profile"}),
                                         CellsRow({"06/02", "Beta", "BETA", "1,010.00", "9.00", "News"})}));
        f.main->FG_IPO_Price();
        QCOMPARE(fg()->Rows(), 6);
        // The last cell spreads from column 5: News at 5, Chart at 6, Profile at 7. Meanwhile
        // "Acme, Inc." stays whole in column 1.
        QCOMPARE(f.RowTexts(2).mid(0, 8),
                 (QStringList{"06/01", "Acme, Inc.", "ACME", "10.00", "11.00", "News", "Chart", "Profile"}));
        QCOMPARE(fg()->TextMatrix(3, 3), QStringLiteral("1,010.00"));
        // Pricings make the company column and the link-word columns into links; the symbol and
        // the price columns stay plain.
        QVERIFY(f.Link(2, 1) && f.Link(2, 5) && f.Link(2, 7));
        QVERIFY(!f.Link(2, 2) && !f.Link(2, 4));
        QCOMPARE(fg()->TextMatrix(1, 1), QStringLiteral("IPO Pricings"));
        QCOMPARE(fg()->RowHeight(2), 2 * f.base());
        // The second data row is double height as well: the doubling holds for every page row, not
        // only the first.
        QCOMPARE(fg()->RowHeight(3), 2 * f.base());
        QCOMPARE(fg()->RowHeight(4), 0);

        // Gainers put the name first and the symbol in column 1. The one-cell "x" row follows the
        // data, ahead of the trailer.
        SheetFixture::WritePage(QStringLiteral("IPO_G3.sh"),
                                IpoPage({CellsRow({"Gamma, Corp.", "GAMA", "05/01", "10.00", "15.00", "+50%", "News, Chart"}),
                                         CellsRow({"x"})}));
        f.main->FG_IPO_Gain();
        QCOMPARE(CurrentView, QStringLiteral("IPO_Gain"));
        QCOMPARE(fg()->TextMatrix(1, 0), QStringLiteral("IPO Gainers"));
        QCOMPARE(fg()->TextMatrix(2, 1), QStringLiteral("GAMA"));
        // "News, Chart" starts at column 6, so Chart lands in column 7.
        QCOMPARE(fg()->TextMatrix(2, 7), QStringLiteral("Chart"));
        // The symbol column and the first link word are links; the percent column 5 is not.
        QVERIFY(f.Link(2, 1) && f.Link(2, 6) && !f.Link(2, 5));

        // Fifteen cells, and link words past the last column: the cells
        // beyond the grid are dropped and the rest is drawn whole.
        QList<QByteArray> wide;
        // Each cell's text is its own index, so the column a cell lands in can be read straight
        // from its text.
        for (int i = 0; i < 15; ++i)
            wide << QByteArray::number(i);
        // Three data rows, so 3 + 4 = 7 grid rows.
        SheetFixture::WritePage(QStringLiteral("IPO_Prc.sh"),
                                IpoPage({CellsRow(wide), CellsRow({"06/03", "Wide Co", "WIDE", "1.00", "2.00",
                                                                   "a, b, c, d, e, f, g, h, i, j"}),
                                         CellsRow({"06/04", "Next Co", "NEXT"})}));
        f.main->FG_IPO_Price();
        QCOMPARE(fg()->Rows(), 7);
        // Column 13 still shows "13", the last column the grid keeps; cell 14 has no column and is
        // dropped.
        QCOMPARE(fg()->TextMatrix(2, 13), QStringLiteral("13"));
        // The link words start at column 5: a is 5, b is 6, and so on to i at 13. j would fall at
        // 14 and is dropped.
        QCOMPARE(fg()->TextMatrix(3, 13), QStringLiteral("i"));
        // A row of only three cells fills columns 0 to 2 and still counts as a data row.
        QCOMPARE(fg()->TextMatrix(4, 2), QStringLiteral("NEXT"));
        QCOMPARE(fg()->TextMatrix(1, 1), QStringLiteral("IPO Pricings"));
        QCOMPARE(fg()->TextMatrix(0, 1), QStringLiteral("Company"));
        QCOMPARE(f.Percent(1), 25);
        // Drawing is switched back on once the fill ends, even after cells were dropped.
        QVERIFY(fg()->Redraw());

        // No losers page is written in this test, so the losers list gives its message.
        f.main->FG_IPO_Loss();
        f.ExpectMessage(QStringLiteral("Tickerwatch do not have IPO Losers informain."));
    }

    // A cell runs to the next "<td"; column 6 is a link cell whatever the
    // symbol, with "Profile" unless the symbol has two characters.
    void withdrawals()
    {
        // The rows cover a two-character symbol, an empty symbol, a name broken by <br>, and a
        // nine-cell row whose extra cells must go.
        SheetFixture::WritePage(QStringLiteral("IPO_wp.sh"),
                                IpoPage({CellsRow({"06/01", "Ab Co", "AB", "100", "9.00", "05/01", "Profile"}),
                                         CellsRow({"06/02", "No Sym, Inc.", "", "200", "8.00", "05/02", "Profile"}),
                                         CellsRow({"06/03", "Abc<br>Two", "ABC", "300", "7.00", "05/03", "Profile"}),
                                         CellsRow({"06/04", "Wide Co", "WIDE", "400", "6.00", "05/04", "Profile", "x", "y"})}));
        f.main->FG_IPO_With();
        QCOMPARE(CurrentView, QStringLiteral("IPO_With"));
        // Four data rows plus head, title, trailer and empty row give 8.
        QCOMPARE(fg()->Rows(), 8);
        QCOMPARE(fg()->TextMatrix(5, 2), QStringLiteral("WIDE")); // its cells past column 6 dropped
        QCOMPARE(fg()->TextMatrix(0, 6), QStringLiteral("More Info"));
        QCOMPARE(fg()->TextMatrix(1, 1), QStringLiteral("IPO Withdrawals"));
        // The symbol "AB" has two characters, so column 6 is left empty, yet the next check shows
        // it is still a link cell.
        QCOMPARE(fg()->TextMatrix(2, 6), QString());
        QVERIFY(f.Link(2, 6));
        // With an empty symbol, column 6 shows "Profile" and is a link.
        QCOMPARE(fg()->TextMatrix(3, 6), QStringLiteral("Profile"));
        QVERIFY(f.Link(3, 6));
        QCOMPARE(fg()->TextMatrix(3, 1), QStringLiteral("No Sym, Inc."));
        // The <br> inside the name becomes CRLF within the same cell.
        QCOMPARE(fg()->TextMatrix(4, 1), QStringLiteral("Abc\r\nTwo"));
        // The date after the broken name still lands in column 5, so the break did not shift the
        // cells.
        QCOMPARE(fg()->TextMatrix(4, 5), QStringLiteral("05/03"));
    }

    // Three sections stacked under their subtitles: p + f + w + 3 rows.
    void latestEvents()
    {
        // The page is kept so the wide and no-news variants below can be made from it by
        // replacement.
        const QByteArray page = LatestPage();
        SheetFixture::WritePage(QStringLiteral("IPO_lts.sh"), page);
        f.OpenNode("ipo_last");
        QCOMPARE(CurrentView, QStringLiteral("IPO_Last"));
        // 9 rows: pricings 3 (count row plus two PRCD rows), filings 2, withdrawals 1, plus 3
        // more. Row 2 is the first PRCD.
        QCOMPARE(fg()->Rows(), 3 + 2 + 1 + 3); // the one-cell rows count
        QCOMPARE(fg()->TextMatrix(1, 2), QStringLiteral("Latest IPO Events"));
        QCOMPARE(fg()->TextMatrix(2, 1), QStringLiteral("PRCD"));
        QCOMPARE(fg()->TextMatrix(2, 2), QStringLiteral("Priced Co, Inc."));
        QCOMPARE(fg()->TextMatrix(2, 6), QStringLiteral("Chart"));
        // Symbol, the first link word and Chart are links; the company name in column 2 is not.
        QVERIFY(f.Link(2, 1) && f.Link(2, 5) && f.Link(2, 6) && !f.Link(2, 2));
        // A one-cell row keeps the subtitle beside it.
        QCOMPARE(fg()->TextMatrix(4, 2), QStringLiteral("Latest Filings"));
        QCOMPARE(fg()->TextMatrix(4, 0), QStringLiteral("1 this week"));
        QVERIFY(fg()->CellFontBold(4, 2));
        QCOMPARE(fg()->TextMatrix(5, 1), QStringLiteral("FILD"));
        QCOMPARE(fg()->TextMatrix(6, 2), QStringLiteral("Latest Withdrawals"));
        // The last grid row is hidden, as on the other IPO sheets.
        QCOMPARE(fg()->RowHeight(fg()->Rows() - 1), 0);

        // A row wider than the grid loses the cells past column 13 only.
        QList<QByteArray> wide{"06/09", "WIDE"};
        // Cells 2 to 15 hold their own index, so column k shows "k". Column 13 shows "13", and the
        // cells for 14 and 15 are dropped.
        for (int i = 2; i < 16; ++i)
            wide << QByteArray::number(i);
        QByteArray widePage = page;
        // The wide row goes in front of the withdrawals' count row, adding one grid row: 10. It
        // lands on row 6.
        widePage.replace("<b>Withdrawals</b><table>", "<b>Withdrawals</b><table>" + CellsRow(wide));
        SheetFixture::WritePage(QStringLiteral("IPO_lts.sh"), widePage);
        f.main->FG_IPO_Last();
        QCOMPARE(fg()->Rows(), 3 + 2 + 1 + 4);
        QCOMPARE(fg()->TextMatrix(6, 1), QStringLiteral("WIDE"));
        QCOMPARE(fg()->TextMatrix(6, 13), QStringLiteral("13"));
        QCOMPARE(fg()->TextMatrix(1, 2), QStringLiteral("Latest IPO Events"));
        QCOMPARE(fg()->TextMatrix(0, 0), QStringLiteral("Date"));

        QByteArray noNews = page;
        // With the closing News marker removed, the sheet does not show a partial list: it shows
        // its message.
        noNews.replace("<b>News</b>", "");
        SheetFixture::WritePage(QStringLiteral("IPO_lts.sh"), noNews);
        f.main->FG_IPO_Last();
        f.ExpectMessage(QStringLiteral("Tickerwatch do not have Latest IPO Events informain."));
    }

    // Five items, the last one ending at "</ul>": rows 2 to 6; the address
    // alone in column 4, whatever its quotes and the anchor's other
    // attributes; an item without a link has none and opens nothing.
    void ipoNews()
    {
        // The main window must be on show because this test clicks cells and checks what the shell
        // opens.
        f.ShowMain();
        // Five anchor spellings: double quotes with another attribute after, single quotes, none
        // at all, capitals unquoted after another attribute, and spaces around "=". The reader
        // must pull the same kind of address out of each.
        const QByteArray anchors[] = {"<a href=\"n/i/x.html\" target=\"_blank\">", "<a href='n/i/x2.html'>", "",
                                      "<A class=hot HREF=n/i/x4.html>", "<a href = \"n/i/x5.html\" >"};
        QByteArray page = HttpHead + "<html><body><ul>\r\n";
        for (int i = 1; i <= 5; ++i) {
            // The text splits at " - " into columns 1 to 3, and each part keeps the blank before
            // the dash. For item 1: "Headline 1 ", "Wire ", "10:31".
            const QByteArray text = "Headline " + QByteArray::number(i) + " - Wire - 10:3" + QByteArray::number(i);
            const QByteArray &a = anchors[i - 1];
            // An item without an anchor has no closing tag and ends at CRLF. The last item ends
            // where "</ul>" starts.
            page += a.isEmpty() ? "<li>" + text + "\r\n" : "<li>" + a + text + "</a>\r\n";
        }
        page += "</ul><p>More news</p></body></html>";
        SheetFixture::WritePage(QStringLiteral("IPO_News.sh"), page);
        f.OpenNode("ipo_news");
        QCOMPARE(CurrentView, QStringLiteral("IPO_News"));
        // 7 rows: head row 0, row 1 (hidden below), and items 1 to 5 on rows 2 to 6.
        QCOMPARE(fg()->Rows(), 7);
        // Column 4 holds the address alone, stripped of quotes and other attributes. The third
        // item has none and gets an empty cell.
        QCOMPARE((QStringList{fg()->TextMatrix(2, 4), fg()->TextMatrix(3, 4), fg()->TextMatrix(4, 4),
                              fg()->TextMatrix(5, 4), fg()->TextMatrix(6, 4)}),
                 (QStringList{"n/i/x.html", "n/i/x2.html", "", "n/i/x4.html", "n/i/x5.html"}));
        QCOMPARE(fg()->TextMatrix(2, 2), QStringLiteral("Wire "));
        QCOMPARE(fg()->TextMatrix(2, 3), QStringLiteral("10:31"));
        QCOMPARE(fg()->TextMatrix(6, 1), QStringLiteral("Headline 5 "));
        QVERIFY(!f.Link(4, 1));
        QVERIFY(f.Link(2, 1) && f.Link(3, 1) && f.Link(5, 1) && f.Link(6, 1));
        QCOMPARE(fg()->RowHeight(1), 0);
        QCOMPARE(fg()->TextMatrix(0, 1), QStringLiteral("IPO News"));
        // The address column has zero width, so it holds data without being drawn.
        QCOMPARE(f.Percent(4), 0);

        // A click on the item without an address opens nothing at all.
        ClickCell(fg(), 4, 1);
        QCOMPARE(Shell::Opened(), QStringList());
        ClickCell(fg(), 2, 1);
        // The relative address "n/i/x.html" gets a leading slash and is joined to the BizNewsHost
        // URL.
        QCOMPARE(Shell::Opened(), QStringList{Hosts::Url(QStringLiteral("BizNewsHost"), QStringLiteral("/n/i/x.html"))});

        // Without <html> the page is the same to a browser, which implies it.
        const QStringList items = SheetFixture::Cells(fg());
        SheetFixture::WritePage(QStringLiteral("IPO_News.sh"), Forms::DocumentTagsLeftOut(page));
        f.main->FG_IPO_News();
        QCOMPARE(SheetFixture::Cells(fg()), items);

        // A page missing, or one that shows nothing (empty, or zeros where
        // its blocks never came, as a power loss can leave it), has no news.
        for (const QByteArray &nothing : {QByteArray(), QByteArray(""), QByteArray(4096, '\0')}) {
            // The file is removed first so the null case sees no page, not the previous
            // iteration's.
            QFile::remove(AppFolder + QStringLiteral("/Cache/DataSheet/IPO_News.sh"));
            if (!nothing.isNull())
                SheetFixture::WritePage(QStringLiteral("IPO_News.sh"), nothing);
            f.main->FG_IPO_News();
            f.ExpectMessage(QStringLiteral("Tickerwatch do not have IPO News informain."));
        }
    }

    // The money market list cuts at "Last", the others at "Date".
    void funds_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("first"); // null: the message
        // Three funds with a negative, a positive and a zero change, so all three colour cases
        // appear in order.
        const QByteArray fund = "<tr><td>ABCDX</td><td>Abc Fund</td><td>10.12</td><td>-0.05</td><td>06/02</td></tr>";
        const QByteArray up = "<tr><td>UPPX</td><td>Up Fund</td><td>9.00</td><td>+0.05</td><td>06/02</td></tr>";
        const QByteArray flat = "<tr><td>FLTX</td><td>Flat Fund</td><td>9.00</td><td>0.00</td><td>06/02</td></tr>";
        const QByteArray table = "<TABLE><TR><TH>Symbol</TH><TH>Name</TH><TH>Last</TH><TH>Change</TH><TH>Date</TH></TR>" + fund
                                 + up + flat + "</TABLE>";
        // For the convertible list, the head cell "Date" is the marker, and the first fund row
        // lies just beneath the head row.
        QTest::newRow("convertible at Date") << "F_Conv" << QByteArray("<html>" + table) << "ABCDX";
        // "Last" in another text before the table is no head: the money
        // market list starts under the head row whose cell shows it.
        QTest::newRow("money market at Last") << "F_LMM" << QByteArray("<p>Last update</p>" + table) << "ABCDX";
        // No page is written for this row, so the list shows its message.
        QTest::newRow("money market missing") << "F_LMM" << QByteArray() << QString();
        // The "Date" marker is present but no table follows it, which also gives the message.
        QTest::newRow("no table after the marker") << "F_Stagecoach" << QByteArray("<p>Date</p><p>ABCDX 10.12</p>") << QString();
        // End tags the page leaves out, the table's too, a browser implies.
        QTest::newRow("end tags left out") << "F_Stagecoach"
                                           << Forms::EndTagsLeftOut("<html>" + table).replace("</TABLE>", "")
                                           << "ABCDX";
    }
    void funds()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, page);
        QFETCH(QString, first);
        // A null page writes nothing, leaving the list's cached page missing.
        if (!page.isNull())
            SheetFixture::WritePage(key + QStringLiteral(".Sh"), page);
        // The key serves as the tree node name, the page file's stem and the view name.
        f.OpenNode(key.toLatin1().constData());
        QCOMPARE(CurrentView, key);
        // The title comes from MarketReaders' list entry, so both the message and the title row
        // follow that table.
        const QByteArray title = MarketReaders::FindFundList(key)->title;
        if (first.isNull()) {
            f.ExpectMessage(QStringLiteral("Tickerwatch do not have %1 informain.").arg(QLatin1String(title)));
            return;
        }
        QCOMPARE(fg()->TextMatrix(1, 1), QLatin1String(title));
        QVERIFY(fg()->CellFontBold(1, 1));
        QCOMPARE(fg()->TextMatrix(2, 0), first);
        // abc is the grid row of the ABCDX fund. Every row here that has a first value starts with
        // ABCDX, so it is 2.
        const int abc = first == QLatin1String("ABCDX") ? 2 : 3;
        QCOMPARE(f.RowTexts(abc), (QStringList{"ABCDX", "Abc Fund", "10.12", "-0.05", "06/02"}));
        QVERIFY(f.Link(abc, 0));
        // A change starting with "-" is coloured 255. The next row's "+0.05" is coloured 0xFF0000.
        QCOMPARE(fg()->CellForeColor(abc, 3), 255u);
        QCOMPARE(fg()->CellForeColor(abc + 1, 3), 0xFF0000u);
        QCOMPARE(fg()->CellForeColor(abc + 2, 3), fg()->CellForeColor(abc + 2, 2)); // unsigned: no colour of its own
        // The head row shows the sheet's own captions ("Company Name"), not the page's "Name".
        QCOMPARE(f.RowTexts(0), (QStringList{"Symbol", "Company Name", "Last", "Change", "Date"}));
        QCOMPARE(fg()->RowHeight(1), 2 * f.base());
        QCOMPARE(f.Percent(1), 48);
    }

    void usIndices()
    {
        f.ShowMain();
        // Records are saved to US.dat and then cleared in memory, so the sheet's figures can only
        // come from the file read when the view opens.
        USMarket.fill({});
        USMarket[0] = Index("8,897.81", "4:01pm", "+65.32", "+0.74%");
        USMarket[1] = Index("3,000.00", "4:02pm", "-2.10", "-0.07%");
        USMarket[2] = Index("300.00", "4:03pm", "0.00", "0.00%");
        QVERIFY(Stock::SaveUS());
        USMarket.fill({});
        f.OpenNode("US");
        QCOMPARE(CurrentView, QStringLiteral("US"));
        // The US sheet has a fixed 46 rows, however many records hold data.
        QCOMPARE(fg()->Rows(), 46);
        // Row 3 shows record 0: label, symbol, time, last, change and percent, then an empty
        // column 7.
        QCOMPARE(f.RowTexts(3).mid(1, 7),
                 (QStringList{"30 Industrials", "^DJI", "4:01pm", "8,897.81", "+65.32", "+0.74%", ""}));
        // Column 8 holds the quote address built from the row's symbol.
        QCOMPARE(fg()->TextMatrix(3, 8), Hosts::Url(QStringLiteral("QuotePortal"), QStringLiteral("/q?s=^DJI&d=t")));
        // Pictures follow the change's sign: record 0 "+65.32" gives UP, record 1 "-2.10" gives
        // DN. Record 2 "0.00" and the empty record 3 give none.
        QCOMPARE((QStringList{f.Picture(3), f.Picture(4), f.Picture(5), f.Picture(6)}), (QStringList{"UP", "DN", "", ""}));
        QCOMPARE(fg()->TextMatrix(2, 1), QStringLiteral("Dow Jones Averages"));
        QVERIFY(fg()->CellFontBold(2, 1));
        QCOMPARE(fg()->CellBackColor(2, 7), 0xFFFFFFu);
        QCOMPARE(fg()->RowHeight(2), 2 * f.base());
        QCOMPARE(fg()->TextMatrix(45, 1), QStringLiteral("Philadelphia Gold & Silver"));
        QCOMPARE(fg()->TextMatrix(45, 2), QStringLiteral("^XAU"));
        // The last row's symbol is coloured 0xFF0000 but not underlined.
        QCOMPARE(fg()->CellForeColor(45, 2), 0xFF0000u);
        QVERIFY(!fg()->CellFontUnderline(45, 2));
        QCOMPARE(fg()->BackColor(), 0xE8FFFFu);
        QCOMPARE(fg()->GridLines(), 0);
        QCOMPARE(fg()->RowHeight(1), 0);
        // Column 8, the quote address, has zero width.
        QCOMPARE(f.Percent(8), 0);

        f.OpenNode("US_SP");
        // The US_SP node scrolls so the Standard and Poor's title row, 17, is the top row.
        QCOMPARE(fg()->TopRow(), 17);
        QCOMPARE(fg()->TextMatrix(17, 1), QStringLiteral("Standard and Poor's"));

        // Without US.dat: the message, and the view on show stays.
        QFile::remove(Stock::USFile());
        // The view is set to WM first, to show that a failed US fill leaves the view on show
        // alone.
        CurrentView = QStringLiteral("WM");
        f.main->FG_USMarket();
        f.ExpectMessage(QStringLiteral("Tickerwatch do not have US market information"));
        QCOMPARE(CurrentView, QStringLiteral("WM"));
        // The failed fill does not create US.dat.
        QVERIFY(!QFile::exists(Stock::USFile()));
    }

    // The parse takes the four values after each label's symbol; a label
    // the page lacks keeps its record; "Composite" and "Volume in 000's"
    // go by their symbols.
    void parseUS()
    {
        USMarket.fill({});
        // Record 2 gets marker values and a MoreInfo and is saved. Its label has no row on the
        // page below, so the parse must keep both fields.
        USMarket[2] = Index("kept", "kept", "kept", "kept");
        USMarket[2].MoreInfo = "info";
        QVERIFY(Stock::SaveUS());
        // Rows map by label and, where labels repeat, by symbol: 0 and 1, "65 Composite" to 3,
        // ^TV.N to 4, ^NYA to 5, ^IXIC to 8, ^TV.O to 9. No row names record 2.
        const QByteArray page = USPage({{"30 Industrials", "^DJI", "4:01pm", "8,897.81", "+65.32", "+0.74%"},
                                        {"20 Transportation", "^DJT", "4:02pm", "3,000.00", "-2.10", "-0.07%"},
                                        {"65 Composite", "^DJA", "t", "1", "+1", "+1%"},
                                        {"Volume in 000's", "^TV.N", "t", "2", "+2", "+2%"},
                                        {"Composite", "^NYA", "t", "3", "+3", "+3%"},
                                        {"Composite", "^IXIC", "t", "4", "+4", "+4%"},
                                        {"Volume in 000's", "^TV.O", "t", "5", "+5", "+5%"}});
        SheetFixture::WritePage(QStringLiteral("US.Sh"), LongLead + page);
        // Parse_US writes US.dat. Memory is then cleared and read back, so every check is of the
        // file's content.
        f.main->Parse_US();
        USMarket.fill({});
        QVERIFY(Stock::ReadUS());
        QCOMPARE(USMarket[0], Index("8,897.81", "4:01pm", "+65.32", "+0.74%"));
        QCOMPARE(USMarket[1].Change, QByteArray("-2.10"));
        QCOMPARE(USMarket[2].LastTrade, QByteArray("kept"));
        QCOMPARE(USMarket[2].MoreInfo, QByteArray("info"));
        QCOMPARE(USMarket[3].LastTrade, QByteArray("1"));
        QCOMPARE(USMarket[4].LastTrade, QByteArray("2"));
        QCOMPARE(USMarket[5].LastTrade, QByteArray("3"));
        QCOMPARE(USMarket[8].LastTrade, QByteArray("4"));
        QCOMPARE(USMarket[9].LastTrade, QByteArray("5"));
        // Record 36 had no row on the page and was empty before the parse, so it stays empty.
        QCOMPARE(USMarket[36].LastTrade, QByteArray());

        // No label found, or no page: US.dat stays as it is, or absent.
        const QByteArray saved = TestEnv::ReadAll(Stock::USFile());
        SheetFixture::WritePage(QStringLiteral("US.Sh"), "<html>nothing</html>");
        f.main->Parse_US();
        QCOMPARE(TestEnv::ReadAll(Stock::USFile()), saved);
        // A row that stands only in a script is none of the page's.
        SheetFixture::WritePage(QStringLiteral("US.Sh"),
                                "<html><script>document.write('<table><tr><td>30 Industrials</td><td>^DJI</td><td>t</td>"
                                "<td>9</td><td>+9</td><td>+9%</td></tr></table>');</script><p>closed</p></html>");
        f.main->Parse_US();
        QCOMPARE(TestEnv::ReadAll(Stock::USFile()), saved);
        // US.Sh still holds the script page, so with US.dat gone the parse finds no label and does
        // not create the file.
        QFile::remove(Stock::USFile());
        f.main->Parse_US();
        QVERIFY(!QFile::exists(Stock::USFile()));
        // With neither the page nor US.dat present, the parse still creates nothing.
        QFile::remove(AppFolder + QStringLiteral("/Cache/DataSheet/US.Sh"));
        f.main->Parse_US();
        QVERIFY(!QFile::exists(Stock::USFile()));
    }

    // Labels and symbols are compared cleaned and without the blanks, tabs
    // and no-break spaces around them, however the page writes a no-break
    // space: each record takes its own row's figures.
    void parseUSPaddedLabels_data()
    {
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QByteArray>("symbol");
        QTest::newRow("no-break space after") << QByteArray("Composite&nbsp;") << QByteArray("^NYA");
        QTest::newRow("no-break spaces around") << QByteArray("&nbsp;&nbsp;Composite &nbsp;") << QByteArray("^NYA");
        QTest::newRow("code page no-break space") << QByteArray("Composite\xA0") << QByteArray("^NYA\xA0");
        QTest::newRow("in a font tag") << QByteArray("<FONT>Composite</FONT>&nbsp;") << QByteArray("&nbsp;^NYA");
        // Every other way a page writes a no-break space, or a tab, on
        // either side of the label and of the symbol.
        const struct {
            const char *name;
            QByteArray form;
        } forms[] = {{"decimal reference", "&#160;"},     {"hex reference", "&#xA0;"},
                     {"hex reference in capitals", "&#XA0;"}, {"entity without semicolon", "&nbsp"},
                     {"UTF-8 no-break space", "\xC2\xA0"}, {"tab", "\t"}};
        // Each form is tried before and after both the label and the symbol, giving two rows per
        // form.
        for (const auto &f : forms) {
            QTest::addRow("%s before", f.name) << f.form + "Composite" << f.form + "^NYA";
            QTest::addRow("%s after", f.name) << "Composite" + f.form << "^NYA" + f.form;
        }
    }
    void parseUSPaddedLabels()
    {
        QFETCH(QByteArray, label);
        QFETCH(QByteArray, symbol);
        // Every record starts as "old", so any record the page does not fill can be seen
        // afterwards.
        USMarket.fill(Index("old", "old", "old", "old"));
        QVERIFY(Stock::SaveUS());
        // The padded row must still reach record 5. The Nasdaq row, whose label also ends in
        // "&nbsp;", must reach 8, and neither may take the other's figures.
        QByteArray page = USPage({{"30 Industrials", "^DJI", "t0", "l0", "+0", "p0"},
                                  {label, symbol, "t5", "l5", "+5", "p5"},
                                  {"Composite&nbsp;", "^IXIC", "t8", "l8", "+8", "p8"}});
        // UTF-8 bytes are UTF-8 where the page says so.
        if (label.contains("\xC2"))
            page.prepend("<meta charset=\"utf-8\">");
        SheetFixture::WritePage(QStringLiteral("US.Sh"), page);
        f.main->Parse_US();
        USMarket.fill({});
        QVERIFY(Stock::ReadUS());
        QCOMPARE(USMarket[0], Index("l0", "t0", "+0", "p0"));
        QCOMPARE(USMarket[5], Index("l5", "t5", "+5", "p5"));
        QCOMPARE(USMarket[8], Index("l8", "t8", "+8", "p8"));
        // No row names record 1, so it keeps the values saved before the parse.
        QCOMPARE(USMarket[1], Index("old", "old", "old", "old"));
    }

    // A page without one of the two "Composite" rows: that record keeps
    // what US.dat held, and every other record takes its own row's figures,
    // never its neighbour's. Tags in lower or mixed case, or a line break
    // between cells, read as in capitals.
    void parseUSRowMissing_data()
    {
        QTest::addColumn<QByteArray>("symbol"); // of the row left out
        QTest::addColumn<int>("record");
        QTest::addColumn<QByteArray>("spelling");
        QTest::newRow("no NYSE Composite") << QByteArray("^NYA") << 5 << QByteArray();
        QTest::newRow("no Nasdaq Composite") << QByteArray("^IXIC") << 8 << QByteArray();
        QTest::newRow("no NYSE volume") << QByteArray("^TV.N") << 4 << QByteArray();
        QTest::newRow("no NYSE Composite, lower case") << QByteArray("^NYA") << 5 << QByteArray("lower");
        QTest::newRow("every row, lower case") << QByteArray() << -1 << QByteArray("lower");
        QTest::newRow("every row, mixed case") << QByteArray() << -1 << QByteArray("mixed");
        QTest::newRow("every row, a line break between cells") << QByteArray() << -1 << QByteArray("breaks");
    }
    void parseUSRowMissing()
    {
        QFETCH(QByteArray, symbol);
        QFETCH(int, record);
        QFETCH(QByteArray, spelling);
        USMarket.fill(Index("old", "old", "old", "old"));
        QVERIFY(Stock::SaveUS());
        QList<std::array<QByteArray, 6>> rows;
        int k = 0;
        // Rows without a symbol get no page row. k counts every row with a symbol, the left-out
        // one included. So the k-th symbol row carries "tk", "lk", "+k" and "pk", and the check
        // below expects record k to hold them.
        for (const MarketReaders::IndexRow &row : MarketReaders::USIndexRows()) {
            if (!row.symbol)
                continue;
            const QByteArray n = QByteArray::number(k++);
            if (symbol != row.symbol)
                rows.append({row.label, row.symbol, "t" + n, "l" + n, "+" + n, "p" + n});
        }
        QByteArray page = USPage(rows);
        // "TR>" catches both "<TR>" and "</TR>", and "TD>" both cell tags, so every tag ends up in
        // lower case.
        if (spelling == "lower")
            page.replace("TABLE", "table").replace("TR>", "tr>").replace("TD>", "td>");
        else if (spelling == "mixed")
            page.replace("<TR>", "<Tr>").replace("</TD>", "</Td>").replace("<TD>", "<td>");
        else if (spelling == "breaks")
            page.replace("</TD><TD>", "</TD>\r\n  <TD ALIGN=right>");
        SheetFixture::WritePage(QStringLiteral("US.Sh"), page);
        f.main->Parse_US();
        USMarket.fill({});
        QVERIFY(Stock::ReadUS());
        // Every slot is checked. The left-out row's record must still hold "old", and every other
        // record must hold its own row's figures, never a neighbour's. The slot number is the
        // failure message.
        for (int i = 0; i < Stock::USMarketSlots; ++i) {
            const QByteArray n = QByteArray::number(i);
            const MarketIndexRecord expected = i == record ? Index("old", "old", "old", "old") : Index("l" + n, "t" + n, "+" + n, "p" + n);
            QVERIFY2(USMarket[size_t(i)] == expected, n.constData());
        }
    }

    // Each region's title lands on the spacer row before it; the last
    // spacer and the empty row after it are hidden.
    void worldMarkets()
    {
        f.ShowMain();
        SheetFixture::WritePage(QStringLiteral("Market.Sh"), WorldPage(8));
        f.OpenNode("W_Market");
        QCOMPARE(CurrentView, QStringLiteral("WM"));
        // 39 rows: head, four region titles, 32 data rows, the hidden last spacer and the hidden
        // empty row.
        QCOMPARE(fg()->Rows(), 7 + 4 * 8);
        QCOMPARE(fg()->TextMatrix(1, 1), QStringLiteral("Americas"));
        // Column 0 of a data row is blank. Then come name, short name, symbol, date, value, change
        // and percent, with the link words in 8 and 9.
        QCOMPARE(f.RowTexts(2).mid(1, 9), (QStringList{"Merval", "MERV", "^MERV", "Jun 2", "10,123.45", "+1.2", "+0.1%",
                                                     "Chart", "News"}));
        QCOMPARE(f.Picture(2), QStringLiteral("UP"));
        QCOMPARE(f.Picture(3), QStringLiteral("DN"));
        // The symbol and the two link words are links; the value in column 5 is not.
        QVERIFY(f.Link(2, 3) && f.Link(2, 8) && f.Link(2, 9) && !f.Link(2, 5));
        // The titles fall on rows 10, 19 and 28: each region takes its spacer plus eight rows.
        const QList<std::pair<int, QString>> titles{{10, "Asia/Pacific"}, {19, "Europe"}, {28, "Africa/Middle East"}};
        for (const auto &[row, title] : titles) {
            QCOMPARE(fg()->TextMatrix(row, 1), title);
            QVERIFY(fg()->CellFontBold(row, 1));
            // Column 11, the last column, still takes the title row's back colour.
            QCOMPARE(fg()->CellBackColor(row, 11), 0xFFFFFFu);
            QCOMPARE(fg()->RowHeight(row), 2 * f.base());
        }
        // Africa's rows 29 to 36 hold Idx24 to Idx31, and the last of them keeps base height.
        QCOMPARE(fg()->TextMatrix(29, 1), QStringLiteral("Idx24"));
        QCOMPARE(fg()->TextMatrix(36, 1), QStringLiteral("Idx31"));
        QCOMPARE(fg()->RowHeight(36), f.base());
        QCOMPARE(fg()->RowHeight(37), 0);
        QCOMPARE(fg()->RowHeight(38), 0);
        QCOMPARE(fg()->BackColor(), 0xE8FFFFu);
        QCOMPARE(fg()->TextMatrix(0, 3), QStringLiteral("Symbol"));

        f.OpenNode("mkt_ME");
        // The mkt_ME node scrolls the Africa/Middle East title row, 28, to the top.
        QCOMPARE(fg()->TopRow(), 28);

        // Link words past column 11 are dropped; the rest is drawn whole.
        QByteArray wide = WorldPage(2);
        // Only the first News anchor, on the Merval row, gets the three extra link words.
        wide.replace(wide.indexOf("News</a>"), 8, "News</a>, x, y, z");
        SheetFixture::WritePage(QStringLiteral("Market.Sh"), wide);
        f.main->FG_WMarket();
        // Two rows per region: 7 + 8 = 15.
        QCOMPARE(fg()->Rows(), 7 + 4 * 2);
        // News is at 9, x at 10, y at 11. z would need column 12 and is dropped; the row has 12
        // columns.
        QCOMPARE(f.RowTexts(2), (QStringList{"", "Merval", "MERV", "^MERV", "Jun 2", "10,123.45", "+1.2", "+0.1%", "Chart",
                                           "News", "x", "y"}));
        QCOMPARE(f.RowTexts(3).mid(1, 9), (QStringList{"Idx1", "IDX1", "^IDX1", "Jun 2", "10,123.45", "-3.0", "+0.1%",
                                                     "Chart", "News"}));
        QCOMPARE(fg()->TextMatrix(1, 1), QStringLiteral("Americas"));
        // With two rows per region, Africa's title is on row 10 and Idx6 and Idx7 are on rows 11
        // and 12.
        QCOMPARE(fg()->TextMatrix(10, 1), QStringLiteral("Africa/Middle East"));
        QCOMPARE(fg()->TextMatrix(12, 1), QStringLiteral("Idx7"));
        QCOMPARE(fg()->TextMatrix(0, 3), QStringLiteral("Symbol"));
        QCOMPARE(f.Picture(2), QStringLiteral("UP"));
        QCOMPARE(f.Percent(1), 20);

        QByteArray noEurope = WorldPage(1);
        // Renaming one region's marker leaves the sheet with no data at all: all four regions must
        // be found.
        noEurope.replace("Europe", "Eu");
        SheetFixture::WritePage(QStringLiteral("Market.Sh"), noEurope);
        f.main->FG_WMarket();
        f.ExpectMessage(QStringLiteral("No Data were found"));
        // A missing page gives the same message as a page lacking a region.
        QFile::remove(AppFolder + QStringLiteral("/Cache/DataSheet/Market.Sh"));
        f.main->FG_WMarket();
        f.ExpectMessage(QStringLiteral("No Data were found"));
    }

    void optionSummary_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("leaders") << 0 << "Top 10 Option Volume Leaders" << "Pct Change" << "LEA 50 C";
        QTest::newRow("gainers") << 1 << "Top 10 Option Percentage Gainers" << "Pct Gain" << "GAI 50 C";
        QTest::newRow("losers") << 2 << "Top 10 Option Percentage Losers" << "Pct Loss" << "LOS 50 C";
    }
    void optionSummary()
    {
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QString, header);
        QFETCH(QString, symbol);
        SheetFixture::WritePage(QStringLiteral("OptSum.Sh"), OptionPage());
        // The tree node picks the mode; all three nodes lead to the one OptSum view.
        f.OpenNode(mode == 0 ? "OptSum_D" : mode == 1 ? "OptSum_G" : "OptSum_L");
        QCOMPARE(CurrentView, QStringLiteral("OptSum"));
        // 4 rows: the head, the section's head row with the title, and its two data rows.
        QCOMPARE(fg()->Rows(), 4);
        // The title goes in column 0 of row 1, with the section's own head cells, such as "+/-",
        // to its right.
        QCOMPARE(fg()->TextMatrix(1, 0), title);
        QVERIFY(fg()->CellFontBold(1, 0));
        // The head row's column 3 caption changes with the mode: Pct Change, Pct Gain, Pct Loss.
        QCOMPARE(fg()->TextMatrix(0, 3), header);
        QCOMPARE(fg()->TextMatrix(2, 0), symbol);
        QCOMPARE(fg()->TextMatrix(1, 2), QStringLiteral("+/-"));
        QCOMPARE(fg()->CellForeColor(1, 2), fg()->CellForeColor(1, 1)); // the title row is never coloured
        // Signed values are coloured by their sign: "+0.50" gets 0xFF0000, "-0.20" gets 255. In
        // the next row, "+5%" gets 0xFF0000 while the unsigned "1.00" keeps the colour of column
        // 1.
        QCOMPARE(fg()->CellForeColor(2, 2), 0xFF0000u);
        QCOMPARE(fg()->CellForeColor(2, 3), 255u);
        QCOMPARE(fg()->CellForeColor(3, 3), 0xFF0000u);
        QCOMPARE(fg()->CellForeColor(3, 2), fg()->CellForeColor(3, 1));
        QCOMPARE(fg()->RowHeight(1), 2 * f.base());
        QCOMPARE(f.Percent(0), 24);
    }

    void optionSummaryWithoutMarkers()
    {
        SheetFixture::WritePage(QStringLiteral("OptSum.Sh"), "<html>busy</html>");
        // Mode 3 is tried too, and like 0 to 2 it gives the options message when the page has no
        // markers.
        for (int16_t mode : {int16_t(0), int16_t(1), int16_t(2), int16_t(3)}) {
            f.main->FG_OptSum(mode);
            f.ExpectMessage(QStringLiteral("Tickerwatch do not have Options market informain."));
        }
    }

    void splits()
    {
        // Seven cells, an amount written with a comma, and two link words after the dates.
        const QByteArray dated = CellsRow({"ABC", "Abc Co", "1,000", "06/01", "06/15", "<a href=\"/n\">News</a>", "Chart"});
        SheetFixture::WritePage(QStringLiteral("FMS_Today.Sh"),
                                SplitsPage(CellsRow({"Ticker", "Company", "Amount", "Ex", "Pay"}), {dated}));
        f.OpenNode("SP_T");
        QCOMPARE(CurrentView, QStringLiteral("FMS0"));
        QCOMPARE(fg()->Rows(), 3);
        // This list drops the comma ("1000"), unlike the IPO sheets, and leaves the two link-word
        // columns empty.
        QCOMPARE(f.RowTexts(2), (QStringList{"ABC", "Abc Co", "1000", "06/01", "06/15", "", ""}));
        QVERIFY(f.Link(2, 0) && !f.Link(2, 1));
        QCOMPARE(fg()->TextMatrix(1, 1), QStringLiteral("Today's Splits"));
        QCOMPARE(fg()->TextMatrix(0, 0), QStringLiteral("Ticker"));
        // Column 5 has zero width on today's splits.
        QCOMPARE(f.Percent(5), 0);

        const QByteArray recent = CellsRow({"DEF", "Def Co", "2-for-1", "05/01", "06/01", "06/15", "News", "Chart"});
        // The recent list's head row is six cells, and its data row has a ratio and three dates
        // before the link words.
        SheetFixture::WritePage(QStringLiteral("FMS_Rec.Sh"),
                                SplitsPage(CellsRow({"Sym", "Co", "Ratio", "Ann", "Ex", "Pay-date"}), {recent}));
        f.OpenNode("SP_R");
        QCOMPARE(CurrentView, QStringLiteral("FMS3"));
        // The title goes only in column 0 and is bold there; column 1 of the title row is empty
        // and plain.
        QCOMPARE(fg()->TextMatrix(1, 0), QStringLiteral("Recently Announced Splits"));
        QVERIFY(fg()->CellFontBold(1, 0));
        QCOMPARE(fg()->TextMatrix(1, 1), QString());
        QVERIFY(!fg()->CellFontBold(1, 1));
        QCOMPARE(fg()->TextMatrix(2, 5), QStringLiteral("06/15"));
        QCOMPARE(f.Percent(5), 0);
        // The head shows the sheet's caption "Announce Date", not the page's "Ann".
        QCOMPARE(fg()->TextMatrix(0, 3), QStringLiteral("Announce Date"));
        // Unlike today's splits, the recent list's symbol column is not a link.
        QVERIFY(!f.Link(2, 0));

        // The tech list's marker holds "The", which the tags step leaves
        // as it stands outside the tags.
        SheetFixture::WritePage(QStringLiteral("FMS_Tech.Sh"),
                                SplitsPage("<tr><td><b>Tech Stocks with The Most Splits</b></td></tr>",
                                           {CellsRow({"GHI", "Ghi Co", "7", "News", "Chart"})}));
        f.OpenNode("SP_C");
        QCOMPARE(CurrentView, QStringLiteral("FMS4"));
        QCOMPARE(f.RowTexts(2).mid(0, 3), (QStringList{"GHI", "Ghi Co", "7"}));
        // The tech list's column widths are fixed: 38, 29, 29 and 0 for the fourth column.
        QCOMPARE((QList<int>{f.Percent(0), f.Percent(1), f.Percent(2), f.Percent(3)}), (QList<int>{38, 29, 29, 0}));

        // With today's page gone, the list gives the connect message and CurrentView stays FMS0.
        QFile::remove(AppFolder + QStringLiteral("/Cache/DataSheet/FMS_Today.Sh"));
        f.main->FG_SplitsCalendar(0);
        f.ExpectMessage(QStringLiteral("Data is not available, connect to Internet, and update again ."));
        QCOMPARE(CurrentView, QStringLiteral("FMS0"));
    }

    // A sheet's page in a form real tools write, which a browser shows as
    // the page itself, gives the grid of the page.
    void sameAsPlain_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("page");
        // Each page is built by the same helpers the other tests use, keyed by the cache file it
        // is written to.
        const QList<std::pair<const char *, QByteArray>> pages{
            {"IPO_Reg.sh", IpoPage({CellsRow({"06/01", "New Co", "NEWC", "1,000", "$10M", "12.00", "06/20", "Profile, News"})},
                                   "<HTML>")},
            {"IPO_Prc.sh", IpoPage({CellsRow({"06/01", "Acme, Inc.", "ACME", "10.00", "11.00", "News, Chart, Profile"})})},
            {"IPO_wp.sh", IpoPage({CellsRow({"06/03", "Abc<br>Two", "ABC", "300", "7.00", "05/03", "Profile"})})},
            {"IPO_lts.sh", LatestPage()},
            {"Market.Sh", WorldPage(2)},
            {"F_Conv.Sh", "<html><TABLE><TR><TH>Symbol</TH><TH>Date</TH></TR>"
                          + CellsRow({"ABCDX", "Abc Fund", "10.12", "-0.05", "06/02"})
                          + CellsRow({"UPPX", "Up Fund", "9.00", "+0.05", "06/02"}) + "</TABLE></html>"},
            {"OptSum.Sh", OptionPage()},
            {"FMS_Tech.Sh", SplitsPage("<tr><td><b>Tech Stocks with The Most Splits</b></td></tr>",
                                       {CellsRow({"GHI", "Ghi Co", "7", "News", "Chart"}), CellsRow({"JKL", "Jkl Co", "4"})})},
            {"US.Sh", USPage({{"30 Industrials", "^DJI", "4:01pm", "8,897.81", "+65.32", "+0.74%"},
                              {"Composite", "^IXIC", "t", "4", "+4", "+4%"}})},
        };
        const struct {
            const char *name;
            QByteArray (*form)(const QByteArray &);
        } forms[] = {{"end tags left out", Forms::EndTagsLeftOut},
                     {"<tbody> inserted", Forms::TbodyInserted},
                     {"<html>, <head> and <body> left out", Forms::DocumentTagsLeftOut}};
        // A row is added only where the form actually changes the page, so an unchanged page never
        // makes a trivial case.
        for (const auto &[file, plain] : pages)
            for (const auto &form : forms)
                if (form.form(plain) != plain)
                    QTest::addRow("%s, %s", file, form.name) << QString::fromLatin1(file) << plain << form.form(plain);
    }
    void sameAsPlain()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, page);
        const QMap<QString, std::function<void()>> fillers{
            {"IPO_Reg.sh", [this] { f.main->FG_IPO_Reg(); }},
            {"IPO_Prc.sh", [this] { f.main->FG_IPO_Price(); }},
            {"IPO_wp.sh", [this] { f.main->FG_IPO_With(); }},
            {"IPO_lts.sh", [this] { f.main->FG_IPO_Last(); }},
            {"Market.Sh", [this] { f.main->FG_WMarket(); }},
            {"F_Conv.Sh", [this] { f.main->FG_Funds(QStringLiteral("F_Conv")); }},
            {"OptSum.Sh", [this] { f.main->FG_OptSum(1); }},
            {"FMS_Tech.Sh", [this] { f.main->FG_SplitsCalendar(4); }},
            {"US.Sh",
             [this] {
                 // US.dat is removed so the US sheet shows only what this parse wrote from the
                 // page under test.
                 QFile::remove(Stock::USFile());
                 f.main->Parse_US();
                 f.main->FG_USMarket();
             }},
        };
        // Writes the bytes, runs the matching filler, and returns every cell of the grid.
        const auto fill = [&](const QByteArray &bytes) {
            SheetFixture::WritePage(file, bytes);
            fillers.value(file)();
            return SheetFixture::Cells(fg());
        };
        const QStringList want = fill(plain);
        // More than three cells are required, so a match cannot come from two near-empty grids or
        // two messages.
        QVERIFY(want.size() > 3);
        QCOMPARE(fill(page), want);
    }

    // A sheet's label that stands only in a script (a page's data block) is
    // not on the page: the sheet's message.
    void labelOnlyInScript_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("message");
        // The label in the page is replaced by instead, then RepeatedInScript puts the label back,
        // but only inside a script.
        const auto script = [](const QByteArray &page, const QByteArray &label, const QByteArray &instead) {
            return Forms::RepeatedInScript(QByteArray(page).replace(label, instead), label);
        };
        // "More Info" is shortened to "More", so the page's own head cell no longer holds the
        // marker.
        QTest::newRow("IPO pricings") << "IPO_Prc.sh"
                                      << script(IpoPage({CellsRow({"06/01", "Acme", "ACME", "10.00", "11.00", "News"})}),
                                                "More Info", "More")
                                      << "Tickerwatch do not have IPO Prices informain.";
        QTest::newRow("latest IPO events") << "IPO_lts.sh" << script(LatestPage(), "<b>Filings</b>", "")
                                           << "Tickerwatch do not have Latest IPO Events informain.";
        // The page's head says "Day", and "Date" is replaced by itself, so "Date" stands only in
        // the script.
        QTest::newRow("fund list") << "F_Conv.Sh"
                                   << script("<html><table><tr><th>Day</th></tr>"
                                                 + CellsRow({"ABCDX", "Abc Fund", "10.12", "-0.05", "06/02"}) + "</table>",
                                             "Date", "Date")
                                   << "Tickerwatch do not have Largest Convertible Bond Funds informain.";
        QTest::newRow("option gainers") << "OptSum.Sh" << script(OptionPage(), "Gainers", "Winners")
                                        << "Tickerwatch do not have Options market informain.";
        // The marker cell is cut to "Tech Stocks", so only the script holds the full marker.
        QTest::newRow("top tech splits")
            << "FMS_Tech.Sh"
            << script(SplitsPage("<tr><td><b>Tech Stocks with The Most Splits</b></td></tr>", {CellsRow({"GHI", "Ghi Co", "7"})}),
                      "Tech Stocks with The Most Splits", "Tech Stocks")
            << "Data is not available, connect to Internet, and update again .";
    }
    void labelOnlyInScript()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, page);
        QFETCH(QString, message);
        SheetFixture::WritePage(file, page);
        if (file == QLatin1String("IPO_Prc.sh"))
            f.main->FG_IPO_Price();
        else if (file == QLatin1String("IPO_lts.sh"))
            f.main->FG_IPO_Last();
        else if (file == QLatin1String("F_Conv.Sh"))
            f.main->FG_Funds(QStringLiteral("F_Conv"));
        else if (file == QLatin1String("OptSum.Sh"))
            f.main->FG_OptSum(1);
        else
            f.main->FG_SplitsCalendar(4);
        f.ExpectMessage(message);
    }

    // None of these views sorts: a double-click leaves grid and order alone.
    void noSorting()
    {
        f.ShowMain();
        // The page holds ZZX before AAX, so any sort would bring AAX to row 2.
        SheetFixture::WritePage(QStringLiteral("F_Conv.Sh"),
                                "<p>Date</p><table><tr><td>ZZX</td></tr><tr><td>AAX</td></tr></table>");
        f.main->FG_Funds(QStringLiteral("F_Conv"));
        // A double-click on the first data cell: if the view sorted, the grid order and SortOrder
        // would change.
        DoubleClick(fg()->viewport(), CellCenter(fg(), 2, 0));
        QCOMPARE(fg()->TextMatrix(2, 0), QStringLiteral("ZZX"));
        // SortOrder is still the 0 set in init.
        QCOMPARE(GridInteraction::SortOrder, int16_t(0));
    }
};

// Registers the class with the suite's test runner.
TW_TEST(tst_marketsheets)
#include "tst_marketsheets.moc"

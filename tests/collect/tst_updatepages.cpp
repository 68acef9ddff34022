// The sample site's pages of the Update run: above each job's minimum, with
// the markers their sheets search for, the same on every fetch.
#include "common/SampleSite.h"
#include "common/TestRegistry.h"
#include "market/MarketReaders.h"
#include "platform/HttpPage.h"

#include <QRegularExpression>
#include <QTest>
#include <memory>

using tw::test::SampleSite;

namespace {

// Returns the text from the start of `from` up to, but not including, the first `to` found after
// it; it is empty when either is missing. For example, "x<table a</table>" with "<table" and
// "</table>" gives "<table a".
QByteArray Between(const QByteArray &text, const QByteArray &from, const QByteArray &to)
{
    const qsizetype a = text.indexOf(from);
    if (a < 0)
        return {};
    const qsizetype b = text.indexOf(to, a + from.size());
    return b < 0 ? QByteArray() : text.mid(a, b - a);
}

// A cell's words: its tags dropped, "&amp;" as "&".
QByteArray Words(const QByteArray &cell)
{
    QByteArray out;
    // Rows cuts each cell at "<td", so the cell's own opening tag is dropped by starting inside
    // markup.
    bool inside = true; // whatever precedes the first ">" is markup
    for (const char c : cell) {
        if (c == '<')
            inside = true;
        else if (c == '>')
            inside = false;
        else if (!inside)
            out += c;
    }
    // Only "&amp;" is decoded, so other entities stay as written; marketLists depends on this when
    // it expects a cell of "&nbsp;".
    return out.replace("&amp;", "&");
}

// The site writes these tag names in capitals or with one; the checks cut
// at them in small letters.
QByteArray SmallTableTags(QByteArray page)
{
    // Both the opening and closing forms are rewritten, and attributes are kept. For example,
    // "<TABLE border=1>" becomes "<table border=1>" and "</Td>" becomes "</td>".
    for (const char *name : {"Table", "TABLE", "Td", "TD", "Tr", "TR", "Th", "TH"}) {
        const QByteArray small = QByteArray(name).toLower();
        page.replace("<" + QByteArray(name), "<" + small).replace("</" + QByteArray(name), "</" + small);
    }
    return page;
}

// The n-th table (from 1) of the text, each after the previous one's end.
QByteArray NthTable(const QByteArray &page, int n)
{
    // With stop at 0 the first search starts at the top. Each later search starts at the previous
    // table's first "</table", so a table opened inside an earlier one is counted only if it
    // starts after that close.
    qsizetype start = -1, stop = 0;
    for (int k = 0; k < n; ++k) {
        start = page.indexOf("<table", stop);
        if (start < 0)
            return {};
        stop = page.indexOf("</table", start);
        if (stop < 0)
            return {};
    }
    // The text ends before the first "</table" after the start. For
    // "<table>a</table><table>b</table>" with n = 2, the result is "<table>b".
    return page.mid(start, stop - start);
}

// Rows of a table text, each as its list of "<td" cells' inner texts.
QList<QList<QByteArray>> Rows(const QByteArray &table)
{
    QList<QList<QByteArray>> rows;
    // The search steps three bytes past each "<tr" so that it does not find the same tag again. A
    // row with no "</tr>" ends the scan, which drops that row and every row after it.
    for (qsizetype r = table.indexOf("<tr"); r >= 0; r = table.indexOf("<tr", r + 3)) {
        const qsizetype end = table.indexOf("</tr>", r);
        if (end < 0)
            break;
        const QByteArray row = table.mid(r, end - r);
        QList<QByteArray> cells;
        // Header rows written with "<th" cells become empty lists, and insiderTable expects this
        // for its first row. A cell with no "</td>" ends that row's cells, but the row is still
        // kept.
        for (qsizetype c = row.indexOf("<td"); c >= 0; c = row.indexOf("<td", c + 3)) {
            const qsizetype close = row.indexOf("</td>", c);
            if (close < 0)
                break;
            QByteArray cell = row.mid(c, close - c);
            cells << Words(cell).trimmed();
        }
        rows << cells;
    }
    return rows;
}

// The symbols cover one letter, small letters, a dot, a caret (percent-encoded in the path) and a
// long name. Their bodies are compared in this order against the first one, "A".
const QList<QByteArray> kSymbols{"A", "IBM", "msft", "BRK.A", "^DJI", "ZYXWVUTSRQPO"};

} // namespace

class tst_updatepages : public QObject {
    Q_OBJECT
    std::unique_ptr<SampleSite> site;

    // Returns the raw reply, including its status line and headers; callers take the body with
    // SampleSite::Body.
    QByteArray Fetch(const QByteArray &path)
    {
        const QString address = QStringLiteral("http://") + site->hostPort() + QString::fromLatin1(path);
        return site->send(HttpPage::GetRequest(address)).reply;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // One site serves every case. A failure here in initTestCase stops the whole run before
        // any fetch.
        site = std::make_unique<SampleSite>();
        QVERIFY(site->port() != 0);
    }
    void cleanupTestCase() { site.reset(); }

    // Every page of every job for several symbols: status 200, above the
    // job's minimum (whole reply for socket jobs, body for the others), the
    // same bytes when asked twice.
    void pagesAboveMinimum_data()
    {
        QTest::addColumn<QByteArray>("path"); // {s} symbol as given, {S} in capitals, {l} first letter
        QTest::addColumn<bool>("socket");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<QByteArray>("marker");
        QTest::newRow("news") << QByteArray("/q?s={s}") << false << 1 << QByteArray("Recent News");
        QTest::newRow("balance") << QByteArray("/cgi-bin/AW/ZREPORT/DoInquiry?ticker={s}&type=8") << false << 1000
                                 << QByteArray("Annual Balance Sheet");
        QTest::newRow("income") << QByteArray("/cgi-bin/AW/ZREPORT/DoInquiry?ticker={s}&type=10") << false << 1000
                                << QByteArray("Annual Income Statement");
        // Socket rows are measured on the whole reply, headers included; the others are measured
        // on the body alone.
        QTest::newRow("earnings") << QByteArray("/z/a/{l}/{s}.html") << true << 2500
                                  << QByteArray("Earnings Estimates &amp;");
        QTest::newRow("filings") << QByteArray("/brand/yahoo/search/?sym={s}") << false << 1000 << QByteArray("Sort By");
        QTest::newRow("insiders") << QByteArray("/t/{l}/{s}.html") << true << 2500 << QByteArray("Insider Trades");
        QTest::newRow("options") << QByteArray("/QuoteTable.dat?TICKER={S}") << true << 1000 << QByteArray("Open Int");
        QTest::newRow("surprises") << QByteArray("/cgi-bin/25_surp") << false << 1 << QByteArray("<table");
        QTest::newRow("winners") << QByteArray("/dljd/mwwinners.htm") << false << 1 << QByteArray("Percentage Winners");
        QTest::newRow("losers") << QByteArray("/dljd/mwlosers.htm") << false << 2500 << QByteArray("Percentage Losers");
        QTest::newRow("upgrades") << QByteArray("/c/u.html") << true << 1000 << QByteArray("<b>Upgrades</b>");
        QTest::newRow("downgrades") << QByteArray("/c/d.html") << true << 1000 << QByteArray("<b>Downgrades</b>");
        QTest::newRow("coverage") << QByteArray("/c/i.html") << true << 1000 << QByteArray("Coverage</b>");
        QTest::newRow("tip") << QByteArray("/zandor/tip.txt") << true << 1 << QByteArray("Tickerwatch");
        QTest::newRow("movers") << QByteArray("/reports/bigmovers.asp?date=20000601&data=2&start=0&report=7&report_country_code=us")
                                << false << 1 << QByteArray("<BR>Ratio");
        QTest::newRow("broker reports today") << QByteArray("/reports/reports-today.asp") << true << 1000
                                              << QByteArray("/Breadcrumb");
        QTest::newRow("screener") << QByteArray("/markets/screener.asp?exchange=13&screen=9") << false << 1
                                  << QByteArray("icon_news.gif");
    }
    void pagesAboveMinimum()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, socket);
        QFETCH(int, minimum);
        QFETCH(QByteArray, marker);
        QByteArray first;
        for (const QByteArray &sym : kSymbols) {
            QByteArray p = path;
            // "{s}" keeps the symbol's case and "{S}" is in capitals. For example, "msft" gives
            // "msft" and "MSFT", and "^DJI" gives "%5EDJI". "{l}" is the first letter in small
            // letters, so "BRK.A" gives "b".
            p.replace("{s}", sym.toPercentEncoding()).replace("{S}", sym.toUpper().toPercentEncoding());
            p.replace("{l}", sym.left(1).toLower().toPercentEncoding());
            const QByteArray reply = Fetch(p);
            QVERIFY2(reply.startsWith("HTTP/1.0 200 OK\r\n"), p.constData());
            const qsizetype size = socket ? reply.size() : SampleSite::Body(reply).size();
            QVERIFY2(size >= minimum, (p + " " + QByteArray::number(size)).constData());
            QVERIFY2(reply.contains(marker), p.constData());
            // A second fetch must return the same bytes, so each page is fixed for its path.
            QCOMPARE(Fetch(p), reply);
            // Only paths that name a symbol are compared. Each later symbol's body must differ
            // from the body of the first symbol, but later symbols are not compared with each
            // other.
            if (path.contains('{')) {
                if (first.isEmpty())
                    first = SampleSite::Body(reply);
                else
                    QVERIFY(SampleSite::Body(reply) != first);
            }
        }
    }

    // Each row breaks one part of a valid path: a space in the symbol, a letter that is not the
    // symbol's first, statement type 9, a ticker holding "..", or report 9.
    void unknownSymbolsAreNotFound_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("news") << QByteArray("/q?s=A%20B");
        QTest::newRow("insider letter") << QByteArray("/t/q/IBM.html");
        QTest::newRow("statement type") << QByteArray("/cgi-bin/AW/ZREPORT/DoInquiry?ticker=IBM&type=9");
        QTest::newRow("option ticker") << QByteArray("/QuoteTable.dat?TICKER=..%2Fx");
        QTest::newRow("movers report") << QByteArray("/reports/bigmovers.asp?date=20000601&data=2&start=0&report=9");
    }
    void unknownSymbolsAreNotFound()
    {
        QFETCH(QByteArray, path);
        QVERIFY(Fetch(path).startsWith("HTTP/1.0 404 "));
    }

    // The news table: the second table after "Recent News", five cells a row,
    // the fifth a story link.
    void newsTable()
    {
        const QByteArray page = SampleSite::Body(Fetch("/q?s=IBM"));
        const qsizetype d = page.indexOf("Recent News");
        // e is the first table after the heading and fpos the second; the table text stops before
        // its "</table>".
        const qsizetype e = page.indexOf("<table", d);
        const qsizetype fpos = page.indexOf("<table", e + 1);
        const QByteArray table = page.mid(fpos, page.indexOf("</table>", fpos) - fpos);
        const auto rows = Rows(table);
        QVERIFY(rows.size() >= 5);
        for (const auto &row : rows)
            QCOMPARE(row.size(), 5);
        // Starts at the first cell that opens with a link; the href value that follows must be an
        // absolute http address.
        const QByteArray cell4 = table.mid(table.indexOf("<td><a"));
        QVERIFY(cell4.mid(cell4.indexOf("href=\"") + 6).startsWith("http://"));
        QVERIFY(page.startsWith("<html>") && page.contains("</html>"));
    }

    // Statements: six cells a row; the balance sheet names itself twice and
    // carries its three section headings as two-cell rows.
    void statements()
    {
        QByteArray income = SampleSite::Body(Fetch("/cgi-bin/AW/ZREPORT/DoInquiry?ticker=IBM&type=10"));
        const auto incomeRows = Rows(Between(income.mid(income.indexOf("Annual Income Statement")), "<table", "</table>"));
        QVERIFY(incomeRows.size() >= 25);
        for (const auto &row : incomeRows)
            QCOMPARE(row.size(), 6);
        QVERIFY(!income.contains("ii"));

        const QByteArray balance = SampleSite::Body(Fetch("/cgi-bin/AW/ZREPORT/DoInquiry?ticker=IBM&type=8"));
        // The second heading is searched from one byte past the first. The table that is read is
        // the first table after that second heading.
        const qsizetype second = balance.indexOf("Annual Balance Sheet", balance.indexOf("Annual Balance Sheet") + 1);
        QVERIFY(second > 0);
        const auto rows = Rows(Between(balance.mid(second), "<table", "</table>"));
        QVERIFY(rows.size() >= 42);
        QStringList headings;
        for (const auto &row : rows) {
            QVERIFY(row.size() == 6 || row.size() == 2);
            // Two-cell rows are taken as section headings, in page order.
            if (row.size() == 2)
                headings << QString::fromLatin1(row[0]);
        }
        QCOMPARE(headings, (QStringList{"Assets", "Liabilities & Shareholder's Equity", "Shareholders' Equity"}));
    }

    // Earnings: header and value parts of the four tables hold exactly as
    // many values as their grids take.
    void earningsParts()
    {
        // Tags are put in small letters first so that the "<tr>", "<th>" and "<table" searches
        // below find them.
        const QByteArray page = SmallTableTags(SampleSite::Body(Fetch("/z/a/i/IBM.html")));
        const auto values = [](const QByteArray &part) {
            int n = 0;
            // Each "<br>" becomes a cell boundary, so every line counts as its own value, and
            // empty cells are not counted. For example, "<td>1<br>2</td>" counts 2.
            for (const auto &row : Rows(QByteArray(part).replace("<br>", "</td><td>")))
                for (const QByteArray &v : row)
                    n += v.isEmpty() ? 0 : 1;
            return n;
        };
        const qsizetype g = page.indexOf("Earnings Growth");
        // gh is the header row after "Earnings Growth", ge is its end, and gv is the next row,
        // which holds the values.
        const qsizetype gh = page.indexOf("<tr>", g), ge = page.indexOf("</tr>", gh);
        const qsizetype gv = page.indexOf("<tr>", ge);
        // The extra 5 bytes keep the row's "</tr>", without which Rows would find no row.
        QCOMPARE(values(page.mid(gv, page.indexOf("</tr>", gv) - gv + 5)), 21);
        // The header row must hold seven "<th>" cells, since the check subtracts one.
        QCOMPARE(page.mid(gh, ge - gh).count("<th>") - 1, 6);
        const qsizetype h = page.indexOf("Earnings History");
        const qsizetype hh = page.indexOf("</tr>", page.indexOf("<tr>", h));
        const qsizetype hv = page.indexOf("<tr>", hh);
        QCOMPARE(values(page.mid(hv, page.indexOf("</tr>", hv) - hv + 5)), 24);
        for (const auto &[marker, count] : {std::pair{QByteArray("Earnings Estimates<br>"), 24},
                                            std::pair{QByteArray("Consensus EPS Trend"), 20}}) {
            // u is the close of the first table after the marker, and v the first "</td>" after
            // it. The text from there to the row's end is wrapped in "<tr>" so that its cells
            // count as one row.
            const qsizetype u = page.indexOf("</table>", page.indexOf("<table", page.indexOf(marker)));
            const qsizetype v = page.indexOf("</td>", u);
            QCOMPARE(values("<tr>" + page.mid(v, page.indexOf("</tr>", v) - v) + "</tr>"), count);
        }
        QVERIFY(page.indexOf("Earnings Estimates &amp;") >= 0);
    }

    // Insider trades: the fourth table after the heading, column heads as
    // header cells, then seven cells a row with the insider's ".html" link.
    void insiderTable()
    {
        QByteArray page = SampleSite::Body(Fetch("/t/i/IBM.html"));
        QByteArray cut = page.mid(page.indexOf("Insider Trades"));
        // The cut runs from the heading to just before "</html", so the fourth table is counted
        // from the heading on.
        cut = cut.left(cut.indexOf("</html"));
        const QByteArray table = NthTable(SmallTableTags(cut), 4);
        const auto rows = Rows(table);
        QVERIFY(rows.size() >= 13);
        QCOMPARE(rows[0].size(), 0);
        for (const auto &row : rows.mid(1))
            QCOMPARE(row.size(), 7);
        // There is one link cell for each data row, and the header row has none.
        QCOMPARE(table.count("<td><a href=\""), rows.size() - 1);
        QCOMPARE(table.count(".html\">"), rows.size() - 1);
    }

    // Filings: the table after "Sort By", no colon that would split a cell,
    // every filing a quoted link.
    void filingsTable()
    {
        const QByteArray page = SampleSite::Body(Fetch("/brand/yahoo/search/?sym=IBM"));
        const qsizetype s = page.indexOf("Sort By");
        // The table taken is the one that opens after the first "</table>" following "Sort By".
        const qsizetype start = page.indexOf("<table", page.indexOf("</table>", s));
        const QByteArray table = page.mid(start, page.indexOf("</table>", start) - start);
        QVERIFY(!table.contains(':'));
        const auto rows = Rows(table);
        QVERIFY(rows.size() >= 15);
        // The links are matched in capitals, one for each row after the first.
        QCOMPARE(table.count("<A HREF=\""), rows.size() - 1);
    }

    // Option table: after "Puts" ... "Int", lines ended by CR LF with
    // fourteen fields, each followed by a comma, codes in brackets.
    void optionLines()
    {
        const QByteArray body = SampleSite::Body(Fetch("/QuoteTable.dat?TICKER=IBM"));
        const qsizetype q = body.indexOf("Int", body.indexOf("Puts"));
        // The lines start after the line end that follows "Int". Splitting on '\n' leaves each
        // line's '\r' in place, so the check expects ",\r", and the empty piece after the final
        // "\r\n" is skipped.
        const QList<QByteArray> lines = body.mid(body.indexOf("\r\n", q) + 2).split('\n');
        int data = 0;
        for (const QByteArray &line : lines) {
            if (line.isEmpty())
                continue;
            QVERIFY(line.endsWith(",\r"));
            // Fourteen commas, one after each field; each line must also hold exactly two "(".
            QCOMPARE(line.count(','), 14);
            QCOMPARE(line.count('('), 2);
            ++data;
        }
        QVERIFY(data >= 10);
        QVERIFY(body.endsWith("\r\n"));
    }

    // Market lists: the block markers and the cell counts their sheets take.
    void marketLists()
    {
        const auto surprises = Rows(Between(SampleSite::Body(Fetch("/cgi-bin/25_surp")), "<table", "</table>"));
        QCOMPARE(surprises.size(), 26);
        for (const auto &row : surprises)
            QCOMPARE(row.size(), 5);

        const QByteArray losers = SampleSite::Body(Fetch("/dljd/mwlosers.htm"));
        const QByteArray block = Between(losers, "Percentage Losers", "All Rights Reserved");
        // The block between the two markers must open exactly three tables, and no row in it may
        // hold more than nine cells.
        QCOMPARE(block.count("<table"), 3);
        for (const auto &row : Rows(block))
            QVERIFY(row.size() <= 9);

        QByteArray movers = SampleSite::Body(Fetch("/reports/bigmovers.asp?date=20000601&data=1&start=0&report=5&report_country_code=us"));
        QVERIFY(movers.contains(MarketReaders::MoversSpacerRow));
        // Removing the spacer row and rewriting the header and nested-table tags turns each inner
        // table into cell boundaries, so Rows sees one flat row per mover.
        movers.replace(MarketReaders::MoversSpacerRow, "");
        movers.replace("TH", "td").replace("</tr></table>", "").replace("<table cellpadding=0 cellspacing=0 border=0><tr>", "</td>");
        // The list runs from "<BR>Ratio" to "Show". It has 25 movers followed by two "&nbsp;"
        // rows, 27 rows in all.
        auto moverRows = Rows(Between(movers, "<BR>Ratio", "Show"));
        QCOMPARE(moverRows.size(), 27);
        // Two blank rows close the list.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(moverRows.takeLast(), QList<QByteArray>{"&nbsp;"});
        for (auto row : moverRows) {
            // Empty cells left by the rewriting are dropped before nine are counted; the fifth
            // cell must carry a sign.
            row.removeAll(QByteArray());
            QCOMPARE(row.size(), 9);
            QVERIFY(row[4].startsWith('+') || row[4].startsWith('-'));
        }

        const QByteArray screener = SampleSite::Body(Fetch("/markets/screener.asp?exchange=13&screen=9"));
        const QByteArray list = Between(screener, "Go To", "Here");
        QCOMPARE(list.count("icon_news.gif"), 20);
        // The last news icon on the whole page must come before the "Here" that ends the list.
        QVERIFY(screener.indexOf("Here", screener.indexOf("Go To")) > screener.lastIndexOf("icon_news.gif"));

        for (const char *path : {"/c/u.html", "/c/d.html", "/c/i.html"}) {
            QByteArray page = SampleSite::Body(Fetch(path));
            page.replace("TH", "td");
            // "TH" header cells become "td" so that Rows counts them.
            auto rows = Rows(Between(page, "<table", "</table>"));
            QCOMPARE(rows.size(), 17);
            // The second row holds only the day and is removed. The rows left must hold five cells
            // on the coverage page and six on the other two.
            QCOMPARE(rows.takeAt(1).size(), 1); // the day
            for (const auto &row : rows)
                QCOMPARE(row.size(), QByteArray(path) == "/c/i.html" ? 5 : 6);
        }
    }
};

TW_TEST(tst_updatepages)
#include "tst_updatepages.moc"

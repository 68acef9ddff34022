// Report pages and summary sections of the earnings, option chain, insider,
// filings, short interest and broker research pages: the sample site's
// pages against golden files, and small pages for each rule.
#include "ReportFixture.h"
#include "common/SampleSite.h"
#include "common/TestRegistry.h"
#include "core/Hosts.h"
#include "reports/EarningsRows.h"
#include "reports/OptionRows.h"
#include "reports/ResearchRows.h"
#include "reports/StatementRows.h"
#include "reports/Summery.h"
#include "reports/TradeRows.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QLocale>
#include <QTest>

using tw::test::ReportFixture;
using tw::test::TestEnv;
using ReportPage::Renderer;

namespace {

// Stores bytes in the fixture cache under the symbol followed by the suffix: a symbol and "_op.Sh"
// give the key "<symbol>_op.Sh". That is the name the report and summary code read the page back
// by.
void Cache(const QByteArray &symbol, const char *suffix, const QByteArray &bytes)
{
    ReportFixture::Cache(QString::fromLatin1(symbol + suffix), bytes);
}

// The site's hosts as the goldens spell them.
QByteArray MaskHosts(QByteArray page)
{
    // Each host that Hosts resolves for the three keys is replaced by the key in capitals, so a
    // link to the option quote host reads "OPTIONQUOTEHOST". The goldens and the assertions below
    // spell links that way. The page is taken by value, so the caller's bytes are left as they
    // were.
    for (const char *site : {"OptionQuoteHost", "BizNewsHost", "FilingsHost"})
        page.replace(Hosts::Host(QLatin1String(site)).toLatin1(), QByteArray(site).toUpper());
    return page;
}

// The nineteen flags start at zero and the loop sets indexes 5 to 18, since page p maps to index p
// - 1. Flags 1 to 5 stay off and 6 to 19 are on, fourteen sections in all. The eight plain and six
// small headlines checked in sectionsWithoutPages add up to these fourteen.
std::array<uint8_t, 19> Sections()
{
    std::array<uint8_t, 19> flags{};
    for (int p = 6; p <= 19; ++p)
        flags[size_t(p - 1)] = 1;
    return flags;
}

// Ten page kinds per symbol. Each suffix names both a stored fixture file and the cache key the
// readers look up.
const char *const kSuffixes[] = {"_ee.Sh", "_op.Sh", "_it.Sh", "_qr.Sh", "_SI.Sh",
                                 "_sp.Sh", "_uph.Sh", "_dnh.Sh", "_mr.Sh", "_brp.Sh"};

// The stored pages of a symbol that the site serves.
void CacheSitePages(const QByteArray &symbol)
{
    // Only fixture files that exist are cached. The dotted symbol has just some of the ten, and
    // "NONE" has none, so its rows run every report and section with nothing cached.
    for (const char *suffix : kSuffixes) {
        const QString fixture = ReportFixture::Fixture(QString::fromLatin1(symbol + suffix));
        if (QFile::exists(fixture))
            Cache(symbol, suffix, TestEnv::ReadAll(fixture));
    }
}

// A small earnings history page with two period headings and one row. The first cell holds four
// label lines and each later cell holds that period's four values, all parted by <br>. Line k of
// each value cell belongs to label k.
const QByteArray kHistory =
    "<html>Earnings History<table><tr><th></th><th>Jun 02</th><th>Sep 02</th></tr><tr><td>EPS Est<br>EPS "
    "Actual<br>Difference<br>Surprise %</td><td>0.20<br>0.22<br>0.02<br>10.0%</td><td>0.25<br>0.24<br>-0.01<br>"
    "-4.0%</td></tr></table></html>";

// A comma-separated option chain: a title line, a heading line, then one line with the call side
// (a name carrying a bracketed code, then six figures) followed by the put side. Every line ends
// with a trailing comma and CRLF. optionChain expects the six figures of each side as six
// right-aligned cells.
const QByteArray kChain = "IBM options\r\nCalls,Last Sale,Net,Bid,Ask,Vol,Open Int,Puts,Last Sale,Net,Bid,Ask,Vol,"
                          "Open Int,\r\nJUN 100 (IBM FT-E),5.10,+0.20,5.00,5.20,120,3400,JUN 100 (IBM RT-E),2.10,"
                          "-0.10,2.00,2.20,80,1500,\r\n";

QByteArray InsiderPage(const QByteArray &row)
{
    // Wraps rows in an insider page whose trade table is the fourth table after the title, with
    // three tables before it. insiderSection shows that a page with only three such tables yields
    // no section.
    return "<html><title>IBM Insider Trades</title><table><tr><td>a</td></tr></table><table></table><table></table>"
           "<table><tr><th>Date</th></tr>"
           + row + "</table></html>";
}

} // namespace

class tst_sheetreports : public QObject {
    Q_OBJECT
    ReportFixture f;

private Q_SLOTS:
    // Each test starts the fixture afresh and registers the dotted symbol with a name holding
    // angle brackets. It also resets CurrentSymbol, so tests that never set it read the pages
    // cached for the default symbol.
    void init()
    {
        // The golden pages carry the date as a plain (C) desktop writes it.
        QLocale::setDefault(QLocale::c());
        f.Start();
        ReportFixture::AddStock("BRK.A", "Berkshire Hathaway <A>");
        CurrentSymbol = "IBM";
    }
    // Undoes init in reverse order: the fixture stops first, then the system locale comes back for
    // whatever runs next.
    void cleanup()
    {
        f.Stop();
        QLocale::setDefault(QLocale::system());
    }

    // The stored pages are what the site serves: socket pages with their
    // headers, the filings page without.
    void fixturesAreWhatTheSiteServes()
    {
        // A non-zero port shows the sample site is listening before any stored page is asked for.
        tw::test::SampleSite site;
        QVERIFY(site.port());
        // whole is true for pages served over the socket with their headers. Only the filings
        // search page passes false and is compared without them.
        const struct {
            const char *path, *fixture;
            bool whole;
        } pages[] = {{"/z/a/i/IBM.html", "IBM_ee.Sh", true},
                     {"/QuoteTable.dat?TICKER=IBM", "IBM_op.Sh", true},
                     {"/t/i/IBM.html", "IBM_it.Sh", true},
                     {"/brand/yahoo/search/?sym=IBM", "IBM_qr.Sh", false},
                     {"/asp/quotes_full.asp?kind=shortint&symbol=IBM%60&selected=IBM%60", "IBM_SI.Sh", true},
                     {"/splits/splits-single-company.asp?symbol=ibm", "IBM_sp.Sh", true},
                     {"/upgrades-single-company.asp?symbol=ibm", "IBM_uph.Sh", true},
                     {"/downgrades-single-company.asp?symbol=ibm", "IBM_dnh.Sh", true},
                     {"/momentum-rating-single-company.asp?symbol=ibm", "IBM_mr.Sh", true},
                     {"/reports-single-company.asp?symbol=ibm", "IBM_brp.Sh", true},
                     {"/z/a/b/BRK.A.html", "BRK.A_ee.Sh", true},
                     {"/QuoteTable.dat?TICKER=BRK.A", "BRK.A_op.Sh", true},
                     {"/t/b/BRK.A.html", "BRK.A_it.Sh", true}};
        // Each path's stored bytes must equal its fixture file byte for byte, and the fixture name
        // is the failure message. This ties the golden tests below to what the site really serves.
        for (const auto &p : pages) {
            QVERIFY2(site.stored(p.path, p.whole) == TestEnv::ReadAll(ReportFixture::Fixture(QString::fromLatin1(p.fixture))), p.fixture);
        }
    }

    // Every report of the Reports popup over the site's pages, over a few
    // pages of a symbol with a point, and without any page.
    void sitePages_data()
    {
        // The output column is the report path under the report folder with the symbol already
        // filled in.
        QTest::addColumn<QByteArray>("symbol");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("output"); // after the symbol
        const struct {
            const char *view, *output;
        } reports[] = {{"EC", "Earnings/%1 Consensus EPS Trend.Htm"}, {"ER", "Earnings/%1Earnings Estimates.htm"},
                       {"EH", "Earnings/%1 Earnings History.Htm"},    {"EG", "Earnings/%1 Earnings Growth.Htm"},
                       {"Call", "Options/%1 Calls.htm"},              {"Put", "Options/%1 Puts.htm"},
                       {"IT", "Insiders Traders/%1.htm"},             {"QR", "Quarterly Reports/%1 Quarterly Reports.htm"},
                       {"SI", "Misc/%1 Short Interest.Htm"}};
        // Three symbols cross nine reports. "ER" has no space before "Earnings", so the default
        // symbol gives "Earnings/<symbol>Earnings Estimates.htm", the same file earningsFiles
        // checks.
        for (const char *symbol : {"IBM", "BRK.A", "NONE"})
            for (const auto &r : reports) {
                // The dotted symbol keeps five of the nine reports (EH, ER, Call, Put, IT). These
                // are the reports read from its three fixtures _ee, _op and _it.
                const QString view = QLatin1String(r.view);
                // The symbol with a point has a few pages only.
                if (QByteArray(symbol) == "BRK.A" && view != "EH" && view != "ER" && view != "Call" && view != "Put"
                    && view != "IT")
                    continue;
                // The row is named "<symbol> <view>", and the %1 in the output path becomes the
                // symbol.
                QTest::addRow("%s %s", symbol, r.view)
                    << QByteArray(symbol) << view << QString::fromLatin1(r.output).arg(QLatin1String(symbol));
            }
    }
    // Caches the symbol's pages, then has the fixture produce the report for the chosen view. The
    // report must be opened exactly once, at the expected path. Its date stamp and hosts are
    // masked before it is held against the golden "H_<view>_<symbol>.htm".
    void sitePages()
    {
        QFETCH(QByteArray, symbol);
        QFETCH(QString, view);
        QFETCH(QString, output);
        CacheSitePages(symbol);
        CurrentSymbol = symbol;
        CurrentView = view;
        f.ChooseReport(0);
        const QString path = f.Report(output);
        QCOMPARE(Shell::Opened(), QStringList{path});
        // Golden name example: view EH with the dotted symbol gives "H_EH_BRK.A.htm".
        const QString golden = QStringLiteral("H_") + view + u'_' + QString::fromLatin1(symbol) + QStringLiteral(".htm");
        QVERIFY(ReportFixture::MatchesGolden(MaskHosts(ReportFixture::MaskStamp(TestEnv::ReadAll(path))), golden));
    }

    // Every section of these pages on one summary page.
    void siteSections_data()
    {
        // The same three symbols as sitePages, here each producing one summary page.
        QTest::addColumn<QByteArray>("symbol");
        QTest::newRow("IBM") << QByteArray("IBM");
        QTest::newRow("BRK.A") << QByteArray("BRK.A");
        QTest::newRow("no page") << QByteArray("NONE");
    }
    // GanarateHTML must return true for sections 6 to 19. The written page is then compared after
    // host masking only; no stamp is masked here.
    void siteSections()
    {
        QFETCH(QByteArray, symbol);
        CacheSitePages(symbol);
        CurrentSymbol = symbol;
        Summery summery;
        QVERIFY(summery.GanarateHTML(Sections()));
        const QByteArray page = TestEnv::ReadAll(f.Report(QStringLiteral("Summary/") + QString::fromLatin1(symbol)
                                                   + QStringLiteral(".htm")));
        QVERIFY(ReportFixture::MatchesGolden(MaskHosts(page),
                                             QStringLiteral("Summary_") + QString::fromLatin1(symbol) + ".htm"));
    }

    // No page at all: the first family says so plainly, the second in small
    // type, in page order.
    void sectionsWithoutPages()
    {
        // The summary is built inside a lambda so the Summery object ends before the file is read.
        // Nothing is cached, so every section has no page. The symbol is the one init set.
        const QByteArray page = [] {
            Summery summery;
            summery.GanarateHTML(Sections());
            return TestEnv::ReadAll(ReportFixture::Report(QStringLiteral("Summary/IBM.htm")));
        }();
        // The eight sections that show the no-data text as plain text.
        const char *const plain[] = {"Earning Growth", "Earning History", "Earning Estimates", "Consensus EPS Trade",
                                     "Insider Trader", "Quarterly Reports", "Calls", "Puts"};
        // The six sections that show the no-data text in a smaller font.
        const char *const small[] = {"Split History", "Upgrades History", "Downgrades History", "Momentum Rating",
                                     "Broker Reports", "Short Interest"};
        // Finds the underlined headline, then the first "CELLPADDING=0>\r\n" after it. Adding 16,
        // the marker's length, skips to the section body, which runs up to the next
        // "\r\n</TABLE>".
        const auto body = [&page](const char *headline) {
            const qsizetype at = page.indexOf(QByteArray("<U>") + headline + "</U>");
            const qsizetype open = page.indexOf("CELLPADDING=0>\r\n", at) + 16;
            return page.mid(open, page.indexOf("\r\n</TABLE>", open) - open);
        };
        for (const char *h : plain)
            QVERIFY2(body(h) == "No Data Available.", h);
        for (const char *h : small)
            QVERIFY2(body(h) == "<FONT Size=-1>No Data Available.</FONT>", h);
        // Headlines follow page order, not the two families above: Broker Reports, from the small
        // family, comes before Insider Trader, from the plain one.
        QVERIFY(page.indexOf("<U>Broker Reports</U>") < page.indexOf("<U>Insider Trader</U>"));
        QVERIFY(page.indexOf("<U>Consensus EPS Trade</U>") < page.indexOf("<U>Split History</U>"));
    }

    void earningsHistory()
    {
        // The Report renderer returns rows for kHistory. The heading row has a 28% corner cell,
        // then one 12% cell per period. Each label row takes the value at the same line position
        // of every column, so "EPS Est", the first line, gets 0.20 and 0.25.
        const QByteArray report = *EarningsRows::Rows(EarningsRows::Table::History, Renderer::Report, kHistory);
        QVERIFY(report.startsWith("<TR><th align=\"left\" width=\"28%\" height=\"50\" nowrap>&nbsp;</th>\r\n"
                                  "<th align=\"center\" width=\"12%\">Jun 02<HR></th>\r\n"
                                  "<th align=\"center\" width=\"12%\">Sep 02<HR></th>\r\n</tr>\r\n<tr>"
                                  "<td align=\"left\"><b><FONT>EPS Est</font></b></td>\r\n"
                                  "<td align=\"center\"><FONT color=#484848>0.20</font></td>\r\n"
                                  "<td align=\"center\"><FONT color=#484848>0.25</font></td>\r\n</tr><tr>"));
        // "Surprise %" is the fourth line, so its row takes the fourth value of each column: 10.0%
        // and -4.0%.
        QVERIFY(report.endsWith("<td align=\"left\"><b><FONT>Surprise %</font></b></td>\r\n"
                                "<td align=\"center\"><FONT color=#484848>10.0%</font></td>\r\n"
                                "<td align=\"center\"><FONT color=#484848>-4.0%</font></td>\r\n</tr>"));
        // The Summary renderer writes the period headings with a break and a no-break space before
        // the closing font tag.
        const QByteArray section = *EarningsRows::Rows(EarningsRows::Table::History, Renderer::Summary, kHistory);
        QVERIFY(section.contains("Jun 02<br>&nbsp;</Font><HR></th>"));
        // A missing page: the corner, the row end and four empty rows.
        QCOMPARE(*EarningsRows::Rows(EarningsRows::Table::History, Renderer::Report, {}),
                 QByteArray("<TR><th align=\"left\" width=\"28%\" height=\"50\" nowrap>&nbsp;</th>\r\n</tr>\r\n"
                            "<tr></tr><tr></tr><tr></tr><tr></tr>"));
        // The two renderers part on missing data. Report over an empty page still gives the corner
        // cell and four empty rows, while Summary over a page without the table gives no value at
        // all.
        QVERIFY(!EarningsRows::Rows(EarningsRows::Table::History, Renderer::Summary, "<html></html>"));
    }

    void earningsEdges_data()
    {
        // page is the input; contains must appear in the rows and lacks must not.
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("contains");
        QTest::addColumn<QByteArray>("lacks");
        // Values go by count: a short column shifts the next one up.
        QTest::newRow("short column")
            << QByteArray("Earnings History<table><tr><th>A</th></tr><tr><td>a<br>b<br>c<br>d</td><td>1<br>2<br>3</td>"
                          "<td>5<br>6</td></tr></table>")
            << QByteArray("<b><FONT>a</font></b></td>\r\n<td align=\"center\"><FONT color=#484848>1</font></td>\r\n"
                          "<td align=\"center\"><FONT color=#484848>6</font></td>")
            << QByteArray("<FONT>7");
        // A value is its shown text, blanks and no-break spaces trimmed:
        // one of them alone is an empty value, which does not count.
        QTest::newRow("blank and no-break space alone do not count")
            << QByteArray("Earnings History<table><tr><th>A</th></tr><tr><td>a<br>b<br>c<br>d</td><td>&nbsp;<br> <br>"
                          "&nbsp;5 <br></td></tr></table>")
            << QByteArray("<b><FONT>a</font></b></td>\r\n<td align=\"center\"><FONT color=#484848>5</font></td>"
                          "\r\n</tr><tr>")
            << QByteArray("&nbsp;</font>");
        // Characters special to HTML in a label are written escaped: the existing "&lt;" and
        // "&gt;" stay, while a bare & and a double quote become "&amp;" and "&quot;". No raw quote
        // follows a bold tag.
        QTest::newRow("markup in a label is text")
            << QByteArray("Earnings History<table><tr><th>A</th></tr><tr><td>a&lt;b&gt; & \"c\"<br>b<br>c<br>d</td>"
                          "</tr></table>")
            << QByteArray("<FONT>a&lt;b&gt; &amp; &quot;c&quot;</font>") << QByteArray("<b>\"");
        // A cell whose end tags the page leaves out is whole, as a browser
        // shows it; nothing repeats.
        QTest::newRow("end tags left out")
            << QByteArray("Earnings History<table><tr><th>A<tr><td>a<br>b<br>c<br>d<td>1<br>2</table>")
            << QByteArray("<FONT>b</font></b></td>\r\n<td align=\"center\"><FONT color=#484848>2</font></td>\r\n</tr>")
            << QByteArray("<FONT color=#484848>a");
        // The anchor sits after 70000 blanks. The table must still be found and read, with the
        // first label holding the one value 1.
        QTest::newRow("far into a long page")
            << QByteArray(70000, ' ') + "Earnings History<table><tr><th>A</th></tr><tr><td>a<br>b<br>c<br>d</td>"
                                        "<td>1</td></tr></table>"
            << QByteArray("<FONT>a</font></b></td>\r\n<td align=\"center\"><FONT color=#484848>1</font>")
            << QByteArray("x");
    }
    // Every case runs through the Report renderer, which must return rows here.
    void earningsEdges()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, contains);
        QFETCH(QByteArray, lacks);
        const QByteArray rows = *EarningsRows::Rows(EarningsRows::Table::History, Renderer::Report, page);
        QVERIFY2(rows.contains(contains), rows.constData());
        QVERIFY2(!rows.contains(lacks), rows.constData());
        // Four label rows give three "</tr><tr>" joins, as the kHistory output and the empty-page
        // skeleton show. The count stays three whatever each case changes.
        QCOMPARE(int(rows.count("</tr><tr>")), 3);
    }

    // The earnings page with its figures parted by a line break in another
    // spelling, or its rows written otherwise: the four reports and the four
    // sections read what they read from the site's page.
    void earningsSpellings_data()
    {
        // Every occurrence of plain in the site's earnings page is replaced by spelled. An empty
        // spelled deletes them all, as in the rows without cell or row end tags.
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("spelled");
        QTest::newRow("<br />") << QByteArray("<br>") << QByteArray("<br />");
        QTest::newRow("<br/>") << QByteArray("<br>") << QByteArray("<br/>");
        QTest::newRow("<BR>") << QByteArray("<br>") << QByteArray("<BR>");
        QTest::newRow("rows in capitals") << QByteArray("<tr>") << QByteArray("<TR>");
        QTest::newRow("rows as Tr") << QByteArray("<tr>") << QByteArray("<Tr>");
        QTest::newRow("rows with an attribute") << QByteArray("<tr>") << QByteArray("<tr valign=top>");
        QTest::newRow("a line break between tags") << QByteArray("><") << QByteArray(">\r\n  <");
        QTest::newRow("a line break around the figures' breaks") << QByteArray("<br>") << QByteArray("\n<br>\n");
        // Forms a browser shows alike that real tools write.
        QTest::newRow("cells without their end tags") << QByteArray("</td>") << QByteArray();
        QTest::newRow("rows without their end tags") << QByteArray("</tr>") << QByteArray();
        QTest::newRow("tbody in every table") << QByteArray("<tr><td colspan=") << QByteArray("<tbody><tr><td colspan=");
        // A script placed first holds a fake table carrying all three anchor labels. The readers
        // must keep finding the real tables, not the text inside the script.
        QTest::newRow("the page's text in a script")
            << QByteArray("<body>")
            << QByteArray("<body><script>var page = '<table><tr><th>Earnings History</th><th>Earnings Growth</th>"
                          "<th>Earnings Estimates &amp; Consensus EPS Trend</th></tr><tr><td>9</td></tr></table>';</script>");
        QTest::newRow("soft hyphens in the labels") << QByteArray("Earnings") << QByteArray("Earn&shy;ings");
        QTest::newRow("a tag around a label's word") << QByteArray("EPS Trend") << QByteArray("EPS <b>Trend</b>");
    }
    // Rewrites the site's earnings page once per data row and reads it the same way as the
    // untouched page.
    void earningsSpellings()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, spelled);
        const QByteArray site = TestEnv::ReadAll(ReportFixture::Fixture(QStringLiteral("IBM_ee.Sh")));
        const QByteArray page = QByteArray(site).replace(plain, spelled);
        // The replacement must hit at least once, or the row would compare the page with itself.
        QVERIFY(page != site);
        using EarningsRows::Table;
        // Four tables across two renderers: each of the eight readings of the site's page must
        // give rows with at least twelve centred cells. The rewritten page must then give exactly
        // those rows.
        for (const Table t : {Table::Trend, Table::Estimates, Table::History, Table::Growth})
            for (const Renderer r : {Renderer::Report, Renderer::Summary}) {
                const std::optional<QByteArray> want = EarningsRows::Rows(t, r, site);
                QVERIFY(want && want->count("<td align=\"center\"") >= 12);
                // value_or turns a missing result into a plain mismatch instead of dereferencing
                // an empty optional.
                QCOMPARE(EarningsRows::Rows(t, r, page).value_or("no rows"), *want);
            }
    }

    // The report files of the estimates and the trend, headings with a
    // bracket, and labels from the header row on when the anchor is
    // missing (a row's label is all its text).
    void earningsFiles()
    {
        // Only the earnings page is cached, and the ER view writes the estimates report, whose
        // file name has no blank after the symbol.
        Cache("IBM", "_ee.Sh", TestEnv::ReadAll(ReportFixture::Fixture(QStringLiteral("IBM_ee.Sh"))));
        CurrentView = QStringLiteral("ER");
        f.ChooseReport(0);
        QVERIFY(QFile::exists(f.Report(QStringLiteral("Earnings/IBMEarnings Estimates.htm"))));
        const QByteArray section = *EarningsRows::Rows(EarningsRows::Table::Estimates, Renderer::Summary,
                                                       TestEnv::ReadAll(ReportFixture::Fixture(QStringLiteral("IBM_ee.Sh"))));
        // In the summary, the estimates heading keeps a break between "Current Qtr" and the
        // bracketed period.
        QVERIFY(section.contains("Current Qtr <br>(Mar 2024)</Font>"));
        // As many headings as columns of figures, as the sheets show: the
        // estimates and the trend have four, the empty corner cell aside.
        const QByteArray site = TestEnv::ReadAll(ReportFixture::Fixture(QStringLiteral("IBM_ee.Sh")));
        // Each of the four readings counts "<HR></th>" once per period heading, four in all. The
        // corner cell carries no HR and so is not counted.
        for (const auto t : {EarningsRows::Table::Trend, EarningsRows::Table::Estimates})
            for (const Renderer r : {Renderer::Report, Renderer::Summary}) {
                const QByteArray rows = *EarningsRows::Rows(t, r, site);
                QCOMPARE(int(rows.count("<HR></th>")), 4);
                QVERIFY(rows.contains("Next Year"));
            }
        // The estimates label is in this page but the table anchor the readers look for is
        // missing.
        const QByteArray noAnchor = "<table><tr><td>Earnings Estimates &amp; R</td></tr><tr><th>Q</th></tr><tr><td><table>"
                                    "<tr><td>first</td></tr></table></td><td>1</td></tr></table>";
        // The Report renderer then takes labels from the heading row on: "Q" labels the first row
        // with value 1, and the next row's label is all the text of a nested table ("first"). The
        // Summary renderer gives no value for the same page.
        const QByteArray report = *EarningsRows::Rows(EarningsRows::Table::Trend, Renderer::Report, noAnchor);
        QVERIFY2(report.contains("<B>Q</b></td>\r\n<td align=\"center\">1</td>\r\n</tr><tr><td align=\"Left\"><B>first</b>"),
                 report.constData());
        QVERIFY(!EarningsRows::Rows(EarningsRows::Table::Trend, Renderer::Summary, noAnchor));
    }

    void optionChain()
    {
        // One cached chain feeds both reports, written by choosing the Call view and then the Put
        // view.
        Cache("IBM", "_op.Sh", kChain);
        CurrentView = QStringLiteral("Call");
        f.ChooseReport(0);
        CurrentView = QStringLiteral("Put");
        f.ChooseReport(0);
        const QByteArray calls = MaskHosts(TestEnv::ReadAll(f.Report(QStringLiteral("Options/IBM Calls.htm"))));
        const QByteArray puts = MaskHosts(TestEnv::ReadAll(f.Report(QStringLiteral("Options/IBM Puts.htm"))));
        // The bracketed code becomes the TICKER query of the option's link, with its blank written
        // as %20.
        QVERIFY(calls.contains("<a href=\"http://OPTIONQUOTEHOST/cgi-bin/cboeget.exe?TICKER=IBM%20FT-E\">"));
        QVERIFY(calls.contains("<Td Align=\"Right\" Width=\"12%\"><Font color=#484848 size=-1>5.10</Font></td>\r\n"
                               "<Td Align=\"Right\" Width=\"12%\"><Font color=#484848 size=-1>+0.20</Font></td>"));
        // Six right-aligned cells per report are the six figures of one side. The put report must
        // not carry the call's code.
        QCOMPARE(int(calls.count("<Td Align=\"Right\"")), 6);
        QVERIFY(puts.contains("TICKER=IBM%20RT-E\">JUN 100 (IBM RT-E)</a></Font></td>"));
        QVERIFY(!puts.contains("FT-E"));
        QCOMPARE(int(puts.count("<Td Align=\"Right\"")), 6);
    }

    void optionLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("callCells");
        QTest::addColumn<int>("putCells");
        // Cells per side by field count. Seven fields give the call name and six figures and no
        // put cells. An eighth field gives the put its name cell. A name alone gives no cells. A
        // name without a bracketed code plus one figure gives two call cells.
        QTest::newRow("seven commas") << QByteArray("A (X),1,2,3,4,5,6,") << 7 << 0;
        QTest::newRow("eight commas") << QByteArray("A (X),1,2,3,4,5,6,B (Y),") << 7 << 1;
        QTest::newRow("one comma") << QByteArray("A (X),") << 0 << 0;
        QTest::newRow("blank line") << QByteArray() << 0 << 0;
        QTest::newRow("no code") << QByteArray("A,1,") << 2 << 0;
    }
    void optionLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, callCells);
        QFETCH(int, putCells);
        // The line is wrapped in CRLF on both sides, as chain lines stand between the heading line
        // and the next line.
        const QByteArray body = "\r\n" + line + "\r\n";
        const QByteArray calls = OptionRows::Rows(OptionRows::Side::Calls, Renderer::Report, body);
        const QByteArray puts = OptionRows::Rows(OptionRows::Side::Puts, Renderer::Report, body);
        QCOMPARE(int(calls.count("<Td ")), callCells);
        QCOMPARE(int(puts.count("<Td ")), putCells);
        // Both sides end their output with "</tr>\r\n" even when they have no cells.
        QVERIFY(calls.endsWith("</tr>\r\n") && puts.endsWith("</tr>\r\n"));
        // The last line counts only with its line break.
        QCOMPARE(OptionRows::Rows(OptionRows::Side::Calls, Renderer::Report, "\r\n" + line), QByteArray());
    }

    // Over 30000 characters of lines the user is asked; Cancel keeps the
    // old report and leaves the section's headline over an empty table.
    void largeChain_data()
    {
        // The chain body's size: 30000 characters passes silently, and 30001 makes both the report
        // and the section ask first.
        QTest::addColumn<int>("bodySize");
        QTest::addColumn<bool>("asked");
        QTest::newRow("30000") << 30000 << false;
        QTest::newRow("30001") << 30001 << true;
    }
    void largeChain()
    {
        QFETCH(int, bodySize);
        QFETCH(bool, asked);
        // Body size example: the starting text is 22 bytes (CRLF, an 18-byte line, CRLF). For
        // 30000 the filler is 30000 - 22 - 2 = 29976 x's, and the closing CRLF brings the body to
        // exactly bodySize.
        QByteArray body = "\r\nA (X),1,2,3,4,5,6,\r\n";
        body += QByteArray(bodySize - body.size() - 2, 'x') + "\r\n";
        // The text before the body ends with "Puts Open Int", the end of the chain's heading line,
        // which is where the lines counted start.
        Cache("IBM", "_op.Sh", "Puts Open Int" + body);
        const QString path = f.Report(QStringLiteral("Options/IBM Calls.htm"));
        // The report file is given known content first, so a cancelled run can be seen to leave it
        // alone.
        TestEnv::WriteAll(path, "old");
        // Two Cancel answers are queued, one for the Calls report and one for the Calls summary
        // section. When nothing asks, they go unused.
        Dialogs::QueueAnswer(Dialogs::vbCancel);
        Dialogs::QueueAnswer(Dialogs::vbCancel);
        CurrentView = QStringLiteral("Call");
        f.ChooseReport(0);
        Summery summery;
        const QByteArray section = summery.S_Calls();
        // Below the threshold nothing is asked. The report is rewritten with the option's TICKER=X
        // link, and the section starts with its Calls heading cell.
        if (!asked) {
            QVERIFY(Dialogs::Log().isEmpty());
            QVERIFY(TestEnv::ReadAll(path).contains("TICKER=X"));
            QVERIFY(section.startsWith("<TR><TH ALIGN=\"CENTER\" WIDTH=\"25%\" HEIGHT=\"26\"><Font Face=\"Arial\" "
                                       "Size=-1>Calls</Font><hr></th>"));
            return;
        }
        // Above it there are exactly two dialogs. The first is the records warning with OK/Cancel
        // and information flags, and the second asks about skipping the Calls section.
        QCOMPARE(Dialogs::Log().size(), 2);
        QCOMPARE(Dialogs::Log()[0].title, QStringLiteral("To many records"));
        QCOMPARE(Dialogs::Log()[0].text, QStringLiteral("There is to many records, and it might take time.\r\n"
                                                         "(Up to 5 minuets).\r\nClick Cancel to cancel this "
                                                         "operation, or OK to continue"));
        QCOMPARE(Dialogs::Log()[0].flags, int(Dialogs::vbOKCancel | Dialogs::vbInformation));
        QVERIFY(Dialogs::Log()[1].text.endsWith(QStringLiteral("Click Cancel to skip on Calls section, or OK to continue")));
        // Cancel on the report keeps its old bytes and opens nothing. Cancel on the section gives
        // it an empty body.
        QCOMPARE(TestEnv::ReadAll(path), QByteArray("old"));
        QVERIFY(Shell::Opened().isEmpty());
        QCOMPARE(section, QByteArray());
    }

    void insiders_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QByteArray>("name");
        // The five trade cells shared by every row; "Direct" is the one whose alignment differs
        // between the two renderers.
        const QByteArray cells = "<td>Sale</td><td>1,000</td><td>Direct</td><td>$10.00</td><td>$10,000</td></tr>";
        // A relative link is prefixed with the news host. The name is wrapped in small tags, and
        // the anchor is kept.
        QTest::newRow("relative path")
            << "<tr><td>06/02/03</td><td><a href=\"t/i/jdoe.html\">Jane Doe</a></td>" + cells
            << QByteArray("<TD ALIGN=\"LEFT\"><a href=\"http://BIZNEWSHOST/t/i/jdoe.html\"><small>Jane Doe<small></a>"
                          "</Font></td>");
        // A "javascript:" link loses its anchor. Tags inside the name are dropped and its entity
        // stays escaped.
        QTest::newRow("script path")
            << "<tr><td>06/02/03</td><td><a href=\"javascript:x.html\">Jane <b>Doe</b> &amp; Co</a></td>" + cells
            << QByteArray("<TD ALIGN=\"LEFT\"><small>Jane Doe &amp; Co<small></Font></td>");
        // An escaped quote inside the address is copied into the link as it stands.
        QTest::newRow("quote in path")
            << "<tr><td>06/02/03</td><td><a href=\"t/&quot;x.html\">Jane</a></td>" + cells
            << QByteArray("<a href=\"http://BIZNEWSHOST/t/&quot;x.html\"><small>Jane<small>");
    }
    // Reads the same page with both renderers. The report and the section both carry the Direct
    // cell but align it differently.
    void insiders()
    {
        QFETCH(QByteArray, row);
        QFETCH(QByteArray, name);
        const QByteArray page = InsiderPage(row);
        const QByteArray report = MaskHosts(TradeRows::Insiders(Renderer::Report, page).rows);
        const QByteArray section = MaskHosts(TradeRows::Insiders(Renderer::Summary, page).rows);
        QVERIFY2(report.contains(name), report.constData());
        QVERIFY(report.contains("<TD ALIGN=\"CENTER\"><FONT size=-1 color=#151515>Direct</Font></td>"));
        QVERIFY(section.contains("<TD ALIGN=\"LEFT\"><FONT size=-1 color=#151515>Direct</Font></td>"));
        // The report's heading row ends with "Value Int" and is followed by an empty row before
        // the trades.
        QVERIFY(report.contains("<TH ALIGN=\"CENTER\" WIDTH=\"15%\">Value Int<HR></th>\r\n</TR>\r\n<TR></tr>\r\n<tr>"));
    }

    // The tag clean-up leaves the names, texts and link addresses of the
    // insider, filings, short interest and earnings tables letter for
    // letter, in the reports and the summary sections alike.
    void namesKeepTheirLetters_data()
    {
        // The walk column selects which reader runs the page.
        QTest::addColumn<int>("walk"); // 0 insiders report, 1 insiders section, 2 filings, 3 short interest, 4 earnings
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArrayList>("texts");
        const QByteArray cells = "<td>Sale</td><td>1,000</td><td>Direct</td><td>$10.00</td><td>$10,000</td></tr>";
        // The names hold letter runs that match tag names in either case ("TH", "Th"), as the
        // filings, short interest and earnings rows do with "TABLE", "TR" and "TRUE". Stripping
        // tags by name would eat these letters.
        const QByteArray insiders =
            InsiderPage("<TR><TD>06/02/03</TD><TD><a href=\"t/i/THOMAS.html\">TRENT THOMAS</a></TD>" + cells
                        + "<tr><td>06/03/03</td><td><a href=\"t/i/DeTh.html\">DeThomas, STRAUSS</a></td>" + cells);
        const QByteArrayList names = {"<small>TRENT THOMAS<small>", "http://BIZNEWSHOST/t/i/THOMAS.html\"",
                                      "<small>DeThomas, STRAUSS<small>", "http://BIZNEWSHOST/t/i/DeTh.html\""};
        QTest::newRow("insiders report") << 0 << insiders << names;
        QTest::newRow("insiders section") << 1 << insiders << names;
        QTest::newRow("filings") << 2
                                 << QByteArray("<html>Sort By<TABLE></TABLE><TABLE><TR><TD>Date</TD></TR>"
                                               "<TR><TD>TABLE TRUST</TD><TD>The Thrift</TD></TR></TABLE></html>")
                                 << QByteArrayList{">TABLE TRUST<", ">The Thrift<"};
        QTest::newRow("short interest") << 3
                                        << QByteArray("<html><TABLE><TR><TH>Days to Cover</TH></TR>"
                                                      "<TR><TD>Thursday TABLE</TD><TD>1.5</TD></TR></TABLE></html>")
                                        << QByteArrayList{">Thursday TABLE<", ">1.5<"};
        QTest::newRow("earnings history") << 4
                                          << QByteArray(kHistory).replace("Difference", "TRUE Difference")
                                                                 .replace("Jun 02", "Trend Jun 02")
                                          << QByteArrayList{"TRUE Difference", "Trend Jun 02"};
    }
    // Dispatches on walk: 1 goes through the cache and S_IT, 3 passes "</TR>" as the row end, and
    // 4 turns a missing result into "none" so the checks fail instead of crashing.
    void namesKeepTheirLetters()
    {
        QFETCH(int, walk);
        QFETCH(QByteArray, page);
        QFETCH(QByteArrayList, texts);
        QByteArray rows;
        if (walk == 0) {
            rows = TradeRows::Insiders(Renderer::Report, page).rows;
        } else if (walk == 1) {
            Cache("IBM", "_it.Sh", page);
            rows = Summery().S_IT();
        } else if (walk == 2) {
            rows = TradeRows::Filings(Renderer::Report, page).rows;
        } else if (walk == 3) {
            rows = TradeRows::ShortInterest(page, "</TR>").rows;
        } else {
            rows = EarningsRows::Rows(EarningsRows::Table::History, Renderer::Report, page).value_or("none");
        }
        // Hosts are masked so that link addresses can be matched as written above.
        rows = MaskHosts(rows);
        for (const QByteArray &text : texts)
            QVERIFY2(rows.contains(text), (text + " in " + rows).constData());
    }

    // The site's insider, filings and short interest pages with their tags
    // written otherwise: the report and the section read what they read
    // from the site's page.
    void tradeSpellings_data()
    {
        // The walk column again selects the reader, here over the site's stored pages.
        QTest::addColumn<int>("walk"); // 0 insiders, 1 filings, 2 short interest
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("spelled");
        QTest::newRow("insiders: a link with an attribute before its address")
            << 0 << QByteArray("<a href=") << QByteArray("<a class=name href=");
        QTest::newRow("insiders: a cell with an attribute around a link")
            << 0 << QByteArray("<td><a") << QByteArray("<td align=\"left\"><a");
        QTest::newRow("insiders: a line break before a link") << 0 << QByteArray("<td><a") << QByteArray("<td>\r\n  <a");
        QTest::newRow("filings: links in small letters") << 1 << QByteArray("<A HREF=") << QByteArray("<a href=");
        QTest::newRow("filings: the caption in small letters")
            << 1 << QByteArray("ALT=\"Full Filing\"") << QByteArray("alt='Full Filing'");
        QTest::newRow("filings: tables in capitals") << 1 << QByteArray("table") << QByteArray("TABLE");
        QTest::newRow("short interest: heading cells in capitals") << 2 << QByteArray("th>") << QByteArray("TH>");
        QTest::newRow("short interest: rows with an attribute")
            << 2 << QByteArray("<tr>") << QByteArray("<tr class=\"odd\">");
        // Forms a browser shows alike that real tools write.
        for (int walk : {0, 1, 2}) {
            const char *const name[] = {"insiders", "filings", "short interest"};
            QTest::addRow("%s: cells without their end tags", name[walk]) << walk << QByteArray("</td>") << QByteArray();
            QTest::addRow("%s: rows without their end tags", name[walk]) << walk << QByteArray("</tr>") << QByteArray();
            // Deleting "</head><body>" leaves the page without those tags. Each rewrite must
            // change the fixture, as tradeSpellings checks.
            QTest::addRow("%s: no html, head or body tags", name[walk])
                << walk << QByteArray("</head><body>") << QByteArray();
        }
        QTest::newRow("insiders: tbody") << 0 << QByteArray("cellpadding=2>") << QByteArray("cellpadding=2><tbody>");
        QTest::newRow("filings: tbody") << 1 << QByteArray("cellpadding=3>") << QByteArray("cellpadding=3><tbody>");
        QTest::newRow("short interest: tbody") << 2 << QByteArray("<table border=1>") << QByteArray("<table border=1><tbody>");
        QTest::newRow("insiders: links with more attributes")
            << 0 << QByteArray("<a href=") << QByteArray("<a class=\"k\" rel=\"nofollow\" href=");
        // A script placed first holds a fake sort line and tables. The filings reader must skip it
        // and find the real one.
        QTest::newRow("filings: the sort line in a script")
            << 1 << QByteArray("<body>")
            << QByteArray("<body><script>var s = 'Sort By <table></table><table><tr><td>x</td></tr></table>';</script>");
        QTest::newRow("short interest: soft hyphens in the label")
            << 2 << QByteArray("Days to Cover") << QByteArray("Days to Co&shy;ver");
    }
    void tradeSpellings()
    {
        QFETCH(int, walk);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, spelled);
        // Fixture per walk: insiders, filings, short interest.
        const char *const fixtures[] = {"IBM_it.Sh", "IBM_qr.Sh", "IBM_SI.Sh"};
        const QByteArray site = TestEnv::ReadAll(ReportFixture::Fixture(QString::fromLatin1(fixtures[walk])));
        const QByteArray page = QByteArray(site).replace(plain, spelled);
        QVERIFY(page != site);
        // ShortInterest takes no renderer and always ends rows at "</tr>". A walk that was not
        // whole gets a suffix, so it cannot equal a whole reading.
        const auto rows = [walk](const QByteArray &bytes, Renderer r) {
            const TradeRows::Walked w = walk == 0   ? TradeRows::Insiders(r, bytes)
                                        : walk == 1 ? TradeRows::Filings(r, bytes)
                                                    : TradeRows::ShortInterest(bytes, "</tr>");
            return w.rows + (w.whole ? "" : " (not whole)");
        };
        for (const Renderer r : {Renderer::Report, Renderer::Summary}) {
            const QByteArray want = rows(site, r);
            // The site's own reading must have more than twelve cells and be whole, or the
            // comparison would be weak.
            QVERIFY(want.count("</td>") > 12 && !want.endsWith("(not whole)"));
            QCOMPARE(rows(page, r), want);
        }
    }

    void insiderSection()
    {
        // One Summery object serves the whole test. Each S_IT call reads whatever page is cached
        // at that moment.
        Summery summery;
        const QByteArray row = "<tr><td>1</td><td><a href=\"a.html\">N</a></td></tr>";
        Cache("IBM", "_it.Sh", InsiderPage(row));
        // The linked name shows in small tags in the section.
        QVERIFY(summery.S_IT().contains("<small>N<small>"));
        // A row whose end tags the page leaves out is whole, as a browser
        // shows it; a page with fewer tables after the label has none.
        Cache("IBM", "_it.Sh", InsiderPage(row + "<tr><td>2<td>3"));
        // With unclosed cells and rows, the earlier row still shows. The section ends with a row
        // closed after the cell holding 2.
        QVERIFY(summery.S_IT().contains("<small>N<small>"));
        QVERIFY(summery.S_IT().endsWith("Height =30><FONT size=-1 color=#151515>2</Font></td>\r\n</tr>\r\n"));
        // Three tables after the title and no fourth give an empty section, as does a page with no
        // title marker.
        Cache("IBM", "_it.Sh", "<html><title>IBM Insider Trades</title><table></table><table></table><table></table></html>");
        QCOMPARE(summery.S_IT(), QByteArray());
        Cache("IBM", "_it.Sh", "<html>no trades</html>");
        QCOMPARE(summery.S_IT(), QByteArray());
    }

    void filings()
    {
        // The first data row's values, counted from zero with the empty cell left out, are a=0,
        // b=1, c=2, d=3, e=4 up to h=7. This is how d and h come to be the third and seventh
        // values dropped.
        const QByteArray page = "<html>Sort By<table></table><table><tr><td>Date</td></tr>"
                                "<tr><td>a</td><td></td><td>b</td><td>c</td><td>d</td><td>e</td><td>f</td><td>g</td>"
                                "<td>h</td></tr>"
                                "<tr><td><A HREF=\"/doc/1.txt\" ALT=\"Full Filing\">10-Q</A></td><td>x: y</td></tr>"
                                "<tr><td>\"/doc/2.txt Bad</td></tr></table></html>";
        const QByteArray rows = MaskHosts(TradeRows::Filings(Renderer::Report, page).rows);
        QVERIFY(rows.startsWith("<TR><TH ALIGN=\"LEFT\" WIDTH=\"15%\" HEIGHT=\"26\">Date<HR></th>"));
        // Values 3 and 7 of the row (empty cells not counted) are left out.
        QVERIFY(rows.contains(">a</FONT></td>\r\n<TD><FONT color=#484848 size=-1>b</FONT></td>\r\n"
                              "<TD><FONT color=#484848 size=-1>c</FONT></td>\r\n<TD><FONT color=#484848 size=-1>e</FONT>"));
        QVERIFY(!rows.contains(">d<") && !rows.contains(">h<"));
        // A filing link gets the filings host and "/auth/doctrans" put before its path, and a
        // blank before the shown text.
        QVERIFY(rows.contains("<A HREF=\"http://FILINGSHOST/auth/doctrans/doc/1.txt\"> 10-Q</a>"));
        // A value holding a colon is split there into two cells, so "x: y" gives x and y.
        QVERIFY(rows.contains(">x</FONT></td>\r\n<TD><FONT color=#484848 size=-1>y</FONT></td>"));
        // One quote holds no address: the text alone.
        QVERIFY(rows.contains("<TD><FONT color=#484848 size=-1>&quot;/doc/2.txt Bad</FONT></td>"));

        // The summary section writes the same cells with an added Arial face. A page without the
        // sort line gives an empty section.
        Summery summery;
        Cache("IBM", "_qr.Sh", page);
        QVERIFY(summery.S_QR().contains("<TD><FONT color=#484848 size=-1 Face=\"Arial\">a</FONT></td>"));
        Cache("IBM", "_qr.Sh", "<html>nothing</html>");
        QCOMPARE(summery.S_QR(), QByteArray());
        // The stored filings page also makes a full report that carries its underlined heading.
        Cache("IBM", "_qr.Sh", TestEnv::ReadAll(ReportFixture::Fixture(QStringLiteral("IBM_qr.Sh"))));
        CurrentView = QStringLiteral("QR");
        f.ChooseReport(0);
        QVERIFY(TestEnv::ReadAll(f.Report(QStringLiteral("Quarterly Reports/IBM Quarterly Reports.htm")))
                    .contains("<U><B>Quarterly Reports </B></U>"));
    }

    // An amended form ("10-Q/A") and an address holding "/A" or "/a" keep
    // every letter in the filings report and its summary section; only the
    // closing anchor tag, in either case, goes.
    void filingsKeepTheirLetters_data()
    {
        QTest::addColumn<QByteArray>("link");
        QTest::addColumn<QByteArray>("shown");
        // Each link's amended suffix, and every "/A" or "/a" inside its address, must come through
        // unchanged. Only the closing anchor tag, in upper or lower case and with or without a
        // blank, is rewritten as "</a>".
        QTest::newRow("amended form") << QByteArray("<A HREF=\"/doc/ibm-4.txt\" ALT=\"Full Filing\">10-Q/A</A>")
                                      << QByteArray("<A HREF=\"http://FILINGSHOST/auth/doctrans/doc/ibm-4.txt\"> 10-Q/A</a>");
        QTest::newRow("/A in the address")
            << QByteArray("<A HREF=\"/doc/x/A1.txt\" ALT=\"Full Filing\">SC 13G/A</A>")
            << QByteArray("<A HREF=\"http://FILINGSHOST/auth/doctrans/doc/x/A1.txt\"> SC 13G/A</a>");
        QTest::newRow("/a in the address, closing tag in small letters")
            << QByteArray("<A HREF=\"/doc/a/A/a.txt\" ALT=\"Full Filing\">10-K/A</a>")
            << QByteArray("<A HREF=\"http://FILINGSHOST/auth/doctrans/doc/a/A/a.txt\"> 10-K/A</a>");
        QTest::newRow("closing tag with a blank")
            << QByteArray("<A HREF=\"/Archives/A/b/a.txt\" ALT=\"Full Filing\">8-K/A</A >")
            << QByteArray("<A HREF=\"http://FILINGSHOST/auth/doctrans/Archives/A/b/a.txt\"> 8-K/A</a>");
    }
    void filingsKeepTheirLetters()
    {
        QFETCH(QByteArray, link);
        QFETCH(QByteArray, shown);
        // One row of three cells: a date, the link, and a text that holds "N/A".
        const QByteArray page = "<html>Sort By<table></table><table><tr><td>Date</td></tr><tr><td>2024-11-16</td><td>"
                                + link + "</td><td>Amended N/A report</td></tr></table></html>";
        // %1 marks where the section adds its Arial face. The report replaces it with nothing, and
        // the section with the face attribute.
        const QByteArray cells = "2024-11-16</FONT></td>\r\n<TD><FONT color=#484848 size=-1%1>" + shown
                                 + "</FONT></td>\r\n<TD><FONT color=#484848 size=-1%1>Amended N/A report</FONT></td>";
        const QByteArray report = MaskHosts(TradeRows::Filings(Renderer::Report, page).rows);
        QVERIFY2(report.contains(QByteArray(cells).replace("%1", "")), report.constData());
        Cache("IBM", "_qr.Sh", page);
        const QByteArray section = MaskHosts(Summery().S_QR());
        QVERIFY2(section.contains(QByteArray(cells).replace("%1", " Face=\"Arial\"")), section.constData());
    }

    // The insider and filings sections follow one rule: rows when the page
    // gave some, nothing for a page that gave only the heading row or left a
    // row open, the no-data text when the page is missing.
    void tradeSections_data()
    {
        // insiders picks S_IT over the insider key or S_QR over the filings key.
        QTest::addColumn<bool>("insiders");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("shown"); // a piece of the section; empty: the section is empty

        const QByteArray row = "<tr><td>1</td><td><a href=\"a.html\">N</a></td></tr>";
        QTest::newRow("insiders: rows") << true << InsiderPage(row) << QByteArray("<small>N<small>");
        QTest::newRow("insiders: no table after the markers")
            << true << QByteArray("<html>Insider Trades, none</html>") << QByteArray();
        QTest::newRow("insiders: end tags left out")
            << true << InsiderPage("<tr><td>1<td><a href=\"a.html\">N</a><td>Sale") << QByteArray("<small>N<small>");
        // An empty page is never cached, so the section sees no page and shows the no-data text.
        QTest::newRow("insiders: no page") << true << QByteArray() << QByteArray("No Data Available.");

        const QByteArray head = "<html>Sort By<table></table><table><tr><td>Date</td></tr>";
        QTest::newRow("filings: rows") << false << head + "<tr><td>a</td></tr></table></html>"
                                       << QByteArray("<TD><FONT color=#484848 size=-1 Face=\"Arial\">a</FONT></td>");
        // A heading row alone gives an empty section, not the no-data text.
        QTest::newRow("filings: heading row alone") << false << head + "</table></html>" << QByteArray();
        // A last row left open still comes out as a row of its own after the closed one.
        QTest::newRow("filings: end tags left out")
            << false << head + "<tr><td>a</td></tr><tr><td>b</table></html>"
            << QByteArray("</tr>\r\n<tr>\r\n<TD><FONT color=#484848 size=-1 Face=\"Arial\">b</FONT></td>");
        QTest::newRow("filings: no table after the sort line") << false << QByteArray("<html>Sort By<table></table></html>")
                                                               << QByteArray();
        QTest::newRow("filings: no page") << false << QByteArray() << QByteArray("No Data Available.");
    }
    void tradeSections()
    {
        QFETCH(bool, insiders);
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, shown);
        // Empty pages are not cached, which makes the no-page rows mean a missing page rather than
        // an empty one.
        if (!page.isEmpty())
            Cache("IBM", insiders ? "_it.Sh" : "_qr.Sh", page);
        Summery summery;
        const QByteArray section = insiders ? summery.S_IT() : summery.S_QR();
        // An empty shown means the section must be empty. Otherwise shown must appear somewhere in
        // it.
        if (shown.isEmpty())
            QCOMPARE(section, QByteArray());
        else
            QVERIFY2(section.contains(shown), section.constData());
    }

    void shortInterest()
    {
        // One row after the "Days to Cover" heading: a date, an empty cell and three figures.
        const QByteArray page = "<table><tr><th>Days to Cover</th></tr><tr><td>Jan 15</td><td></td><td>5</td><td>6</td>"
                                "<td>7</td></tr></table>";
        Cache("IBM", "_SI.Sh", page);
        CurrentView = QStringLiteral("SI");
        f.ChooseReport(0);
        const QByteArray report = TestEnv::ReadAll(f.Report(QStringLiteral("Misc/IBM Short Interest.Htm")));
        // The date cell is left-aligned. The empty cell and the three figures make the four
        // right-aligned cells, and the empty one is written with an empty font.
        QVERIFY(report.contains("<tr><TD ALIGN=\"left\"><FONT size=-1 color=#151515>Jan 15</Font></td>\r\n"
                                "<TD ALIGN=\"right\"><FONT size=-1 color=#484848></Font></td>\r\n"));
        QCOMPARE(int(report.count("<TD ALIGN=\"right\">")), 4);
        // The report closes the table with an empty row before the next part.
        QVERIFY(report.contains("</TR>\r\n<TR></TR></TABLE></CENTER></P><P><CENTER><HR>"));
        Summery summery;
        // The summary ends with an empty row as well. Without the heading label, the section is
        // the no-data text.
        QVERIFY(summery.S_SI().endsWith("</tr>\r\n<tr></TR>"));
        Cache("IBM", "_SI.Sh", "<table><tr><td>no heading</td></tr></table>");
        QCOMPARE(summery.S_SI(), ResearchRows::NoData);
    }

    void research_data()
    {
        // kind indexes the reader array in research.
        QTest::addColumn<int>("kind"); // 0 splits, 1 changes, 2 momentum, 3 broker
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("body"); // the whole body, or a part of it with "..."
        const QByteArray nd = ResearchRows::NoData;
        // The five cells after the "Sells" heading label are, in order, rank, momentum rating,
        // buy, hold and sell. Only the sell line lacks the smaller font size.
        QTest::newRow("momentum")
            << 2 << QByteArray("<table><tr><th>Sells</th></tr><tr><td>12</td><td>25</td><td>8</td><td>3</td><td>1</td></tr></table>")
            << QByteArray("<TR><TD ALIGN=\"CENTER\"><FONT size=-1><b>Rank: </b>12</FONT></TD></tr>\r\n"
                          "<TR><TD ALIGN=\"CENTER\"><FONT size=-1><b>Momentum Rating: </b>25</FONT></TD></tr>\r\n"
                          "<TR><TD ALIGN=\"CENTER\"><FONT size=-1><b>Buy: </b>8</FONT></TD></tr>\r\n"
                          "<TR><TD ALIGN=\"CENTER\"><FONT size=-1><b>Hold: </b>3</FONT></TD></tr>\r\n"
                          "<TR><TD ALIGN=\"CENTER\"><FONT><b>Sell: </b>1</FONT></TD></tr>\r\n");
        // Four cells, "No data" in the label cell, or no table at all each give the no-data text.
        QTest::newRow("momentum, four cells")
            << 2 << QByteArray("<table><tr><td>Sells</td><td>12</td><td>25</td><td>8</td><td>3</td></table>") << nd;
        QTest::newRow("momentum, no data")
            << 2 << QByteArray("<table><tr><td>Sells No data</td><td>1</td><td>2</td><td>3</td><td>4</td><td>5</td></table>")
            << nd;
        QTest::newRow("momentum, no table") << 2 << QByteArray("Sells 1 2 3 4 5") << nd;
        // Commas and a trailing no-break space are dropped from a figure, so "1,200&nbsp;" shows
        // as 1200.
        QTest::newRow("momentum, commas")
            << 2 << QByteArray("<table><tr><td>Sells<td>1,200&nbsp;</td><td>2</td><td>3</td><td>4</td><td>5</td></table>")
            << QByteArray("<b>Rank: </b>1200</FONT>...");
        const QByteArray three = "<td>d</td><td>b</td><td>c</td>";
        // Nine cells after the broker heading: the expected body has two empty rows before a row
        // holding 1 to 3, followed by an open row.
        QTest::newRow("broker, nine cells")
            << 3 << "begin reports<table><tr><th>Date</th></tr><tr>" + three + three + "<td>1</td><td>2</td><td>3</td></table>"
            << QByteArray("...<Font size=-1 Face=\"Arial\">Comment</Font><HR></th>\r\n</TR>\r\n<TR></tr>\r\n<tr>\r\n"
                          "</tr>\r\n<tr>\r\n<TD ALIGN=\"LEFT\"><FONT color=#484848 size=-1 Face=\"Arial\">1</FONT></td>"
                          "\r\n...3</FONT></td>\r\n</tr>\r\n<tr>\r\n");
        // Too few cells give an empty body. A marker with no table after it gives the no-data text
        // instead.
        QTest::newRow("broker, two cells")
            << 3 << QByteArray("begin reports<table><tr><th>Date</th></tr><tr><td>a</td><td>b</td></table>")
            << QByteArray();
        QTest::newRow("broker, no table after the marker") << 3 << QByteArray("begin reports<p>a b c</p>") << nd;
        const QByteArray split = "<tr><td>Split</td><td>2 for 1</td><td>a</td><td>b</td><td>c</td><td>d</td><td>e</td></tr>";
        // The split row's seven cells come out as a row that ends at the cell holding d, in a 10%
        // wide column.
        QTest::newRow("split, seven cells")
            << 0 << "begin splits<table><tr><td>Type</td></tr>" + split + "</table>"
            << QByteArray("...</TR>\r\n<TR><TD ALIGN=\"CENTER\"><FONT color=#484848 size=-1 Face=\"Arial\">Split</FONT>"
                          "...<TD ALIGN=\"CENTER\" WIDTH=\"10%\"><FONT color=#484848 size=-1 Face=\"Arial\">d</FONT>"
                          "</td>\r\n</tr>\r\n");
        // Without the marker the body is empty. With the marker but no table after it, the body is
        // the no-data text.
        QTest::newRow("split, no marker") << 0 << "<table><tr><td>Type</td></tr>" + split + "</table>" << QByteArray();
        QTest::newRow("split, no table after the marker") << 0 << QByteArray("<!-- begin splits --><p>x</p>") << nd;
        // Cells and rows left unclosed still give the split row with its two cells.
        QTest::newRow("split, end tags left out")
            << 0 << QByteArray("<!-- begin splits --><table><tr><td>Type<tr><td>Split<td>2 for 1</table>")
            << QByteArray("...<TR><TD ALIGN=\"CENTER\"><FONT color=#484848 size=-1 Face=\"Arial\">Split</FONT></td>\r\n"
                          "<TD ALIGN=\"CENTER\"><FONT color=#484848 size=-1 Face=\"Arial\">2 for 1</FONT></td>\r\n</tr>\r\n");
        QTest::newRow("split, no page") << 0 << QByteArray() << nd;
        // The marker in a portal's layout table: the split table is the one
        // after it, not the layout's.
        const QByteArray splitRows = "...<TD ALIGN=\"CENTER\"><FONT color=#484848 size=-1 Face=\"Arial\">Split</FONT>";
        // The marker sits inside an outer layout table. The split rows must still come from the
        // inner table after it, with or without a link column beside it.
        QTest::newRow("split, in a layout table")
            << 0 << "<table><tr><td><!-- begin splits --><table><tr><td>Type</td></tr>" + split + "</table></td></tr></table>"
            << splitRows;
        QTest::newRow("split, in a layout table beside a column of links")
            << 0
            << "<table><tr><td><a href=/>Home</a></td><td><h2>Z Splits</h2><!-- begin splits --><table><tr><td>Type</td>"
               "</tr>" + split + "</table></td></tr></table>"
            << splitRows;
        // Comments dropped: the section's heading shows where it is.
        QTest::newRow("split, under its heading")
            << 0 << "<h2>Z Splits</h2><p>x</p><table><tr><td>Type</td></tr>" + split + "</table>" << splitRows;
        // The word appearing only inside a link is no heading, so nothing is read.
        QTest::newRow("split, the word only in a link") << 0 << "<a href=/s>Splits</a><table><tr><td>Type</td></tr>"
                                                                + split + "</table>"
                                                        << QByteArray();
        // The broker table is found under its heading inside a layout table, without the marker.
        QTest::newRow("broker, in a layout table under its heading")
            << 3
            << "<table><tr><td><h2>Z Reports</h2><table><tr><th>Date</th></tr><tr>" + three + three
                   + "<td>1</td><td>2</td><td>3</td></table></td></tr></table>"
            << QByteArray("...<TD ALIGN=\"LEFT\"><FONT color=#484848 size=-1 Face=\"Arial\">1</FONT></td>...");
        // "News" goes where it stands as a word; "Newstar" keeps its letters.
        QTest::newRow("changes")
            << 1
            << QByteArray("begin splits<table><tr><th>Date</th></tr><tr><td>Jan 5, 2001</td><td>Newstar News</td><td></td>"
                          "<td>x</td></tr><tr><td>Feb 1</td><td>B</td><td>Up, to Buy</td></tr></table>")
            << QByteArray("<TR><TH ALIGN=\"LEFT\" WIDTH=\"20%\" HEIGHT=\"26\"><Font size=-1 Face=\"Arial\">Type</Font><HR>"
                          "</th>\r\n<TH ALIGN=\"LEFT\" WIDTH=\"30%\"><Font size=-1 Face=\"Arial\">Broker</Font><HR></th>\r\n"
                          "<TH ALIGN=\"LEFT\" WIDTH=\"50%\"><Font size=-1 Face=\"Arial\">Comments</Font><HR></th>\r\n"
                          "</TR>\r\n<TR><TD><FONT color=#484848 size=-1 Face=\"Arial\"><B>Jan 5 2001</B></FONT></td>\r\n"
                          "<TD><FONT color=#484848 size=-1 Face=\"Arial\">Newstar</FONT></td>\r\n"
                          "<TD><FONT color=#484848 size=-1 Face=\"Arial\"></FONT></td>\r\n</tr>\r\n<tr>\r\n"
                          "<TD><FONT color=#484848 size=-1 Face=\"Arial\"><B>Feb 1</B></FONT></td>\r\n"
                          "<TD><FONT color=#484848 size=-1 Face=\"Arial\">B</FONT></td>\r\n"
                          "<TD><FONT color=#484848 size=-1 Face=\"Arial\">Up to Buy</FONT></td>\r\n</tr>\r\n");
        QTest::newRow("changes, no page") << 1 << QByteArray() << nd;
        // Rating changes are found under their heading inside a layout table beside a link column.
        QTest::newRow("changes, in a layout table under their heading")
            << 1
            << QByteArray("<table><tr><td><a href=/>Home</a></td><td><h2>Z Upgrades</h2><table><tr><th>Date</th></tr>"
                          "<tr><td>Feb 1</td><td>B</td><td>Up</td></tr></table></td></tr></table>")
            << QByteArray("...<TD><FONT color=#484848 size=-1 Face=\"Arial\"><B>Feb 1</B></FONT></td>...");
    }
    void research()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, body);
        // A capture-free lambda fits the plain function pointer type and fixes the "Upgrades"
        // label for the changes reader.
        QByteArray (*const readers[])(QByteArray) = {
            ResearchRows::Splits, [](QByteArray p) { return ResearchRows::RatingChanges(p, "Upgrades"); },
            ResearchRows::Momentum, ResearchRows::Broker};
        const QByteArray actual = readers[kind](page);
        // An expected body without "..." must match exactly.
        if (!body.contains("...")) {
            QVERIFY2(actual == body, actual.constData());
            return;
        }
        // The parts in order.
        qsizetype at = 0;
        // Otherwise the expected text is split at every dot. Each non-empty piece must appear at
        // or after the place the previous piece was found.
        for (const QByteArray &part : body.split('.'))
            if (!part.isEmpty()) {
                at = actual.indexOf(part, at);
                QVERIFY2(at >= 0, part.constData());
            }
    }
    // The statement target's seeds reach the tables, not just the search for
    // them: each seed, a page of the sample site as it comes or rewritten
    // ("IBM_ABS.tidy-xhtml.Sh" is "IBM_ABS.Sh" rewritten), gives report and
    // summary rows that hold every row label of the site's page.
    // A statement report reads its table as a browser draws it: a spacer
    // row is no row, nor is a footnote (the foot group) written first, and
    // a head row in a table of its own heads the table right below it.
    void statementForms_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("page");
        // The plain page: a heading row with five periods, three lines of five figures, and a
        // one-cell foot row, all in one table.
        const QByteArray head = "<tr><td>Period Ending</td><td>Dec 02</td><td>Dec 01</td><td>Dec 00</td><td>Dec 99</td>"
                                "<td>Dec 98</td></tr>\r\n";
        QByteArray lines;
        for (int i = 1; i <= 3; ++i)
            lines += "<tr><td>Line " + QByteArray::number(i) + "</td><td>1</td><td>2</td><td>3</td><td>4</td><td>5</td>"
                     "</tr>\r\n";
        const QByteArray foot = "<tr><td>Figures in millions</td></tr>\r\n";
        const auto page = [](const QByteArray &tables) {
            return "<html><body><h2>IBM Annual Income Statement</h2>\r\n" + tables + "</body></html>";
        };
        const QByteArray plain = page("<table border=1>" + head + lines + foot + "</table>");
        // A colspan-6 spacer row holding an image is placed after every row, the foot included.
        QTest::newRow("spacer rows") << plain
                                     << QByteArray(plain).replace("</tr>\r\n",
                                                                  "</tr>\r\n<tr><td colspan=6><img src=s.gif></td></tr>\r\n");
        // The footnote group comes before the body, with the head in its own group.
        QTest::newRow("a footnote written first")
            << plain << page("<table border=1><thead>" + head + "</thead><tfoot><tr><td colspan=6>unaudited</td></tr>"
                             "</tfoot><tbody>" + lines + foot + "</tbody></table>");
        // The heading row is split off into a borderless table of its own, directly above the
        // figures.
        QTest::newRow("the head row in a table of its own")
            << plain << page("<table>" + head + "</table><table border=1>" + lines + foot + "</table>");
    }
    void statementForms()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, page);
        for (const Renderer r : {Renderer::Report, Renderer::Summary}) {
            const QByteArray want = StatementRows::Income(plain, r);
            QVERIFY(want.contains("Line 3"));
            QCOMPARE(StatementRows::Income(page, r), want);
        }
    }

    void fuzzSeedsReachTheTables()
    {
        // The seed folder is reached from the test data folder.
        const QDir seeds(QStringLiteral(TW_TESTDATA "/../fuzz/seeds/fuzz_statements"));
        const QStringList pages = seeds.entryList(QDir::Files, QDir::Name);
        // At least two seeds must exist, so an empty folder fails instead of passing with nothing
        // checked.
        QVERIFY(pages.size() >= 2);
        // Matches only lower-case, attribute-free first cells, which is why the labels are taken
        // from the plain page, not the rewritten one.
        static const QRegularExpression firstCell(QStringLiteral("<tr><td>([^<]+)</td>"));
        for (const QString &name : pages) {
            // The plain name is the part before the first dot plus ".Sh". A plain seed maps to
            // itself, and a rewritten seed maps to its plain original.
            const QString plainName = name.section(u'.', 0, 0) + QStringLiteral(".Sh");
            const QByteArray plain = TestEnv::ReadAll(seeds.filePath(plainName));
            const QByteArray page = TestEnv::ReadAll(seeds.filePath(name));
            // The plain page's title picks the balance or the income reader. A seed with neither
            // title fails.
            const bool balance = plain.contains("Annual Balance Sheet");
            QVERIFY2(balance || plain.contains("Annual Income Statement"), qPrintable(name));
            QStringList labels;
            for (auto m = firstCell.globalMatch(QString::fromLatin1(plain)); m.hasNext();)
                labels << m.next().captured(1);
            // At least ten row labels must be found, or the check below would prove little.
            QVERIFY2(labels.size() >= 10, qPrintable(name));
            // Every label of the plain page must appear in the rows both renderers make from the
            // seed as it stands.
            for (const Renderer r : {Renderer::Report, Renderer::Summary}) {
                const QByteArray rows = balance ? StatementRows::Balance(page, r) : StatementRows::Income(page, r);
                for (const QString &label : labels)
                    QVERIFY2(rows.contains(label.toLatin1()), qPrintable(name + QStringLiteral(": ") + label));
            }
        }
    }
};

TW_TEST(tst_sheetreports)
#include "tst_sheetreports.moc"

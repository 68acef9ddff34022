// The quote page reader: these page bytes give these record fields; the
// reset of a stock whose quote failed; the analysts' recommendation figure.
#include "QuoteFixture.h"
#include "collect/QuotePage.h"
#include "common/PageRewrites.h"
#include "common/SampleSite.h"
#include "common/TestRegistry.h"
#include "core/Stock.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <memory>

using tw::test::kQuotePage;
using tw::test::SampleSite;
namespace PageRewrites = tw::test::PageRewrites;

namespace {

using Field = QByteArray StockRecord::*;

const QMap<QByteArray, Field> &Fields()
{
    static const QMap<QByteArray, Field> f{
        {"Spare1", &StockRecord::Spare1},     {"Symbol", &StockRecord::Symbol},       {"Name", &StockRecord::Name},
        {"LastSale", &StockRecord::LastSale}, {"PChange", &StockRecord::PChange},     {"DChange", &StockRecord::DChange},
        {"TodayHigh", &StockRecord::TodayHigh}, {"TodayLow", &StockRecord::TodayLow}, {"Volume", &StockRecord::Volume},
        {"Ask", &StockRecord::Ask},           {"Bid", &StockRecord::Bid},             {"LTS", &StockRecord::LTS},
        {"pe", &StockRecord::pe},             {"DPS", &StockRecord::DPS},             {"Opens", &StockRecord::Opens},
        {"PreClose", &StockRecord::PreClose}, {"High52", &StockRecord::High52},       {"Low52", &StockRecord::Low52},
        {"EPS", &StockRecord::EPS},           {"Exchange", &StockRecord::Exchange},   {"industry", &StockRecord::industry},
        {"LastUpdate", &StockRecord::LastUpdate}, {"Spare2", &StockRecord::Spare2},   {"MarketCap", &StockRecord::MarketCap},
        {"AvgVolume", &StockRecord::AvgVolume}, {"Div", &StockRecord::Div},           {"Yield", &StockRecord::Yield},
    };
    return f;
}

// A record with something in every field, so a field the page leaves alone
// shows.
StockRecord OldRecord()
{
    StockRecord r;
    for (const auto &[name, field] : Fields().asKeyValueRange())
        r.*field = "old";
    r.Symbol = "ZETA";
    r.Recommendation = 2.5f;
    r.LowAlert = 7;
    r.HighAlert = 30;
    return r;
}

const QList<QByteArray> kWholePage{
    "Name=Zeta Corp",  "LastUpdate=4:01PM", "LastSale=12 3/8",  "DChange=+3/8",      "PChange=+3.12%",
    "PreClose=12",     "Volume=1,200,000",  "TodayLow=12 1/8",  "TodayHigh=13",      "Bid=12 1/4",
    "Ask=12 1/2",      "Opens=12 1/8",      "AvgVolume=900,000", "Div=Jun 15",       "Low52=9",
    "High52=20 1/2",   "EPS=1.23",          "pe=10.06",          "MarketCap=1.5B",   "DPS=0.40",
    "Yield=3.2",       "Exchange=-",        "industry=-",
};

QByteArray Replaced(QByteArray page, const QByteArray &before, const QByteArray &after)
{
    return page.replace(before, after);
}

// The whole page's fields with some changed ("Field=value"; "Field" alone
// for a field left as it was).
QList<QByteArray> Except(const QList<QByteArray> &changes)
{
    QList<QByteArray> out = kWholePage;
    for (const QByteArray &c : changes) {
        const QByteArray name = c.left(c.indexOf('=') < 0 ? c.size() : c.indexOf('='));
        out.removeIf([&](const QByteArray &f) { return f.startsWith(name + '='); });
        if (c.contains('='))
            out << c;
    }
    return out;
}

// Symbols whose sample pages between them show every kind of figure: a
// rise, a fall, no change, no dividend, no earnings.
const QList<QByteArray> kQuoteSymbols{"IBM", "MSFT", "ZETA", "GE", "T"};

// A page changed by a rewrite, or the error that kept it from being made.
struct View {
    QByteArray name;
    std::function<std::optional<QByteArray>(const QByteArray &, QString &)> apply;
};

// Every rewrite a browser shows alike.
QList<View> QuoteViews()
{
    QList<View> out;
    for (const auto *list : {&PageRewrites::Markup(), &PageRewrites::Spellings(), &PageRewrites::Parsed(),
                                 &PageRewrites::Rewriters()})
        for (const PageRewrites::Rewrite &r : *list)
            out.append({r.name, r.apply});
    return out;
}

// The page with before replaced by after in its text, not in its tags.
View InText(const char *name, const QByteArray &before, const QByteArray &after)
{
    return {name, [before, after](const QByteArray &page, QString &) {
                QByteArray out;
                qsizetype from = 0;
                while (from < page.size()) {
                    const qsizetype lt = page.indexOf('<', from);
                    const qsizetype to = lt < 0 ? page.size() : lt;
                    out += page.mid(from, to - from).replace(before, after);
                    if (lt < 0)
                        break;
                    const qsizetype gt = page.indexOf('>', lt);
                    from = gt < 0 ? page.size() : gt + 1;
                    out += page.mid(lt, from - lt);
                }
                return std::optional<QByteArray>(out);
            }};
}

// The page with before replaced by after everywhere.
View Swapped(const char *name, const QByteArray &before, const QByteArray &after)
{
    return {name, [before, after](QByteArray page, QString &) {
                return std::optional<QByteArray>(page.replace(before, after));
            }};
}

// The spellings of the marks inside the quote's cells that the reader
// missed: the middle dot between time and price, the bracket of the per
// cent change, the dash of a range; and labels wrapped in a span with a
// no-break space after them.
QList<View> QuoteSpellings()
{
    return {
        InText("middle dot as &middot;", "&#183;", "&middot;"),
        InText("middle dot as &#xB7;", "&#183;", "&#xB7;"),
        InText("middle dot as the code page's character", "&#183;", "\xB7"),
        {"middle dot as a UTF-8 character, the page declared UTF-8",
         [](const QByteArray &page, QString &error) {
             const std::optional<QByteArray> dot = InText("", "&#183;", "\xC2\xB7").apply(page, error);
             return dot ? std::optional<QByteArray>(QByteArray(*dot).replace("<head>", "<head><meta charset=utf-8>"))
                        : dot;
         }},
        InText("( as &#40;", "(", "&#40;"),
        InText("- as &#45;", "-", "&#45;"),
        {"labels in a span, &nbsp; after them",
         [](const QByteArray &page, QString &) {
             return std::optional<QByteArray>(
                 QString::fromLatin1(page)
                     .replace(QRegularExpression(QStringLiteral("<td nowrap>([^<]+)<br>")),
                              QStringLiteral("<td nowrap><span>\\1</span>&nbsp;<br>"))
                     .toLatin1());
         }},
    };
}

// The analysts' blue in the spellings the reader missed.
QList<View> RecommendationSpellings()
{
    return {
        Swapped("colour in capitals", "#0000ee", "#0000EE"),
        Swapped("colour quoted", "color=#0000ee", "color=\"#0000ee\""),
    };
}

// The plain page and the page as HTML Tidy writes it.
QList<View> PlainAndTidy()
{
    QList<View> out{{"plain", [](const QByteArray &page, QString &) { return std::optional<QByteArray>(page); }}};
    for (const View &v : QuoteViews())
        if (v.name == "tidy -q -asxhtml")
            out.append(v);
    return out;
}

// One row per view of each page that the view changes (a view that changes
// nothing of a page is the plain page); a view that could not be made gives
// an empty page and says why.
void AddViewRows(const QList<View> &views, const QMap<QByteArray, QByteArray> &pages)
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("error");
    for (const View &v : views)
        for (const auto &[symbol, plain] : pages.asKeyValueRange()) {
            QString error;
            const QByteArray page = v.apply(plain, error).value_or(QByteArray());
            if (page != plain)
                QTest::addRow("%s, %s", symbol.constData(), v.name.constData()) << plain << page << error;
        }
}

} // namespace

class tst_quotepage : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleSite> site;
    QMap<QByteArray, QByteArray> quotePages, reportPages; // by symbol

private Q_SLOTS:
    void initTestCase()
    {
        site = std::make_unique<SampleSite>();
        QVERIFY(site->port() != 0);
        for (const QByteArray &s : kQuoteSymbols) {
            quotePages[s] = SampleSite::Body(site->get("/q?s=" + s + "&d=t"));
            reportPages[s] = SampleSite::Body(site->get("/cgi-bin/ShowFreeCompRep?" + s));
            QVERIFY(quotePages[s].contains("Last Trade"));
            QVERIFY(reportPages[s].contains("Current Average Recommendation"));
        }
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QList<QByteArray>>("fields"); // written fields; every other keeps "old"
        QTest::addColumn<QByteArray>("name");

        QTest::newRow("whole page") << kQuotePage << kWholePage << QByteArray("Zeta Corp");
        QTest::newRow("sup and sub tags")
            << Replaced(kQuotePage, "<b>12 3/8</b>", "<b>12<SUP>3</SUP>/<sub>8</sub></b>") << kWholePage
            << QByteArray("Zeta Corp");
        // A line end inside a value shows as a blank, as in a browser.
        QTest::newRow("a value across lines")
            << Replaced(kQuotePage, "<b>1.5B</b>", "<b>1.\r\n5B</b>") << Except({"MarketCap=1. 5B"})
            << QByteArray("Zeta Corp");
        // A line end shows as a blank, as in a browser: "La st" is no "Last".
        QTest::newRow("a label across lines")
            << Replaced(kQuotePage, "Last Trade", "La\r\nst Trade") << Except({"LastUpdate", "LastSale"})
            << QByteArray("Zeta Corp");
        // The quote's table shows the values' labels; a table before it
        // that shows none (a banner) gives no name.
        QTest::newRow("no Views: the name from the quote's table")
            << Replaced(Replaced(kQuotePage, "Views", "Opinions"), "<TABLE WIDTH=100%>",
                        "<table><tr><td>Market Summary (delayed)</td></tr></table><TABLE WIDTH=100%>")
            << Except({}) << QByteArray("Zeta Corp");
        // The name's row is the first row of the quote's table as a browser
        // draws it: in a table of its own right above (a fixed-header
        // script's head table), under a spacer row, never a footnote that
        // the page writes first.
        QTest::newRow("the name's row in a table of its own above the quote's")
            << Replaced(kQuotePage, "More Info</TD></TR>\r\n", "More Info</TD></TR>\r\n</TABLE>\r\n<TABLE WIDTH=100%>\r\n")
            << kWholePage << QByteArray("Zeta Corp");
        QTest::newRow("a spacer row before the name's")
            << Replaced(kQuotePage, "<TABLE WIDTH=100%>\r\n", "<TABLE WIDTH=100%>\r\n<TR><TD COLSPAN=6><img src=s.gif></TD></TR>")
            << kWholePage << QByteArray("Zeta Corp");
        QTest::newRow("a footnote written before the rows")
            << Replaced(kQuotePage, "<TABLE WIDTH=100%>\r\n",
                        "<TABLE WIDTH=100%>\r\n<tfoot><TR><TD COLSPAN=6>Quotes (delayed)</TD></TR></tfoot>")
            << kWholePage << QByteArray("Zeta Corp");
        QTest::newRow("no middle dot: trade cell kept, Change found after the name")
            << Replaced(kQuotePage, "&#183;", "-") << Except({"LastUpdate", "LastSale"}) << QByteArray("Zeta Corp");
        QTest::newRow("empty page") << QByteArray() << QList<QByteArray>{"Name=", "Exchange=-", "industry=-"}
                                    << QByteArray();
        QTest::newRow("empty value keeps the field, a placeholder is stored")
            << Replaced(Replaced(kQuotePage, "<b>12 1/4</b>", "<b></b>"), "<b>10.06</b>", "<b>N/A</b>")
            << Except({"Bid", "pe=N/A"}) << QByteArray("Zeta Corp");
        QTest::newRow("52-week range without its high")
            << Replaced(kQuotePage, "9 - 20 1/2", "9 -") << Except({"High52"}) << QByteArray("Zeta Corp");
        QTest::newRow("negative change")
            << Replaced(kQuotePage, "+3/8 (+3.12%)", "- 1/4 ( -2.04% )") << Except({"DChange=- 1/4", "PChange=-2.04%"})
            << QByteArray("Zeta Corp");
        QTest::newRow("amp in the name")
            << Replaced(kQuotePage, "Zeta Corp (", "Zeta &amp; Sons (") << Except({"Name=Zeta & Sons"})
            << QByteArray("Zeta & Sons");
        // A label that holds a tag is found with its text wrapped in tags,
        // as a browser shows it the same.
        QTest::newRow("labels wrapped in a font, bold and a link")
            << Replaced(Replaced(Replaced(kQuotePage, "<td>Mkt Cap<br>", "<td><FONT FACE=\"Arial\">Mkt Cap</FONT><br>"),
                                 "<td>Div/Shr<br>", "<td><b>Div/Shr</b> <BR>"),
                        "<td>Yield<br>", "<td><a href=\"#y\">Yield</a></FONT>\r\n<br>")
            << kWholePage << QByteArray("Zeta Corp");
        // A value is what the cell shows after its label's line.
        QTest::newRow("label and value apart: a label in two tags, a line break with attributes")
            << Replaced(Replaced(kQuotePage, "<td>Last Trade<br>", "<td>Last <b>Trade</b><BR CLEAR=all>"),
                        "<td>Volume<br>", "<td><span>Volume</span>&nbsp;")
            << kWholePage << QByteArray("Zeta Corp");
        // Positions are full-width: a label far down a long page is found.
        const QByteArray longGap = "<td>" + QByteArray(40000, 'x') + "</td>";
        QTest::newRow("Yield past character 32767")
            << Replaced(kQuotePage, "<td>Yield<br>", longGap + "<td>Yield<br>") << kWholePage << QByteArray("Zeta Corp");
        QTest::newRow("whole quote past character 32767")
            << Replaced(kQuotePage, "<p><a", "<p>" + QByteArray(70000, 'y') + "</p><p><a") << kWholePage
            << QByteArray("Zeta Corp");
        // The page as a browser builds it, however the markup is written.
        QByteArray bare = kQuotePage;
        for (const char *tag : {"<html>", "</html>", "<head>", "</head>", "<body>", "</body>", "</td>", "</TD>",
                                "</TR>"})
            bare.replace(tag, "");
        QTest::newRow("optional tags left out") << bare << kWholePage << QByteArray("Zeta Corp");
        QTest::newRow("soft hyphens and <wbr> in labels")
            << Replaced(Replaced(Replaced(kQuotePage, "Last Trade", "La&shy;st Trade"), "Mkt Cap<br>", "Mkt Ca&shy;p<br>"),
                        "Yield<br>", "Yi<wbr>eld<br>")
            << kWholePage << QByteArray("Zeta Corp");
        // A script shows nothing: page text repeated in it (a JSON-LD block)
        // is not read, nor a label that stands only there.
        QTest::newRow("the page's text repeated in a head script")
            << Replaced(kQuotePage, "</title>",
                        "</title><script type=\"application/ld+json\">{\"text\": \"Views Other (X) Last Trade<br>"
                        "1:00PM &#183; 1</td> Change<br>0 (0%)</td> Day's Range<br>0 - 0</td> 52-week Range<br>0 - 0"
                        "</td> Mkt Cap<br>0</td>\"}</script>")
            << kWholePage << QByteArray("Zeta Corp");
        QTest::newRow("a label only in a script")
            << Replaced(Replaced(kQuotePage, "<td>Div/Shr<br>", "<td><br>"), "</TABLE>",
                        "</TABLE><script>var label = '<td>Div/Shr<br><b>9.99</b></td>';</script>")
            << Except({"DPS"}) << QByteArray("Zeta Corp");
    }
    void read()
    {
        QFETCH(QByteArray, page);
        QFETCH(QList<QByteArray>, fields);
        QFETCH(QByteArray, name);
        StockRecord r = OldRecord();
        StockRecord want = OldRecord();
        for (const QByteArray &f : fields) {
            const qsizetype eq = f.indexOf('=');
            QVERIFY2(Fields().contains(f.left(eq)), f.constData());
            want.*Fields().value(f.left(eq)) = f.mid(eq + 1);
        }
        QCOMPARE(QuotePage::Read(page, r), name);
        for (const auto &[n, field] : Fields().asKeyValueRange())
            QVERIFY2(r.*field == want.*field, (n + ": " + r.*field + " / " + want.*field).constData());
        QVERIFY(r == want); // the numbers too: recommendation and alerts untouched
    }

    // The reset of a stock whose turn failed clears quote fields only: the
    // user's alerts, the symbol and the figures no quote brings stay.
    void clearKeepsAlerts()
    {
        StockRecord r = OldRecord();
        QuotePage::Clear(r);
        StockRecord want = OldRecord();
        for (const char *f : {"Ask", "Bid", "DChange", "DPS", "EPS", "High52", "LastSale", "Low52", "LTS", "Opens",
                              "PChange", "pe", "PreClose", "TodayHigh", "TodayLow", "Volume"})
            want.*Fields().value(f) = "0";
        for (const char *f : {"Exchange", "industry", "LastUpdate", "Spare1", "Spare2"})
            want.*Fields().value(f) = "";
        want.Name = "No Current Stock";
        want.Recommendation = 0;
        QCOMPARE(r.LowAlert, 7.0f);
        QCOMPARE(r.HighAlert, 30.0f);
        QCOMPARE(r.Symbol, QByteArray("ZETA"));
        QCOMPARE(r.MarketCap, QByteArray("old"));
        QVERIFY(r == want);
    }

    void recommendation_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("found");
        QTest::addColumn<float>("value");
        const QByteArray head = "<html><body><table><tr><td>Current Average Recommendation</td><td>";
        QTest::newRow("one character before the figure")
            << head + "<font color=#0000ee>2.25</font></td></tr></table>" << true << 2.25f;
        QTest::newRow("marker across lines")
            << "<p>Current Average\r\n Recommendation</p><font color=#0000ee>3.5</font>" + QByteArray() << true << 3.5f;
        // A line end inside the figure shows as a blank: "1. 50" is no number.
        QTest::newRow("a figure across lines")
            << "Current Average Recommendation\r\n<font color=#0000ee>1.\r\n50</font>" + QByteArray() << false << 0.f;
        QTest::newRow("colour quoted, in capitals")
            << head + "<FONT COLOR=\"#0000EE\">2.25</FONT>" << true << 2.25f;
        QTest::newRow("the figure inside more tags, blanks around it")
            << head + "<td color='#0000Ee'><b>&nbsp;3.75 </b></td>" << true << 3.75f;
        QTest::newRow("no closing tag: up to the next tag")
            << head + "<font color=#0000ee>4.25</td></tr>" << true << 4.25f;
        QTest::newRow("another colour first")
            << head + "<font color=#0000ff>1.00</font><font color=#0000ee>2.50</font>" << true << 2.5f;
        QTest::newRow("no marker") << QByteArray("<font color=#0000ee>2.25</font>") << false << 0.f;
        QTest::newRow("no colour after the marker")
            << "<font color=#0000ee>2.25</font>" + head + "3.00</td>" << false << 0.f;
        // The end of the page ends the element, as in a browser.
        QTest::newRow("no tag after the figure") << head + "<font color=#0000ee>2.25" << true << 2.25f;
        QTest::newRow("colour among other attributes, spaced, single-quoted")
            << head + "<FONT size=2 Color = '#0000EE' class=k>1.75</FONT>" << true << 1.75f;
        // A script shows nothing: neither its label nor its figure is read.
        QTest::newRow("the page repeated in a head script first")
            << "<head><script type=\"application/ld+json\">{\"r\": \"Current Average Recommendation "
               "<font color=#0000ee>1.00</font>\"}</script></head>"
                   + head + "<font color=#0000ee>2.25</font>"
            << true << 2.25f;
        QTest::newRow("the label only in a script")
            << QByteArray("<script>var s = 'Current Average Recommendation';</script><font color=#0000ee>2.25</font>")
            << false << 0.f;
        QTest::newRow("the figure only in a script")
            << head + "<script>document.write('<font color=#0000ee>2.25</font>');</script></td></tr></table>" << false
            << 0.f;
        QTest::newRow("empty figure") << head + "<font color=#0000ee></font>" << false << 0.f;
        QTest::newRow("not a number") << head + "<font color=#0000ee>N/A</font>" << false << 0.f;
        QTest::newRow("past character 32767")
            << QByteArray(40000, ' ') + head + "<font color=#0000ee>4.75</font>" << true << 4.75f;
        QTest::newRow("empty page") << QByteArray() << false << 0.f;
        // Ratings run from 0 to 5: anything else keeps the old rating.
        QTest::newRow("0") << head + "<font color=#0000ee>0</font>" << true << 0.f;
        QTest::newRow("5") << head + "<font color=#0000ee>5.00</font>" << true << 5.f;
        QTest::newRow("over 5") << head + "<font color=#0000ee>5.01</font>" << false << 0.f;
        QTest::newRow("negative") << head + "<font color=#0000ee>-1</font>" << false << 0.f;
        QTest::newRow("1e30") << head + "<font color=#0000ee>1e30</font>" << false << 0.f;
        QTest::newRow("past a Single: 1e39") << head + "<font color=#0000ee>1e39</font>" << false << 0.f;
    }
    void recommendation()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, found);
        QFETCH(float, value);
        const std::optional<float> r = QuotePage::Recommendation(page);
        QCOMPARE(r.has_value(), found);
        if (found)
            QCOMPARE(*r, value);
    }

    // The sample site's quote page in every view a browser shows alike, and
    // in the spellings of its marks the reader missed, gives the record of
    // the plain page: every field the page fills.
    void views_data() { AddViewRows(QuoteViews() + QuoteSpellings(), quotePages); }
    void views()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, page);
        QFETCH(QString, error);
        QVERIFY2(!page.isEmpty(), qPrintable(error));
        StockRecord want = OldRecord();
        const QByteArray name = QuotePage::Read(plain, want);
        QVERIFY(name.size() > 3);
        for (const auto &[n, field] : Fields().asKeyValueRange())
            if (!QList<QByteArray>{"Spare1", "Spare2", "Symbol", "LTS"}.contains(n))
                QVERIFY2(want.*field != "old", n.constData());
        StockRecord got = OldRecord();
        QCOMPARE(QuotePage::Read(page, got), got.Name);
        int differ = 0;
        QByteArray told;
        for (const auto &[n, field] : Fields().asKeyValueRange())
            if (got.*field != want.*field) {
                ++differ;
                told += n + ": " + got.*field + " / " + want.*field + "; ";
            }
        QVERIFY2(differ == 0, (QByteArray::number(differ) + " fields differ: " + told).constData());
    }

    // The analysts' report in every view and in the spellings of its blue
    // gives the plain page's figure.
    void recommendationViews_data() { AddViewRows(QuoteViews() + RecommendationSpellings(), reportPages); }
    void recommendationViews()
    {
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, page);
        QFETCH(QString, error);
        QVERIFY2(!page.isEmpty(), qPrintable(error));
        const std::optional<float> want = QuotePage::Recommendation(plain);
        QVERIFY(want && *want >= 1 && *want <= 5);
        QCOMPARE(QuotePage::Recommendation(page), want);
    }

    // A page that really lacks a label, writes it in another word or only
    // inside a script, keeps the field as it was, however it is rewritten.
    void labelsStillMissing_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QList<QByteArray>>("kept"); // fields left as they were
        const QByteArray plain = quotePages["IBM"];
        const auto without = [&plain](const QByteArray &before, const QByteArray &after) {
            QByteArray page = plain;
            return page.replace(before, after);
        };
        const QList<std::pair<const char *, std::pair<QByteArray, QList<QByteArray>>>> cases{
            {"no Mkt Cap cell", {without("<td nowrap>Mkt Cap<br>", "<td nowrap><br>"), {"MarketCap"}}},
            {"Mkt Cap in another word", {without("Mkt Cap<br>", "Market Capitalization<br>"), {"MarketCap"}}},
            {"Last Trade in another word", {without("Last Trade", "Latest Trade"), {"LastUpdate", "LastSale"}}},
            {"no middle dot", {without("&#183;", "at"), {"LastUpdate", "LastSale"}}},
            // A browser shows nothing of a script.
            {"Last Trade only in a script",
             {without("Last Trade", "<script>var label = \"Last Trade\";</script>"), {"LastUpdate", "LastSale"}}},
            {"Mkt Cap only in a script",
             {without("<td nowrap>Mkt Cap<br>", "<td nowrap><script>document.write('Mkt Cap<br>');</script>"),
              {"MarketCap"}}},
        };
        for (const auto &[name, c] : cases)
            for (const View &v : PlainAndTidy()) {
                QString error;
                QTest::addRow("%s, %s", name, v.name.constData()) << v.apply(c.first, error).value_or("") << c.second;
            }
    }
    void labelsStillMissing()
    {
        QFETCH(QByteArray, page);
        QFETCH(QList<QByteArray>, kept);
        StockRecord got = OldRecord();
        QVERIFY(!QuotePage::Read(page, got).isEmpty());
        for (const auto &[n, field] : Fields().asKeyValueRange()) {
            if (QList<QByteArray>{"Spare1", "Spare2", "Symbol", "LTS"}.contains(n))
                continue;
            QVERIFY2((got.*field == "old") == kept.contains(n), (n + ": " + got.*field).constData());
        }
    }

    void recommendationStillMissing_data()
    {
        QTest::addColumn<QByteArray>("page");
        const QByteArray plain = reportPages["IBM"];
        const auto without = [&plain](const QByteArray &before, const QByteArray &after) {
            QByteArray page = plain;
            return page.replace(before, after);
        };
        for (const View &v : PlainAndTidy()) {
            QString error;
            QTest::addRow("label in other words, %s", v.name.constData())
                << v.apply(without("Current Average Recommendation", "Current Mean Recommendation"), error).value_or("");
            QTest::addRow("another colour, %s", v.name.constData())
                << v.apply(without("#0000ee", "#0000ff"), error).value_or("");
            QTest::addRow("label only in a script, %s", v.name.constData())
                << v.apply(without("<b>Current Average Recommendation</b>",
                                   "<script>var s = 'Current Average Recommendation';</script>"),
                           error)
                       .value_or("");
        }
    }
    void recommendationStillMissing()
    {
        QFETCH(QByteArray, page);
        QCOMPARE(QuotePage::Recommendation(page), std::nullopt);
    }

    // The quote target's seeds reach every cut of the reader, not just its
    // first search: each quote page among them writes every field a cut
    // writes, and reads the same however it spells its labels or whether it
    // still carries the socket's status line and headers, or a rewriter
    // rewrote it. The report seeds give one figure.
    void fuzzSeedsReachEveryLabel()
    {
        const QDir seeds(QStringLiteral(TW_TESTDATA "/../fuzz/seeds/fuzz_quotes"));
        const QStringList pages = seeds.entryList({QStringLiteral("quote_*")}, QDir::Files, QDir::Name);
        QVERIFY(pages.size() >= 2);
        const QList<QByteArray> untouched{"Spare1", "Spare2", "Symbol", "LTS"};
        std::optional<StockRecord> first;
        for (const QString &name : pages) {
            QFile file(seeds.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            StockRecord r = OldRecord();
            QVERIFY2(!QuotePage::Read(file.readAll(), r).isEmpty(), qPrintable(name));
            for (const auto &[n, field] : Fields().asKeyValueRange())
                if (!untouched.contains(n))
                    QVERIFY2(r.*field != "old", qPrintable(name + QStringLiteral(": ") + QString::fromLatin1(n)));
            if (!first)
                first = r;
            QVERIFY2(r == *first, qPrintable(name));
        }
        const QStringList reports = seeds.entryList({QStringLiteral("rec_*")}, QDir::Files, QDir::Name);
        QVERIFY(reports.size() >= 2);
        std::optional<float> figure;
        for (const QString &name : reports) {
            QFile report(seeds.filePath(name));
            QVERIFY(report.open(QIODevice::ReadOnly));
            const std::optional<float> r = QuotePage::Recommendation(report.readAll());
            QVERIFY2(r.has_value(), qPrintable(name));
            if (!figure)
                figure = r;
            QCOMPARE(r, figure);
        }
    }
};

TW_TEST(tst_quotepage)
#include "tst_quotepage.moc"

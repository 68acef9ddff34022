// Every report and summary section of the sample site's pages reads the
// same from the pages rewritten each way a browser shows alike (tag case,
// attribute quotes, line breaks between tags, "<br />", character
// references, comments, and the real rewriters HTML Tidy and xmllint),
// compared by what a browser shows of them. A page that lacks a label, says
// it in another word or only in a script still gives nothing.
#include "ReportFixture.h"
#include "common/PageRewrites.h"
#include "common/SampleSite.h"
#include "common/TestRegistry.h"
#include "core/PageTree.h"
#include "reports/EarningsRows.h"
#include "reports/Reports.h"
#include "reports/ResearchRows.h"
#include "reports/StatementRows.h"
#include "reports/Summery.h"
#include "reports/TradeRows.h"

#include <QHash>
#include <QTest>
#include <algorithm>
#include <optional>

using tw::test::ReportFixture;
using tw::test::TestEnv;
using ReportPage::Renderer;

namespace {

// --- the rewrites ---

namespace PageRewrites = tw::test::PageRewrites;
using PageRewrites::Rewrite;

// A stored page rewritten; a reply's head stays. The option chain is plain
// text, which no rewriter touches.
std::optional<QByteArray> Rewritten(const QByteArray &stored, const Rewrite &rewrite, QString &error)
{
    if (stored.startsWith("HTTP/") && !PageRewrites::IsHtml(stored))
        return stored;
    return PageRewrites::RewriteReply(rewrite, stored, error);
}

// --- what a browser shows ---

// The texts a browser shows of report markup (core/PageTree): its title,
// then each cell, heading, row and line apart, empty ones left out.
QByteArrayList Shown(const QByteArray &html)
{
    static const QList<QByteArrayView> apart = {"td", "th", "tr", "table", "br", "p", "hr", "center", "div",
                                                "h1", "h2", "h3", "li"};
    const PageTree tree(html);
    // Each element that stands apart parts the shown text where it begins
    // and where it ends.
    QList<qsizetype> edges{0, tree.ShownEnd(0)};
    for (int n = 0; n < tree.Count(); ++n)
        if (apart.contains(tree.Name(n)))
            edges << tree.ShownBegin(n) << tree.ShownEnd(n);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    QByteArrayList parts;
    if (const QByteArray title = tree.TitleText(); !title.isEmpty())
        parts << title;
    for (qsizetype i = 0; i + 1 < edges.size(); ++i)
        if (const QByteArray text = tree.TextSpan(edges[i], edges[i + 1]); !text.isEmpty())
            parts << text;
    return parts;
}

// --- the views ---

struct SitePage {
    const char *suffix;
    const char *path; // %1 the symbol, %2 in lower case, %3 its first letter in lower case
    bool whole;       // stored with the reply's head
};
const SitePage kPages[] = {
    {"_ee.Sh", "/z/a/%3/%1.html", true},
    {"_op.Sh", "/QuoteTable.dat?TICKER=%1", true},
    {"_it.Sh", "/t/%3/%1.html", true},
    {"_qr.Sh", "/brand/yahoo/search/?sym=%1", false},
    {"_SI.Sh", "/asp/quotes_full.asp?kind=shortint&symbol=%1%60&selected=%1%60", true},
    {"_sp.Sh", "/splits/splits-single-company.asp?symbol=%2", true},
    {"_uph.Sh", "/upgrades-single-company.asp?symbol=%2", true},
    {"_dnh.Sh", "/downgrades-single-company.asp?symbol=%2", true},
    {"_mr.Sh", "/momentum-rating-single-company.asp?symbol=%2", true},
    {"_brp.Sh", "/reports-single-company.asp?symbol=%2", true},
    {"_ABS.Sh", "/cgi-bin/AW/ZREPORT/DoInquiry?ticker=%1&type=8", false},
    {"_AIS.Sh", "/cgi-bin/AW/ZREPORT/DoInquiry?ticker=%1&type=10", false},
    {"_P.Sh", "/cgi-bin/brand_newsalert_mlist.cgi?symbol=%1", false},
};
const char *const kSymbols[] = {"IBM", "BRK.A"};

using Pages = QHash<QByteArray, QByteArray>; // suffix -> stored page
using Views = QList<std::pair<QByteArray, QByteArrayList>>; // name -> what it shows

// Every report of a stock's pages and every section of its summary page.
Views ViewsOf(const QByteArray &symbol, const Pages &pages)
{
    for (auto it = pages.begin(); it != pages.end(); ++it)
        ReportFixture::Cache(QString::fromLatin1(symbol + it.key()), it.value());
    Views views;
    Reports r;
    using Writer = void (Reports::*)(const QByteArray &);
    const struct {
        const char *name;
        Writer writer;
        const char *file; // %1 the symbol
    } reports[] = {
        {"EC report", &Reports::H_EC, "Earnings/%1 Consensus EPS Trend.Htm"},
        {"ER report", &Reports::H_ER, "Earnings/%1Earnings Estimates.htm"},
        {"EH report", &Reports::H_EH, "Earnings/%1 Earnings History.Htm"},
        {"EG report", &Reports::H_EG, "Earnings/%1 Earnings Growth.Htm"},
        {"calls report", &Reports::H_Calls, "Options/%1 Calls.htm"},
        {"puts report", &Reports::H_Puts, "Options/%1 Puts.htm"},
        {"insiders report", &Reports::H_IT, "Insiders Traders/%1.htm"},
        {"filings report", &Reports::H_QR, "Quarterly Reports/%1 Quarterly Reports.htm"},
        {"short interest report", &Reports::H_SI, "Misc/%1 Short Interest.Htm"},
        {"balance sheet report", &Reports::H_ABS, "Annual Balance Sheet/%1.htm"},
        {"income statement report", &Reports::H_AIS, "Annual Income statement/%1.htm"},
    };
    for (const auto &report : reports) {
        (r.*report.writer)(symbol);
        const QString file = ReportFixture::Report(QString::fromLatin1(report.file).arg(QLatin1String(symbol)));
        views.append({report.name, Shown(ReportFixture::MaskStamp(TestEnv::ReadAll(file)))});
    }
    // Every section of a stock's pages; the page's title block first.
    CurrentSymbol = symbol;
    std::array<uint8_t, 19> flags{};
    flags.fill(1);
    flags[1] = flags[2] = 0; // the analyst bar and the prices are the open set's
    Summery summery;
    if (!summery.GanarateHTML(flags))
        return views;
    const QByteArray page = TestEnv::ReadAll(ReportFixture::Report(QStringLiteral("Summary/") + QString::fromLatin1(symbol)
                                                                   + QStringLiteral(".htm")));
    // Each section starts a line of its own.
    const QByteArray start = "\r\n<P><CENTER>";
    for (qsizetype at = page.indexOf(start); at >= 0;) {
        const qsizetype next = page.indexOf(start, at + start.size());
        const QByteArray section = page.mid(at, next < 0 ? -1 : next - at);
        const QByteArrayList shown = Shown(section);
        if (!section.contains("Made By:"))
            views.append({(shown.isEmpty() ? QByteArray("empty") : shown.first()) + " section", shown});
        at = next;
    }
    return views;
}

// Where two views part, for the message.
QByteArray FirstDifference(const QByteArrayList &want, const QByteArrayList &got)
{
    qsizetype i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i])
        ++i;
    return "at text " + QByteArray::number(i) + ": \"" + want.value(i) + "\" read \"" + got.value(i) + '"';
}

} // namespace

class tst_rewrittenpages : public QObject {
    Q_OBJECT
    ReportFixture f;
    QHash<QByteArray, Pages> site_; // symbol -> its pages as the site serves them

private Q_SLOTS:
    void initTestCase()
    {
        tw::test::SampleSite site;
        QVERIFY(site.port());
        for (const char *symbol : kSymbols) {
            const QString sym = QString::fromLatin1(symbol);
            for (const SitePage &p : kPages) {
                const QByteArray path = QString::fromLatin1(p.path)
                                            .replace(QStringLiteral("%1"), sym)
                                            .replace(QStringLiteral("%2"), sym.toLower())
                                            .replace(QStringLiteral("%3"), sym.left(1).toLower())
                                            .toLatin1();
                const QByteArray page = site.stored(path, p.whole);
                QVERIFY2(page.size() > 200, path.constData());
                site_[symbol][p.suffix] = page;
            }
        }
    }
    void init()
    {
        f.Start(false);
        ReportFixture::AddStock("BRK.A", "Berkshire Hathaway");
    }
    void cleanup() { f.Stop(); }

    // Each rewrite alone, of every page of both stocks: every report and
    // every summary section shows what the plain pages give.
    void sameViews_data()
    {
        QTest::addColumn<int>("rewrite");
        for (int i = 0; i < PageRewrites::All().size(); ++i)
            QTest::newRow(PageRewrites::All()[i].name) << i;
    }
    void sameViews()
    {
        QFETCH(int, rewrite);
        const Rewrite &how = PageRewrites::All()[rewrite];
        QByteArrayList differing;
        int compared = 0;
        for (const char *symbol : kSymbols) {
            const Pages &plain = site_[symbol];
            Pages rewritten;
            for (auto it = plain.begin(); it != plain.end(); ++it) {
                QString error;
                const std::optional<QByteArray> page = Rewritten(it.value(), how, error);
                QVERIFY2(page, qPrintable(error));
                rewritten[it.key()] = *page;
            }
            const Views want = ViewsOf(symbol, plain);
            const Views got = ViewsOf(symbol, rewritten);
            // The plain pages fill every report and section: eleven
            // reports, the summary's title and seventeen sections.
            QCOMPARE(want.size(), 11 + 1 + 17);
            for (const auto &[name, shown] : want)
                QVERIFY2(shown.size() > 3, (symbol + QByteArray(": ") + name).constData());
            QCOMPARE(got.size(), want.size());
            for (qsizetype i = 0; i < want.size(); ++i) {
                ++compared;
                if (got[i].second != want[i].second)
                    differing << symbol + QByteArray(" ") + want[i].first + ' '
                                     + FirstDifference(want[i].second, got[i].second);
            }
        }
        QVERIFY2(differing.isEmpty(), (QByteArray::number(differing.size()) + " of " + QByteArray::number(compared)
                                       + " views differ:\n" + differing.join('\n'))
                                          .constData());
    }

    // A page that lacks a label, says it in another word or only in a
    // script (which a browser runs, showing none of its text) still gives
    // nothing, however it is written.
    void labelsStillMissed_data()
    {
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QByteArray>("instead"); // empty: the page lacks it
        QTest::addColumn<int>("reader");
        QTest::addColumn<bool>("inScript"); // the label and a table after it in a script at the body's start
        const auto row = [](const char *name, const char *suffix, const char *label, const char *instead, int reader,
                            bool inScript = false) {
            QTest::newRow(name) << QByteArray(suffix) << QByteArray(label) << QByteArray(instead) << reader << inScript;
        };
        row("earnings history in another word", "_ee.Sh", "Earnings History", "Earnings Record", 0);
        row("no consensus trend", "_ee.Sh", "Consensus EPS Trend", "", 1);
        row("insider trades in another word", "_it.Sh", "Insider Trades", "Insider Deals", 2);
        row("filings without their sort line", "_qr.Sh", "Sort By", "", 3);
        row("short interest in another word", "_SI.Sh", "Days to Cover", "Days to Repay", 4);
        row("splits without their marker or heading", "_sp.Sh", "<h2>IBM Splits</h2>\r\n<!-- begin splits -->",
            "<h2>IBM</h2>\r\n<!-- start splits -->", 5);
        row("momentum without its sells", "_mr.Sh", "Sells", "", 6);
        row("balance sheet in another word", "_ABS.Sh", "Annual Balance Sheet", "Yearly Balance Sheet", 7);
        row("no income statement heading", "_AIS.Sh", "Annual Income Statement", "", 8);
        row("earnings history only in a script", "_ee.Sh", "Earnings History", "", 0, true);
        row("consensus trend only in a script", "_ee.Sh", "Consensus EPS Trend", "", 1, true);
        row("insider trades only in a script", "_it.Sh", "Insider Trades", "", 2, true);
        row("sort line only in a script", "_qr.Sh", "Sort By", "", 3, true);
        row("short interest only in a script", "_SI.Sh", "Days to Cover", "", 4, true);
        row("splits marker and heading only in a script", "_sp.Sh", "<h2>IBM Splits</h2>\r\n<!-- begin splits -->", "",
            5, true);
        row("sells only in a script", "_mr.Sh", "Sells", "", 6, true);
        row("balance sheet only in a script", "_ABS.Sh", "Annual Balance Sheet", "", 7, true);
    }
    void labelsStillMissed()
    {
        QFETCH(QByteArray, suffix);
        QFETCH(QByteArray, label);
        QFETCH(QByteArray, instead);
        QFETCH(int, reader);
        QFETCH(bool, inScript);
        // What the reader gives; none for nothing.
        const auto read = [reader](const QByteArray &page) -> std::optional<QByteArray> {
            const auto whole = [](const TradeRows::Walked &w) { return w.whole ? std::optional(w.rows) : std::nullopt; };
            const auto some = [](const QByteArray &rows) { return rows.isEmpty() ? std::nullopt : std::optional(rows); };
            switch (reader) {
            case 0: return EarningsRows::Rows(EarningsRows::Table::History, Renderer::Summary, page);
            case 1: return EarningsRows::Rows(EarningsRows::Table::Trend, Renderer::Summary, page);
            case 2: return whole(TradeRows::Insiders(Renderer::Summary, page));
            case 3: return whole(TradeRows::Filings(Renderer::Summary, page));
            case 4: return whole(TradeRows::ShortInterest(page, "</tr>"));
            case 5: return some(ResearchRows::Splits(page));
            case 6: {
                const QByteArray body = ResearchRows::Momentum(page);
                return body == ResearchRows::NoData ? std::nullopt : std::optional(body);
            }
            case 7: return some(StatementRows::Balance(page, Renderer::Summary));
            default: return some(StatementRows::Income(page, Renderer::Summary));
            }
        };
        const QByteArray plain = site_["IBM"][suffix];
        QVERIFY(read(plain));
        QVERIFY(plain.contains(label));
        QByteArray page = QByteArray(plain).replace(label, instead);
        if (inScript) {
            QVERIFY(page.contains("<body>"));
            page.replace("<body>", "<body><script>document.write('" + label
                                       + "<table><tr><th>Date</th></tr><tr><td>1</td><td>2</td><td>3</td><td>4</td>"
                                         "<td>5</td><td>6</td></tr></table>');</script>");
        }
        QVERIFY2(!read(page), read(page).value_or("").left(300).constData());
        for (const Rewrite &how : PageRewrites::All()) {
            QString error;
            const std::optional<QByteArray> rewritten = Rewritten(page, how, error);
            QVERIFY2(rewritten, qPrintable(error));
            QVERIFY2(!read(*rewritten), how.name);
        }
    }
};

TW_TEST(tst_rewrittenpages)
#include "tst_rewrittenpages.moc"

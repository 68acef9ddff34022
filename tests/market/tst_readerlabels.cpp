// Every label a page reader looks up, taken from the readers' own tables and
// written the ways real pages write it (punctuation as character
// references, no-break spaces of several forms inside and around, a line
// break inside, tags around its text): the reader finds the same row,
// heading or cut with the same figures as when the label is written
// plainly, the sheets, the reports and the summary sections alike.
#include "collect/QuoteFixture.h"
#include "common/LabelSpelling.h"
#include "common/SampleSite.h"
#include "common/TestRegistry.h"
#include "collect/Headlines.h"
#include "collect/QuotePage.h"
#include "core/CellText.h"
#include "core/PageTree.h"
#include "core/Stock.h"
#include "market/MarketReaders.h"
#include "platform/Vb.h"
#include "reports/EarningsRows.h"
#include "reports/ReportPage.h"
#include "reports/StatementRows.h"
#include "reports/TradeRows.h"
#include "sheets/SheetReaders.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <array>
#include <span>

using tw::test::LabelSpelling;
using tw::test::LabelSpellings;
using tw::test::Spell;

Q_DECLARE_METATYPE(LabelSpelling)

namespace {

// The quote fixture's label cells, each starting right after a ">".
const QList<QByteArray> kQuotePageLabels{"Views",       "Last Trade",    "Change",   "Prev Cls", "Volume",
                                         "Day's Range", "Bid",           "Ask",      "Open",     "Avg Vol",
                                         "Div Date",    "52-week Range", "Earn/Shr", "P/E",      "Mkt Cap<br>",
                                         "Div/Shr<br>", "Yield<br>"};

StockRecord OldRecord()
{
    StockRecord r;
    for (QByteArray StockRecord::*f :
         {&StockRecord::Name, &StockRecord::LastSale, &StockRecord::PChange, &StockRecord::DChange,
          &StockRecord::TodayHigh, &StockRecord::TodayLow, &StockRecord::Volume, &StockRecord::Ask, &StockRecord::Bid,
          &StockRecord::pe, &StockRecord::DPS, &StockRecord::Opens, &StockRecord::PreClose, &StockRecord::High52,
          &StockRecord::Low52, &StockRecord::EPS, &StockRecord::LastUpdate, &StockRecord::MarketCap,
          &StockRecord::AvgVolume, &StockRecord::Div, &StockRecord::Yield})
        r.*f = "old";
    return r;
}

// A cell's shown text as the readers take it (PageTree::Text), from the
// markup the page writes inside the cell.
QByteArray CellShown(const QByteArray &cell)
{
    const PageTree tree("<table><tr><td>" + cell + "</td></tr></table>");
    return tree.Text(tree.Next("td", 0));
}

// Each "<td>" .. "</td>" text of the page whose label is one of labels
// spelled so.
QByteArray SpellCells(QByteArray page, std::span<const QByteArrayView> labels, const LabelSpelling &s)
{
    for (qsizetype at = page.indexOf("<td>"); at >= 0; at = page.indexOf("<td>", at + 1)) {
        const qsizetype end = page.indexOf("</td>", at);
        const QByteArray text = page.mid(at + 4, end - at - 4);
        const QByteArray label = CellShown(text);
        if (CellText::FindLabel(label, labels) >= 0)
            page.replace(at + 4, text.size(), Spell(label, s));
    }
    return page;
}

// The cells of the page's statement table whose label is one of labels, as
// the page writes them.
QList<QByteArray> LabelCells(const QByteArray &page, std::span<const QByteArrayView> labels)
{
    QList<QByteArray> cells;
    for (qsizetype at = page.indexOf("<td>"); at >= 0; at = page.indexOf("<td>", at + 1)) {
        const QByteArray text = page.mid(at + 4, page.indexOf("</td>", at) - at - 4);
        if (CellText::FindLabel(CellShown(text), labels) >= 0)
            cells << text;
    }
    return cells;
}

// A report written from the spelled page, with each spelled heading as the
// report shows it put back as the plain page has it.
QByteArray PlainHeadings(QByteArray report, const QList<QByteArray> &spelled, const QList<QByteArray> &plain)
{
    for (qsizetype i = 0; i < spelled.size(); ++i)
        report.replace(ReportPage::Escape(CellShown(spelled[i])), ReportPage::Escape(CellShown(plain[i])));
    return report;
}

void CompareSheets(const SheetFrame::SheetTable &spelled, const SheetFrame::SheetTable &plain,
                   std::span<const QByteArrayView> labels)
{
    QCOMPARE(spelled.Rows(), plain.Rows());
    QCOMPARE(spelled.Cols(), plain.Cols());
    for (int r = 0; r < plain.Rows(); ++r) {
        QCOMPARE(spelled.RowHeight(r), plain.RowHeight(r));
        for (int c = 0; c < plain.Cols(); ++c) {
            const QByteArray want = plain.Text(r, c);
            const QByteArray where = "row " + QByteArray::number(r) + " col " + QByteArray::number(c) + ": " + want;
            if (CellText::FindLabel(CellText::Label(want), labels) >= 0)
                QVERIFY2(CellText::Label(spelled.Text(r, c)) == CellText::Label(want), where.constData());
            else
                QVERIFY2(spelled.Text(r, c) == want, (where + " / " + spelled.Text(r, c)).constData());
        }
    }
}

using SheetReader = void (*)(QByteArray &, const QByteArray &, SheetFrame::SheetTable &);

// The sheet a reader makes of the page; none when it finds no table there.
std::optional<SheetFrame::SheetTable> ReadSheet(SheetReader read, QByteArray page)
{
    SheetFrame::SheetTable t;
    try {
        read(page, "IBM", t);
    } catch (const VbError &) {
        return std::nullopt;
    }
    return t;
}

// A page the site serves for IBM, as the report tests keep it.
QByteArray SitePage(const char *name)
{
    QFile file(QStringLiteral(TW_TESTDATA "/reports/fixtures/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts a sheet shows under its headings (row labels and figures) each
// stand in a cell of the report: the two read the same figures from one
// page. (The reports of the estimates keep fewer headings.)
bool SheetInReport(const SheetFrame::SheetTable &sheet, const QByteArray &report, QByteArray &missing)
{
    QList<QByteArray> cells;
    // The section is rows without their table, which a parser would drop.
    const PageTree tree("<table>" + report + "</table>");
    for (const char *name : {"td", "th"})
        for (int cell : tree.All(name))
            cells << tree.Text(cell);
    for (int r = 1; r < sheet.Rows(); ++r)
        for (int c = 0; c < sheet.Cols(); ++c) {
            const QByteArray text = CellText::Label(sheet.Text(r, c));
            if (text.isEmpty())
                continue;
            if (!cells.removeOne(text)) {
                missing = text;
                return false;
            }
        }
    return true;
}

QByteArray StatementPage(const QByteArray &name, const QList<QList<QByteArray>> &rows)
{
    QByteArray page = "<html><head><title>ZETA " + name + "</title></head><body>\r\n<h2>ZETA " + name
                      + "</h2>\r\n<table border=1>\r\n";
    for (const QList<QByteArray> &row : rows) {
        page += "<tr>";
        for (const QByteArray &cell : row)
            page += "<td>" + cell + "</td>";
        page += "</tr>\r\n";
    }
    return page + "</table>\r\n</body></html>\r\n";
}

} // namespace

class tst_readerlabels : public QObject {
    Q_OBJECT

    static void AddSpellings(const QByteArray &what)
    {
        for (const LabelSpelling &s : LabelSpellings())
            QTest::addRow("%s, %s", what.constData(), s.name) << what << s;
    }
    // The columns of a label case and its rows: each label in each spelling.
    static void AddLabels(std::span<const QByteArrayView> labels)
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<LabelSpelling>("spelling");
        for (const QByteArrayView label : labels)
            AddSpellings(label.toByteArray());
    }

private Q_SLOTS:
    // Every label the quote page is cut at stands in one of the fixture's
    // label cells, so each is spelled below.
    void quoteLabelsAreOnTheFixture()
    {
        for (const QByteArrayView label : QuotePage::Labels()) {
            const bool onPage = std::any_of(kQuotePageLabels.begin(), kQuotePageLabels.end(), [&](const QByteArray &t) {
                return bool(PageTree(t).Find(label));
            });
            QVERIFY2(onPage, label.toByteArray().constData());
        }
    }

    void quoteLabels_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<LabelSpelling>("spelling");
        for (const QByteArray &text : kQuotePageLabels)
            AddSpellings(text);
    }
    void quoteLabels()
    {
        QFETCH(QByteArray, text);
        QFETCH(LabelSpelling, spelling);
        StockRecord plain = OldRecord();
        QCOMPARE(QuotePage::Read(tw::test::kQuotePage, plain), QByteArray("Zeta Corp"));
        QCOMPARE(plain.LastSale, QByteArray("12 3/8"));
        QByteArray page = tw::test::kQuotePage;
        QVERIFY(page.count(">" + text) == 1);
        page.replace(">" + text, ">" + Spell(text, spelling));
        StockRecord spelled = OldRecord();
        QCOMPARE(QuotePage::Read(page, spelled), QByteArray("Zeta Corp"));
        QVERIFY(spelled == plain);
    }

    void recommendationMarker()
    {
        for (const LabelSpelling &s : LabelSpellings()) {
            const QByteArray page = "<table><tr><td>" + Spell("Current Average Recommendation", s)
                                    + "</td><td><font color=#0000ee>2.25</font></td></tr></table>";
            QCOMPARE(QuotePage::Recommendation(page).value_or(-1.f), 2.25f);
        }
    }

    // Each index's label and symbol spelled in turn on a page holding every
    // index: each record takes its own row's figures.
    void usIndices_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<LabelSpelling>("spelling");
        for (const MarketReaders::IndexRow &row : MarketReaders::USIndexRows())
            if (row.symbol)
                AddSpellings(row.symbol);
    }
    void usIndices()
    {
        QFETCH(QByteArray, text); // the symbol, which tells the two "Composite" rows apart
        QFETCH(LabelSpelling, spelling);
        QByteArray page = "<html><TABLE>\r\n";
        std::array<MarketIndexRecord, Stock::USMarketSlots> want{};
        int k = 0;
        for (const MarketReaders::IndexRow &row : MarketReaders::USIndexRows()) {
            if (!row.symbol)
                continue;
            const QByteArray n = QByteArray::number(k);
            const bool spelled = text == row.symbol;
            const QByteArray label = spelled ? Spell(row.label, spelling) : QByteArray(row.label);
            const QByteArray symbol = spelled ? Spell(row.symbol, spelling) : QByteArray(row.symbol);
            page += "<TR><TD>" + label + "</TD><TD>" + symbol + "</TD><TD>t" + n + "</TD><TD>l" + n + "</TD><TD>+" + n
                    + "</TD><TD>p" + n + "</TD></TR>\r\n";
            want[size_t(k)] = {"l" + n, "t" + n, "+" + n, "p" + n, "info"};
            ++k;
        }
        page += "</TABLE></html>\r\n";
        std::array<MarketIndexRecord, Stock::USMarketSlots> records{};
        for (MarketIndexRecord &r : records)
            r = {"old", "old", "old", "old", "info"};
        QCOMPARE(MarketReaders::ParseUS(page, records), k);
        for (int i = 0; i < k; ++i)
            QVERIFY2(records[size_t(i)] == want[size_t(i)], QByteArray::number(i).constData());
    }

    // The sample site's balance sheet with every section heading, and the
    // sheet's name over the table, spelled: the sheet and both reports
    // hold the same rows and figures as from the plain page.
    void balanceHeadings_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<LabelSpelling>("spelling");
        AddSpellings("IBM");
    }
    void balanceHeadings()
    {
        QFETCH(LabelSpelling, spelling);
        static QByteArray plain;
        if (plain.isEmpty()) {
            tw::test::SampleSite site;
            QVERIFY(site.port());
            plain = site.stored("/cgi-bin/AW/ZREPORT/DoInquiry?ticker=IBM&type=8", false);
        }
        const std::span<const QByteArrayView> headings = SheetReaders::BalanceHeadings();
        QCOMPARE(LabelCells(plain, headings).size(), qsizetype(headings.size()));
        QByteArray page = SpellCells(plain, headings, spelling);
        page.replace("IBM Annual Balance Sheet", "IBM " + Spell("Annual Balance Sheet", spelling));
        QCOMPARE(page.count("Annual Balance Sheet"), 0);

        SheetFrame::SheetTable want, got;
        QByteArray copy = plain;
        SheetReaders::ReadABS(copy, "IBM", want);
        QVERIFY(want.Rows() > 40);
        copy = page;
        SheetReaders::ReadABS(copy, "IBM", got);
        CompareSheets(got, want, headings);

        for (const auto renderer : {ReportPage::Renderer::Report, ReportPage::Renderer::Summary}) {
            const QByteArray report = StatementRows::Balance(plain, renderer);
            QCOMPARE(report.count("<u>"), qsizetype(headings.size()));
            QCOMPARE(PlainHeadings(StatementRows::Balance(page, renderer), LabelCells(page, headings),
                                   LabelCells(plain, headings)),
                     report);
        }
    }

    // The income statement's own headings stand on rows of their own in its
    // reports, however the page writes them.
    void incomeHeadings_data() { AddLabels(StatementRows::IncomeHeadings()); }
    void incomeHeadings()
    {
        QFETCH(QByteArray, text);
        QFETCH(LabelSpelling, spelling);
        const QList<QByteArray> figures{"1", "2", "3", "4", "5"};
        const auto page = [&](const QByteArray &heading) {
            return StatementPage("Annual Income Statement", {{"In Millions", "FY23", "FY22", "FY21", "FY20", "FY19"},
                                                             QList<QByteArray>{"Revenue"} + figures,
                                                             {heading, "", "", "", "", ""},
                                                             QList<QByteArray>{"Net Income"} + figures});
        };
        const QByteArray spelled = Spell(text, spelling);
        for (const auto renderer : {ReportPage::Renderer::Report, ReportPage::Renderer::Summary}) {
            const QByteArray report = StatementRows::Income(page(text), renderer);
            QCOMPARE(report.count("<i><u>" + text + "</u></i>"), qsizetype(1));
            QCOMPARE(StatementRows::Income(page(spelled), renderer)
                         .replace("<i><u>" + CellShown(spelled) + "</u></i>", "<i><u>" + text + "</u></i>"),
                     report);
        }
    }

    // Every anchor of the earnings readers (the reports' and the sheets')
    // spelled wherever the site's earnings page shows it: the four reports,
    // the four summary sections and the four sheets read what they read
    // from the plain page, and each sheet's texts stand in its report.
    void earningsAnchors_data()
    {
        QList<QByteArrayView> anchors;
        QList<QByteArray> shown;
        for (const std::span<const QByteArrayView> reader : {EarningsRows::Anchors(), SheetReaders::EarningsAnchors()})
            for (const QByteArrayView anchor : reader)
                if (!shown.contains(CellText::Label(anchor))) {
                    shown << CellText::Label(anchor);
                    anchors << anchor;
                }
        AddLabels(anchors);
    }
    void earningsAnchors()
    {
        QFETCH(QByteArray, text);
        QFETCH(LabelSpelling, spelling);
        const QByteArray plain = SitePage("IBM_ee.Sh");
        QVERIFY(PageTree(plain).Find(text));
        const QByteArray page = tw::test::SpellEverywhere(plain, text, spelling);
        QVERIFY(page != plain);

        using EarningsRows::Table;
        const struct {
            Table table;
            SheetReader sheet;
        } tables[] = {{Table::Trend, SheetReaders::ReadEC},
                      {Table::Estimates, SheetReaders::ReadER},
                      {Table::History, SheetReaders::ReadEH},
                      {Table::Growth, SheetReaders::ReadEG}};
        for (const auto &t : tables) {
            const QByteArray what = "table " + QByteArray::number(int(t.table));
            for (const auto renderer : {ReportPage::Renderer::Report, ReportPage::Renderer::Summary}) {
                const std::optional<QByteArray> want = EarningsRows::Rows(t.table, renderer, plain);
                QVERIFY2(want && want->count("</tr><tr>") >= 2, what.constData());
                QCOMPARE(EarningsRows::Rows(t.table, renderer, page).value_or("no section"), *want);
            }
            const std::optional<SheetFrame::SheetTable> want = ReadSheet(t.sheet, plain);
            QVERIFY2(want && want->Rows() > 3, what.constData());
            const std::optional<SheetFrame::SheetTable> got = ReadSheet(t.sheet, page);
            QVERIFY2(got, what.constData());
            CompareSheets(*got, *want, {});
            QByteArray missing;
            QVERIFY2(SheetInReport(*got, *EarningsRows::Rows(t.table, ReportPage::Renderer::Report, page), missing),
                     (what + ": " + missing).constData());
        }
    }

    // The insider, filings and short interest pages of the site with the
    // label each is cut at spelled: the report, the summary section and the
    // sheet read what they read from the plain page.
    void tradeAnchors_data() { AddLabels(TradeRows::Anchors()); }
    void tradeAnchors()
    {
        QFETCH(QByteArray, text);
        QFETCH(LabelSpelling, spelling);
        // In the order of the anchors: insiders, filings, short interest.
        const char *const pages[] = {"IBM_it.Sh", "IBM_qr.Sh", "IBM_SI.Sh"};
        const SheetReader sheets[] = {SheetReaders::ReadIT, SheetReaders::ReadQR, SheetReaders::ReadSI};
        const std::span<const QByteArrayView> anchors = TradeRows::Anchors();
        const size_t kind = size_t(std::find(anchors.begin(), anchors.end(), QByteArrayView(text)) - anchors.begin());
        QVERIFY(kind < std::size(pages));
        const QByteArray plain = SitePage(pages[kind]);
        QVERIFY(PageTree(plain).Find(text));
        const QByteArray page = tw::test::SpellEverywhere(plain, text, spelling);
        QVERIFY(page != plain);

        const auto walk = [kind](const QByteArray &bytes, ReportPage::Renderer renderer) {
            const TradeRows::Walked w = kind == 0   ? TradeRows::Insiders(renderer, bytes)
                                        : kind == 1 ? TradeRows::Filings(renderer, bytes)
                                                    : TradeRows::ShortInterest(bytes, "</TR>");
            return w.rows + (w.whole ? "" : " (not whole)");
        };
        for (const auto renderer : {ReportPage::Renderer::Report, ReportPage::Renderer::Summary}) {
            const QByteArray want = walk(plain, renderer);
            QVERIFY(!want.endsWith("(not whole)") && want.count("</td>") > 8);
            QCOMPARE(walk(page, renderer), want);
        }
        const std::optional<SheetFrame::SheetTable> want = ReadSheet(sheets[kind], plain);
        QVERIFY(want && want->Rows() > 4);
        const std::optional<SheetFrame::SheetTable> got = ReadSheet(sheets[kind], page);
        QVERIFY(got);
        CompareSheets(*got, *want, {});
    }

    // The analyst lists' headings spelled, on the site's pages with a menu
    // table before the list that names the lists too: each list reads its
    // own table as from the plain page.
    void analystHeadings_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<LabelSpelling>("spelling");
        QTest::addColumn<int>("action");
        for (const auto action : {MarketReaders::Action::Upgrades, MarketReaders::Action::Downgrades,
                                  MarketReaders::Action::Coverage}) {
            const QByteArray heading = MarketReaders::Profile(action).heading;
            for (const LabelSpelling &s : LabelSpellings())
                QTest::addRow("%s, %s", heading.constData(), s.name) << heading << s << int(action);
        }
    }
    void analystHeadings()
    {
        QFETCH(QByteArray, text);
        QFETCH(LabelSpelling, spelling);
        QFETCH(int, action);
        static QList<QByteArray> sitePages;
        if (sitePages.isEmpty()) {
            tw::test::SampleSite site;
            QVERIFY(site.port());
            for (const char *path : {"/c/u.html", "/c/d.html", "/c/i.html"})
                sitePages << site.stored(path, false);
        }
        QByteArray plain = sitePages[action];
        QVERIFY(plain.contains("<body>"));
        plain.replace("<body>", "<body>\r\n<table><tr><td><a href=\"/c/u.html\">Upgrades</a></td><td><a href=\"/c/d.html\">"
                                "Downgrades</a></td><td><a href=\"/c/i.html\">Coverage</a></td></tr></table>");
        const QByteArray page = tw::test::SpellEverywhere(plain, text, spelling);
        QVERIFY(page != plain);
        const auto read = [action](QByteArray bytes) -> std::optional<SheetFrame::SheetTable> {
            SheetFrame::SheetTable t;
            try {
                MarketReaders::ReadActions(MarketReaders::Action(action), bytes, t);
            } catch (const VbError &) {
                return std::nullopt;
            }
            return t;
        };
        const std::optional<SheetFrame::SheetTable> want = read(plain);
        QVERIFY(want && want->Rows() > 10);
        const std::optional<SheetFrame::SheetTable> got = read(page);
        QVERIFY(got);
        CompareSheets(*got, *want, {});
    }

    // The news table is the second table after the heading, however the
    // page writes it; without the heading it would be the page's second.
    void newsHeading()
    {
        const auto page = [](const QByteArray &heading) {
            return "<html><body><table><tr><td>price</td></tr></table>\r\n<table><tr><td>menu</td></tr></table>\r\n<b>"
                   + heading + "</b>\r\n<table width=\"100%\"><tr><td>\r\n<table>\r\n"
                   + "<tr><td>a</td><td>b</td><td>c</td><td>d</td><td>story</td></tr>\r\n</table>\r\n</td></tr></table>"
                     "\r\n</body></html>\r\n";
        };
        const std::optional<QByteArray> plain = Headlines::FromPage(page("Recent News"));
        QVERIFY(plain && plain->contains("story"));
        for (const LabelSpelling &s : LabelSpellings())
            QCOMPARE(Headlines::FromPage(page(Spell("Recent News", s))), plain);
        QCOMPARE(Headlines::FromPage(page("Recent\r\nNews")), plain);
    }
};

TW_TEST(tst_readerlabels)
#include "tst_readerlabels.moc"

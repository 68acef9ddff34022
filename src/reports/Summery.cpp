/*
 * Builds one HTML summary page for CurrentSymbol from its cached sheet pages and its open stock
 * record, then hands the page to ReportPage::Publish. GanarateHTML writes the page head and then
 * asks for each section whose flag is set. Each S_ method reports progress, reads its sheet by
 * suffix through ReadSheet and passes it to the row builders of the report pages with the Summary
 * renderer. Table1 then wraps each result under its headline. CurrentSymbol and the optional
 * progress_ label are the state these methods share.
 */
#include "reports/Summery.h"

#include "collect/SheetCache.h"
#include "core/Hosts.h"
#include "core/Stock.h"
#include "core/ViewState.h"
#include "platform/Hourglass.h"
#include "platform/Ras.h"
#include "platform/Vb.h"
#include "reports/ReportPage.h"
#include "reports/StatementRows.h"
#include "reports/EarningsRows.h"
#include "reports/OptionRows.h"
#include "reports/ResearchRows.h"
#include "reports/TradeRows.h"
#include "sheets/SheetReaders.h"

#include <QLabel>
#include <cmath>

namespace {

// Shown in place of a section whose sheet page reads empty; S_SI answers with ResearchRows::NoData
// instead.
const QByteArray NoData = "No Data Available.";

// The heading of a titled section and of the analyst bar.
QByteArray Headline(const QByteArray &text)
{
    // Ends with a blank so text can follow on the same line; GanarateHTML chops that blank off
    // where a headline fills a table cell by itself.
    return "<B><FONT SIZE=\"+1\" FACE=\"Times New Roman\" color=\"#009999\"><U>" + text + "</U></FONT></B> ";
}

// One 20% cell of the rating scale; the five cells of Scale fill the row.
QByteArray ScaleCell(const char *word, const char *align)
{
    return QByteArray("<td width=\"20%\" align=\"") + align
           + "\"><small><strong><font face=\"Times New Roman\" color=\"#808080\"><em>" + word
           + "</em></font></strong></small></td>\r\n";
}

// The rating words printed over the analyst bar, left to right in the order of the cells.
QByteArray Scale()
{
    static const std::pair<const char *, const char *> cells[5] = {
        {"Sell", "LEFT"}, {"Underpreform", "LEFT"}, {"Hold", "center"}, {"Buy", "center"}, {"Strong Buy", "RIGHT"}};
    QByteArray out = "<table border=\"0\" width=\"100%\"><tr>\r\n";
    for (const auto &[word, align] : cells)
        out += ScaleCell(word, align);
    return out + "</tr></table>";
}

// The rows of a trades section; the heading row alone is no table.
QByteArray TradeTable(const TradeRows::Walked &walked)
{
    // A walk that missed a label or table gives no section at all. Rows ending in "<TR>" mean the
    // heading row and the opener of a first data row were written, but no data row followed.
    if (!walked.whole || walked.rows.endsWith("<TR>"))
        return {};
    return walked.rows;
}

} // namespace

// Does nothing when no progress label is attached, so sections can be rendered without one.
void Summery::Progress(const char *text)
{
    if (progress_)
        progress_->setText(QString::fromLatin1(text));
}

QByteArray Summery::ReadSheet(const char *suffix)
{
    // Every sheet is read for CurrentSymbol; the suffix picks the page, such as "_ABS.Sh" for the
    // balance sheet.
    return ReportPage::ReadSheet(CurrentSymbol, suffix);
}

QByteArray Summery::Table(const QByteArray &width, const QByteArray &border, const QByteArray &spacing,
                          const QByteArray &padding)
{
    // Attribute values go in unquoted as given, so callers pass bare values such as "100%" or "0".
    return "<TABLE WIDTH=" + width + " BORDER=" + border + " CELLSPACING=" + spacing + " CELLPADDING=" + padding + ">";
}

QByteArray Summery::Table1(const QByteArray &headline, const QByteArray &body)
{
    // The frame shared by the titled sections: headline, a full-width borderless table and the
    // body, which therefore has to be table rows or empty.
    return "<P><CENTER>" + Headline(headline) + "<CENTER>" + Table("100%", "0", "2", "0") + "\r\n" + body
           + "\r\n</TABLE></CENTER></P><BR>";
}

// Captions go in as markup while data values are escaped. An empty second caption and value leave
// the right-hand pair of cells blank, as in the Symbol and P/E rows.
QByteArray Summery::RowPrice(const QByteArray &caption1, const QByteArray &data1, const QByteArray &caption2,
                             const QByteArray &data2)
{
    return "<TR><TD WIDTH=\"25%\" nowrap><b><FONT COLOR=\"#000080\" face=\"Arial\" size=\"2\">&nbsp;" + caption1
           + "</FONT></b></TD><TD WIDTH=\"25%\" nowrap><Font face=\"Arial\" size=\"2\">&nbsp;"
           + ReportPage::Escape(data1)
           + "</Font></TD><TD WIDTH=\"25%\"><b><Font color=\"#000080\" face=\"Arial\" size=\"2\">&nbsp;" + caption2
           + "</Font><b></td><td WIDTH=\"25%\"><Font face=\"Arial\" size=\"2\">&nbsp;" + ReportPage::Escape(data2)
           + "</Font></td></TR>\r\n";
}

QByteArray Summery::TablePrice()
{
    // A symbol that is not in the open set shows the captions over empty values.
    const int16_t slot = Stock::FindStock(CurrentSymbol);
    // A default StockRecord has empty fields, so every value cell comes out blank instead of
    // indexing Stocks with NotFound.
    const StockRecord s = slot == Stock::NotFound ? StockRecord{} : Stocks[size_t(slot)];
    // The price grid is a bordered table nested in a two-column cell, so the headline above it
    // spans the same width.
    return "<P><CENTER>" + Table("100%", "0", "2", "0")
           + "<TR><TD COLSPAN=\"2\" align=\"CENTER\"><B><FONT SIZE=\"+1\" FACE=\"Times New Roman\" "
             "color=\"#009999\"><U>Latest Prices</U></FONT></B></TD></TR>"
             "<TR><TD COLSPAN=\"2\"><P><CENTER><TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\">"
           + RowPrice("Symbol:", s.Symbol, {}, {}) + RowPrice("Last Update:", s.LastUpdate, "Open:", s.Opens)
           + RowPrice("Last Sale:", s.LastSale, "Previous Close:", s.PreClose)
           + RowPrice("Change:", s.DChange, "$ Change :", s.PChange)
           + RowPrice("Today High:", s.TodayHigh, "Today Low:", s.TodayLow)
           + RowPrice("Volume:", s.Volume, "EPS:", s.EPS) + RowPrice("Ask:", s.Ask, "Bid:", s.Bid)
           + RowPrice("52 Week High:", s.High52, "52 Week Low:", s.Low52)
           + RowPrice("Last Trade Size:", s.LTS, "Dividend Per Share:", s.DPS)
           + RowPrice("Industry:", s.industry, "Exchange:", s.Exchange) + RowPrice("P/E Ratio:", s.pe, {}, {})
           + "</TABLE></CENTER></TD></TR></TABLE></CENTER></P><BR>";
}

QByteArray Summery::S_ABS()
{
    Progress("Processing Annual Balance Sheet report, please wait..");
    const QByteArray page = ReadSheet("_ABS.Sh");
    // An empty read gives the section the NoData text rather than an empty table.
    if (page.isEmpty())
        return NoData;
    return StatementRows::Balance(page, StatementRows::Renderer::Summary);
}

QByteArray Summery::S_AIS()
{
    Progress("Processing Annual Income Statement report, please wait..");
    const QByteArray page = ReadSheet("_AIS.Sh");
    if (page.isEmpty())
        return NoData;
    return StatementRows::Income(page, StatementRows::Renderer::Summary);
}

QByteArray Summery::S_Profile()
{
    Progress("Processing stock profile report, please wait..");
    const QByteArray page = ReadSheet("_P.Sh");
    if (page.isEmpty())
        return NoData;
    // A page without the profile passage yields an empty section body, not NoData, because the
    // sheet itself was read.
    const QByteArray text = SheetReaders::ProfileCut(page).value_or(QByteArray());
    if (text.isEmpty())
        return {};
    // Escaping comes first so the inserted tags survive. Each sentence end followed by a blank
    // starts a new line, e.g. "Makes tools. Sells them." becomes "Makes tools.<BR>Sells them."
    return ReportPage::Escape(text).replace(". ", ".<BR>");
}

QByteArray Summery::S_Analyst()
{
    // A rounded recommendation of 0 leaves the whole block out.
    const double r = Vb::RoundHalfEven(Stock::GetRecommendation(CurrentSymbol));
    if (r == 0)
        return {};
    // Formatted as a whole number, halves away from zero.
    const int p = int(std::round(((5 - r) * 93.5 + r * 2.5) / 4));
    // p maps the rounded value linearly: r = 1 gives round(376.5 / 4) = 94, r = 3 gives
    // round(194.5 / 4) = 49 and r = 5 gives round(12.5 / 4) = 3. The left bar takes p + 10
    // percent, then comes the 1% marker cell, then the right bar takes 100 - p percent. For r = 3
    // the three cells are 59%, 1% and 51%.
    return "<P><CENTER>" + Headline("Analyst's Recommendation") + "\r\n" + Scale()
           + Table("100%", "0", "2", "0") + "\r\n" + "<tr><td width=\"" + QByteArray::number(p + 10)
           + "%\" bgcolor=\"#0000FF\" background=\"../../../bar.jpg\">&nbsp;</td>"
             "<td width=\"1%\" bgcolor=\"#FF0000\" valign=\"middle\" align=\"center\" "
             "background=\"../../../gmb.jpg\">&nbsp;</td><td width=\""
           + QByteArray::number(100 - p)
           + "%\" bgcolor=\"#0000FF\" background=\"../../../bar.jpg\">&nbsp;</td></tr></TABLE></CENTER></P><BR>";
}

QByteArray Summery::S_Chart()
{
    // When Ras::ActiveConnections reports none, a line of text takes the chart's place.
    if (Ras::ActiveConnections() <= 0)
        return "<FONT Size=-2>Connect to the Internet to view " + ReportPage::Escape(CurrentSymbol) + " chart</FONT>";
    // The image path uses the symbol's first letter in lower case as a folder, e.g. "MSFT" gives
    // "/c/3m/" + ForUrl("m") + "/" + ForUrl("MSFT") + ".gif" on ChartImageHost.
    const QString first = SheetCache::ForUrl(CurrentSymbol.left(1).toLower());
    const QString address = Hosts::Url(QStringLiteral("ChartImageHost"), QStringLiteral("/c/3m/") + first + u'/'
                                                                             + SheetCache::ForUrl(CurrentSymbol)
                                                                             + QStringLiteral(".gif"));
    // Escaped because the address lands inside an attribute value.
    return "<img border=\"0\" src=\"" + ReportPage::Escape(address.toLatin1()) + "\">";
}

QByteArray Summery::Earnings(int table, const char *progress)
{
    Progress(progress);
    // All four earnings sections read the same "_ee.Sh" page; table picks which of its tables
    // becomes rows.
    const QByteArray page = ReadSheet("_ee.Sh");
    if (page.isEmpty())
        return NoData;
    const std::optional<QByteArray> rows =
        EarningsRows::Rows(EarningsRows::Table(table), ReportPage::Renderer::Summary, page);
    // When no rows are found, the body is empty but is still framed under its headline by Table1.
    return rows ? *rows + "\r\n" : QByteArray();
}

QByteArray Summery::S_EC()
{
    return Earnings(int(EarningsRows::Table::Trend), "Processing Consensus EPS Trend report, please wait..");
}
QByteArray Summery::S_EE()
{
    return Earnings(int(EarningsRows::Table::Estimates), "Processing Earnings Estimates report, please wait..");
}
QByteArray Summery::S_EH()
{
    return Earnings(int(EarningsRows::Table::History), "Processing Earnings History report, please wait..");
}
QByteArray Summery::S_EG()
{
    return Earnings(int(EarningsRows::Table::Growth), "Processing Earnings Growth report, please wait..");
}

QByteArray Summery::Chain(bool calls)
{
    Progress(calls ? "Processing Calls report, please wait.." : "Processing Puts report, please wait..");
    // Calls and puts are both read from the "_op.Sh" page.
    const QByteArray page = ReadSheet("_op.Sh");
    if (page.isEmpty())
        return NoData;
    const OptionRows::Side side = calls ? OptionRows::Side::Calls : OptionRows::Side::Puts;
    const QByteArray body = OptionRows::Body(page);
    // Cancel leaves the headline over an empty table.
    if (body.size() > OptionRows::LargeBody && !OptionRows::GoOnWithLarge(side, ReportPage::Renderer::Summary))
        return {};
    // The heading row is added only when rows exist, so an empty chain leaves no headings standing
    // alone.
    const QByteArray rows = OptionRows::Rows(side, ReportPage::Renderer::Summary, body);
    return rows.isEmpty() ? QByteArray() : OptionRows::Headings(side, ReportPage::Renderer::Summary) + rows;
}

QByteArray Summery::S_Calls() { return Chain(true); }
QByteArray Summery::S_Puts() { return Chain(false); }

QByteArray Summery::S_IT()
{
    Progress("Processing Insider Trades report, please wait..");
    const QByteArray page = ReadSheet("_it.Sh");
    if (page.isEmpty())
        return NoData;
    // TradeTable drops the section when the page was not whole or holds only the heading row.
    return TradeTable(TradeRows::Insiders(ReportPage::Renderer::Summary, page));
}

QByteArray Summery::S_QR()
{
    Progress("Processing Quarterly report, please wait..");
    const QByteArray page = ReadSheet("_qr.Sh");
    if (page.isEmpty())
        return NoData;
    return TradeTable(TradeRows::Filings(ReportPage::Renderer::Summary, page));
}

QByteArray Summery::S_SI()
{
    Progress("Processing Short Interest report, please wait..");
    // The page goes straight to ShortInterest with no empty check here; the whole flag it returns
    // decides whether anything is shown.
    const TradeRows::Walked rows = TradeRows::ShortInterest(ReadSheet("_SI.Sh"), "</tr>\r\n<tr>");
    if (!rows.whole)
        return ResearchRows::NoData;
    // Each rowEnd closes a row and opens the next one, so the final "</TR>" closes the row opened
    // after the last data row. The headings fill the first row.
    return "<TR>" + TradeRows::ShortInterestHeadings() + "</TR>\r\n<TR>" + rows.rows + "</TR>";
}

QByteArray Summery::S_Split()
{
    Progress("Processing stock split history report, please wait..");
    // The research sections take the page as read, empty or not, and build their own body from it.
    return ResearchRows::Splits(ReadSheet("_sp.Sh"));
}

QByteArray Summery::S_Upgrades()
{
    Progress("Processing stock Upgrades history report, please wait..");
    return ResearchRows::RatingChanges(ReadSheet("_uph.Sh"), "Upgrades");
}

QByteArray Summery::S_Downgrades()
{
    Progress("Processing stock downgrades report, please wait..");
    return ResearchRows::RatingChanges(ReadSheet("_dnh.Sh"), "Downgrades");
}

QByteArray Summery::S_Momentum()
{
    Progress("Processing Momentum report, please wait..");
    return ResearchRows::Momentum(ReadSheet("_mr.Sh"));
}

QByteArray Summery::S_Broker()
{
    Progress("Processing Broker Reports report, please wait..");
    return ResearchRows::Broker(ReadSheet("_brp.Sh"));
}

bool Summery::GanarateHTML(const std::array<uint8_t, 19> &flags)
{
    // An empty path means no report file could be named, and nothing is built.
    const QString path = ReportPage::ReportFile(QStringLiteral("Summary"), CurrentSymbol, QStringLiteral(".htm"));
    if (path.isEmpty())
        return false;
    // Held until the function returns, so it covers the parsing of every selected section.
    const Hourglass hourglass;
    const QByteArray name = ReportPage::Escape(Stock::CurrentStockName());
    QByteArray page = "<HTML><HEAD><TITLE>" + name + " Summary</TITLE></HEAD><BODY BGCOLOR=\"#ffffff\">\r\n"
                      "<P><CENTER><B><U><FONT SIZE=\"+3\" FACE=\"Times New Roman\">" + name
                      + "</FONT></U></B></CENTER></P><P><CENTER><FONT SIZE=\"+1\" FACE=\"Times New "
                        "Roman\"><B>Summary</B></FONT></CENTER></P><P ALIGN=RIGHT>\r\n"
                        "<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\"><TR><TD WIDTH=\"50%\">&nbsp;<I><FONT "
                        "SIZE=\"-1\">Last Update:</FONT></I></TD><TD WIDTH=\"50%\">&nbsp;"
                      + ReportPage::ShortDate(ReportPage::Today()) + "</TD></TR></TABLE></P>";
    // Positions are 1-based into the 19 flags, and only a flag equal to 1 turns its section on.
    const auto on = [&flags](int position) { return flags[size_t(position - 1)] == 1; };
    // Each block starts after a CR LF.
    const auto add = [&page](const QByteArray &text) { page += "\r\n" + text; };
    // Profile and chart share one two-column table, so both are built before the block is added.
    // chopped(1) removes the trailing blank of each headline inside its cell.
    if (on(1)) {
        const QByteArray profile = S_Profile();
        const QByteArray chart = S_Chart();
        add("<P><CENTER>" + Table("100%", "0", "2", "0")
            + "<TR><TD WIDTH=\"70%\">" + Headline("Profile:").chopped(1) + "</TD><TD WIDTH=\"30%\">"
            + Headline("Chart:").chopped(1)
            + "&nbsp;</TD></TR>\r\n<TR><TD WIDTH=\"70%\" BGCOLOR=\"#fffddd\"><FONT SIZE=-1 Face=\"Times New "
              "Roman\">&nbsp;"
            + profile + "</FONT></TD>\r\n<TD WIDTH=\"30%\" ALIGN=\"CENTER\" BGCOLOR=\"#fffddd\">" + chart
            + "&nbsp;</TD></TR></TABLE></CENTER></P>");
    }
    if (on(2))
        add(S_Analyst());
    if (on(3))
        add(TablePrice());
    // The order of this list, not the flag positions, sets the page order. Insider trades (10)
    // come after the broker reports, and quarterly reports (18) come before calls and puts.
    const std::pair<int, std::pair<const char *, QByteArray (Summery::*)()>> sections[] = {
        {4, {"Annual Balance Sheet", &Summery::S_ABS}},   {5, {"Annual Income Statement", &Summery::S_AIS}},
        {6, {"Earning Growth", &Summery::S_EG}},          {7, {"Earning History", &Summery::S_EH}},
        {8, {"Earning Estimates", &Summery::S_EE}},       {9, {"Consensus EPS Trade", &Summery::S_EC}},
        {11, {"Split History", &Summery::S_Split}},       {12, {"Upgrades History", &Summery::S_Upgrades}},
        {13, {"Downgrades History", &Summery::S_Downgrades}}, {14, {"Momentum Rating", &Summery::S_Momentum}},
        {15, {"Broker Reports", &Summery::S_Broker}},     {10, {"Insider Trader", &Summery::S_IT}},
        {18, {"Quarterly Reports", &Summery::S_QR}},      {16, {"Calls", &Summery::S_Calls}},
        {17, {"Puts", &Summery::S_Puts}},                 {19, {"Short Interest", &Summery::S_SI}},
    };
    // Each entry calls its S_ method through the member pointer and frames the result with its
    // title.
    for (const auto &[position, section] : sections)
        if (on(position))
            add(Table1(section.first, (this->*section.second)()));
    page += "\r\n<P><CENTER><HR><I><FONT SIZE=\"-1\">Made By:</FONT></I> <B><FONT "
            "COLOR=\"#009999\">Tickerwatch</FONT></B></CENTER></BODY></HTML>";
    // The answer is whatever Publish reports for the finished page at path.
    return ReportPage::Publish(path, page);
}

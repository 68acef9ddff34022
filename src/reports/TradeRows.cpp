#include "reports/TradeRows.h"

#include "core/CellText.h"
#include "core/Misc.h"
#include "sheets/SheetFrame.h"

namespace TradeRows {

namespace {

using ReportPage::HeadingRow;
using ReportPage::Renderer;
using ReportPage::Written;
using ReportPage::WriteRows;
using SheetFrame::Between;

const QByteArray CrLf = "\r\n";

// The labels the three pages are cut at.
const char *const kInsidersAnchor = "Insider Trades";
const char *const kFilingsAnchor = "Sort By";
const char *const kShortInterestAnchor = "Cover";

// A linked name becomes two cells: the address of the link the cell opens
// with (an insider's page), then the cell's text.
QByteArray LinksApart(const QByteArray &table)
{
    QByteArray out;
    qsizetype from = 0;
    for (qsizetype td = CellText::FindTag(table, "td"); td >= 0; td = CellText::FindTag(table, "td", td + 1)) {
        const qsizetype open = table.indexOf('>', td) + 1;
        if (open == 0 || CellText::FindTag(table, "a", open) != open)
            continue;
        const qsizetype close = table.indexOf('>', open);
        if (close < 0)
            break;
        const std::optional<QByteArray> address = CellText::Attribute(QByteArrayView(table).sliced(open, close - open), "href");
        if (!address)
            continue;
        out.append(table.constData() + from, open - from).append(*address).append("</td><td>");
        from = close + 1;
    }
    return out.append(table.constData() + from, table.size() - from);
}

} // namespace

std::span<const QByteArrayView> Anchors()
{
    static const QByteArrayView anchors[] = {kInsidersAnchor, kFilingsAnchor, kShortInterestAnchor};
    return anchors;
}

Walked Insiders(Renderer renderer, QByteArrayView raw)
{
    const bool summary = renderer == Renderer::Summary;
    const QByteArray page = CellText::Page(raw);
    const std::optional<QByteArray> cut = Between(page, kInsidersAnchor, "</html");
    Walked result;
    result.whole = cut.has_value();
    // Without its markers the report reads the whole page.
    QByteArray text = cut.value_or(page);
    const QByteArray table = LinksApart(Misc::GetTable(text, 4));

    static const char *const open[8] = {
        "<TD ALIGN=\"CENTER\" Height =30><FONT size=-1 color=#151515>", nullptr, nullptr,
        "<TD ALIGN=\"LEFT\"><FONT size=-1 color=#151515>", "<TD ALIGN=\"RIGHT\"><FONT size=-1 color=#151515>",
        "<TD ALIGN=\"CENTER\"><FONT size=-1 color=#151515>", "<TD ALIGN=\"RIGHT\"><FONT size=-1 color=#151515>",
        "<TD ALIGN=\"RIGHT\"><FONT size=-1 color=#151515>"};
    QByteArray path;
    const Written w = WriteRows(table, [&](int n, const QByteArray &value) -> QByteArray {
        if (n == 0)
            path.clear();
        if (n == 1) {
            path = value;
            return {};
        }
        if (n == 2) {
            const std::optional<QByteArray> link = ReportPage::PageLink(QStringLiteral("BizNewsHost"), "/", path);
            const QByteArray name = ReportPage::Escape(value);
            return (link ? "<TD ALIGN=\"LEFT\"><a href=\"" + *link + "\"><small>" + name + "<small></a></Font></td>"
                         : "<TD ALIGN=\"LEFT\"><small>" + name + "<small></Font></td>")
                   + CrLf;
        }
        if (n >= 8)
            return {};
        const char *o = n == 5 && summary ? "<TD ALIGN=\"LEFT\"><FONT size=-1 color=#151515>" : open[n];
        return o + ReportPage::Escape(value) + "</Font></td>" + CrLf;
    });
    result.whole = result.whole && w.closed;
    result.rows = HeadingRow({"<TH ALIGN=\"CENTER\" WIDTH=\"13%\">Date<HR></th>",
                              "<TH ALIGN=\"CENTER\" WIDTH=\"20%\">Name<HR></th>",
                              "<TH ALIGN=\"CENTER\" WIDTH=\"15%\">Action<HR></th>",
                              "<TH ALIGN=\"CENTER\" WIDTH=\"13%\">Shares<HR></th>",
                              "<TH ALIGN=\"CENTER\" WIDTH=\"13%\">Type<HR></th>",
                              "<TH ALIGN=\"CENTER\" WIDTH=\"15%\">Price<HR></th>",
                              "<TH ALIGN=\"CENTER\" WIDTH=\"15%\">Value Int<HR></th>"})
                  + w.rows;
    return result;
}

Walked Filings(Renderer renderer, QByteArrayView raw)
{
    const bool summary = renderer == Renderer::Summary;
    Walked result;
    result.rows = summary ? HeadingRow({"<TH ALIGN=\"LEFT\" WIDTH=\"20%\" HEIGHT=\"26\"><Font size=-1 "
                                        "Face=\"Arial\">Date</Font><HR></th>",
                                        "<TH ALIGN=\"LEFT\" WIDTH=\"20%\"><Font size=-1 Face=\"Arial\">Filings</Font><HR></th>",
                                        "<TH ALIGN=\"LEFT\" WIDTH=\"60%\"><Font size=-1 Face=\"Arial\">More "
                                        "Info</Font><HR></th>"})
                          : HeadingRow({"<TH ALIGN=\"LEFT\" WIDTH=\"15%\" HEIGHT=\"26\">Date<HR></th>",
                                        "<TH ALIGN=\"LEFT\" WIDTH=\"15%\">Filings<HR></th>",
                                        "<TH ALIGN=\"LEFT\" WIDTH=\"70%\">More Info<HR></th>"});
    std::optional<QByteArray> cut = Between(CellText::Page(raw), kFilingsAnchor, "</html");
    if (!cut) {
        result.whole = false;
        return result;
    }
    QByteArray &text = *cut;
    Misc::FilingLinksAsText(text);

    // The filings table follows the one holding "Sort By"; its first row,
    // the column heads, is left out.
    const qsizetype sortEnd = text.indexOf("</table>");
    const qsizetype table = CellText::FindTag(text, "table", sortEnd);
    const qsizetype headRow = CellText::FindTag(text, "tr", table);
    const qsizetype headEnd = headRow < 0 ? -1 : text.indexOf("</tr>", headRow);
    const qsizetype end = headEnd < 0 ? -1 : text.indexOf("</table>", headEnd);
    if (end < 0) {
        result.whole = false;
        return result;
    }
    const QByteArray open = summary ? "<TD><FONT color=#484848 size=-1 Face=\"Arial\">" : "<TD><FONT color=#484848 size=-1>";
    int shown = 0;
    const Written w = WriteRows(text.mid(headEnd, end - headEnd), [&](int n, const QByteArray &value) -> QByteArray {
        if (n == 0)
            shown = 0;
        if (value.isEmpty())
            return {};
        // Every fourth value is left out.
        if (shown++ % 4 == 3)
            return {};
        QByteArray html = ReportPage::Escape(value);
        const qsizetype q1 = value.indexOf('"');
        const qsizetype q2 = q1 < 0 ? -1 : value.indexOf('"', q1 + 1);
        if (q2 >= 0) {
            const QByteArray rest = ReportPage::Escape(value.mid(q2 + 1));
            const std::optional<QByteArray> link =
                ReportPage::PageLink(QStringLiteral("FilingsHost"), "/auth/doctrans", value.mid(q1 + 1, q2 - q1 - 1));
            html = link ? "<A HREF=\"" + *link + "\">" + rest + "</a>" : rest;
        }
        return open + html + "</FONT></td>" + CrLf;
    });
    result.whole = w.closed;
    result.rows += w.rows;
    return result;
}

QByteArray ShortInterestHeadings()
{
    QByteArray out;
    for (const char *h : {"Settlement Date", "Short Interest", "Avg Daily Share Volume", "Days to Cover"})
        out += QByteArray("<TH ALIGN=\"CENTER\"  nowrap>") + h + "<HR></th>" + CrLf;
    return out;
}

Walked ShortInterest(QByteArrayView raw, const QByteArray &rowEnd)
{
    const std::optional<QByteArray> block = Between(CellText::Page(raw), kShortInterestAnchor, "</table>");
    Walked result;
    if (!block) {
        result.whole = false;
        return result;
    }
    result.whole = ReportPage::WalkRows(*block, [&](const QByteArray &row, int) {
        int n = 0;
        result.whole = ReportPage::WalkCells(row, [&](const QByteArray &value) {
            result.rows += (n++ == 0 ? "<TD ALIGN=\"left\"><FONT size=-1 color=#151515>"
                                     : "<TD ALIGN=\"right\"><FONT size=-1 color=#484848>")
                           + ReportPage::Escape(value) + "</Font></td>" + CrLf;
        }) && result.whole;
        result.rows += rowEnd;
    }) && result.whole;
    return result;
}

} // namespace TradeRows

#include "reports/ResearchRows.h"

#include "core/CellText.h"
#include "reports/ReportPage.h"
#include "sheets/SheetFrame.h"

#include <QList>
#include <optional>

namespace ResearchRows {

namespace {

using ReportPage::HeadingRow;
using ReportPage::Written;
using ReportPage::WriteRows;

const QByteArray CrLf = "\r\n";

// The page in the one spelling from the marker comment the site writes
// before its table on, the other comments dropped; none without the marker.
std::optional<QByteArray> FromMarker(QByteArrayView raw, QByteArrayView marker)
{
    const QByteArray kept = CellText::Page(raw, CellText::Comments::Keep);
    const qsizetype at = CellText::FindShown(kept, marker);
    if (at < 0)
        return std::nullopt;
    return CellText::Page(QByteArrayView(kept).sliced(at));
}

// The same, or the whole page without the marker; the broker research
// pages' link words dropped.
QByteArray FromMarkerOrStart(QByteArrayView raw, QByteArrayView marker)
{
    std::optional<QByteArray> marked = FromMarker(raw, marker);
    QByteArray page = marked ? *std::move(marked) : CellText::Page(raw);
    SheetFrame::DropLinkWords(page);
    return page;
}

// From the page's first row end up to, not including, its table's end; the
// flags tell what was found.
struct Cut {
    bool row = false, end = false;
    QByteArray text;
};
Cut RowsAfter(const QByteArray &page)
{
    Cut c;
    const qsizetype r = page.indexOf("</tr>");
    c.row = r >= 0;
    const qsizetype e = r < 0 ? -1 : page.indexOf("</table>", r);
    c.end = e >= 0;
    if (c.end)
        c.text = page.mid(r, e - r);
    return c;
}

} // namespace

QByteArray Splits(QByteArray page)
{
    if (page.isEmpty())
        return NoData;
    const std::optional<QByteArray> marked = FromMarker(page, "begin splits");
    if (!marked)
        return {};
    const Cut cut = RowsAfter(*marked);
    if (!cut.row)
        return NoData;
    if (!cut.end)
        return {};
    const Written w = WriteRows(cut.text, [](int at, const QByteArray &value) -> QByteArray {
        if (at > 5)
            return {};
        return (at == 5 ? "<TD ALIGN=\"CENTER\" WIDTH=\"10%\"><FONT color=#484848 size=-1 Face=\"Arial\">"
                        : "<TD ALIGN=\"CENTER\"><FONT color=#484848 size=-1 Face=\"Arial\">")
               + ReportPage::Escape(value) + "</FONT></td>" + CrLf;
    });
    if (!w.closed)
        return NoData;
    if (w.count == 0)
        return {};
    return HeadingRow({"<TH ALIGN=\"CENTER\" WIDTH=\"16.6%\" HEIGHT=\"26\"><Font Size=-1 Face=\"Arial\">Type</Font><HR></th>",
                       "<TH ALIGN=\"CENTER\" WIDTH=\"16.6%\"><Font Size=-1 Face=\"Arial\">Amount</Font><HR></th>",
                       "<TH ALIGN=\"CENTER\" WIDTH=\"16.6%\"><Font Size=-1 Face=\"Arial\">Ex-Date</Font><HR></th>",
                       "<TH ALIGN=\"CENTER\" WIDTH=\"16.6%\"><Font Size=-1 Face=\"Arial\">Pay-Date</Font><HR></th>",
                       "<TH ALIGN=\"CENTER\" WIDTH=\"16.6%\"><Font Size=-1 Face=\"Arial\">Rec-Date</Font><HR></th>",
                       "<TH ALIGN=\"CENTER\" WIDTH=\"16.6%\"><Font Size=-1 Face=\"Arial\">An-Date</Font><HR></th>"})
           + w.rows;
}

QByteArray RatingChanges(QByteArray page)
{
    // Without the marker the table is read from the page's first row end on.
    const Cut cut = RowsAfter(FromMarkerOrStart(page, "begin splits"));
    if (!cut.row || !cut.end)
        return NoData;
    if (CellText::FindTag(cut.text, "tr") < 0)
        return {};
    const Written w = WriteRows(cut.text, [](int at, const QByteArray &value) -> QByteArray {
        if (at == 0)
            return "<TD><FONT color=#484848 size=-1 Face=\"Arial\"><B>" + ReportPage::Escape(value) + "</B></FONT></td>"
                   + CrLf;
        if (at < 3)
            return "<TD><FONT color=#484848 size=-1 Face=\"Arial\">" + ReportPage::Escape(value) + "</FONT></td>" + CrLf;
        return {};
    });
    if (!w.closed)
        return NoData;
    return HeadingRow({"<TH ALIGN=\"LEFT\" WIDTH=\"20%\" HEIGHT=\"26\"><Font size=-1 Face=\"Arial\">Type</Font><HR></th>",
                       "<TH ALIGN=\"LEFT\" WIDTH=\"30%\"><Font size=-1 Face=\"Arial\">Broker</Font><HR></th>",
                       "<TH ALIGN=\"LEFT\" WIDTH=\"50%\"><Font size=-1 Face=\"Arial\">Comments</Font><HR></th>"})
           + w.rows;
}

QByteArray Momentum(QByteArray raw)
{
    QByteArray page = CellText::Page(raw);
    SheetFrame::DropLinkWords(page);
    const qsizetype s = CellText::FindShown(page, "Sells");
    const qsizetype e = s < 0 ? -1 : page.indexOf("</table>", s);
    if (e < 0)
        return NoData;
    const QByteArray block = page.mid(s, e - s);
    if (CellText::FindShown(block, "No data") >= 0)
        return NoData;
    QList<QByteArray> values;
    ReportPage::WalkCells(block, [&](const QByteArray &value) {
        if (values.size() < 5)
            values.append(value);
    });
    if (values.size() < 5)
        return NoData;
    QByteArray body;
    const char *const labels[4] = {"Rank", "Momentum Rating", "Buy", "Hold"};
    for (int i = 0; i < 4; ++i)
        body += QByteArray("<TR><TD ALIGN=\"CENTER\"><FONT size=-1><b>") + labels[i]
                + ": </b>" + ReportPage::Escape(values[i]) + "</FONT></TD></tr>" + CrLf;
    return body + "<TR><TD ALIGN=\"CENTER\"><FONT><b>Sell: </b>" + ReportPage::Escape(values[4]) + "</FONT></TD></tr>"
           + CrLf;
}

QByteArray Broker(QByteArray page)
{
    const Cut cut = RowsAfter(FromMarkerOrStart(page, "begin reports"));
    if (!cut.row || !cut.end)
        return NoData;
    QList<QByteArray> group;
    QByteArray rows;
    int groups = 0;
    const bool closed = ReportPage::WalkCells(cut.text, [&](const QByteArray &value) {
        group.append(value);
        if (group.size() < 3)
            return;
        // The first two groups are no reports.
        if (groups++ >= 2)
            for (const QByteArray &v : group)
                rows += "<TD ALIGN=\"LEFT\"><FONT color=#484848 size=-1 Face=\"Arial\">" + ReportPage::Escape(v)
                        + "</FONT></td>" + CrLf;
        rows += "</tr>" + CrLf + "<tr>" + CrLf;
        group.clear();
    });
    if (!closed)
        return NoData;
    if (groups == 0)
        return {};
    return HeadingRow({"<TH ALIGN=\"LEFT\" WIDTH=\"10%\" HEIGHT=\"26\"><Font size=-1 Face=\"Arial\">Date</Font><HR></th>",
                       "<TH ALIGN=\"LEFT\" WIDTH=\"20%\"><Font size=-1 Face=\"Arial\">Broker</Font><HR></th>",
                       "<TH ALIGN=\"LEFT\" WIDTH=\"75%\"><Font size=-1 Face=\"Arial\">Comment</Font><HR></th>"})
           + rows;
}

} // namespace ResearchRows

/*
 * Builds the summary section bodies of the broker research pages from a PageTree of each cached
 * page. Marker finds where a section stands, and RowsUnderHead takes the first data table after
 * that node. Splits and RatingChanges pass those rows to ReportPage::WriteRows with a cell lambda
 * that picks columns. Broker groups each row's cells in threes itself, and Momentum reads
 * SheetReaders::MomentumCells instead of table rows. Tabular bodies start with HeadingRow, whose
 * final "<TR>" opens the first data row; Momentum writes complete labelled rows.
 */
#include "reports/ResearchRows.h"

#include "core/PageTree.h"
#include "reports/ReportPage.h"
#include "sheets/SheetFrame.h"
#include "sheets/SheetReaders.h"

#include <QList>
#include <optional>

namespace ResearchRows {

namespace {

using ReportPage::HeadingRow;
using ReportPage::Written;
using ReportPage::WriteRows;

const QByteArray CrLf = "\r\n";

constexpr int None = PageTree::None;

// Where the section stands: the comment the site writes before its table,
// or the marker shown as text, whichever comes first; without either the
// section's heading (SheetFrame::SectionStart); None without all.
int Marker(const PageTree &p, QByteArrayView marker, QByteArrayView heading)
{
    // Both the comment and the shown marker are looked up, and the earlier node wins: a comment at
    // node 40 and shown text at node 25 give 25.
    int at = p.FindComment(marker);
    if (const PageTree::Hit shown = p.Find(marker))
        at = at == None ? shown.first : std::min(at, shown.first);
    return SheetFrame::SectionStart(p, at, heading);
}

// The rows under the heads of the section's table, the first after node n
// that shows data (PageTree::After). row: whether there was such a table.
struct Cut {
    bool row = false;
    QList<int> rows;
};
Cut RowsUnderHead(const PageTree &p, int n)
{
    // A missing section gives row false and no rows, which callers read as no table.
    if (n == None)
        return {};
    const PageTree::Table t = p.After(n);
    // row records whether the table had any rows at all, while Under() can still be empty when the
    // table holds only heads; callers tell these two cases apart.
    return {!t.rows.isEmpty(), t.Under()};
}

} // namespace

QByteArray Splits(QByteArray page)
{
    // A page that is not cached is NoData, but a cached page without the section is an empty body.
    if (page.isEmpty())
        return NoData;
    const auto tree = PageTree::Of(page);
    const int marker = Marker(*tree, "begin splits", "Splits");
    if (marker == None)
        return {};
    const Cut cut = RowsUnderHead(*tree, marker);
    if (!cut.row)
        return NoData;
    const Written w = WriteRows(*tree, cut.rows, [](int at, const QByteArray &value) -> QByteArray {
        // Columns past 5 are dropped, so only the six headed columns are written; the sixth column
        // (at 5) also carries a width.
        if (at > 5)
            return {};
        return (at == 5 ? "<TD ALIGN=\"CENTER\" WIDTH=\"10%\"><FONT color=#484848 size=-1 Face=\"Arial\">"
                        : "<TD ALIGN=\"CENTER\"><FONT color=#484848 size=-1 Face=\"Arial\">")
               + ReportPage::Escape(value) + "</FONT></td>" + CrLf;
    });
    // count is zero only when the table had heads but no rows under them; that gives an empty body
    // rather than NoData.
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

QByteArray RatingChanges(QByteArray page, QByteArrayView heading)
{
    // Without the marker the table is the page's first that shows data.
    const auto tree = PageTree::Of(page);
    // The "begin splits" marker is searched here too, with the caller's heading ("Upgrades" or
    // "Downgrades") as the fallback.
    const int marker = Marker(*tree, "begin splits", heading);
    const Cut cut = RowsUnderHead(*tree, marker == None ? 0 : marker);
    if (!cut.row)
        return NoData;
    // Heads without rows give an empty body, as in Splits.
    if (cut.rows.isEmpty())
        return {};
    const Written w = WriteRows(*tree, cut.rows, [](int at, const QByteArray &text) -> QByteArray {
        // Link words are removed before escaping, and only columns 0 to 2 are written, the first
        // in bold.
        const QByteArray value = ReportPage::Escape(SheetFrame::WithoutLinkWords(text));
        if (at == 0)
            return "<TD><FONT color=#484848 size=-1 Face=\"Arial\"><B>" + value + "</B></FONT></td>" + CrLf;
        if (at < 3)
            return "<TD><FONT color=#484848 size=-1 Face=\"Arial\">" + value + "</FONT></td>" + CrLf;
        return {};
    });
    return HeadingRow({"<TH ALIGN=\"LEFT\" WIDTH=\"20%\" HEIGHT=\"26\"><Font size=-1 Face=\"Arial\">Type</Font><HR></th>",
                       "<TH ALIGN=\"LEFT\" WIDTH=\"30%\"><Font size=-1 Face=\"Arial\">Broker</Font><HR></th>",
                       "<TH ALIGN=\"LEFT\" WIDTH=\"50%\"><Font size=-1 Face=\"Arial\">Comments</Font><HR></th>"})
           + w.rows;
}

QByteArray Momentum(QByteArray page)
{
    // The first five cells after the one that shows "Sells", in its table.
    const auto tree = PageTree::Of(page);
    const PageTree &p = *tree;
    const PageTree::Hit sells = p.Find("Sells");
    // below is the table beneath the last node of the "Sells" hit.
    const PageTree::Table below = sells ? p.Below(sells.last) : PageTree::Table();
    if (below.at == None)
        return NoData;
    // "No data" where the table shows it.
    const int end = p.End(p.Enclosing(p.Parent(below.rows.last()), "table"));
    // The search for "No data" starts after "Sells" and counts only when it begins before the end
    // of the enclosing table, so the same words in a later table do not suppress the rating.
    if (const PageTree::Hit none = p.Find("No data", sells.end); none && none.first < end)
        return NoData;
    QList<QByteArray> values;
    // Only the first five momentum cells are taken; fewer than five gives NoData.
    for (int cell : SheetReaders::MomentumCells(p)) {
        if (values.size() == 5)
            break;
        values.append(SheetFrame::WithoutLinkWords(p.Text(cell)));
    }
    if (values.size() < 5)
        return NoData;
    QByteArray body;
    const char *const labels[4] = {"Rank", "Momentum Rating", "Buy", "Hold"};
    for (int i = 0; i < 4; ++i)
        body += QByteArray("<TR><TD ALIGN=\"CENTER\"><FONT size=-1><b>") + labels[i]
                + ": </b>" + ReportPage::Escape(values[i]) + "</FONT></TD></tr>" + CrLf;
    // The fifth value, Sell, is written on its own without the size=-1 font that the first four
    // rows use.
    return body + "<TR><TD ALIGN=\"CENTER\"><FONT><b>Sell: </b>" + ReportPage::Escape(values[4]) + "</FONT></TD></tr>"
           + CrLf;
}

QByteArray Broker(QByteArray page)
{
    const auto tree = PageTree::Of(page);
    const PageTree &p = *tree;
    const int marker = Marker(p, "begin reports", "Reports");
    // Without a marker, reading starts at node 0, the start of the page.
    const Cut cut = RowsUnderHead(p, marker == None ? 0 : marker);
    if (!cut.row)
        return NoData;
    // Each row's cells in threes by column; a row's last cells that make
    // no three are dropped.
    QByteArray rows;
    int groups = 0;
    for (int row : cut.rows) {
        // group starts empty for each row, so cells left over at the end of a row never join the
        // next row's cells.
        QList<QByteArray> group;
        for (const QByteArray &text : SheetFrame::CellTexts(p, row, SheetFrame::LinkWords::Drop)) {
            group.append(text);
            if (group.size() < 3)
                continue;
            // The first two groups are no reports.
            if (groups++ >= 2)
                for (const QByteArray &v : group)
                    rows += "<TD ALIGN=\"LEFT\"><FONT color=#484848 size=-1 Face=\"Arial\">" + ReportPage::Escape(v)
                            + "</FONT></td>" + CrLf;
            // Each complete group, written or skipped, closes one table row and opens the next.
            rows += "</tr>" + CrLf + "<tr>" + CrLf;
            group.clear();
        }
    }
    // groups is zero when no row had three cells; the body is then empty, not NoData, because the
    // table was found.
    if (groups == 0)
        return {};
    return HeadingRow({"<TH ALIGN=\"LEFT\" WIDTH=\"10%\" HEIGHT=\"26\"><Font size=-1 Face=\"Arial\">Date</Font><HR></th>",
                       "<TH ALIGN=\"LEFT\" WIDTH=\"20%\"><Font size=-1 Face=\"Arial\">Broker</Font><HR></th>",
                       "<TH ALIGN=\"LEFT\" WIDTH=\"75%\"><Font size=-1 Face=\"Arial\">Comment</Font><HR></th>"})
           + rows;
}

} // namespace ResearchRows

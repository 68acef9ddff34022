/*
 * Turns the insider trades, filings and short interest pages into HTML table rows for both
 * renderers. Each walk parses the raw page into a PageTree, finds its table through SheetReaders
 * or a labelled lookup, and writes one row per table row with escaped cell texts; links are made
 * through ReportPage::PageLink. Walked carries the rows together with a whole flag. That flag
 * turns false when a label or table is missing, so the summary can drop the section while a report
 * page still shows what was built.
 */
#include "reports/TradeRows.h"

#include "core/PageTree.h"
#include "platform/Vb.h"
#include "sheets/SheetFrame.h"
#include "sheets/SheetReaders.h"

#include <utility>

namespace TradeRows {

namespace {

using ReportPage::HeadingRow;
using ReportPage::Renderer;

// PageTree's value for no node; Insiders also puts it in its row list to mark the empty head row.
constexpr int None = PageTree::None;
const QByteArray CrLf = "\r\n";

// The labels the three pages are read at; the insider and filings tables
// are found by the sheets' readers of the same pages.
const char *const kInsidersAnchor = "Insider Trades";
const char *const kFilingsAnchor = "Sort By";
const char *const kShortInterestAnchor = "Cover";

} // namespace

// The same three labels, in insider, filings and short interest order.
std::span<const QByteArrayView> Anchors()
{
    static const QByteArrayView anchors[] = {kInsidersAnchor, kFilingsAnchor, kShortInterestAnchor};
    return anchors;
}

Walked Insiders(Renderer renderer, QByteArrayView raw)
{
    const bool summary = renderer == Renderer::Summary;
    const auto tree = PageTree::Of(raw.toByteArray());
    const PageTree &p = *tree;
    Walked result;
    PageTree::Table table;
    // InsiderTable signals a missing label by throwing VbError. whole then turns false, so the
    // summary drops the section while the report page still shows the rows.
    try {
        table = SheetReaders::InsiderTable(p);
    } catch (const VbError &) {
        // Without its label the report reads the trades table all the same.
        result.whole = false;
        table = SheetReaders::TradesTable(p);
    }

    // Openers by value index within a row. Indexes 1 and 2 are null because cell writes the link
    // address and the linked name itself, and values from index 8 on are dropped.
    static const char *const open[8] = {
        "<TD ALIGN=\"CENTER\" Height =30><FONT size=-1 color=#151515>", nullptr, nullptr,
        "<TD ALIGN=\"LEFT\"><FONT size=-1 color=#151515>", "<TD ALIGN=\"RIGHT\"><FONT size=-1 color=#151515>",
        "<TD ALIGN=\"CENTER\"><FONT size=-1 color=#151515>", "<TD ALIGN=\"RIGHT\"><FONT size=-1 color=#151515>",
        "<TD ALIGN=\"RIGHT\"><FONT size=-1 color=#151515>"};
    // A linked cell is two values: the link's address (the insider's page),
    // then the cell's text.
    const auto cell = [&](int n, const QByteArray &value, const QByteArray &path) -> QByteArray {
        // Index 1 is the link address: it is not shown, but it reaches index 2 as path.
        if (n == 1)
            return {};
        if (n == 2) {
            // When PageLink gives no link, the name is shown without one.
            const std::optional<QByteArray> link = ReportPage::PageLink(QStringLiteral("BizNewsHost"), "/", path);
            const QByteArray name = ReportPage::Escape(value);
            return (link ? "<TD ALIGN=\"LEFT\"><a href=\"" + *link + "\"><small>" + name + "<small></a></Font></td>"
                         : "<TD ALIGN=\"LEFT\"><small>" + name + "<small></Font></td>")
                   + CrLf;
        }
        if (n >= 8)
            return {};
        // In the summary the value at index 5 is left-aligned instead of centred.
        const char *o = n == 5 && summary ? "<TD ALIGN=\"LEFT\"><FONT size=-1 color=#151515>" : open[n];
        return o + ReportPage::Escape(value) + "</Font></td>" + CrLf;
    };
    QByteArray rows;
    int count = 0;
    // The head row is an empty row, the trades follow it.
    QList<int> walked = table.Under();
    // The None row yields no values, so it writes only "</tr>", closing the row that HeadingRow
    // opened. Each later row opens its own "<tr>".
    if (table.Head() != None)
        walked.prepend(None);
    for (int row : walked) {
        if (count++ > 0)
            rows += "<tr>\r\n";
        QList<QByteArray> values;
        for (int c : row == None ? QList<int>() : p.Columns(row))
            values += SheetFrame::LinkedTexts(p, c);
        // values.value(1) gives an empty address when a row has fewer than two values.
        for (int n = 0; n < values.size(); ++n)
            rows += cell(n, values[n], values.value(1));
        rows += "</tr>\r\n";
    }
    // Seven headings for the seven values shown per row (indexes 0 and 2 to 7).
    result.rows = HeadingRow({"<TH ALIGN=\"CENTER\" WIDTH=\"13%\">Date<HR></th>",
                              "<TH ALIGN=\"CENTER\" WIDTH=\"20%\">Name<HR></th>",
                              "<TH ALIGN=\"CENTER\" WIDTH=\"15%\">Action<HR></th>",
                              "<TH ALIGN=\"CENTER\" WIDTH=\"13%\">Shares<HR></th>",
                              "<TH ALIGN=\"CENTER\" WIDTH=\"13%\">Type<HR></th>",
                              "<TH ALIGN=\"CENTER\" WIDTH=\"15%\">Price<HR></th>",
                              "<TH ALIGN=\"CENTER\" WIDTH=\"15%\">Value Int<HR></th>"})
                  + rows;
    return result;
}

Walked Filings(Renderer renderer, QByteArrayView raw)
{
    const bool summary = renderer == Renderer::Summary;
    Walked result;
    // The headings are set before the table lookup, so a page without the filings table still
    // returns its heading row, with whole false.
    result.rows = summary ? HeadingRow({"<TH ALIGN=\"LEFT\" WIDTH=\"20%\" HEIGHT=\"26\"><Font size=-1 "
                                        "Face=\"Arial\">Date</Font><HR></th>",
                                        "<TH ALIGN=\"LEFT\" WIDTH=\"20%\"><Font size=-1 Face=\"Arial\">Filings</Font><HR></th>",
                                        "<TH ALIGN=\"LEFT\" WIDTH=\"60%\"><Font size=-1 Face=\"Arial\">More "
                                        "Info</Font><HR></th>"})
                          : HeadingRow({"<TH ALIGN=\"LEFT\" WIDTH=\"15%\" HEIGHT=\"26\">Date<HR></th>",
                                        "<TH ALIGN=\"LEFT\" WIDTH=\"15%\">Filings<HR></th>",
                                        "<TH ALIGN=\"LEFT\" WIDTH=\"70%\">More Info<HR></th>"});
    const auto tree = PageTree::Of(raw.toByteArray());
    const PageTree &p = *tree;
    // The rows under the filings table's column heads.
    QList<int> rows;
    try {
        rows = SheetReaders::FilingRows(p);
    } catch (const VbError &) {
        result.whole = false;
        return result;
    }

    const QByteArray open = summary ? "<TD><FONT color=#484848 size=-1 Face=\"Arial\">" : "<TD><FONT color=#484848 size=-1>";
    int count = 0;
    for (int row : rows) {
        if (count++ > 0)
            result.rows += "<tr>\r\n";
        // A colon parts a cell's text in two values; every fourth value of
        // a row is left out, and an empty one counts as none. A linked
        // cell's first value links to the filing.
        int shown = 0;
        // shown counts across the whole row, not per cell, so the skip of every fourth value runs
        // across cell bounds.
        for (int cell : p.Cells(row)) {
            QByteArray address = SheetFrame::LinkAddress(p, cell);
            // The first "a" element inside the cell; its alt attribute decides the leading blank
            // below.
            const int anchor = p.Next("a", cell, p.End(cell));
            for (const QByteArray &piece : p.Text(cell).split(':')) {
                const QByteArray value = piece.trimmed();
                if (value.isEmpty())
                    continue;
                // std::exchange hands the cell's address to its first non-empty value and clears
                // it, so the later values of that cell are plain text.
                const QByteArray target = std::exchange(address, QByteArray());
                // E.g. a row whose values are Date, Form, Caption, Note, Detail shows Date, Form,
                // Caption and Detail, since Note arrives with shown at 3.
                if (shown++ % 4 == 3)
                    continue;
                QByteArray html = ReportPage::Escape(value);
                if (!target.isEmpty()) {
                    // The report has always shown a form whose link carries
                    // the "Full Filing" caption after a blank.
                    if (anchor != None && p.Attribute(anchor, "alt"))
                        html.prepend(' ');
                    const std::optional<QByteArray> link =
                        ReportPage::PageLink(QStringLiteral("FilingsHost"), "/auth/doctrans", target);
                    // Without a link the escaped text is written as it is.
                    if (link)
                        html = "<A HREF=\"" + *link + "\">" + html + "</a>";
                }
                result.rows += open + html + "</FONT></td>" + CrLf;
            }
        }
        result.rows += "</tr>\r\n";
    }
    return result;
}

QByteArray ShortInterestHeadings()
{
    QByteArray out;
    // The caller wraps the four cells in a row.
    for (const char *h : {"Settlement Date", "Short Interest", "Avg Daily Share Volume", "Days to Cover"})
        out += QByteArray("<TH ALIGN=\"CENTER\"  nowrap>") + h + "<HR></th>" + CrLf;
    return out;
}

Walked ShortInterest(QByteArrayView raw, const QByteArray &rowEnd)
{
    const auto tree = PageTree::Of(raw.toByteArray());
    const PageTree &p = *tree;
    // The rows under the head row that shows "Cover", in its table.
    Walked result;
    const PageTree::Table below = p.Under(kShortInterestAnchor);
    // whole needs the label to be found and the found table not to be marked heading; otherwise no
    // rows are written.
    result.whole = below.at != None && !below.heading;
    if (!result.whole)
        return result;
    for (int row : below.Under()) {
        int n = 0;
        // The first cell, under Settlement Date, is left-aligned in a darker colour; the others
        // are right-aligned.
        for (const QByteArray &text : SheetFrame::CellTexts(p, row))
            result.rows += (n++ == 0 ? "<TD ALIGN=\"left\"><FONT size=-1 color=#151515>"
                                     : "<TD ALIGN=\"right\"><FONT size=-1 color=#484848>")
                           + ReportPage::Escape(text) + "</Font></td>" + CrLf;
        // The caller's rowEnd decides how each row is closed and the next one opened.
        result.rows += rowEnd;
    }
    return result;
}

} // namespace TradeRows

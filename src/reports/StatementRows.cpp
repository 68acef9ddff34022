#include "reports/StatementRows.h"

#include "reports/ReportPage.h"

#include "core/CellText.h"
#include "sheets/SheetReaders.h"

#include <algorithm>
#include <array>

namespace StatementRows {

namespace {

const QByteArray CrLf = "\r\n";

struct RowMarkup {
    QByteArray first; // opener of the first row
    QByteArray later; // opener of every later row
    QByteArray close;
};

RowMarkup Rows(Renderer r, const QByteArray &reportClose, const QByteArray &summaryClose)
{
    if (r == Renderer::Report)
        return {"<TR>", "<tr>\r\n", reportClose};
    return {"<TR BGCOLOR=\"#FFFEEA\">", "<TR BGCOLOR=\"#FFFEEA\">\r\n", summaryClose};
}

// A heading row put into a value cell: it closes that cell's row early so
// the browser shows the heading on a row of its own.
QByteArray Heading(QByteArrayView cell, QByteArrayView open, const QByteArray &text, QByteArrayView close)
{
    QByteArray h = "</TD></TR><TR><TD ";
    h += cell;
    h += '>';
    h += open;
    h += text;
    h += close;
    h += "</TD></TR><TR>";
    return h;
}

// Walks the table's rows and cells; write(out, index, text, heading) writes
// one cell and answers the index the row's counting goes on from. heading
// is the place of the cell's label among headings, -1 for none.
template <typename Emit>
QByteArray Render(const QByteArray &table, const RowMarkup &m, std::span<const QByteArrayView> headings, Emit write)
{
    QByteArray out;
    ReportPage::WalkRows(table, [&](const QByteArray &row, int n) {
        out += n == 0 ? m.first : m.later;
        int index = 0;
        ReportPage::WalkPieces(row, "td", [&](const QByteArray &cell) {
            const qsizetype heading = CellText::FindLabel(CellText::LabelOf(cell), headings);
            index = write(out, index, ReportPage::ValueOf(cell), heading >= 0) + 1;
        });
        out += m.close;
    });
    return out;
}

} // namespace

std::span<const QByteArrayView> IncomeHeadings()
{
    static constexpr QByteArrayView headings[] = {"Depreciation Footnote", "Earnings Per Share Data"};
    return headings;
}

QByteArray Balance(QByteArray page, Renderer renderer)
{
    QByteArray table = ReportPage::CutTable(CellText::Page(page), "Annual Balance Sheet");
    ReportPage::Normalise(table, {{"</font></font>", "</font>"}, {"ii", ""}});
    const bool summary = renderer == Renderer::Summary;
    const int headingIndex = summary ? 5 : 4;
    const QByteArray label = summary ? "<TD WIDTH=\"50%\"><FONT color=#484848 size=-1 Face=\"Times New Roman\">"
                                         : "<TD WIDTH=\"50%\"><FONT color=#484848 size=-1>";
    return Render(table, Rows(renderer, "</tr>\r\n", "</tr>\r\n"), SheetReaders::BalanceHeadings(),
                  [&](QByteArray &out, int index, const QByteArray &text, bool heading) {
        QByteArray shown;
        if (heading) {
            shown = Heading("HEIGHT=\"30\" ROWSPAN=\"2\" COLSPAN=\"6\" VALIGN=\"BOTTOM\"", "<b><u>",
                            ReportPage::Escape(text), "</u></b>");
            index = headingIndex;
        } else {
            shown = ReportPage::Escape(text);
        }
        if (index == 0)
            out += label + shown + "</FONT></td>" + CrLf;
        else if (index <= 5)
            out += "<TD ALIGN=\"RIGHT\" WIDTH=\"10%\"><FONT color=#484848 size=-1>" + shown + "</FONT></td>" + CrLf;
        return index;
    });
}

QByteArray Income(QByteArray page, Renderer renderer)
{
    QByteArray table = ReportPage::CutTable(CellText::Page(page), "Annual Income Statement");
    // A cell over the five years stands in the last of five cells.
    ReportPage::Normalise(table, {{"ii", ""}, {"<th colspan=\"5\">", "<th>"},
                                  {" colspan=\"5\">", "></td><td></td><td></td><td></td><td>"}});
    const bool summary = renderer == Renderer::Summary;
    const int headingIndex = summary ? 5 : 4;
    const QByteArray face = summary ? " Face=\"Times New Roman\"" : "";
    int r = 0; // complete rows so far: chooses the row style
    return Render(table, Rows(renderer, "</tr>\r\n", "</TR>\r\n"), IncomeHeadings(),
                  [&](QByteArray &out, int index, const QByteArray &text, bool heading) {
        QByteArray shown;
        if (heading) {
            shown = Heading("ROWSPAN=\"2\" COLSPAN=\"6\" VALIGN=\"BOTTOM\"", "<i><u>", text, "</u></i>");
            index = headingIndex;
        } else {
            shown = ReportPage::Escape(text);
        }
        if (index > 5)
            return index;
        static constexpr std::array<int, 11> bold = {3, 5, 8, 13, 15, 16, 19, 20, 21, 23, 24};
        if (r == 0) {
            if (index == 0)
                out += "<TH WIDTH=\"50%\" height=\"30\">" + shown + "&nbsp;</TH>";
            else if (index < 5)
                out += "<TH ALIGN=\"RIGHT\" WIDTH=\"10%\">" + shown + "<HR></TH>";
            else
                out += "<TH ALIGN=\"RIGHT\" WIDTH=\"10%\" HEIGHT=\"26\">" + shown + "<HR></TH>";
        } else if (std::find(bold.begin(), bold.end(), r) != bold.end()) {
            if (index == 0)
                out += "<TD ALIGN=\"LEFT\" nowrap><B><FONT size=-1 color=#000099" + face + ">" + shown
                       + "</FONT></B></td>";
            else
                out += "<TD ALIGN=\"RIGHT\"><B><FONT size=-1 color=#484848>" + shown + "</B></FONT></td>";
        } else {
            // Rows after the 24th were left empty once; they read as plain rows.
            if (index == 0)
                out += "<TD WIDTH=\"40%\"><FONT color=#484848 size=-1" + face + ">" + shown + "</FONT></td>";
            else
                out += "<TD ALIGN=\"RIGHT\"><FONT color=#484848 size=-1>" + shown + "</FONT></td>";
        }
        out += CrLf;
        if (index == 5)
            ++r;
        return index;
    });
}

} // namespace StatementRows

#include "reports/EarningsRows.h"

#include "core/PageTree.h"
#include "sheets/SheetReaders.h"

#include <array>

namespace EarningsRows {

namespace {

using ReportPage::Renderer;

const QByteArray CrLf = "\r\n";

struct Markup {
    const char *corner;
    const char *headOpen, *headClose;
    const char *labelOpen, *labelClose;
    const char *valueOpen, *valueClose;
};

// What tells the tables apart.
struct Shape {
    const char *anchor;
    bool labelTable; // the labels stand in a table of their own (else first in the data row)
    int rows;        // data rows
    int kept;        // values kept, counted from the first value: as many
                     // columns of them as the table has headings
};

const Shape kShapes[] = {
    {"Consensus EPS Trend", true, 5, 20},
    {"Earnings Estimates<br>", true, 6, 24},
    {"Earnings History", false, 4, 20},
    {"Earnings Growth", false, 3, 18},
};
// The heading over the estimates and the trend: their header row follows it.
const char *const kEstimatesHeading = "Earnings Estimates &";

const char *const kCornerCentre = "<TR><th align=\"center\" width=\"40%\" height=\"50\" nowrap>&nbsp;</th>";
const char *const kCornerHistory = "<TR><th align=\"left\" width=\"28%\" height=\"50\" nowrap>&nbsp;</th>";
const char *const kCornerGrowth = "<TR><th align=\"left\" width=\"16%\" height=\"50\" nowrap>&nbsp;</th>";
const char *const kHeadWide = "<th align=\"center\" width=\"15%\" height=\"50\">";
const char *const kHeadNarrow = "<th align=\"center\" width=\"12%\">";
const char *const kGrey = "<td align=\"center\"><FONT color=#484848>";

// Report markup, then summary markup, in the order of Table.
const Markup kMarkup[2][4] = {
    {
        {kCornerCentre, kHeadWide, "<HR></th>", "<td align=\"Left\"><B>", "</b></td>", "<td align=\"center\">", "</td>"},
        {kCornerCentre, kHeadWide, "<HR></th>", "<td align=\"Left\"><B><FONT>", "</font></b></td>", kGrey,
         "</font></td>"},
        {kCornerHistory, kHeadNarrow, "<HR></th>", "<td align=\"left\"><b><FONT>", "</font></b></td>", kGrey,
         "</font></td>"},
        {kCornerGrowth, kHeadNarrow, "<HR></th>", "<td align=\"left\"><b><FONT>", "</font></b></td>", kGrey,
         "</font></td>"},
    },
    {
        {kCornerCentre,
         "<th align=\"center\" width=\"15%\" height=\"50\" nowrap><FONT Size = -1 Face=\"Times New Roman\">",
         "</Font><HR></th>", "<td align=\"Left\"><B><FONT Size = -1 Face=\"Times New Roman\">", "</Font></b></td>",
         "<td align=\"center\"><FONT Size = -1>", "</Font></td>"},
        {kCornerCentre,
         "<th align=\"center\" width=\"15%\" height=\"50\" nowrap><FONT Size = -1 Face=\"Times New Roman\">",
         "</Font><HR></th>", "<td align=\"Left\"><B><FONT Size = -1 Face=\"Times New Roman\">", "</font></b></td>",
         "<td align=\"center\"><Font color=#484848 Size = -1>", "</font></td>"},
        {kCornerHistory, "<th align=\"center\" width=\"12%\" nowrap><FONT Size = -1 Face=\"Times New Roman\">",
         "</Font><HR></th>", "<td align=\"left\"><b><FONT Size = -1 Face=\"Times New Roman\">", "</font></b></td>",
         "<td align=\"center\"><FONT Size = -1 color=#484848>", "</font></td>"},
        {kCornerGrowth, "<th align=\"center\" width=\"5%\" nowrap><FONT Size = -1 Face=\"Times New Roman\">",
         "</Font><HR></th>", "<td align=\"left\"><b><FONT Size = -1 Face=\"Times New Roman\">", "</font></b></td>",
         "<td align=\"center\"><FONT color=#484848 Size = -1>", "</font></td>"},
    },
};

} // namespace

std::span<const QByteArrayView> Anchors()
{
    static const std::array<QByteArrayView, std::size(kShapes) + 1> anchors = [] {
        std::array<QByteArrayView, std::size(kShapes) + 1> all{};
        for (size_t i = 0; i < std::size(kShapes); ++i)
            all[i] = kShapes[i].anchor;
        all.back() = kEstimatesHeading;
        return all;
    }();
    return anchors;
}

std::optional<QByteArray> Rows(Table table, Renderer renderer, QByteArrayView raw)
{
    const Shape &shape = kShapes[int(table)];
    const bool summary = renderer == Renderer::Summary;
    const Markup &m = kMarkup[summary ? 1 : 0][int(table)];
    const auto tree = PageTree::Of(raw.toByteArray());
    const PageTree &p = *tree;
    constexpr int None = PageTree::None;

    // The header row follows the heading. The values are the next row's
    // cells or, where the labels stand in a table of their own, the cells
    // after the one that holds that table.
    int heads = None;
    QList<int> labels, values;
    bool complete = true;
    if (shape.labelTable) {
        heads = SheetReaders::EarningsTable(p, kEstimatesHeading).heads;
        const PageTree::Hit anchor = p.Find(shape.anchor);
        // Without its anchor a report takes its labels from the header row
        // on, as the table it read always did: the first table after it.
        SheetReaders::LabelColumn column;
        if (anchor) {
            column = SheetReaders::EarningsLabels(p, QByteArrayView(shape.anchor));
        } else if (!summary && heads != None) {
            labels.append(heads);
            column = SheetReaders::EarningsLabels(p, heads);
        }
        labels += column.labels;
        values = column.values;
        complete = heads != None && anchor && column.holder != None;
    } else {
        const SheetReaders::EarningsHead head = SheetReaders::EarningsTable(p, shape.anchor);
        heads = head.heads;
        const int row = head.under.value(0, None);
        if (row != None)
            values = p.Cells(row);
        complete = row != None;
    }
    if (summary && !complete)
        return std::nullopt;

    // As many headings as columns of values, as the sheets show them.
    const int columns = shape.kept / shape.rows;
    QByteArray out = m.corner + CrLf;
    int shown = 0;
    for (int cell : heads == None ? QList<int>() : p.Cells(heads)) {
        if (!p.Is(cell, "th"))
            continue;
        QByteArray text = p.Text(cell);
        if (text.isEmpty() || shown == columns)
            continue;
        ++shown;
        if (!summary && table != Table::History)
            text.replace("(", "\r\n(");
        text = ReportPage::Escape(text);
        // A heading takes two lines in a section, its bracket on the second.
        if (summary)
            text = text.contains('(') ? text.replace("(", "<br>(") : text + "<br>&nbsp;";
        out += m.headOpen + text + m.headClose + CrLf;
    }
    if (!summary || table == Table::Trend || table == Table::Estimates)
        out += "</tr>";
    out += CrLf;

    std::vector<QByteArray> rowLabel(size_t(shape.rows));
    std::vector<QByteArray> rowValues(size_t(shape.rows));
    int k = 0;
    for (int row : labels) {
        ++k;
        const QByteArray text = p.Text(row);
        if (!text.isEmpty() && k <= shape.rows)
            rowLabel[size_t(k - 1)] = text;
    }
    // Each value of a cell stands on a line of its own; an empty one counts
    // as none.
    const int first = shape.labelTable ? 0 : shape.rows;
    int i = 0;
    for (int cell : values) {
        for (const QByteArray &text : p.Lines(cell)) {
            if (text.isEmpty())
                continue;
            const int n = i++;
            const size_t row = size_t(n % shape.rows);
            if (n < first)
                rowLabel[row] = text;
            else if (n < first + shape.kept)
                rowValues[row] += m.valueOpen + ReportPage::Escape(text) + m.valueClose + CrLf;
        }
    }

    out += "<tr>";
    for (size_t r = 0; r < size_t(shape.rows); ++r) {
        if (r > 0)
            out += "</tr><tr>";
        if (!rowLabel[r].isEmpty())
            out += m.labelOpen + ReportPage::Escape(rowLabel[r]) + m.labelClose + CrLf;
        out += rowValues[r];
    }
    return out + "</tr>";
}

} // namespace EarningsRows

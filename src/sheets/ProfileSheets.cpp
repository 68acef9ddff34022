// The company profile ("Profile", "_P.Sh") as one block of text under a
// heading, and the short-interest history ("SI", "_SI.Sh"), one row per
// settlement date, of the stock on show.
#include "sheets/SheetFrame.h"

#include "core/MainView.h"
#include "core/PageTree.h"
#include "core/ViewState.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "sheets/SheetReaders.h"

using namespace SheetFrame;

namespace SheetReaders {

std::optional<QByteArray> ProfileCut(const QByteArray &page)
{
    const auto tree = PageTree::Of(page);
    const int first = tree->Next("hr", 0);
    const int next = first == PageTree::None ? PageTree::None : tree->Next("hr", tree->End(first));
    if (next == PageTree::None)
        return std::nullopt;
    // The text between the rules, neither rule's own.
    return tree->TextSpan(tree->ShownEnd(first), tree->ShownBegin(next));
}

void ReadProfile(QByteArray &page, const QByteArray &name, SheetTable &t)
{
    NeedPage(*PageTree::Of(page));
    std::optional<QByteArray> text = ProfileCut(page);
    if (!text)
        PageTree::Need(PageTree::None);
    // Each sentence ends a line.
    text->replace(". ", "\r\n");

    t.SetUp(2, 3);
    t.gridLines = FlexGrid::flexGridNone;
    t.backColor = White;
    if (!text->isEmpty())
        t.SetText(1, 1, *text);
    t.SetRowHeight(0, 1);
    t.SetRowHeight(1, 7);
    t.alignments = {0};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            t.Look(r, c).backColor = White;
    CellLook &head = t.Look(0, 1);
    head.bold = true;
    head.textStyle = FlexGrid::flexTextRaisedLight;
    head.alignment = FlexGrid::flexAlignCenterCenter;
    head.fontWidth = 4;
    CellLook &body = t.Look(1, 1);
    body.foreColor = 0x404040;
    body.alignment = FlexGrid::flexAlignLeftCenter;
    t.widths = {1, 97, 1};
    t.headers = {"", name + " (" + CurrentSymbol + ") Profile"};
}

void ReadSI(QByteArray &page, const QByteArray &, SheetTable &t)
{
    // The rows under the head row that shows "Cover", in its table.
    const auto tree = PageTree::Of(page);
    const PageTree &p = *tree;
    const int cover = p.Need(p.Find("Cover")).last;
    p.Need(p.CellAt(cover));

    t.SetUp(2, 4);
    t.backColor = White;
    t.gridLines = 1;
    // The sheet shows its texts without their blanks ("Jan15,2001").
    for (int row : p.RowsBelow(cover))
        t.AddItem(RowLine(p, row).replace(' ', QByteArray()));
    t.SetRowHeight(0, 1);
    t.SetRowHeight(1, 2);
    for (int c = 0; c < 4; ++c)
        t.Look(0, c).alignment = FlexGrid::flexAlignCenterTop;
    t.SetText(1, 0, CurrentSymbol + "\r\nShort Interest");
    t.SetTitleRow(1);
    CellLook &title = t.Look(1, 0);
    title.bold = true;
    title.textStyle = FlexGrid::flexTextRaisedLight;
    t.widths = {20, 25, 25, 25};
    t.alignments = {4, 7, 7, 7};
    t.headers = {"Settlement Date ", "Short Interest", "Avg Daily Share Volume", "Days to Cover"};
}

} // namespace SheetReaders

namespace {

// The no-data message for a missing page, an empty one for the rest.
Messages ProfileMessages()
{
    return [](int number, const QByteArray &name) -> std::optional<QByteArray> {
        if (number == PageMissing)
            return NoDataMessage(name);
        return QByteArray();
    };
}

} // namespace

namespace SheetReaders {

void FG_Profile(MainView &main)
{
    Fill(main, {QStringLiteral("Profile"), StockPage("_P.Sh"), ReadProfile, ProfileMessages()});
}

void FG_SI(MainView &main) { Fill(main, {QStringLiteral("SI"), StockPage("_SI.Sh"), ReadSI, UsualMessages("")}); }

} // namespace SheetReaders

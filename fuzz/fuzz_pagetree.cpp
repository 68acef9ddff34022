// The decoder and the page tree every HTML reader asks: any bytes give a
// tree whose numbering nests, shown texts in the one form (no blank at an
// end, none doubled), and a label found where the text shows it.
#include "FuzzCommon.h"
#include "core/PageCharset.h"
#include "core/PageTree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Setup();
    const QByteArray input = fuzz::Bytes(data, size);
    (void)PageCharset::MetaCharset(input);
    (void)PageCharset::HeaderCharset(input);
    const QString decoded = PageCharset::Decode(input).text;
    TW_FUZZ_CHECK(decoded.size() <= 2 * input.size() + 4);

    const PageTree t(input);
    TW_FUZZ_CHECK(t.Count() >= 1 && t.End(0) == t.Count());
    for (int n = 1; n < t.Count(); ++n) {
        const int p = t.Parent(n);
        TW_FUZZ_CHECK(p >= 0 && p < n && t.End(n) > n && t.End(n) <= t.End(p));
        TW_FUZZ_CHECK(t.ShownBegin(n) <= t.ShownEnd(n));
    }
    // Every text in its one form, and found where it stands.
    int tried = 0;
    for (int n = 0; n < t.Count() && tried < 64; ++n) {
        const QByteArray text = t.Text(n);
        TW_FUZZ_CHECK(!text.startsWith(' ') && !text.endsWith(' ') && !text.contains("  "));
        TW_FUZZ_CHECK(!text.contains('\n'));
        // Find reads "<br>" in any case as a line break.
        if (t.KindOf(n) != PageTree::Kind::Text || text.isEmpty() || text.contains('?')
            || text.toLower().contains("<br>"))
            continue;
        ++tried;
        const PageTree::Hit h = t.Find(text);
        TW_FUZZ_CHECK(h && h.at <= t.ShownBegin(n) + 1);
        TW_FUZZ_CHECK(h.first >= 0 && h.first <= h.last && h.last < t.Count());
    }
    for (const char *name : {"table", "tr", "td", "a", "p"}) {
        for (int n : t.All(name)) {
            const int end = t.EndAfter(name, n);
            TW_FUZZ_CHECK(end > n && end <= t.Count());
            (void)t.Href(n);
        }
    }
    // A grid row's cells are the table's own: its row's, or those a rowspan
    // carries down from a row above.
    for (int table : t.All("table"))
        for (int row : t.Rows(table)) {
            for (int cell : t.Cells(row))
                TW_FUZZ_CHECK(t.Within(cell, table) && t.Enclosing(t.Parent(cell), "table") == table);
            for (int cell : t.Columns(row))
                TW_FUZZ_CHECK(cell == PageTree::None || t.Cells(row).contains(cell));
        }
    return 0;
}

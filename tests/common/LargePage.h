#pragma once
// A large page of the kind a long list makes, for what weighs the cost of
// parsing: one table of prices, a row per stock.
#include <QByteArray>

namespace tw::test {

// At least `bytes` bytes; each row's first cell reads `tag` and the row's
// number ("Row 0", "Row 1", ...), its second holds `cell` (a price and its
// link, or a headline of a news list, which parses faster by the byte).
inline QByteArray TablePage(qsizetype bytes, const QByteArray &tag,
                            const QByteArray &cell = "<a href=/q?s=X>12 3/8</a>")
{
    QByteArray page = "<table>";
    page.reserve(bytes + 64);
    for (int i = 0; page.size() < bytes; ++i)
        page += "<tr><td>" + tag + ' ' + QByteArray::number(i) + "<td>" + cell;
    return page;
}

// An HTML article as mail-and-news programs write one: a market report of
// paragraphs and price tables grown to at least `bytes` bytes (UTF-8), its
// last paragraph `end`.
inline QByteArray ReportArticle(qsizetype bytes, const QByteArray &end)
{
    QByteArray html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Marktbericht</title>\n"
                      "<style>td { padding: 2px }</style></head><body>\n<h1>Marktbericht</h1>\n";
    html.reserve(bytes + 1024);
    for (int n = 0; html.size() < bytes; ++n) {
        const QByteArray i = QByteArray::number(n);
        html += "<p>Absatz " + i + ": Die Aktie von <b>Zeta Corp.</b> schlie\xc3\x9f" "t bei "
                + QByteArray::number(100 + n % 37) + ",25 &euro;, <a href=\"https://example.test/z/" + i
                + "\">mehr dazu</a>.</p>\n<table>\n<tr><th>Symbol</th><th>Kurs</th><th>&Auml;nderung</th></tr>\n";
        for (int r = 0; r < 8; ++r)
            html += "<tr><td>ZT" + QByteArray::number(r) + "</td><td>" + QByteArray::number(10 + r) + "." + i.right(2)
                    + "</td><td>+0." + QByteArray::number(r) + "%</td></tr>\n";
        html += "</table>\n";
    }
    return html + "<p>" + end + "</p>\n</body></html>\n";
}

// An article whose paragraph "Vorher" stands before `depth` <div> nested
// in each other around "tief", closed again before the paragraph `end`;
// on lines of some hundred bytes, as a poster's program sends them.
inline QByteArray NestedArticle(int depth, const QByteArray &end)
{
    QByteArray html = "<html><body><p>Vorher</p>\n";
    for (int i = 0; i < depth; ++i)
        html += i % 16 == 15 ? "<div>\n" : "<div>";
    html += "tief";
    for (int i = 0; i < depth; ++i)
        html += i % 16 == 15 ? "</div>\n" : "</div>";
    return html + "\n<p>" + end + "</p></body></html>\n";
}

} // namespace tw::test

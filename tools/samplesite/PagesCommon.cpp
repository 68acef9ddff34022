/*
 * Derives fixed numbers from a symbol and formats figures and page sizes for the page generators.
 * A SymbolData seeded with the same text always yields the same sequence.
 */
#include "Pages.h"

#include "collect/SheetCache.h"

namespace Pages {

bool IsSymbol(const QByteArray &symbol) { return SheetCache::UsableSymbol(symbol); }

SymbolData::SymbolData(const QByteArray &symbol)
{
    quint32 h = 2166136261u;
    for (char c : symbol.toUpper()) {
        h ^= uchar(c);
        h *= 16777619u;
    }
    state_ = h ? h : 1; // xorshift never leaves 0
}

quint32 SymbolData::Next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// Takes Next() modulo the span, so Between(3, 4) gives 3 plus Next()%2; hi must not be below lo.
int SymbolData::Between(int lo, int hi) { return lo + int(Next() % quint32(hi - lo + 1)); }

QByteArray SymbolData::Price(int lo, int hi) { return Hundredths(Between(lo, hi)); }

QByteArray Enlarged(const QByteArray &page, qsizetype size)
{
    if (page.size() >= size)
        return page;
    const QByteArray lower = page.toLower();
    qsizetype at = lower.lastIndexOf("</body>");
    if (at < 0)
        at = lower.lastIndexOf("</html>");
    if (at < 0)
        at = page.size();
    QByteArray footer = "<div class=sitemap>\r\n";
    footer.reserve(size - page.size() + 64);
    // Rows are added until page and footer reach size; the closing div then adds a few more bytes.
    // The footer goes before the last "</body>", else before "</html>", else at the end, matched
    // in any case.
    for (int i = 0; footer.size() + page.size() < size; ++i) {
        const QByteArray n = QByteArray::number(i);
        footer += "<div><span>Zyx " + n + "</span> <a href=\"#zyx" + n + "\">Qwv</a></div>\r\n";
    }
    footer += "</div>\r\n";
    return page.left(at) + footer + page.mid(at);
}

QByteArray Hundredths(int value)
{
    const int a = value < 0 ? -value : value;
    return (value < 0 ? "-" : "") + QByteArray::number(a / 100) + '.'
           + QByteArray::number(a % 100).rightJustified(2, '0');
}

} // namespace Pages

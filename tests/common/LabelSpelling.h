#pragma once
// A label written the ways pages write it that a browser shows the same:
// its punctuation as character references, its blanks as no-break spaces of
// several forms or a line break, with blanks of other kinds around it and
// tags wrapped around its text. The pages are Windows-1252 (they declare no
// other charset), so a character outside it stands as a reference. A tag the label holds ("Cap<br>",
// "<b>Upgrades</b>") stays where it is, in capitals for some spellings.
#include "core/CellText.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace tw::test {

struct LabelSpelling {
    const char *name;
    const char *blank;  // for each blank inside
    const char *before; // padding before the label
    const char *after;  // padding after its text
    enum Punctuation { Named, Decimal, Hex } punctuation;
    const char *open = "";  // tags opened around the text, inside the label's own
    const char *close = ""; // and closed after it
    bool capitalTags = false; // the label's own tags in capitals
};

inline const QList<LabelSpelling> &LabelSpellings()
{
    static const QList<LabelSpelling> spellings{
        {"named references, &nbsp;", "&nbsp;", "&nbsp;&nbsp;", "&nbsp; ", LabelSpelling::Named},
        {"decimal references, &#160;", "&#160;", "&#160;", "\t\r\n", LabelSpelling::Decimal},
        {"hex references, U+202F and U+2007", "&#8239;&#x202F;", "&#x2007;", "&#x202F;", LabelSpelling::Hex},
        {"code page no-break space, U+3000, &#xA0;", "\xA0 &#xA0;", "&#x3000;", "\xA0&#12288; &#8199;",
         LabelSpelling::Named},
        {"a line break inside, tags in capitals around", "\r\n", "", " ", LabelSpelling::Named,
         "<B><FONT FACE=\"Arial\">", "</FONT></B>", true},
        {"a link around, &nbsp; and a tab inside", "&nbsp;\t", "\t", "&nbsp;", LabelSpelling::Decimal,
         "<a href=\"#e\">", "</a>"},
    };
    return spellings;
}

// The reference a browser reads as this punctuation character.
inline QByteArray Reference(char c, LabelSpelling::Punctuation form)
{
    if (form == LabelSpelling::Named) {
        switch (c) {
        case '&': return "&amp;";
        case '\'': return "&apos;";
        case '"': return "&quot;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        default: break;
        }
    }
    if (form == LabelSpelling::Hex)
        return "&#x" + QByteArray::number(uchar(c), 16).toUpper() + ';';
    return "&#" + QByteArray::number(uchar(c)) + ';';
}

// The label (as shown, one blank between words) spelled so.
inline QByteArray Spell(QByteArrayView label, const LabelSpelling &s)
{
    // The tags the label holds before its text, and from its text's end on.
    qsizetype textStart = 0;
    while (textStart < label.size() && label[textStart] == '<' && label.indexOf('>', textStart) > 0)
        textStart = label.indexOf('>', textStart) + 1;
    qsizetype textEnd = label.indexOf('<', textStart);
    if (textEnd < 0)
        textEnd = label.size();
    const auto tags = [&s](QByteArrayView t) { return s.capitalTags ? t.toByteArray().toUpper() : t.toByteArray(); };
    QByteArray out = tags(label.first(textStart)) + s.before + s.open;
    for (const char c : label.sliced(textStart, textEnd - textStart)) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (c == ' ')
            out += s.blank;
        else if (letter || uchar(c) >= 0x80)
            out += c;
        else
            out += Reference(c, s.punctuation);
    }
    return out + s.after + s.close + tags(label.sliced(textEnd));
}

// The page with every place it shows label (as a reader's table writes it)
// spelled so.
inline QByteArray SpellEverywhere(const QByteArray &page, QByteArrayView label, const LabelSpelling &s)
{
    const QByteArray spelled = Spell(CellText::Label(label), s);
    QByteArray out;
    qsizetype from = 0, end = 0;
    for (qsizetype at; (at = CellText::FindShown(page, label, from, &end)) >= 0; from = end)
        out += page.sliced(from, at - from) + spelled;
    return out + page.sliced(from);
}

} // namespace tw::test

#pragma once
// A label written the ways pages write it that a browser shows the same:
// its punctuation as character references and its blanks as no-break
// spaces of several forms, with blanks of other kinds around it. A tag the
// label holds ("Cap<br>") stays as it is, the padding before it.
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
};

inline const QList<LabelSpelling> &LabelSpellings()
{
    static const QList<LabelSpelling> spellings{
        {"named references, &nbsp;", "&nbsp;", "&nbsp;&nbsp;", "&NBSP; ", LabelSpelling::Named},
        {"decimal references, UTF-8 no-break space", "\xC2\xA0", "&#160;", "\t\r\n", LabelSpelling::Decimal},
        {"hex references, U+202F and U+2007", "&#8239;\xE2\x80\xAF", "\xE2\x80\x87", "&#x202F;", LabelSpelling::Hex},
        {"code page no-break space, U+3000, &#xA0;", "\xA0 &#xA0;", "&#x3000;", "\xA0\xE3\x80\x80 &#8199;",
         LabelSpelling::Named},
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
    qsizetype textEnd = label.indexOf('<');
    if (textEnd < 0)
        textEnd = label.size();
    QByteArray out = s.before;
    for (const char c : label.first(textEnd)) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (c == ' ')
            out += s.blank;
        else if (letter || uchar(c) >= 0x80)
            out += c;
        else
            out += Reference(c, s.punctuation);
    }
    return out + s.after + label.sliced(textEnd).toByteArray();
}

} // namespace tw::test

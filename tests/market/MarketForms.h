#pragma once
// A market page written in forms that a browser shows exactly as the page:
// the forms real tools write (minifiers leave out optional tags, a DOM
// written back has <tbody>), for the lists' cases that pin each reader to
// the page a browser builds.
#include <QByteArray>
#include <QRegularExpression>
#include <QString>

namespace tw::test::MarketForms {

inline QByteArray Replaced(const QByteArray &page, const char *pattern, const char *with)
{
    // Latin-1 keeps every byte as it is.
    return QString::fromLatin1(page)
        .replace(QRegularExpression(QLatin1String(pattern), QRegularExpression::CaseInsensitiveOption), QLatin1String(with))
        .toLatin1();
}

// Every end tag the HTML standard lets a page leave out of a table or a
// list: a browser implies them.
inline QByteArray EndTagsLeftOut(const QByteArray &page)
{
    return Replaced(page, "</(td|th|tr|li|p|tbody|thead)>", "");
}

// A <tbody> around every table's rows, as a browser's tree holds them.
inline QByteArray TbodyInserted(const QByteArray &page)
{
    return Replaced(Replaced(page, "(<table[^>]*>)", "\\1<tbody>"), "</table>", "</tbody></table>");
}

// <html>, <head> and <body> left out: a browser implies them.
inline QByteArray DocumentTagsLeftOut(const QByteArray &page)
{
    return Replaced(page, "</?(html|head|body)>", "");
}

// The page's text repeated in a script before it (a page's data block), the
// way templates write it.
inline QByteArray RepeatedInScript(const QByteArray &page, const QByteArray &text)
{
    const QByteArray script = "<script>var repeated = \"" + text + "\";</script>\r\n";
    // After a reply's head, and after <html> where the page has it.
    qsizetype at = page.startsWith("HTTP/") ? page.indexOf("\r\n\r\n") + 4 : 0;
    if (const qsizetype html = page.indexOf("<html>", at); html >= 0)
        at = html + 6;
    return QByteArray(page).insert(at, script);
}

} // namespace tw::test::MarketForms

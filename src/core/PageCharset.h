#pragma once
// A page's characters as a browser finds them: a byte order mark, else the
// reply's Content-Type charset, else a <meta> charset (or its http-equiv
// form) in the first 1024 bytes of the body, else Windows-1252 (which also
// reads ISO-8859-1 and US-ASCII pages, as browsers read them). Bytes that do
// not fit the encoding read as U+FFFD, the rest of the page as declared.
// Only a byte order mark or the reply's charset is certain: the first
// <meta> the parser meets, past those 1024 bytes too, changes the encoding
// when it names another, as a browser changes it (ChangeEncoding).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace PageCharset {

// The body of a stored page: after the blank line that ends its head when
// it begins with a status line, else all of it.
QByteArrayView Body(QByteArrayView page);
// The charset a reply's Content-Type header names; empty when none.
QByteArray HeaderCharset(QByteArrayView page);
// The charset a <meta> tag in the first 1024 bytes of a body names, as the
// HTML standard's prescan finds it; empty when none.
QByteArray MetaCharset(QByteArrayView body);
// A page's text, the encoding it was read in and whether that encoding is
// certain (a byte order mark or the reply's charset named it).
struct Decoded {
    QString text;
    QByteArray encoding; // its name in small letters ("utf-8", "windows-1252")
    bool certain = false;
};
Decoded Decode(QByteArrayView page);

// The encoding a <meta> element names as the parser reads it: its charset
// attribute, else the charset of its content when its http-equiv is
// Content-Type; empty when it names none the decoder knows. A null view is
// an attribute the element does not carry.
QByteArray ElementCharset(QByteArrayView charset, QByteArrayView httpEquiv, QByteArrayView content);
// The HTML standard's "change the encoding", for the first <meta> the
// parser meets that names one (ElementCharset): the page decoded again in
// that encoding, now certain; nothing when the encoding was certain or the
// meta names the one already used.
std::optional<Decoded> ChangeEncoding(QByteArrayView page, const Decoded &was, QByteArrayView charset);

} // namespace PageCharset

#pragma once
// A page's characters as a browser finds them: a byte order mark, else the
// reply's Content-Type charset, else a <meta> charset (or its http-equiv
// form) in the first 1024 bytes of the body, else Windows-1252 (which also
// reads ISO-8859-1 and US-ASCII pages, as browsers read them). Bytes that do
// not fit the encoding read as U+FFFD, the rest of the page as declared.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace PageCharset {

// The body of a stored page: after the blank line that ends its head when
// it begins with a status line, else all of it.
QByteArrayView Body(QByteArrayView page);
// The charset a reply's Content-Type header names; empty when none.
QByteArray HeaderCharset(QByteArrayView page);
// The charset a <meta> tag in the first 1024 bytes of a body names, as the
// HTML standard's prescan finds it; empty when none.
QByteArray MetaCharset(QByteArrayView body);
// The page's text.
QString Decode(QByteArrayView page);

} // namespace PageCharset

#pragma once
// The proxy text the user types in the "Proxy server" box, read as one whole
// address or not at all. A text taken apart at its blanks or semicolons, or
// at the wrong "@", would send the pages past the proxy or to a host the user
// never named, with the password to it: such a text is no proxy, and no page
// goes anywhere on it.
#include <QString>
#include <optional>

class QWidget;

namespace ProxyText {

// The proxy for pages that a text names.
struct Proxy {
    QString host;
    quint16 port = 80;
    // Decoded, as the proxy is to receive them; empty when none were typed.
    QString user;
    QString password;
    bool login = false; // a user name (and password) came before the host
};

// Either one whole address: an optional "http://", then an optional
// "user:password@" whose "@", ":", "%", blanks and ";" are percent-encoded
// ("%40" for "@"), the host (a name, an IPv4 address or "[IPv6]"), an
// optional numeric port (80 when none) and an optional "/" at the end; or the
// list "http=host:port ftp=other:21", entries parted by blanks or ";", each
// "scheme=address", whose one http entry is the proxy for pages. Anything else
// names no proxy: nothing.
std::optional<Proxy> Parse(const QString &text);

// Why the box's text names no proxy, and what to type: the forms above and
// the percent-code of every character a login holds encoded. Given the text
// the box refused, it first names the character of its user name or
// password that must be typed as its code, and that code. Written in the
// error log at a run without the text, which may hold a password.
QString Refusal(const QString &name, const QString &text = {});

// A typed proxy text the box can take: an empty one (no proxy named) or one
// that names a proxy. Any other is refused with Refusal in a box titled
// "Proxy server not understood", then the focus back into the box when one is
// given.
bool BoxText(const QString &text, const QString &name, QWidget *box = nullptr);

} // namespace ProxyText

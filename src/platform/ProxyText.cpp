#include "platform/ProxyText.h"

#include "platform/Dialogs.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>

namespace ProxyText {

namespace {

int HexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The characters that part an address or a list: a user name or password
// holds them percent-encoded, each by the code Refusal names.
constexpr QStringView kParting = u"@:;/?#[]\\";

// Where a user name or password as it stands before the "@" holds a
// character it must hold percent-encoded (one of kParting, a blank or a
// control character, a "%" that starts no two hex digits); -1 when none.
qsizetype FirstUncoded(QStringView part)
{
    for (qsizetype i = 0; i < part.size(); ++i) {
        const QChar c = part[i];
        if (c == u'%') {
            if (i + 2 < part.size() && HexValue(part[i + 1]) >= 0 && HexValue(part[i + 2]) >= 0) {
                i += 2;
                continue;
            }
            return i;
        }
        if (c.isSpace() || c.unicode() < 0x20 || c.unicode() == 0x7f || kParting.contains(c))
            return i;
    }
    return -1;
}

// A user name or password as it stands before the "@", every character
// FirstUncoded looks for percent-encoded. The decoded bytes are UTF-8 text,
// as the proxy's login sends them; nothing when they are not.
std::optional<QString> Credential(QStringView part)
{
    if (FirstUncoded(part) >= 0)
        return std::nullopt;
    QByteArray bytes;
    for (qsizetype i = 0; i < part.size(); ++i) {
        const QChar c = part[i];
        if (c == u'%') {
            bytes.append(char(HexValue(part[i + 1]) * 16 + HexValue(part[i + 2])));
            i += 2;
            continue;
        }
        const qsizetype n = c.isHighSurrogate() && i + 1 < part.size() ? 2 : 1;
        bytes += part.mid(i, n).toUtf8();
        i += n - 1;
    }
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes)
        return std::nullopt;
    return text;
}

// A host as a proxy's name: "[IPv6]", or letters, digits, "-", "_" and dots
// between them (a name or an IPv4 address).
std::optional<QString> Host(QStringView text)
{
    if (text.startsWith(u'[')) {
        if (!text.endsWith(u']'))
            return std::nullopt;
        const QString inner = text.mid(1, text.size() - 2).toString();
        if (QHostAddress(inner).protocol() != QAbstractSocket::IPv6Protocol)
            return std::nullopt;
        return inner;
    }
    if (text.isEmpty() || text.startsWith(u'.') || text.endsWith(u'.') || text.contains(u".."))
        return std::nullopt;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool fits = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-'
                       || u == u'_' || u == u'.';
        if (!fits)
            return std::nullopt;
    }
    return text.toString();
}

std::optional<quint16> Port(QStringView text)
{
    if (text.isEmpty() || text.size() > 5)
        return std::nullopt;
    int port = 0;
    for (const QChar c : text) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return std::nullopt;
        port = port * 10 + (c.unicode() - u'0');
    }
    if (port < 1 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

// One whole address, after the scheme's "://" if any.
std::optional<Proxy> Address(QStringView text)
{
    Proxy proxy;
    if (text.endsWith(u'/'))
        text.chop(1);
    const qsizetype at = text.indexOf(u'@');
    if (at >= 0) {
        const QStringView login = text.left(at);
        const qsizetype colon = login.indexOf(u':');
        const std::optional<QString> user = Credential(colon < 0 ? login : login.left(colon));
        const std::optional<QString> password = colon < 0 ? QString() : Credential(login.mid(colon + 1));
        if (!user || !password)
            return std::nullopt;
        proxy.user = *user;
        proxy.password = *password;
        proxy.login = true;
        text = text.mid(at + 1);
    }
    // An IPv6 address holds colons of its own: the port follows its "]".
    const qsizetype hostEnd = text.startsWith(u'[') ? text.indexOf(u']') + 1 : text.indexOf(u':');
    const QStringView hostText = hostEnd <= 0 ? text : text.left(hostEnd);
    const QStringView after = hostEnd <= 0 ? QStringView() : text.mid(hostEnd);
    const std::optional<QString> host = Host(hostText);
    if (!host)
        return std::nullopt;
    proxy.host = *host;
    if (!after.isEmpty()) {
        const std::optional<quint16> port = after.startsWith(u':') ? Port(after.mid(1)) : std::nullopt;
        if (!port)
            return std::nullopt;
        proxy.port = *port;
    }
    return proxy;
}

bool Letters(QStringView text)
{
    for (const QChar c : text)
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    return !text.isEmpty();
}

// A scheme's "://" before the address: "http" for the proxy itself.
QStringView WithoutScheme(QStringView text, bool httpOnly)
{
    const qsizetype mark = text.indexOf(u"://");
    if (mark < 0)
        return text;
    const QStringView scheme = text.left(mark);
    if (!Letters(scheme) || (httpOnly && scheme.compare(u"http", Qt::CaseInsensitive) != 0))
        return {};
    return text.mid(mark + 3);
}

std::optional<Proxy> WholeAddress(QStringView text, bool httpOnly = true)
{
    const QStringView address = WithoutScheme(text, httpOnly);
    return address.isEmpty() ? std::nullopt : Address(address);
}

std::optional<Proxy> List(QStringView text)
{
    static const QRegularExpression separators(QStringLiteral("[\\s;]+"));
    std::optional<Proxy> http;
    for (const QStringView entry : text.split(separators, Qt::SkipEmptyParts)) {
        const qsizetype eq = entry.indexOf(u'=');
        if (eq <= 0)
            return std::nullopt;
        const QStringView scheme = entry.left(eq);
        if (!Letters(scheme))
            return std::nullopt;
        const bool forPages = scheme.compare(u"http", Qt::CaseInsensitive) == 0;
        const std::optional<Proxy> address = WholeAddress(entry.mid(eq + 1), forPages);
        if (!address || (forPages && http))
            return std::nullopt;
        if (forPages)
            http = address;
    }
    return http;
}

} // namespace

std::optional<Proxy> Parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (std::optional<Proxy> whole = WholeAddress(trimmed))
        return whole;
    return List(trimmed);
}

namespace {

// A character's percent-code as a login holds it: "%23" for "#", its UTF-8
// bytes for any other ("%C2%A0" for a no-break space).
QString Code(QStringView character)
{
    QString code;
    for (const char byte : character.toUtf8())
        code += u'%' + QString::number(uchar(byte), 16).toUpper().rightJustified(2, u'0');
    return code;
}

// The first character that the user name and password of a typed text hold
// as they stand where they must hold its code: those before the text's last
// "@", back to its scheme's "://" or its list entry's "="; empty when none.
QString UncodedCharacter(const QString &text)
{
    const qsizetype at = text.lastIndexOf(u'@');
    if (at < 0)
        return {};
    QStringView login = QStringView(text).left(at);
    const qsizetype scheme = login.lastIndexOf(u"://"), entry = login.lastIndexOf(u'=');
    login = login.mid(std::max(scheme < 0 ? 0 : scheme + 3, entry + 1));
    // The first ":" parts the user name from the password.
    const qsizetype colon = login.indexOf(u':');
    const QStringView user = colon < 0 ? login : login.left(colon);
    qsizetype bad = FirstUncoded(user);
    if (bad < 0 && colon >= 0) {
        bad = FirstUncoded(login.mid(colon + 1));
        if (bad >= 0)
            bad += colon + 1;
    }
    if (bad < 0)
        return {};
    return login.mid(bad, login[bad].isHighSurrogate() && bad + 1 < login.size() ? 2 : 1).toString();
}

} // namespace

QString Refusal(const QString &name, const QString &text)
{
    // Put together, not through QString::arg: "%40" and "%3A" would read as
    // its place markers. The text itself is left out: it may hold a
    // password, and the error log is mailed to the maker.
    QString refusal = QStringLiteral("The text in \"") + name + QStringLiteral("\" names no proxy server.\r\n");
    // The box, where the user typed it, names the character refused.
    const QString uncoded = UncodedCharacter(text);
    if (!uncoded.isEmpty()) {
        const QChar c = uncoded[0];
        const QString shown = c.isSpace()                               ? QStringLiteral("A blank")
                            : c.unicode() < 0x20 || c.unicode() == 0x7f ? QStringLiteral("A control character")
                                                                         : QStringLiteral("A ") + uncoded;
        refusal += shown + QStringLiteral(" in the user name or password is typed ") + Code(uncoded)
                 + QStringLiteral(".\r\n");
    }
    refusal += QStringLiteral("Please type it as host:port, or as http://user:password@host:port with %40 for @, "
                              "%3A for :, %25 for %, %3B for ;, %2F for /, %3F for ?, %23 for #, %5B for [, %5D for ], "
                              "%5C for \\ and %20 for a blank in the user name and password, or as a list such as "
                              "http=host:port ftp=host:port.");
    return refusal;
}

bool BoxText(const QString &text, const QString &name, QWidget *box)
{
    if (text.trimmed().isEmpty() || Parse(text))
        return true;
    Dialogs::MsgBox(Refusal(name, text), Dialogs::vbExclamation, QStringLiteral("Proxy server not understood"));
    if (box)
        box->setFocus();
    return false;
}

} // namespace ProxyText

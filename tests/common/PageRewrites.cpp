#include "common/PageRewrites.h"

#include "platform/Text.h"

#include <QHash>
#include <QProcess>
#include <QStandardPaths>

#include <cctype>

namespace tw::test::PageRewrites {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// --- the scanner ---

enum class Kind { Text, Tag, Other };
struct Token {
    Kind kind;
    QByteArray bytes;
};

// One past the end of the markup that starts with the "<" at `at`, and its
// kind; -1 when that "<" is text.
qsizetype MarkupEnd(const QByteArray &page, qsizetype at, Kind &kind)
{
    if (QByteArrayView(page).sliced(at).startsWith("<!--")) {
        kind = Kind::Other;
        const qsizetype end = page.indexOf("-->", at + 4);
        return end < 0 ? -1 : end + 3;
    }
    const char next = at + 1 < page.size() ? page[at + 1] : '\0';
    if (next == '!' || next == '?') {
        kind = Kind::Other;
        const qsizetype end = page.indexOf('>', at);
        return end < 0 ? -1 : end + 1;
    }
    const char first = next == '/' && at + 2 < page.size() ? page[at + 2] : next;
    if (!IsLetter(first))
        return -1;
    kind = Kind::Tag;
    char quote = 0;
    bool valueNext = false; // after "=": a quote there opens a value
    for (qsizetype i = at + 1; i < page.size(); ++i) {
        const char c = page[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '>')
            return i + 1;
        if (valueNext && !IsBlank(c)) {
            valueNext = false;
            if (c == '"' || c == '\'') {
                quote = c;
                continue;
            }
        }
        if (c == '=')
            valueNext = true;
    }
    return -1;
}

QList<Token> Tokens(const QByteArray &page)
{
    QList<Token> out;
    qsizetype text = 0;
    for (qsizetype at = page.indexOf('<'); at >= 0; at = page.indexOf('<', at + 1)) {
        Kind kind = Kind::Text;
        const qsizetype end = MarkupEnd(page, at, kind);
        if (end < 0)
            continue;
        if (at > text)
            out.append({Kind::Text, page.sliced(text, at - text)});
        out.append({kind, page.sliced(at, end - at)});
        text = end;
        at = end - 1;
    }
    if (text < page.size())
        out.append({Kind::Text, page.sliced(text)});
    return out;
}

QByteArray Join(const QList<Token> &tokens)
{
    QByteArray out;
    for (const Token &t : tokens)
        out += t.bytes;
    return out;
}

// A tag taken apart so that writing it back gives its bytes again.
struct Attribute {
    QByteArray lead;   // blanks before it
    QByteArray name;
    QByteArray equals; // "=" with the blanks around it; empty: no value
    char quote = 0;    // 0: unquoted
    QByteArray value;
};
struct Tag {
    QByteArray open; // "<" or "</"
    QByteArray name;
    QList<Attribute> attributes;
    QByteArray tail; // blanks and a "/" before the ">"
};

Tag ParseTag(const QByteArray &t)
{
    Tag tag;
    const qsizetype end = t.size() - 1; // the ">"
    qsizetype i = t[1] == '/' ? 2 : 1;
    tag.open = t.left(i);
    while (i < end && !IsBlank(t[i]) && t[i] != '/')
        tag.name += t[i++];
    for (;;) {
        const qsizetype lead = i;
        while (i < end && IsBlank(t[i]))
            ++i;
        if (i >= end || t[i] == '/' || t[i] == '=') {
            tag.tail = t.sliced(lead, end - lead);
            return tag;
        }
        Attribute a;
        a.lead = t.sliced(lead, i - lead);
        while (i < end && !IsBlank(t[i]) && t[i] != '=' && t[i] != '/')
            a.name += t[i++];
        const qsizetype afterName = i;
        while (i < end && IsBlank(t[i]))
            ++i;
        if (i < end && t[i] == '=') {
            ++i;
            while (i < end && IsBlank(t[i]))
                ++i;
            a.equals = t.sliced(afterName, i - afterName);
            if (i < end && (t[i] == '"' || t[i] == '\'')) {
                a.quote = t[i];
                const qsizetype close = t.indexOf(a.quote, i + 1);
                a.value = t.sliced(i + 1, close - i - 1); // the scanner saw it closed
                i = close + 1;
            } else {
                while (i < end && !IsBlank(t[i]))
                    a.value += t[i++];
            }
        } else {
            i = afterName; // the blanks lead the next attribute
        }
        tag.attributes.append(a);
    }
}

QByteArray WriteTag(const Tag &tag)
{
    QByteArray out = tag.open + tag.name;
    for (const Attribute &a : tag.attributes) {
        out += a.lead + a.name + a.equals;
        out += a.quote ? a.quote + a.value + a.quote : a.value;
    }
    return out + tag.tail + '>';
}

// Every tag of the page edited; a tag the parser would not write back as
// it stands is left alone.
QByteArray EditTags(const QByteArray &page, const std::function<void(Tag &)> &edit)
{
    QList<Token> tokens = Tokens(page);
    for (Token &t : tokens) {
        if (t.kind != Kind::Tag)
            continue;
        Tag tag = ParseTag(t.bytes);
        if (WriteTag(tag) != t.bytes)
            continue;
        edit(tag);
        t.bytes = WriteTag(tag);
    }
    return Join(tokens);
}

// `put` between every two tags that stand next to each other.
QByteArray BetweenTags(const QByteArray &page, const QByteArray &put)
{
    const QList<Token> tokens = Tokens(page);
    QByteArray out;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (i > 0 && tokens[i].kind == Kind::Tag && tokens[i - 1].kind == Kind::Tag)
            out += put;
        out += tokens[i].bytes;
    }
    return out;
}

QByteArray Cased(const QByteArray &name, int how) // 0 lower, 1 upper, 2 alternating
{
    if (how == 0)
        return name.toLower();
    if (how == 1)
        return name.toUpper();
    QByteArray out = name;
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = char(i % 2 ? std::tolower(uchar(out[i])) : std::toupper(uchar(out[i])));
    return out;
}

bool IsEmptyTag(const QByteArray &name)
{
    static const QList<QByteArray> names{"area", "base", "basefont", "br",   "col",   "embed",  "frame", "hr",
                                         "img",  "input", "link",    "meta", "param", "source", "track", "wbr"};
    return names.contains(name.toLower());
}

// --- characters and their references ---

// The named references this check knows (those of HTML 4 and &apos;): the
// markup characters, Latin-1 from U+00A0 on, and the characters of the code
// page's 0x80..0x9F.
const QHash<QByteArray, char32_t> &CodeOfName()
{
    static const QHash<QByteArray, char32_t> names = [] {
        QHash<QByteArray, char32_t> n{
            {"quot", U'"'},      {"amp", U'&'},       {"apos", U'\''},     {"lt", U'<'},        {"gt", U'>'},
            {"OElig", 0x152},    {"oelig", 0x153},    {"Scaron", 0x160},   {"scaron", 0x161},   {"Yuml", 0x178},
            {"fnof", 0x192},     {"circ", 0x2C6},     {"tilde", 0x2DC},    {"ensp", 0x2002},    {"emsp", 0x2003},
            {"thinsp", 0x2009},  {"ndash", 0x2013},   {"mdash", 0x2014},   {"lsquo", 0x2018},   {"rsquo", 0x2019},
            {"sbquo", 0x201A},   {"ldquo", 0x201C},   {"rdquo", 0x201D},   {"bdquo", 0x201E},   {"dagger", 0x2020},
            {"Dagger", 0x2021},  {"bull", 0x2022},    {"hellip", 0x2026},  {"permil", 0x2030},  {"lsaquo", 0x2039},
            {"rsaquo", 0x203A},  {"euro", 0x20AC},    {"trade", 0x2122},
        };
        const QList<QByteArray> latin1 = QByteArray(
            "nbsp iexcl cent pound curren yen brvbar sect uml copy ordf laquo not shy reg macr deg plusmn sup2 "
            "sup3 acute micro para middot cedil sup1 ordm raquo frac14 frac12 frac34 iquest Agrave Aacute Acirc "
            "Atilde Auml Aring AElig Ccedil Egrave Eacute Ecirc Euml Igrave Iacute Icirc Iuml ETH Ntilde Ograve "
            "Oacute Ocirc Otilde Ouml times Oslash Ugrave Uacute Ucirc Uuml Yacute THORN szlig agrave aacute "
            "acirc atilde auml aring aelig ccedil egrave eacute ecirc euml igrave iacute icirc iuml eth ntilde "
            "ograve oacute ocirc otilde ouml divide oslash ugrave uacute ucirc uuml yacute thorn yuml")
                                              .split(' ');
        for (qsizetype i = 0; i < latin1.size(); ++i)
            n.insert(latin1[i], char32_t(0xA0 + i));
        return n;
    }();
    return names;
}

QByteArray NameOf(char32_t code)
{
    static const QHash<char32_t, QByteArray> names = [] {
        QHash<char32_t, QByteArray> n;
        for (auto it = CodeOfName().begin(); it != CodeOfName().end(); ++it)
            n.insert(it.value(), it.key());
        return n;
    }();
    return names.value(code);
}

// The character of a code page byte.
char32_t CodeOfByte(char b) { return Text::FromCp1252(QByteArrayView(&b, 1)).at(0).unicode(); }

// The code page byte of a character, none when the page cannot hold it.
std::optional<char> ByteOf(char32_t code)
{
    if (code > 0xFFFF)
        return std::nullopt;
    const QChar c{char16_t(code)};
    const QByteArray b = Text::ToCp1252(QStringView(&c, 1));
    if (CodeOfByte(b[0]) != code)
        return std::nullopt;
    return b[0];
}

// The reference at `at` ("&" there): its character and length; none when
// the "&" starts no reference a browser knows, so it is the character "&".
std::optional<std::pair<char32_t, qsizetype>> ReferenceAt(const QByteArray &text, qsizetype at)
{
    qsizetype i = at + 1;
    if (i < text.size() && text[i] == '#') {
        const bool hex = i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X');
        i += hex ? 2 : 1;
        const qsizetype digits = i;
        while (i < text.size() && (IsDigit(text[i]) || (hex && std::isxdigit(uchar(text[i])))))
            ++i;
        if (i == digits || i >= text.size() || text[i] != ';' || i - digits > 7)
            return std::nullopt;
        bool ok = false;
        char32_t code = char32_t(text.sliced(digits, i - digits).toUInt(&ok, hex ? 16 : 10));
        if (!ok || code == 0 || code > 0x10FFFF)
            return std::nullopt;
        // A browser reads &#128; .. &#159; as the code page's characters.
        if (code >= 0x80 && code <= 0x9F)
            code = CodeOfByte(char(code));
        return std::pair{code, i + 1 - at};
    }
    while (i < text.size() && (IsLetter(text[i]) || IsDigit(text[i])))
        ++i;
    if (i >= text.size() || text[i] != ';')
        return std::nullopt;
    const auto name = CodeOfName().constFind(text.sliced(at + 1, i - at - 1));
    if (name == CodeOfName().cend())
        return std::nullopt;
    return std::pair{name.value(), i + 1 - at};
}

enum class Spelling { Named, Decimal, Hex, Character };

// One character of a text as the spelling writes it; written is how the
// page has it, reference whether that is a reference.
QByteArray Spelled(char32_t code, const QByteArray &written, bool reference, Spelling spelling)
{
    const bool plain = code < 0x80 && (IsLetter(char(code)) || IsDigit(char(code)) || IsBlank(char(code)));
    switch (spelling) {
    case Spelling::Named: {
        const QByteArray name = NameOf(code);
        return name.isEmpty() ? written : '&' + name + ';';
    }
    case Spelling::Decimal:
        return reference || !plain ? "&#" + QByteArray::number(quint32(code)) + ';' : written;
    case Spelling::Hex:
        return reference || !plain ? "&#x" + QByteArray::number(quint32(code), 16).toUpper() + ';' : written;
    case Spelling::Character: {
        // "&", "<" and ">" written as themselves would be markup.
        const std::optional<char> byte = ByteOf(code);
        return reference && byte && code != U'&' && code != U'<' && code != U'>' ? QByteArray(1, *byte) : written;
    }
    }
    return written;
}

// Every reference of the page's text, and every character that has one in
// the spelling, spelled so; tags, comments and declarations stay.
QByteArray Respell(const QByteArray &page, Spelling spelling)
{
    QList<Token> tokens = Tokens(page);
    for (Token &t : tokens) {
        if (t.kind != Kind::Text)
            continue;
        QByteArray out;
        for (qsizetype i = 0; i < t.bytes.size();) {
            const auto reference = t.bytes[i] == '&' ? ReferenceAt(t.bytes, i) : std::nullopt;
            const qsizetype length = reference ? reference->second : 1;
            const char32_t code = reference ? reference->first : CodeOfByte(t.bytes[i]);
            out += Spelled(code, t.bytes.sliced(i, length), bool(reference), spelling);
            i += length;
        }
        t.bytes = out;
    }
    return Join(tokens);
}

// --- the real rewriters ---

std::optional<QByteArray> RunTool(const QString &program, const QStringList &args, const QByteArray &input,
                                  QList<int> exitCodes, QString &error)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        error = program + QStringLiteral(" is not installed (tools/deps.sh installs it)");
        return std::nullopt;
    }
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(path, args);
    // Generous bounds: a page takes milliseconds, a busy machine more.
    constexpr int kBoundMs = 120000;
    if (!p.waitForStarted(kBoundMs)) {
        error = program + QStringLiteral(" did not start: ") + p.errorString();
        return std::nullopt;
    }
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(kBoundMs)) {
        p.kill();
        p.waitForFinished(kBoundMs);
        error = program + QStringLiteral(" did not finish");
        return std::nullopt;
    }
    const QByteArray out = p.readAllStandardOutput();
    if (p.exitStatus() != QProcess::NormalExit || !exitCodes.contains(p.exitCode()) || out.isEmpty()) {
        error = program + QStringLiteral(" failed with exit code %1").arg(p.exitCode());
        return std::nullopt;
    }
    return out;
}

Rewrite Tidy(const char *name, const QStringList &options)
{
    return {name, [options](const QByteArray &body, QString &error) {
                // The pages are Windows-1252; tidy reads UTF-8 unless told.
                // It answers 1 for warnings and 2 for errors, and writes the
                // page all the same when forced to.
                return RunTool(QStringLiteral("tidy"),
                               QStringList{QStringLiteral("-q")} + options
                                   + QStringList{QStringLiteral("--show-warnings"), QStringLiteral("no"),
                                                 QStringLiteral("--force-output"), QStringLiteral("yes"),
                                                 QStringLiteral("--input-encoding"), QStringLiteral("win1252"),
                                                 QStringLiteral("--output-encoding"), QStringLiteral("win1252")},
                               body, {0, 1, 2}, error);
            }};
}

Rewrite Simple(const char *name, std::function<QByteArray(const QByteArray &)> rewrite)
{
    return {name, [rewrite](const QByteArray &body, QString &) { return std::optional<QByteArray>(rewrite(body)); }};
}

Rewrite TagCase(const char *name, int how)
{
    return Simple(name, [how](const QByteArray &page) {
        return EditTags(page, [how](Tag &tag) { tag.name = Cased(tag.name, how); });
    });
}

Rewrite Quoted(const char *name, char quote)
{
    return Simple(name, [quote](const QByteArray &page) {
        return EditTags(page, [quote](Tag &tag) {
            for (Attribute &a : tag.attributes)
                if (!a.equals.isEmpty() && !a.value.contains(quote))
                    a.quote = quote;
        });
    });
}

Rewrite Respelled(const char *name, Spelling spelling)
{
    return Simple(name, [spelling](const QByteArray &page) { return Respell(page, spelling); });
}

} // namespace

const QList<Rewrite> &Markup()
{
    static const QList<Rewrite> rewrites{
        TagCase("tag names in lower case", 0),
        TagCase("tag names in upper case", 1),
        TagCase("tag names in mixed case", 2),
        Quoted("attribute values in double quotes", '"'),
        Quoted("attribute values in single quotes", '\''),
        Simple("a line break and indentation between tags",
               [](const QByteArray &page) { return BetweenTags(page, "\n    "); }),
        Simple("a comment between tags", [](const QByteArray &page) { return BetweenTags(page, "<!-- x -->"); }),
        Simple("empty tags written <br />", [](const QByteArray &page) {
            return EditTags(page, [](Tag &tag) {
                if (tag.open == "<" && IsEmptyTag(tag.name) && !tag.tail.contains('/'))
                    tag.tail += " /";
            });
        }),
    };
    return rewrites;
}

const QList<Rewrite> &Spellings()
{
    static const QList<Rewrite> rewrites{
        Respelled("characters as named references", Spelling::Named),
        Respelled("characters as decimal references", Spelling::Decimal),
        Respelled("characters as hex references", Spelling::Hex),
        Respelled("references as the characters", Spelling::Character),
    };
    return rewrites;
}

const QList<Rewrite> &Rewriters()
{
    static const QList<Rewrite> rewriters{
        Tidy("tidy -q -asxhtml", {QStringLiteral("-asxhtml")}),
        Tidy("tidy -q --wrap 40", {QStringLiteral("--wrap"), QStringLiteral("40")}),
        {"xmllint --html --format",
         [](const QByteArray &body, QString &error) {
             return RunTool(QStringLiteral("xmllint"),
                            {QStringLiteral("--html"), QStringLiteral("--format"), QStringLiteral("-")}, body, {0},
                            error);
         }},
    };
    return rewriters;
}

const QList<Rewrite> &All()
{
    static const QList<Rewrite> all = Markup() + Spellings() + Rewriters();
    return all;
}

bool IsHtml(const QByteArray &reply)
{
    const QByteArray head = reply.left(reply.indexOf("\r\n\r\n") + 2).toLower();
    return reply.startsWith("HTTP/") && head.contains("\r\ncontent-type: text/html");
}

std::optional<QByteArray> RewriteReply(const Rewrite &rewrite, const QByteArray &reply, QString &error)
{
    const qsizetype blank = reply.startsWith("HTTP/") ? reply.indexOf("\r\n\r\n") : -1;
    const qsizetype bodyAt = blank < 0 ? 0 : blank + 4;
    const std::optional<QByteArray> body = rewrite.apply(reply.sliced(bodyAt), error);
    if (!body)
        return std::nullopt;
    QByteArray head = reply.left(bodyAt);
    const qsizetype length = head.toLower().indexOf("\r\ncontent-length:");
    if (length >= 0) {
        const qsizetype value = length + qsizetype(sizeof "\r\ncontent-length:") - 1;
        head.replace(value, head.indexOf("\r\n", value) - value, ' ' + QByteArray::number(body->size()));
    }
    return head + *body;
}

} // namespace tw::test::PageRewrites

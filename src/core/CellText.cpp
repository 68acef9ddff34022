#include "core/CellText.h"

#include "platform/Text.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace CellText {

QByteArray Trim(const QByteArray &text)
{
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    return text.mid(b, e - b);
}

namespace {

// One character of a page as a browser shows it: a blank of any kind, or the
// bytes a character stands for here. Pages are in the code page or in UTF-8;
// a character from a reference is its code page byte below 0x100 and UTF-8
// above, so it meets the same character written out.
struct Shown {
    qsizetype length = 0; // page bytes it takes, 0 at the end
    bool blank = false;
    int size = 0; // bytes of the character
    char bytes[4] = {};
};

bool IsBlank(char32_t c)
{
    return c == 0x20 || c == 0x09 || c == 0x0A || c == 0x0C || c == 0x0D || c == 0xA0 || c == 0x1680
           || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
           || c == 0x3000;
}

void SetCharacter(Shown &s, char32_t c)
{
    if (IsBlank(c)) {
        s.blank = true;
    } else if (c < 0x100) {
        // 0x80..0x9F: pages in the code page number its dashes and quotes by
        // their bytes there, as browsers read them.
        s.bytes[s.size++] = char(c);
    } else if (c < 0x800) {
        s.bytes[s.size++] = char(0xC0 | (c >> 6));
        s.bytes[s.size++] = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s.bytes[s.size++] = char(0xE0 | (c >> 12));
        s.bytes[s.size++] = char(0x80 | ((c >> 6) & 0x3F));
        s.bytes[s.size++] = char(0x80 | (c & 0x3F));
    } else {
        s.bytes[s.size++] = char(0xF0 | (c >> 18));
        s.bytes[s.size++] = char(0x80 | ((c >> 12) & 0x3F));
        s.bytes[s.size++] = char(0x80 | ((c >> 6) & 0x3F));
        s.bytes[s.size++] = char(0x80 | (c & 0x3F));
    }
}

// The names of HTML 4 (and "apos"), in byte order.
struct Name {
    QByteArrayView name;
    char32_t code;
};
constexpr Name kNames[] = {
    {"AElig", 198}, {"Aacute", 193}, {"Acirc", 194}, {"Agrave", 192}, {"Alpha", 913}, {"Aring", 197},
    {"Atilde", 195}, {"Auml", 196}, {"Beta", 914}, {"Ccedil", 199}, {"Chi", 935}, {"Dagger", 8225},
    {"Delta", 916}, {"ETH", 208}, {"Eacute", 201}, {"Ecirc", 202}, {"Egrave", 200}, {"Epsilon", 917},
    {"Eta", 919}, {"Euml", 203}, {"Gamma", 915}, {"Iacute", 205}, {"Icirc", 206}, {"Igrave", 204},
    {"Iota", 921}, {"Iuml", 207}, {"Kappa", 922}, {"Lambda", 923}, {"Mu", 924}, {"Ntilde", 209}, {"Nu", 925},
    {"OElig", 338}, {"Oacute", 211}, {"Ocirc", 212}, {"Ograve", 210}, {"Omega", 937}, {"Omicron", 927},
    {"Oslash", 216}, {"Otilde", 213}, {"Ouml", 214}, {"Phi", 934}, {"Pi", 928}, {"Prime", 8243}, {"Psi", 936},
    {"Rho", 929}, {"Scaron", 352}, {"Sigma", 931}, {"THORN", 222}, {"Tau", 932}, {"Theta", 920},
    {"Uacute", 218}, {"Ucirc", 219}, {"Ugrave", 217}, {"Upsilon", 933}, {"Uuml", 220}, {"Xi", 926},
    {"Yacute", 221}, {"Yuml", 376}, {"Zeta", 918}, {"aacute", 225}, {"acirc", 226}, {"acute", 180},
    {"aelig", 230}, {"agrave", 224}, {"alefsym", 8501}, {"alpha", 945}, {"amp", 38}, {"and", 8743},
    {"ang", 8736}, {"apos", 39}, {"aring", 229}, {"asymp", 8776}, {"atilde", 227}, {"auml", 228},
    {"bdquo", 8222}, {"beta", 946}, {"brvbar", 166}, {"bull", 8226}, {"cap", 8745}, {"ccedil", 231},
    {"cedil", 184}, {"cent", 162}, {"chi", 967}, {"circ", 710}, {"clubs", 9827}, {"cong", 8773}, {"copy", 169},
    {"crarr", 8629}, {"cup", 8746}, {"curren", 164}, {"dArr", 8659}, {"dagger", 8224}, {"darr", 8595},
    {"deg", 176}, {"delta", 948}, {"diams", 9830}, {"divide", 247}, {"eacute", 233}, {"ecirc", 234},
    {"egrave", 232}, {"empty", 8709}, {"emsp", 8195}, {"ensp", 8194}, {"epsilon", 949}, {"equiv", 8801},
    {"eta", 951}, {"eth", 240}, {"euml", 235}, {"euro", 8364}, {"exist", 8707}, {"fnof", 402}, {"forall", 8704},
    {"frac12", 189}, {"frac14", 188}, {"frac34", 190}, {"frasl", 8260}, {"gamma", 947}, {"ge", 8805},
    {"gt", 62}, {"hArr", 8660}, {"harr", 8596}, {"hearts", 9829}, {"hellip", 8230}, {"iacute", 237},
    {"icirc", 238}, {"iexcl", 161}, {"igrave", 236}, {"image", 8465}, {"infin", 8734}, {"int", 8747},
    {"iota", 953}, {"iquest", 191}, {"isin", 8712}, {"iuml", 239}, {"kappa", 954}, {"lArr", 8656},
    {"lambda", 955}, {"lang", 9001}, {"laquo", 171}, {"larr", 8592}, {"lceil", 8968}, {"ldquo", 8220},
    {"le", 8804}, {"lfloor", 8970}, {"lowast", 8727}, {"loz", 9674}, {"lrm", 8206}, {"lsaquo", 8249},
    {"lsquo", 8216}, {"lt", 60}, {"macr", 175}, {"mdash", 8212}, {"micro", 181}, {"middot", 183},
    {"minus", 8722}, {"mu", 956}, {"nabla", 8711}, {"nbsp", 160}, {"ndash", 8211}, {"ne", 8800}, {"ni", 8715},
    {"not", 172}, {"notin", 8713}, {"nsub", 8836}, {"ntilde", 241}, {"nu", 957}, {"oacute", 243},
    {"ocirc", 244}, {"oelig", 339}, {"ograve", 242}, {"oline", 8254}, {"omega", 969}, {"omicron", 959},
    {"oplus", 8853}, {"or", 8744}, {"ordf", 170}, {"ordm", 186}, {"oslash", 248}, {"otilde", 245},
    {"otimes", 8855}, {"ouml", 246}, {"para", 182}, {"part", 8706}, {"permil", 8240}, {"perp", 8869},
    {"phi", 966}, {"pi", 960}, {"piv", 982}, {"plusmn", 177}, {"pound", 163}, {"prime", 8242}, {"prod", 8719},
    {"prop", 8733}, {"psi", 968}, {"quot", 34}, {"rArr", 8658}, {"radic", 8730}, {"rang", 9002}, {"raquo", 187},
    {"rarr", 8594}, {"rceil", 8969}, {"rdquo", 8221}, {"real", 8476}, {"reg", 174}, {"rfloor", 8971},
    {"rho", 961}, {"rlm", 8207}, {"rsaquo", 8250}, {"rsquo", 8217}, {"sbquo", 8218}, {"scaron", 353},
    {"sdot", 8901}, {"sect", 167}, {"shy", 173}, {"sigma", 963}, {"sigmaf", 962}, {"sim", 8764},
    {"spades", 9824}, {"sub", 8834}, {"sube", 8838}, {"sum", 8721}, {"sup", 8835}, {"sup1", 185}, {"sup2", 178},
    {"sup3", 179}, {"supe", 8839}, {"szlig", 223}, {"tau", 964}, {"there4", 8756}, {"theta", 952},
    {"thetasym", 977}, {"thinsp", 8201}, {"thorn", 254}, {"tilde", 732}, {"times", 215}, {"trade", 8482},
    {"uArr", 8657}, {"uacute", 250}, {"uarr", 8593}, {"ucirc", 251}, {"ugrave", 249}, {"uml", 168},
    {"upsih", 978}, {"upsilon", 965}, {"uuml", 252}, {"weierp", 8472}, {"xi", 958}, {"yacute", 253},
    {"yen", 165}, {"yuml", 255}, {"zeta", 950}, {"zwj", 8205}, {"zwnj", 8204},
};

// The length of the character reference t starts with, 0 for none. As a
// browser reads them: the common names in any case and without their
// semicolon, every other name of HTML 4 with it; a number takes every digit
// that follows.
qsizetype Reference(QByteArrayView t, char32_t &code)
{
    if (t.size() < 3 || t[0] != '&')
        return 0;
    qsizetype n = 0;
    if (t[1] == '#') {
        const bool hex = (t[2] | 0x20) == 'x';
        const qsizetype from = hex ? 3 : 2;
        uint32_t value = 0;
        for (n = from; n < t.size(); ++n) {
            const char c = t[n];
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
                d = (c | 0x20) - 'a' + 10;
            else
                break;
            value = std::min<uint32_t>(value * (hex ? 16 : 10) + uint32_t(d), 0x110000);
        }
        if (n == from)
            return 0;
        code = value == 0 || value > 0x10FFFF ? 0xFFFD : char32_t(value);
    } else {
        static constexpr std::pair<QByteArrayView, char32_t> common[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
        for (const auto &[name, c] : common) {
            if (t.size() > name.size() && t.sliced(1, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
                n = 1 + name.size();
                code = c;
                break;
            }
        }
        if (n == 0) {
            qsizetype e = 1;
            const auto nameChar = [](char c) {
                return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || (c >= '0' && c <= '9');
            };
            while (e < t.size() && e < 10 && nameChar(t[e]))
                ++e;
            if (e == 1 || e >= t.size() || t[e] != ';')
                return 0;
            const QByteArrayView name = t.sliced(1, e - 1);
            const auto hit = std::lower_bound(std::begin(kNames), std::end(kNames), name,
                                              [](const Name &a, QByteArrayView b) { return a.name < b; });
            if (hit == std::end(kNames) || hit->name != name)
                return 0;
            code = hit->code;
            return e + 1;
        }
    }
    return n < t.size() && t[n] == ';' ? n + 1 : n;
}

// The length of a whole UTF-8 sequence of two bytes or more that t starts
// with, 0 for none.
qsizetype Utf8At(QByteArrayView t, char32_t &code)
{
    const auto lead = uchar(t[0]);
    const int n = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (n == 0 || t.size() < n)
        return 0;
    char32_t c = lead & (0x7F >> n);
    for (int i = 1; i < n; ++i) {
        if ((uchar(t[i]) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (uchar(t[i]) & 0x3F);
    }
    code = c;
    return n;
}

Shown ShownAt(QByteArrayView t)
{
    Shown s;
    if (t.isEmpty())
        return s;
    char32_t code = 0;
    if (const qsizetype n = Reference(t, code)) {
        s.length = n;
        SetCharacter(s, code);
    } else if (const qsizetype m = Utf8At(t, code)) {
        s.length = m;
        s.blank = IsBlank(code);
        if (!s.blank)
            for (s.size = 0; s.size < m; ++s.size)
                s.bytes[s.size] = t[s.size];
    } else {
        // A lone 0xA0 is the code page's no-break space.
        s.length = 1;
        SetCharacter(s, uchar(t[0]));
    }
    return s;
}

bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

// The length of the tag t starts with ("<b>", "</FONT>", a cut "</table"),
// 0 for none. A tag of the page runs to its ">"; one the label holds may
// end where the label ends.
qsizetype TagLength(QByteArrayView t, bool mayBeCut)
{
    const qsizetype name = t.size() > 1 && t[1] == '/' ? 2 : 1;
    if (t.size() <= name || t[0] != '<' || !IsNameStart(t[name]))
        return 0;
    const qsizetype close = t.indexOf('>', name);
    return close >= 0 ? close + 1 : mayBeCut ? t.size() : 0;
}

bool IsClosingTag(QByteArrayView t) { return t.size() > 1 && t[1] == '/'; }

// The page bytes the label's tag takes where t starts, -1 when t starts with
// no such tag. Tags compare as a browser reads them: by their name in any
// case, whatever attributes the page's tag carries; a cut tag of the label
// ("</table") by its letters alone, as a plain search would.
qsizetype TagAt(QByteArrayView t, QByteArrayView tag)
{
    qsizetype n = IsClosingTag(tag) ? 2 : 1;
    while (n < tag.size() && IsNameChar(tag[n]))
        ++n;
    if (t.size() < n || t.first(n).compare(tag.first(n), Qt::CaseInsensitive) != 0)
        return -1;
    if (n == tag.size())
        return n;
    if (n < t.size() && IsNameChar(t[n]))
        return -1;
    const qsizetype length = TagLength(t, false);
    return length > 0 ? length : -1;
}

// Where the label (in its shown form) ends when the page shows it from
// position at on, -1 when it does not.
qsizetype ShowsAt(QByteArrayView page, QByteArrayView label, qsizetype at)
{
    QByteArrayView t = page.sliced(at);
    for (qsizetype j = 0; j < label.size();) {
        if (const qsizetype tagLength = TagLength(label.sliced(j), true)) {
            const QByteArrayView tag = label.sliced(j, tagLength);
            // Between the label's text and a tag it holds after it
            // ("Cap<br>"), blanks and closing tags show as nothing:
            // "Cap</FONT> <BR>" is what a browser shows as "Cap<br>".
            const bool afterText = j > 0 && label[j - 1] != '>';
            qsizetype m;
            while ((m = TagAt(t, tag)) < 0) {
                const Shown s = ShownAt(t);
                qsizetype skip = 0;
                if (afterText && s.blank)
                    skip = s.length;
                else if (afterText && IsClosingTag(t))
                    skip = TagLength(t, false);
                if (skip == 0)
                    return -1;
                t = t.sliced(skip);
            }
            t = t.sliced(m);
            j += tagLength;
            // Between a tag the label holds before its text and the text
            // ("<b>Upgrades"), blanks and opening tags show as nothing.
            if (j < label.size() && TagLength(label.sliced(j), true) == 0) {
                while (true) {
                    const Shown s = ShownAt(t);
                    const qsizetype skip = s.blank ? s.length : IsClosingTag(t) ? 0 : TagLength(t, false);
                    if (skip == 0)
                        break;
                    t = t.sliced(skip);
                }
            }
            continue;
        }
        Shown s = ShownAt(t);
        if (label[j] == ' ') {
            if (!s.blank)
                return -1;
            while (s.blank) {
                t = t.sliced(s.length);
                s = ShownAt(t);
            }
            ++j;
            continue;
        }
        if (s.length == 0 || s.blank || label.size() - j < s.size
            || label.sliced(j, s.size) != QByteArrayView(s.bytes, s.size))
            return -1;
        t = t.sliced(s.length);
        j += s.size;
    }
    return page.size() - t.size();
}

// The next place at or after from where c stands, page.size() for none.
qsizetype Next(QByteArrayView page, char c, qsizetype from)
{
    if (from >= page.size())
        return page.size();
    const void *hit = std::memchr(page.data() + from, c, size_t(page.size() - from));
    return hit ? static_cast<const char *>(hit) - page.data() : page.size();
}


// --- the page in one spelling ---

// Tags around which a browser shows no blank: the page's structure, the
// blocks and the line break. Any other tag sits inside a line of text.
bool IsBlockTag(std::string_view n)
{
    // By first letter, so that each test is a few short compares.
    if (n.empty())
        return false;
    switch (n[0]) {
    case 'a': return n == "address" || n == "article" || n == "aside";
    case 'b': return n == "br" || n == "body" || n == "base" || n == "blockquote";
    case 'c': return n == "center" || n == "caption" || n == "col" || n == "colgroup";
    case 'd': return n == "div" || n == "dd" || n == "dl" || n == "dt" || n == "dir";
    case 'f': return n == "form" || n == "frame" || n == "frameset" || n == "fieldset" || n == "footer";
    case 'h':
        return (n.size() == 2 && n[1] >= '1' && n[1] <= '6') || n == "hr" || n == "html" || n == "head"
               || n == "header";
    case 'l': return n == "li" || n == "link" || n == "legend";
    case 'm': return n == "meta" || n == "menu" || n == "main";
    case 'n': return n == "nav" || n == "noscript" || n == "noframes";
    case 'o': return n == "ol" || n == "option" || n == "optgroup";
    case 'p': return n == "p" || n == "pre";
    case 's': return n == "script" || n == "style" || n == "select" || n == "section";
    case 't':
        return n == "td" || n == "tr" || n == "th" || n == "table" || n == "tbody" || n == "thead" || n == "tfoot"
               || n == "title";
    case 'u': return n == "ul";
    default: return false;
    }
}

// Tags that show as something of their own, as a letter would.
bool IsShownTag(std::string_view name) { return name == "img" || name == "input" || name == "textarea" || name == "button"; }

// Attributes that are there or not; XHTML gives them their name as value.
bool IsBooleanAttribute(std::string_view name)
{
    static constexpr std::string_view names[] = {"checked", "compact", "declare",  "defer",    "disabled", "ismap",
                                               "multiple", "nohref", "noresize", "noshade", "nowrap",   "readonly",
                                               "selected"};
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Bytes that stand for themselves in the one spelling: in text every byte
// but blanks, markup characters and (on a UTF-8 page or as the no-break
// space) bytes past ASCII; in an attribute's value blanks too, but no quote.
struct ByteClasses {
    bool text[256] = {};
    bool value[256] = {};
    constexpr ByteClasses()
    {
        for (int b = 0; b < 0x80; ++b) {
            text[b] = value[b] = b >= 0x20;
            if (b == ' ')
                text[b] = false;
        }
        for (const char c : {'<', '>', '&'})
            text[uchar(c)] = value[uchar(c)] = false;
        value[uchar('"')] = false;
    }
};
constexpr ByteClasses kBytes;

// How many bytes from p on stand for themselves; past ASCII only on a page
// in the code page, and never its no-break space.
qsizetype PlainRun(const char *p, const char *end, const bool (&plain)[256], bool utf8)
{
    const char *q = p;
    while (q < end) {
        const auto b = uchar(*q);
        if (b < 0x80 ? !plain[b] : utf8 || b == 0xA0)
            break;
        ++q;
    }
    return q - p;
}

// Whether the text is UTF-8 and not the code page: every byte past ASCII
// stands in a whole UTF-8 sequence, and there is one at least.
bool IsUtf8(QByteArrayView t)
{
    bool any = false;
    for (qsizetype i = 0; i < t.size();) {
        if (uchar(t[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t c;
        const qsizetype n = Utf8At(t.sliced(i), c);
        if (n == 0)
            return false;
        any = true;
        i += n;
    }
    return any;
}

// The one spelling of a character: the code page's byte where it has one,
// else a decimal reference; the no-break space and the characters that
// would read as markup as their named references.
void PutCharacter(std::string &out, char32_t c, bool inAttribute)
{
    switch (c) {
    case 0xA0: out += "&nbsp;"; return;
    case '<': out += "&lt;"; return;
    case '>': out += "&gt;"; return;
    case '&':
        // An address keeps its "&" as a browser follows it.
        out += inAttribute ? "&" : "&amp;";
        return;
    case '"':
        out += inAttribute ? "&quot;" : "\"";
        return;
    default: break;
    }
    if (c < 0x100) {
        out += char(c);
        return;
    }
    if (c <= 0xFFFF) {
        const QChar q{char16_t(c)};
        if (const std::optional<QByteArray> b = Text::Cp1252(QStringView(&q, 1))) {
            out += b->at(0);
            return;
        }
    }
    out += "&#" + std::to_string(uint32_t(c)) + ';';
}

// The character that t starts with and its length: a reference, a UTF-8
// sequence on a UTF-8 page, else the byte as the code page reads it.
qsizetype CharacterAt(QByteArrayView t, bool utf8, char32_t &c)
{
    if (t[0] == '&')
        if (const qsizetype n = Reference(t, c))
            return n;
    if (utf8 && uchar(t[0]) >= 0x80)
        if (const qsizetype n = Utf8At(t, c))
            return n;
    c = uchar(t[0]);
    return 1;
}

// Text as it goes out: blank runs one blank, none where a line begins or
// ends (at a block tag), kept as they are inside <pre>. A blank waits until
// something shown follows it, so the tags of a line between stay where they
// were and a blank before a block tag goes.
class TextOut {
public:
    explicit TextOut(std::string &out) : out_(out) {}
    void Blanks(QByteArrayView run)
    {
        if (pre_ > 0)
            out_.append(run.data(), size_t(run.size()));
        else if (!lineStart_ && blankAt_ < 0)
            blankAt_ = qsizetype(out_.size());
    }
    // Before anything shown.
    void Shown()
    {
        if (blankAt_ >= 0)
            out_.insert(size_t(blankAt_), 1, ' ');
        blankAt_ = -1;
        lineStart_ = false;
    }
    void Block()
    {
        blankAt_ = -1;
        lineStart_ = true;
    }
    void Pre(bool open) { pre_ = std::max(0, pre_ + (open ? 1 : -1)); }

private:
    std::string &out_;
    bool lineStart_ = true;
    qsizetype blankAt_ = -1;
    int pre_ = 0;
};

// Where a comment that starts at t ends, t.size() for one never closed.
qsizetype CommentLength(QByteArrayView t)
{
    const qsizetype close = t.indexOf("-->", 4);
    return close < 0 ? t.size() : close + 3;
}

// ASCII letters in lower case, as tag and attribute names compare.
void AppendLower(std::string &out, QByteArrayView name)
{
    for (const char c : name)
        out += c >= 'A' && c <= 'Z' ? char(c | 0x20) : c;
}

// A tag as written out: where its name stands in the output.
struct TagName {
    qsizetype at = 0, size = 0;
    bool closing = false;
};

// Writes the tag that t starts with in its one spelling at out's end and
// answers its length; 0, with out as it was, when t starts no tag.
qsizetype PutTag(std::string &out, QByteArrayView t, bool utf8, TagName &name)
{
    const size_t mark = out.size();
    const qsizetype n = t.size();
    name.closing = n > 1 && t[1] == '/';
    qsizetype i = name.closing ? 2 : 1;
    if (i >= n || !IsNameStart(t[i]))
        return 0;
    out += name.closing ? "</" : "<";
    name.at = qsizetype(out.size());
    const qsizetype nameStart = i;
    while (i < n && (IsNameChar(t[i]) || t[i] == '-' || t[i] == ':'))
        ++i;
    AppendLower(out, t.sliced(nameStart, i - nameStart));
    name.size = qsizetype(out.size()) - name.at;
    // The attributes: names in lower case, every value in double quotes;
    // a closing tag keeps none.
    while (true) {
        while (i < n && (IsSpace(t[i]) || t[i] == '/'))
            ++i;
        if (i >= n) {
            out.resize(mark); // no ">": no tag
            return 0;
        }
        if (t[i] == '>')
            break;
        const qsizetype attrStart = i++; // a name may begin with "="
        while (i < n && !IsSpace(t[i]) && t[i] != '/' && t[i] != '>' && t[i] != '=')
            ++i;
        const QByteArrayView attr = t.sliced(attrStart, i - attrStart);
        if (!name.closing) {
            out += ' ';
            AppendLower(out, attr);
        }
        qsizetype j = i;
        while (j < n && IsSpace(t[j]))
            ++j;
        if (j >= n || t[j] != '=')
            continue;
        ++j;
        while (j < n && IsSpace(t[j]))
            ++j;
        qsizetype valueStart = j, valueEnd;
        if (j < n && (t[j] == '"' || t[j] == '\'')) {
            const qsizetype close = t.indexOf(t[j], j + 1);
            if (close < 0) {
                out.resize(mark);
                return 0;
            }
            valueStart = j + 1;
            valueEnd = close;
            i = close + 1;
        } else {
            while (j < n && !IsSpace(t[j]) && t[j] != '>')
                ++j;
            valueEnd = i = j;
        }
        QByteArrayView v = t.sliced(valueStart, valueEnd - valueStart);
        // XHTML writes "nowrap" as nowrap="nowrap".
        if (name.closing
            || (IsBooleanAttribute(std::string_view(out.data() + out.size() - size_t(attr.size()), size_t(attr.size())))
                && v.compare(attr, Qt::CaseInsensitive) == 0))
            continue;
        out += "=\"";
        while (!v.isEmpty()) {
            if (const qsizetype run = PlainRun(v.data(), v.data() + v.size(), kBytes.value, utf8)) {
                out.append(v.data(), size_t(run));
                v = v.sliced(run);
                continue;
            }
            char32_t c;
            qsizetype m = CharacterAt(v, utf8, c);
            // In an address a name without its semicolon is a parameter.
            if (v[0] == '&' && m > 1 && v[m - 1] != ';' && m < v.size() && (IsNameChar(v[m]) || v[m] == '=')
                && v[1] != '#') {
                m = 1;
                c = '&';
            }
            // A tab or line break in a value is a blank: a reader never
            // meets a line end inside a tag.
            if (c == '\t' || c == '\n' || c == '\r' || c == '\f')
                c = ' ';
            PutCharacter(out, c, true);
            v = v.sliced(m);
        }
        out += '"';
    }
    out += '>';
    return i + 1;
}

} // namespace

QByteArray Label(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    bool blank = false;
    while (!text.isEmpty()) {
        const Shown s = ShownAt(text);
        text = text.sliced(s.length);
        if (s.blank) {
            blank = true;
            continue;
        }
        if (blank && !out.isEmpty())
            out += ' ';
        blank = false;
        out.append(s.bytes, s.size);
    }
    return out;
}

qsizetype FindLabel(QByteArrayView shown, std::span<const QByteArrayView> labels)
{
    qsizetype i = 0;
    for (const QByteArrayView label : labels) {
        if (shown == label)
            return i;
        ++i;
    }
    return -1;
}

qsizetype FindShown(QByteArrayView page, QByteArrayView label, qsizetype from, qsizetype *end)
{
    const QByteArray want = Label(label);
    if (want.isEmpty() || from < 0)
        return -1;
    // A place to try starts with the label's first byte or, unless that
    // starts a tag, with a reference.
    const char first = want[0];
    const bool byReference = first != '&' && TagLength(want, true) == 0;
    qsizetype nextFirst = Next(page, first, from), nextAmp = byReference ? Next(page, '&', from) : page.size();
    while (true) {
        const qsizetype at = std::min(nextFirst, nextAmp);
        if (at >= page.size())
            return -1;
        if (const qsizetype e = ShowsAt(page, want, at); e >= 0) {
            if (end)
                *end = e;
            return at;
        }
        if (at == nextFirst)
            nextFirst = Next(page, first, at + 1);
        if (at == nextAmp)
            nextAmp = Next(page, '&', at + 1);
    }
}

QByteArray Page(QByteArrayView raw)
{
    // Appends of short runs go through std::string, whose append is inline.
    std::string out;
    out.reserve(size_t(raw.size() + raw.size() / 8));
    QByteArrayView t = raw;
    // A page stored with its reply's head keeps it as it came.
    if (t.startsWith("HTTP/")) {
        const qsizetype head = t.indexOf("\r\n\r\n");
        if (head >= 0) {
            out.append(t.data(), size_t(head + 4));
            t = t.sliced(head + 4);
        }
    }
    const bool utf8 = IsUtf8(t);
    TextOut text(out);
    TagName tag;
    while (!t.isEmpty()) {
        if (const qsizetype run = PlainRun(t.data(), t.data() + t.size(), kBytes.text, utf8)) {
            text.Shown();
            out.append(t.data(), size_t(run));
            t = t.sliced(run);
            continue;
        }
        const char c = t[0];
        if (IsSpace(c)) {
            qsizetype run = 1;
            while (run < t.size() && IsSpace(t[run]))
                ++run;
            text.Blanks(t.first(run));
            t = t.sliced(run);
            continue;
        }
        if (c == '<' && t.startsWith("<!--")) {
            t = t.sliced(CommentLength(t));
            continue;
        }
        if (c == '<' && t.size() > 1 && (t[1] == '!' || t[1] == '?')) {
            // A declaration or processing instruction shows as nothing.
            const qsizetype close = t.indexOf('>');
            t = close < 0 ? QByteArrayView() : t.sliced(close + 1);
            continue;
        }
        if (c == '<') {
            if (const qsizetype n = PutTag(out, t, utf8, tag)) {
                const std::string_view name(out.data() + tag.at, size_t(tag.size));
                const bool block = IsBlockTag(name), shown = IsShownTag(name) && !tag.closing;
                const bool pre = name == "pre";
                const bool raw = !tag.closing && (name == "script" || name == "style");
                const QByteArray rawName = raw ? QByteArray(name.data(), qsizetype(name.size())) : QByteArray();
                // A blank waiting before a block tag goes; one before a
                // picture shows.
                if (block)
                    text.Block();
                else if (shown)
                    text.Shown();
                if (pre)
                    text.Pre(!tag.closing);
                t = t.sliced(n);
                if (raw) {
                    // Their text is no markup: as it stands, up to their end.
                    qsizetype end = t.indexOf("</");
                    while (end >= 0 && (t.size() - end - 2 < rawName.size()
                                        || t.sliced(end + 2, rawName.size()).compare(rawName, Qt::CaseInsensitive) != 0))
                        end = t.indexOf("</", end + 2);
                    const qsizetype stop = end < 0 ? t.size() : end;
                    out.append(t.data(), size_t(stop));
                    t = t.sliced(stop);
                }
                continue;
            }
            if (t.size() > 1 && (IsNameStart(t[1]) || t[1] == '/')) {
                // A tag cut off by the page's end stays as it came.
                text.Shown();
                out.append(t.data(), size_t(t.size()));
                break;
            }
        }
        char32_t code;
        const qsizetype n = CharacterAt(t, utf8, code);
        text.Shown();
        PutCharacter(out, code, false);
        t = t.sliced(n);
    }
    return QByteArray(out.data(), qsizetype(out.size()));
}

} // namespace CellText

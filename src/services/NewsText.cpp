// GMime's headers come first: GLib names struct members after words that Qt
// makes keywords.
#include <gmime/gmime.h>

#include "services/NewsText.h"

#include "core/PageCharset.h"
#include "core/PageTree.h"
#include "platform/Text.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <memory>
#include <optional>

namespace NewsText {

namespace {

// GMime is set up once for the process; undeclared 8-bit header text is
// tried as UTF-8, then in the code page.
GMimeParserOptions *Options()
{
    static GMimeParserOptions *const options = [] {
        g_mime_init();
        GMimeParserOptions *o = g_mime_parser_options_new();
        const char *fallback[] = {"UTF-8", "windows-1252", nullptr};
        g_mime_parser_options_set_fallback_charsets(o, fallback);
        return o;
    }();
    return options;
}

struct GFree {
    void operator()(char *p) const { g_free(p); }
};
using GText = std::unique_ptr<char, GFree>;

struct Unref {
    void operator()(gpointer p) const { g_object_unref(p); }
};
template <typename T> using GRef = std::unique_ptr<T, Unref>;

// A C string for GMime: a NUL byte would end it early.
QByteArray CText(QByteArrayView bytes)
{
    QByteArray text = bytes.toByteArray();
    text.replace('\0', ' ');
    return text;
}

} // namespace

QString FromServer(QByteArrayView bytes)
{
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : Text::FromCp1252(bytes);
}

namespace {

// Shown on one line: a control character (a line break an encoded word
// carried, a tab) becomes a blank.
QString OneLine(QString text)
{
    for (QChar &c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    return text;
}

// A leaf part's content: its transfer encoding undone and, in a declared
// charset GMime knows, turned into UTF-8 (an unknown one leaves the bytes
// as they are, read as undeclared; utf8 says which); lines end in LF.
// nullopt when the part holds no content.
std::optional<QByteArray> Decoded(GMimeObject *object, bool *utf8 = nullptr)
{
    if (utf8)
        *utf8 = false;
    GMimeDataWrapper *content = g_mime_part_get_content(GMIME_PART(object));
    if (!content)
        return std::nullopt;
    const GRef<GMimeStream> out(g_mime_stream_mem_new());
    const GRef<GMimeStream> filtered(g_mime_stream_filter_new(out.get()));
    if (const char *charset = g_mime_object_get_content_type_parameter(object, "charset")) {
        if (GMimeFilter *convert = g_mime_filter_charset_new(charset, "UTF-8")) {
            g_mime_stream_filter_add(GMIME_STREAM_FILTER(filtered.get()), convert);
            g_object_unref(convert);
            if (utf8)
                *utf8 = true;
        }
    }
    g_mime_data_wrapper_write_to_stream(content, filtered.get());
    g_mime_stream_flush(filtered.get());
    const GByteArray *bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.get()));
    QByteArray decoded(reinterpret_cast<const char *>(bytes->data), qsizetype(bytes->len));
    // A decoded text may end its lines as the poster's system did.
    decoded.replace("\r\n", "\n");
    return decoded;
}

// A part of an article of several parts, and the nearest alternative
// (multipart/alternative) it stands in, if any: the same text in other
// forms.
struct Leaf {
    GMimeObject *part;
    GMimeObject *alternative;
};

// The parts of an article of several parts, in order, those of a part of
// several parts in its place. A forwarded article is one part. Nesting
// deeper than any program writes is not followed.
void Leaves(GMimeObject *object, QList<Leaf> &leaves, GMimeObject *alternative = nullptr, int depth = 0)
{
    constexpr int DeepestNesting = 32;
    if (!GMIME_IS_MULTIPART(object)) {
        leaves.append(Leaf{object, alternative});
        return;
    }
    if (depth >= DeepestNesting)
        return;
    if (g_mime_content_type_is_type(g_mime_object_get_content_type(object), "multipart", "alternative"))
        alternative = object;
    GMimeMultipart *multipart = GMIME_MULTIPART(object);
    for (int i = 0; i < g_mime_multipart_get_count(multipart); ++i)
        Leaves(g_mime_multipart_get_part(multipart, i), leaves, alternative, depth + 1);
}

// The line that names a file an article carries: its type and its name.
QString FileLine(const QString &type, const QString &name)
{
    QString line = QStringLiteral("[Attachment: ") + OneLine(type);
    if (!name.isEmpty())
        line += QStringLiteral(", ") + OneLine(name);
    return line + u']';
}

// The file name a part carries: its disposition's, else its type's;
// GMime decodes names in RFC 2231 or encoded words. Empty when it has none.
QString FileName(GMimeObject *object)
{
    const char *name = g_mime_object_get_content_disposition_parameter(object, "filename");
    if (!name || !*name)
        name = g_mime_object_get_content_type_parameter(object, "name");
    return FromServer(name ? name : "");
}

// The line of a part not shown as text, named by its file name or else its
// type's name, whatever kind of part it is (an attached message too).
QString PartLine(GMimeObject *object)
{
    const GText type(g_mime_content_type_get_mime_type(g_mime_object_get_content_type(object)));
    return FileLine(FromServer(type ? type.get() : ""), FileName(object));
}

bool IsText(GMimeObject *object, const char *subtype)
{
    return GMIME_IS_TEXT_PART(object)
           && g_mime_content_type_is_type(g_mime_object_get_content_type(object), "text", subtype);
}

// A file the article carries rather than its text: a part the poster
// attached, or one that names a file (a text file attached inline too).
bool IsAttachment(GMimeObject *object)
{
    GMimeContentDisposition *disposition = g_mime_object_get_content_disposition(object);
    return (disposition && g_mime_content_disposition_is_attachment(disposition)) || !FileName(object).isEmpty();
}

// A line of a uuencoded file: a length character, then that many bytes'
// worth of characters of the encoding (some encoders add one or two more).
// An empty line is one of no bytes that lost its blank on the way.
bool IsUuLine(QByteArrayView line)
{
    for (const char c : line)
        if (uchar(c) < 0x20 || uchar(c) > 0x60)
            return false;
    if (line.isEmpty())
        return true;
    const int bytes = (uchar(line[0]) - 0x20) & 0x3f;
    return bytes <= 45 && line.size() >= 1 + (bytes * 4 + 2) / 3 && line.size() <= 1 + (bytes + 2) / 3 * 4 + 2;
}

// A line of a file in base64 ("uuencode -m"): characters of the encoding.
bool IsBase64Line(QByteArrayView line)
{
    if (line.isEmpty())
        return false;
    for (const char c : line)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'
              || c == '='))
            return false;
    return true;
}

// The name on the first line of a uuencoded file, after its word and mode
// ("begin 644 chart 1.gif", "begin-base64 644 chart 1.gif"); empty when the
// line is no such line.
QByteArrayView NameAfterMode(QByteArrayView line, QByteArrayView word)
{
    if (!line.startsWith(word))
        return {};
    line = line.sliced(word.size());
    qsizetype digits = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '7')
        ++digits;
    if (digits < 3 || digits > 4 || digits >= line.size() || line[digits] != ' ')
        return {};
    return line.sliced(digits + 1).trimmed();
}

// The name on the first line of a yEnc file ("=ybegin line=128 size=2040
// name=chart 1.gif"): all after "name=", which comes last; empty when the
// line is no such line.
QByteArrayView YencName(QByteArrayView line)
{
    if (!line.startsWith("=ybegin "))
        return {};
    const qsizetype name = line.indexOf(" name=");
    if (name < 0 || !line.first(name).contains(" size="))
        return {};
    return line.sliced(name + 6).trimmed();
}

bool IsYencEnd(QByteArrayView line) { return line == "=yend" || line.startsWith("=yend "); }

// A file a poster's program encoded into a text: its last line and name.
struct Encoded {
    qsizetype last;
    QByteArrayView name;
};

// The file that begins at line i: uuencoded ("begin <mode> <name>", its
// lines, a line of no bytes and "end"), in base64 ("begin-base64 <mode>
// <name>", its lines and "===="), or in yEnc ("=ybegin ... name=<name>"
// to "=yend", a part of a file too); nullopt when none does.
std::optional<Encoded> FileAt(const QList<QByteArrayView> &lines, qsizetype i)
{
    if (const QByteArrayView name = NameAfterMode(lines[i], "begin "); !name.isEmpty()) {
        qsizetype end = i + 1;
        while (end < lines.size() && lines[end] != "end" && IsUuLine(lines[end]))
            ++end;
        if (end < lines.size() && end > i + 1 && lines[end] == "end"
            && (lines[end - 1].isEmpty() || lines[end - 1] == "`" || lines[end - 1] == " "))
            return Encoded{end, name};
    } else if (const QByteArrayView name = NameAfterMode(lines[i], "begin-base64 "); !name.isEmpty()) {
        qsizetype end = i + 1;
        while (end < lines.size() && lines[end] != "====" && IsBase64Line(lines[end]))
            ++end;
        if (end < lines.size() && lines[end] == "====")
            return Encoded{end, name};
    } else if (const QByteArrayView name = YencName(lines[i]); !name.isEmpty()) {
        // Its lines are any bytes but a keyword line's.
        for (qsizetype end = i + 1; end < lines.size() && !lines[end].startsWith("=ybegin "); ++end)
            if (IsYencEnd(lines[end]))
                return Encoded{end, name};
    }
    return std::nullopt;
}

// A text without the files a poster's program encoded into it; names:
// those files' names, in order. Taken out of the bytes, before they are
// read: a yEnc file's 8-bit lines say nothing of the text's encoding.
QByteArray WithoutFiles(QByteArrayView text, QStringList &names)
{
    if (!text.contains("begin"))
        return text.toByteArray();
    QList<QByteArrayView> lines;
    for (qsizetype at = 0;;) {
        const qsizetype nl = text.indexOf('\n', at);
        lines.append(text.sliced(at, (nl < 0 ? text.size() : nl) - at));
        if (nl < 0)
            break;
        at = nl + 1;
    }
    QList<QByteArrayView> kept;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<Encoded> file = FileAt(lines, i);
        if (!file) {
            kept << lines[i];
            continue;
        }
        names << FromServer(file->name);
        i = file->last;
        // The blank lines about it become one.
        if (!kept.isEmpty() && kept.last().isEmpty() && i + 1 < lines.size() && lines[i + 1].isEmpty())
            ++i;
    }
    if (names.isEmpty())
        return text.toByteArray();
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (i > 0)
            out += '\n';
        out += kept[i];
    }
    return out;
}

// A text as it shows with the lines of the files around it: the text, a
// blank line, a line for each file.
QString WithFiles(QString shown, const QStringList &lines)
{
    if (lines.isEmpty())
        return shown;
    while (shown.endsWith(u'\n'))
        shown.chop(1);
    return shown + (shown.isEmpty() ? QString() : QStringLiteral("\n\n")) + lines.join(u'\n');
}

// A plain text as it shows, read as FromServer reads it: the files encoded
// into it one line each behind it, then the files the text came with
// (files); else as it is.
QString PlainText(QByteArrayView text, const QStringList &files = {})
{
    QStringList names;
    const QByteArray kept = WithoutFiles(text, names);
    if (names.isEmpty() && files.isEmpty())
        return FromServer(text);
    QStringList lines;
    for (const QString &name : std::as_const(names))
        lines << FileLine(QStringLiteral("application/octet-stream"), name);
    return WithFiles(FromServer(kept), lines + files);
}

// An HTML part as a newsreader shows it when no plain text comes with it:
// the text a browser shows, a block a line, references read. Its charset
// is the part's; an undeclared one is the page's own (a <meta>), else
// UTF-8 where the bytes are, else the code page.
QString HtmlText(GMimeObject *object)
{
    bool utf8 = false;
    QByteArray page = Decoded(object, &utf8).value_or(QByteArray());
    if (utf8 || (PageCharset::MetaCharset(page).isEmpty() && page.isValidUtf8()))
        page.prepend("\xEF\xBB\xBF");
    const PageTree tree(page);
    return tree.ShownByLines(0);
}

// An article of several parts (an attachment, an HTML copy): its text,
// then a line for each other part. The text is the first text part that
// is no file (IsAttachment); where it stands among other forms of the same
// text (an alternative), the plain one of them. One whose parts cannot be
// told apart reads as undeclared text.
QString Parts(GMimeObject *object, QByteArrayView text)
{
    QList<Leaf> leaves;
    Leaves(object, leaves);
    if (leaves.isEmpty())
        return FromServer(text);
    const auto isText = [](GMimeObject *part, const char *subtype) {
        return IsText(part, subtype) && !IsAttachment(part);
    };
    GMimeObject *message = nullptr;
    for (const Leaf &leaf : std::as_const(leaves)) {
        if (!isText(leaf.part, "plain") && !isText(leaf.part, "html"))
            continue;
        message = leaf.part;
        if (leaf.alternative && !isText(message, "plain"))
            for (const Leaf &other : std::as_const(leaves))
                if (other.alternative == leaf.alternative && isText(other.part, "plain")) {
                    message = other.part;
                    break;
                }
        break;
    }
    QByteArray plain;
    QString html;
    QStringList others;
    for (const Leaf &leaf : std::as_const(leaves)) {
        if (leaf.part != message) {
            others << PartLine(leaf.part);
        } else if (IsText(message, "plain")) {
            plain = Decoded(message).value_or(QByteArray());
            while (plain.endsWith('\n'))
                plain.chop(1);
        } else {
            html = HtmlText(message);
        }
    }
    return PlainText(message && !IsText(message, "plain") ? html.toUtf8() : plain, others);
}

} // namespace

QString HeaderValue(QByteArrayView raw)
{
    GMimeParserOptions *options = Options();
    const GText unfolded(g_mime_utils_header_unfold(CText(raw).constData()));
    const GText decoded(g_mime_utils_header_decode_text(options, unfolded.get()));
    return OneLine(FromServer(decoded ? QByteArrayView(decoded.get()) : QByteArrayView()));
}

QString Body(QByteArrayView text, QByteArrayView contentType, QByteArrayView transferEncoding)
{
    if (contentType.isEmpty() && transferEncoding.isEmpty())
        return PlainText(text);
    GMimeParserOptions *options = Options();
    QByteArray part;
    if (!contentType.isEmpty())
        part += "Content-Type: " + CText(contentType) + '\n';
    if (!transferEncoding.isEmpty())
        part += "Content-Transfer-Encoding: " + CText(transferEncoding) + '\n';
    part += '\n';
    part += text;
    const GRef<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(part.constData(), size_t(part.size())));
    const GRef<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    const GRef<GMimeObject> object(g_mime_parser_construct_part(parser.get(), options));
    if (object && GMIME_IS_MULTIPART(object.get()))
        return Parts(object.get(), text);
    if (!object || !GMIME_IS_TEXT_PART(object.get()))
        return FromServer(text);
    if (IsText(object.get(), "html"))
        return HtmlText(object.get());
    std::optional<QByteArray> decoded = Decoded(object.get());
    if (!decoded)
        return FromServer(text);
    if (decoded->endsWith('\n') && !text.endsWith('\n'))
        decoded->chop(1);
    return PlainText(*decoded);
}

} // namespace NewsText

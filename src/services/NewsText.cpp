// GMime's headers come first: GLib names struct members after words that Qt
// makes keywords.
#include <gmime/gmime.h>

#include "services/NewsText.h"

#include "core/PageCharset.h"
#include "core/PageTree.h"
#include "platform/Text.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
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

// The parts of an article of several parts, in order, those of a part of
// several parts in its place. A forwarded article is one part. Nesting
// deeper than any program writes is not followed.
void Leaves(GMimeObject *object, QList<GMimeObject *> &leaves, int depth = 0)
{
    constexpr int DeepestNesting = 32;
    if (!GMIME_IS_MULTIPART(object)) {
        leaves.append(object);
        return;
    }
    if (depth >= DeepestNesting)
        return;
    GMimeMultipart *multipart = GMIME_MULTIPART(object);
    for (int i = 0; i < g_mime_multipart_get_count(multipart); ++i)
        Leaves(g_mime_multipart_get_part(multipart, i), leaves, depth + 1);
}

// The line that names a file an article carries: its type and its name.
QString FileLine(const QString &type, const QString &name)
{
    QString line = QStringLiteral("[Attachment: ") + OneLine(type);
    if (!name.isEmpty())
        line += QStringLiteral(", ") + OneLine(name);
    return line + u']';
}

// The line of a part not shown as text, named by its disposition's file
// name or else its type's name, whatever kind of part it is (an attached
// message too); GMime decodes names in RFC 2231 or encoded words.
QString PartLine(GMimeObject *object)
{
    const GText type(g_mime_content_type_get_mime_type(g_mime_object_get_content_type(object)));
    const char *name = g_mime_object_get_content_disposition_parameter(object, "filename");
    if (!name || !*name)
        name = g_mime_object_get_content_type_parameter(object, "name");
    return FileLine(FromServer(type ? type.get() : ""), FromServer(name ? name : ""));
}

bool IsText(GMimeObject *object, const char *subtype)
{
    return GMIME_IS_TEXT_PART(object)
           && g_mime_content_type_is_type(g_mime_object_get_content_type(object), "text", subtype);
}

// A line of a uuencoded file: a length character, then that many bytes'
// worth of characters of the encoding (some encoders add one or two more).
// An empty line is one of no bytes that lost its blank on the way.
bool IsUuLine(QStringView line)
{
    for (QChar c : line)
        if (c.unicode() < 0x20 || c.unicode() > 0x60)
            return false;
    if (line.isEmpty())
        return true;
    const int bytes = (line[0].unicode() - 0x20) & 0x3f;
    return bytes <= 45 && line.size() >= 1 + (bytes * 4 + 2) / 3 && line.size() <= 1 + (bytes + 2) / 3 * 4 + 2;
}

// A text without the files a poster's program uuencoded into it, each
// "begin <mode> <name>", its lines, a line of no bytes and "end"; names:
// those files' names, in order.
QString WithoutUuencoded(const QString &text, QStringList &names)
{
    static const QRegularExpression begin(QStringLiteral("^begin [0-7]{3,4} (.*\\S.*)$"));
    const QStringList lines = text.split(u'\n');
    QStringList kept;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = begin.match(lines[i]);
        qsizetype end = i + 1;
        if (m.hasMatch()) {
            while (end < lines.size() && lines[end] != QLatin1String("end") && IsUuLine(lines[end]))
                ++end;
        }
        const bool file = m.hasMatch() && end < lines.size() && end > i + 1 && lines[end] == QLatin1String("end")
                          && (lines[end - 1].isEmpty() || lines[end - 1] == u"`" || lines[end - 1] == u" ");
        if (!file) {
            kept << lines[i];
            continue;
        }
        names << m.captured(1).trimmed();
        i = end;
        // The blank lines about it become one.
        if (!kept.isEmpty() && kept.last().isEmpty() && i + 1 < lines.size() && lines[i + 1].isEmpty())
            ++i;
    }
    return names.isEmpty() ? text : kept.join(u'\n');
}

// A plain text as it shows: its uuencoded files one line each behind it,
// then the files the text came with (files); else as it is.
QString PlainText(const QString &text, const QStringList &files = {})
{
    QStringList names;
    QString shown = WithoutUuencoded(text, names);
    if (names.isEmpty() && files.isEmpty())
        return text;
    while (shown.endsWith(u'\n'))
        shown.chop(1);
    QStringList lines;
    for (const QString &name : std::as_const(names))
        lines << FileLine(QStringLiteral("application/octet-stream"), name);
    lines += files;
    return shown + (shown.isEmpty() ? QString() : QStringLiteral("\n\n")) + lines.join(u'\n');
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

// An article of several parts (an attachment, an HTML copy): its first
// plain text, or its first HTML text where it has none, then a line for
// each other part. One whose parts cannot be told apart reads as
// undeclared text.
QString Parts(GMimeObject *object, QByteArrayView text)
{
    QList<GMimeObject *> leaves;
    Leaves(object, leaves);
    if (leaves.isEmpty())
        return FromServer(text);
    const auto first = [&leaves](const char *subtype) -> GMimeObject * {
        for (GMimeObject *leaf : std::as_const(leaves))
            if (IsText(leaf, subtype))
                return leaf;
        return nullptr;
    };
    GMimeObject *const textPart = first("plain");
    GMimeObject *const htmlPart = textPart ? nullptr : first("html");
    QString shown;
    QStringList others;
    for (GMimeObject *leaf : std::as_const(leaves)) {
        if (leaf == textPart) {
            QByteArray decoded = Decoded(leaf).value_or(QByteArray());
            while (decoded.endsWith('\n'))
                decoded.chop(1);
            shown = FromServer(decoded);
        } else if (leaf == htmlPart) {
            shown = HtmlText(leaf);
        } else {
            others << PartLine(leaf);
        }
    }
    return PlainText(shown, others);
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
        return PlainText(FromServer(text));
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
    return PlainText(FromServer(*decoded));
}

} // namespace NewsText

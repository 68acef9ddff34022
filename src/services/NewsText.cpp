// GMime's headers come first: GLib names struct members after words that Qt
// makes keywords.
#include <gmime/gmime.h>

#include "services/NewsText.h"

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
// as they are, read as undeclared); lines end in LF. nullopt when the part
// holds no content.
std::optional<QByteArray> Decoded(GMimeObject *object)
{
    GMimeDataWrapper *content = g_mime_part_get_content(GMIME_PART(object));
    if (!content)
        return std::nullopt;
    const GRef<GMimeStream> out(g_mime_stream_mem_new());
    const GRef<GMimeStream> filtered(g_mime_stream_filter_new(out.get()));
    if (const char *charset = g_mime_object_get_content_type_parameter(object, "charset")) {
        if (GMimeFilter *convert = g_mime_filter_charset_new(charset, "UTF-8")) {
            g_mime_stream_filter_add(GMIME_STREAM_FILTER(filtered.get()), convert);
            g_object_unref(convert);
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

// The line that names a part not shown as text: its type and its file name.
QString PartLine(GMimeObject *object)
{
    const GText type(g_mime_content_type_get_mime_type(g_mime_object_get_content_type(object)));
    QString line = QStringLiteral("[Attachment: ") + OneLine(FromServer(type ? type.get() : ""));
    const char *name = GMIME_IS_PART(object) ? g_mime_part_get_filename(GMIME_PART(object)) : nullptr;
    if (name && *name)
        line += QStringLiteral(", ") + OneLine(FromServer(name));
    return line + u']';
}

bool IsPlainText(GMimeObject *object)
{
    return GMIME_IS_TEXT_PART(object)
           && g_mime_content_type_is_type(g_mime_object_get_content_type(object), "text", "plain");
}

// An article of several parts (an attachment, an HTML copy): its first
// plain text, then a line for each other part. One whose parts cannot be
// told apart reads as undeclared text.
QString Parts(GMimeObject *object, QByteArrayView text)
{
    QList<GMimeObject *> leaves;
    Leaves(object, leaves);
    if (leaves.isEmpty())
        return FromServer(text);
    QString shown;
    QStringList others;
    bool textShown = false;
    for (GMimeObject *leaf : std::as_const(leaves)) {
        if (!textShown && IsPlainText(leaf)) {
            textShown = true;
            QByteArray decoded = Decoded(leaf).value_or(QByteArray());
            while (decoded.endsWith('\n'))
                decoded.chop(1);
            shown = FromServer(decoded);
        } else {
            others << PartLine(leaf);
        }
    }
    if (others.isEmpty())
        return shown;
    return shown + (shown.isEmpty() ? QString() : QStringLiteral("\n\n")) + others.join(u'\n');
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
        return FromServer(text);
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
    std::optional<QByteArray> decoded = Decoded(object.get());
    if (!decoded)
        return FromServer(text);
    if (decoded->endsWith('\n') && !text.endsWith('\n'))
        decoded->chop(1);
    return FromServer(*decoded);
}

} // namespace NewsText

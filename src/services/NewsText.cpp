// GMime's headers come first: GLib names struct members after words that Qt
// makes keywords.
#include <gmime/gmime.h>

#include "services/NewsText.h"

#include "platform/Text.h"

#include <QByteArray>
#include <memory>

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

QString HeaderValue(QByteArrayView raw)
{
    GMimeParserOptions *options = Options();
    const GText unfolded(g_mime_utils_header_unfold(CText(raw).constData()));
    const GText decoded(g_mime_utils_header_decode_text(options, unfolded.get()));
    QString value = FromServer(decoded ? QByteArrayView(decoded.get()) : QByteArrayView());
    for (QChar &c : value)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    return value;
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
    if (!object || !GMIME_IS_TEXT_PART(object.get()))
        return FromServer(text);
    GMimeDataWrapper *content = g_mime_part_get_content(GMIME_PART(object.get()));
    if (!content)
        return FromServer(text);
    const GRef<GMimeStream> out(g_mime_stream_mem_new());
    const GRef<GMimeStream> filtered(g_mime_stream_filter_new(out.get()));
    // An unknown charset leaves the bytes as they are, read as undeclared.
    if (const char *charset = g_mime_object_get_content_type_parameter(object.get(), "charset")) {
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
    if (decoded.endsWith('\n') && !text.endsWith('\n'))
        decoded.chop(1);
    return FromServer(decoded);
}

} // namespace NewsText

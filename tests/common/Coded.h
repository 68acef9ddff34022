#pragma once
// Bodies in the content codings a server may send unasked, made by the
// system's zlib as servers make them, and pages whose coded form is still
// above a job's minimum.
#include <QByteArray>

#include <zlib.h>

namespace tw::test {

enum class Coding {
    Gzip,       // "gzip" and "x-gzip"
    Zlib,       // "deflate" as the standard has it
    RawDeflate, // "deflate" as some servers send it, with no zlib wrapper
};

inline QByteArray Compressed(const QByteArray &data, Coding coding)
{
    z_stream z{};
    const int bits = coding == Coding::Gzip ? 16 + 15 : coding == Coding::Zlib ? 15 : -15;
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, bits, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size()))) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return rc == Z_STREAM_END ? out : QByteArray();
}

// A page of n bytes: a table of figures that look like a site's, which
// shrinks to about a fifth when compressed. The same for the same n.
inline QByteArray FigurePage(qsizetype n)
{
    QByteArray page = "<html><table>";
    quint32 x = 12345;
    while (page.size() < n - 8) {
        x = x * 1103515245u + 12345u;
        page += "<tr><td>" + QByteArray::number((x >> 8) % 100000) + "." + QByteArray::number((x >> 4) % 100)
                + "</td></tr>\r\n";
    }
    page.truncate(n - 8);
    return page + "</table>";
}

} // namespace tw::test

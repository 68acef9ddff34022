/*
 * Reads the head of an HTTP/1.x request and writes replies. Parse splits the request line into
 * method, target, path and query, and keeps the raw head. Header and FindQuery search that head
 * and query on each call. AsksToKeep and KeptFor together decide how a reply signals that the
 * connection stays open. UnframedHead builds the status line and headers, and Head adds the
 * Content-Length that Serialize and SerializeExactly use.
 */
#include "Http.h"

namespace {

// Any code not listed still gets the reason word "Status", so the status line stays well formed.
QByteArray Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

bool Request::Parse(const QByteArray &head)
{
    raw = head;
    qsizetype eol = head.indexOf('\n');
    QByteArray line = head.left(eol < 0 ? head.size() : eol);
    if (line.endsWith('\r'))
        line.chop(1);
    const QList<QByteArray> parts = line.split(' ');
    // A doubled space yields an extra empty part and fails this check.
    if (parts.size() != 3 || parts[0].isEmpty() || !parts[2].startsWith("HTTP/"))
        return false;
    method = parts[0];
    target = parts[1];
    version = parts[2];

    // The program's own requests carry the whole address and no Host line.
    QByteArray rest = target;
    if (rest.left(7).toLower() == "http://") {
        const qsizetype slash = rest.indexOf('/', 7);
        const qsizetype question = rest.indexOf('?', 7);
        const qsizetype cut = slash < 0 ? question : (question < 0 ? slash : qMin(slash, question));
        rest = cut < 0 ? QByteArray("/") : rest.mid(cut);
        if (rest.startsWith('?'))
            rest.prepend('/');
    }
    if (!rest.startsWith('/'))
        return false;
    const qsizetype q = rest.indexOf('?');
    path = q < 0 ? rest : rest.left(q);
    query = q < 0 ? QByteArray() : rest.mid(q + 1);
    return true;
}

std::optional<QByteArray> Request::FindQuery(const QByteArray &key) const
{
    // Keys are decoded before comparing, and the first matching pair wins; a key without "=" is
    // present with an empty value.
    for (const QByteArray &pair : query.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        if (QByteArray::fromPercentEncoding(pair.left(eq < 0 ? pair.size() : eq)) == key)
            return eq < 0 ? QByteArray() : QByteArray::fromPercentEncoding(pair.mid(eq + 1));
    }
    return std::nullopt;
}

std::optional<QByteArray> Request::Header(const QByteArray &name) const
{
    const QList<QByteArray> lines = raw.split('\n');
    // The loop starts at 1 to skip the request line; trimmed drops the "\r" that each line keeps.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0 && lines[i].left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return lines[i].mid(colon + 1).trimmed();
    }
    return std::nullopt;
}

bool Request::AsksToKeep() const
{
    // Only a GET with no body may keep the connection; "Content-Length: 0" still counts as no
    // body.
    if (method != "GET" || Header("Transfer-Encoding") || Header("Content-Length").value_or("0") != "0")
        return false;
    bool close = false, keepAlive = false;
    for (const QByteArray &token : Header("Connection").value_or(QByteArray()).split(',')) {
        close = close || token.trimmed().compare("close", Qt::CaseInsensitive) == 0;
        keepAlive = keepAlive || token.trimmed().compare("keep-alive", Qt::CaseInsensitive) == 0;
    }
    if (close)
        return false;
    return version == "HTTP/1.1" || (version == "HTTP/1.0" && keepAlive);
}

Reply Reply::KeptFor(const Request &request, bool keep) const
{
    Reply r = *this;
    // An HTTP/1.0 client needs the keep-alive header under a 1.0 status line; any other client
    // gets a 1.1 status line instead.
    if (keep && request.version == "HTTP/1.0")
        r.connection = "keep-alive";
    else if (keep)
        r.version = "HTTP/1.1";
    return r;
}

QByteArray Reply::Head(const QByteArray &contentLength) const
{
    QByteArray head = UnframedHead();
    // Inserting before the final "\r\n" makes Content-Length the last header.
    head.insert(head.size() - 2, "Content-Length: " + contentLength + "\r\n");
    return head;
}

QByteArray Reply::UnframedHead() const
{
    return version + ' ' + QByteArray::number(status) + ' ' + Reason(status) + "\r\n"
           + (connection.isEmpty() ? QByteArray() : "Connection: " + connection + "\r\n")
           + "Content-Type: " + contentType + "\r\n"
           + "\r\n";
}

QByteArray Reply::SerializeExactly(qint64 n) const
{
    // The head's size depends on how many digits the body's length takes; a
    // length that falls between two widths is written with a leading zero.
    for (int digits = 1; digits <= 19; ++digits) {
        // If the head with one digit takes 80 bytes, n=85 gives a body of 5 and "5". With n=90,
        // one digit leaves 10, which is too wide, so two digits leave 9, written "09". The body is
        // cut or padded with spaces to that size.
        const qint64 bodySize = n - Head(QByteArray(digits, '0')).size();
        if (bodySize < 0)
            break;
        const QByteArray length = QByteArray::number(bodySize);
        if (length.size() <= digits) {
            QByteArray b = body.left(bodySize);
            b.append(QByteArray(bodySize - b.size(), ' '));
            return Head(length.rightJustified(digits, '0')) + b;
        }
    }
    // n is shorter than any framed head, so the reply is cut inside its head.
    return Serialize().left(n);
}

Reply Reply::Status(int status)
{
    const QByteArray line = QByteArray::number(status) + ' ' + Reason(status);
    return Reply{status, "text/html", "<html><head><title>" + line + "</title></head><body><h1>" + line
                                          + "</h1></body></html>\r\n"};
}

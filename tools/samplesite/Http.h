#pragma once
// A request as the sample site reads it and a reply as it writes it.
#include <QByteArray>
#include <QHash>
#include <optional>

struct Request {
    QByteArray raw;    // the bytes received, up to and including the blank line
    QByteArray method;
    QByteArray target; // as written in the request line
    QByteArray version; // "HTTP/1.0", "HTTP/1.1", as written
    QByteArray path;   // target without scheme, host and query
    QByteArray query;  // after "?", still percent-encoded
    QHash<QByteArray, QByteArray> args; // the route pattern's {name} parts

    // Parses the head of a request; false when the request line is malformed.
    bool Parse(const QByteArray &head);
    // The percent-decoded value of a query key; nullopt when missing.
    std::optional<QByteArray> FindQuery(const QByteArray &key) const;
    QByteArray Query(const QByteArray &key) const { return FindQuery(key).value_or(QByteArray()); }
    bool HasQuery(const QByteArray &key) const { return FindQuery(key).has_value(); }
    QByteArray Arg(const QByteArray &name) const { return args.value(name); }
    // "path?query", or the path alone without a query.
    QByteArray PathAndQuery() const { return query.isEmpty() ? path : path + '?' + query; }
    // The value of the first header line of that name (any case), blanks
    // trimmed; nullopt when there is none.
    std::optional<QByteArray> Header(const QByteArray &name) const;
    // Whether the client may send another request on this connection after
    // the reply: HTTP/1.1 unless it says "Connection: close", HTTP/1.0 when it
    // says "Connection: keep-alive"; never for a request with a body, whose
    // end the site does not look for.
    bool AsksToKeep() const;
};

struct Reply {
    Reply() = default;
    Reply(int status, QByteArray contentType, QByteArray body)
        : status(status), contentType(std::move(contentType)), body(std::move(body))
    {
    }

    int status = 200;
    QByteArray contentType = "text/html";
    QByteArray body;
    // How the reply tells that the connection stays open: "HTTP/1.1" alone,
    // or "HTTP/1.0" with "Connection: keep-alive". The defaults, an HTTP/1.0
    // status line and no Connection line, say it closes after the reply.
    QByteArray version = "HTTP/1.0";
    QByteArray connection;

    // Status line and headers with the given Content-Length text.
    QByteArray Head(const QByteArray &contentLength) const;
    // Status line and headers without a Content-Length.
    QByteArray UnframedHead() const;
    QByteArray Serialize() const { return Head(QByteArray::number(body.size())) + body; }
    // The reply made exactly n bytes long (see Protocol.h, mode "bytes").
    QByteArray SerializeExactly(qint64 n) const;
    // Whether SerializeExactly(n) still carries a whole head with its length,
    // so that a client can tell where the reply ends.
    bool FramedIn(qint64 n) const { return n >= Head("0").size(); }
    // The reply as it goes out on a connection the site keeps open after it
    // for a request of this form; unchanged when keep is false.
    Reply KeptFor(const Request &request, bool keep) const;

    static Reply Html(const QByteArray &body) { return Reply{200, "text/html", body}; }
    static Reply Text(const QByteArray &body) { return Reply{200, "text/plain", body}; }
    static Reply Status(int status);
};

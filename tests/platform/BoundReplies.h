#pragma once
// Replies around the page size bound, for the readers' and both transports'
// tests: each with where it ends and the page a transport stores from it.
#include "common/Coded.h"
#include "platform/HttpPage.h"

#include <QByteArray>
#include <QList>

namespace tw::test {

struct BoundReply {
    const char *name;
    QByteArray bytes;   // as the peer sends them, then it closes in order
    qsizetype end;      // where the reply ends; what follows is other bytes
    bool closeEnds;     // neither length nor chunks: the close ends it
    bool page;          // a page within the bound
    QByteArray head;    // as the socket keeps it before the page
    QByteArray body;    // the page: the body, chunks and content coding decoded
};

inline QList<BoundReply> BoundReplies()
{
    constexpr qint64 bound = HttpPage::MaxBytes;
    const auto body = [](qint64 n) { return "<html>" + QByteArray(n - 6, 'p'); };
    const QByteArray plainHead = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n";
    const auto announced = [&](const char *name, qint64 n, const QByteArray &behind = {}) {
        const QByteArray head = plainHead + "Content-Length: " + QByteArray::number(n) + "\r\n\r\n";
        const QByteArray reply = head + body(n);
        return BoundReply{name, reply + behind, reply.size(), false, n <= bound, head, body(n)};
    };
    const auto chunked = [&](const char *name, qint64 n) {
        const QByteArray head = plainHead + "Transfer-Encoding: chunked\r\n\r\n";
        const QByteArray data = body(n);
        QByteArray reply = head;
        for (qsizetype at = 0; at < data.size(); at += 1024) {
            const QByteArray part = data.mid(at, 1024);
            reply += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
        }
        reply += "0\r\n\r\n";
        return BoundReply{name, reply, reply.size(), false, n <= bound, head, data};
    };
    const auto closed = [&](const char *name, qint64 n) {
        const QByteArray head = plainHead + "\r\n";
        const QByteArray reply = head + body(n);
        return BoundReply{name, reply, reply.size(), true, n <= bound, head, body(n)};
    };
    // Far under the bound as it comes, the page it decodes to is not.
    const auto gzipped = [&](const char *name, qint64 n) {
        const QByteArray coded = Compressed(body(n), Coding::Gzip);
        const QByteArray head =
            plainHead + "Content-Encoding: gzip\r\nContent-Length: " + QByteArray::number(coded.size()) + "\r\n\r\n";
        return BoundReply{name, head + coded, head.size() + coded.size(), false, n <= bound, head, body(n)};
    };
    return {
        announced("announced, exactly the bound", bound),
        announced("announced, a byte past the bound", bound + 1),
        announced("announced, 20 bytes under the bound", bound - 20),
        announced("announced, 20 bytes under the bound, other bytes behind it", bound - 20,
                  "HTTP/1.1 200 OK\r\n" + QByteArray(128 * 1024, 'x')),
        chunked("chunked, exactly the bound", bound),
        chunked("chunked, a byte past the bound", bound + 1),
        closed("neither length nor chunks, exactly the bound", bound),
        closed("neither length nor chunks, a byte past the bound", bound + 1),
        gzipped("gzip, decoded exactly the bound", bound),
        gzipped("gzip, decoded a byte past the bound", bound + 1),
    };
}

} // namespace tw::test

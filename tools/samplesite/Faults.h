#pragma once
// Misbehaviour set for paths through the control requests (Protocol.h).
#include "Http.h"

#include <QList>
#include <optional>

struct Fault {
    enum Mode {
        Status, Bytes, Delay, Reset, Silence, Cut, Garbage, Drip, NoClose, ErrorPage, Given, Unframed, ThenClose,
        ThenReset
    };
    QByteArray path; // path, path and query, or "*"
    Mode mode = Status;
    qint64 value = 0;
    int times = 1; // 0: until removed
    QByteArray bytes; // Given: the whole reply
    bool reusedOnly = false; // only for a request on a connection that carried one before
    bool keep = false; // Given: the connection stays open after the bytes
};

class Faults {
public:
    // Handles one control request; the reply to send back.
    Reply Control(const Request &r);
    // The fault that applies to a request, counted as used; reused tells
    // that the request came on a connection that carried one before.
    std::optional<Fault> Take(const Request &r, bool reused);

private:
    Reply GivenReply(const Request &r);
    // Puts f in place of what was set for its path; false when the control
    // request's common arguments are malformed.
    bool Set(const Request &r, Fault f);
    QList<Fault> list_;
};

/*
 * Keeps the misbehaviours set per path by control requests and hands them to ordinary requests.
 * Control reads the path after the control prefix: "clear" empties the list, "reply" stores a
 * whole given reply, and "fault" with mode=none drops a path's entry while any other mode is
 * checked and stored. Set adds every entry and first drops the one with the same path string, so
 * each path string has at most one entry, the newest at the end. Take returns the first match in
 * list order and counts it as used.
 */
#include "Faults.h"

#include "Protocol.h"

namespace {

// Large enough for any page test, small enough that a typo cannot eat memory.
constexpr qint64 kMaxBytes = 64 * 1024 * 1024;
constexpr qint64 kMaxDelayMs = 10 * 60 * 1000;

// An unknown name gives nullopt, which Control answers with 400; "given" is not here, so Given
// entries come only from the "reply" request.
std::optional<Fault::Mode> ModeOf(const QByteArray &name)
{
    if (name == "status") return Fault::Status;
    if (name == "bytes") return Fault::Bytes;
    if (name == "delay") return Fault::Delay;
    if (name == "reset") return Fault::Reset;
    if (name == "silence") return Fault::Silence;
    if (name == "cut") return Fault::Cut;
    if (name == "garbage") return Fault::Garbage;
    if (name == "drip") return Fault::Drip;
    if (name == "noclose") return Fault::NoClose;
    if (name == "errorpage") return Fault::ErrorPage;
    if (name == "unframed") return Fault::Unframed;
    if (name == "thenclose") return Fault::ThenClose;
    if (name == "thenreset") return Fault::ThenReset;
    return std::nullopt;
}

// Status codes take three digits, sizes stop at kMaxBytes and times at kMaxDelayMs; Drip needs at
// least 1.
bool ValueFits(Fault::Mode mode, qint64 v)
{
    switch (mode) {
    case Fault::Status: return v >= 100 && v <= 999;
    case Fault::Bytes: return v >= 0 && v <= kMaxBytes;
    case Fault::Delay: return v >= 0 && v <= kMaxDelayMs;
    case Fault::Reset: return v >= 0 && v <= kMaxBytes;
    case Fault::Silence: return true;
    case Fault::Cut: return v >= 0 && v <= kMaxBytes;
    case Fault::Garbage: return v >= 0 && v <= kMaxBytes;
    case Fault::Drip: return v >= 1 && v <= kMaxDelayMs;
    case Fault::NoClose: return true;
    case Fault::ErrorPage: return v >= 100 && v <= 999;
    case Fault::Given: return true;
    case Fault::Unframed: return true;
    case Fault::ThenClose: return v >= 0 && v <= kMaxDelayMs;
    case Fault::ThenReset: return v >= 0 && v <= kMaxDelayMs;
    }
    return false;
}

} // namespace

Reply Faults::Control(const Request &r)
{
    // sizeof also counts the array's terminating NUL, hence the minus one.
    const QByteArray what = r.path.mid(qsizetype(sizeof(SampleSiteProtocol::ControlPrefix)) - 1);
    if (what == "clear") {
        list_.clear();
        return Reply::Text("OK\n");
    }
    if (what == "reply")
        return GivenReply(r);
    if (what != "fault")
        return Reply::Status(404);

    const QByteArray modeName = r.Query("mode");
    if (modeName == "none") {
        const QByteArray path = r.Query("path");
        if (path.isEmpty() || (path != "*" && !path.startsWith('/')))
            return Reply::Status(400);
        list_.removeIf([&](const Fault &f) { return f.path == path; });
        return Reply::Text("OK\n");
    }

    const auto mode = ModeOf(modeName);
    bool okValue = true;
    const qint64 value = r.HasQuery("value") ? r.Query("value").toLongLong(&okValue) : 0;
    // A missing value counts as 0, which Delay, Reset, Silence, NoClose, Unframed, ThenClose and
    // ThenReset accept; the other six modes need it written. mode=status&value=99 fails the range,
    // mode=cut with no value fails here.
    if (!mode || !okValue || !ValueFits(*mode, value)
        || ((*mode == Fault::Status || *mode == Fault::Bytes || *mode == Fault::Cut || *mode == Fault::Garbage
             || *mode == Fault::Drip || *mode == Fault::ErrorPage)
            && !r.HasQuery("value")))
        return Reply::Status(400);
    Fault f;
    f.mode = *mode;
    f.value = value;
    return Set(r, f) ? Reply::Text("OK\n") : Reply::Status(400);
}

Reply Faults::GivenReply(const Request &r)
{
    const QByteArray keep = r.Query("keep");
    // bytes must be present but may be empty; keep may be absent, "0" or "1".
    if (!r.HasQuery("bytes") || (keep != "" && keep != "0" && keep != "1"))
        return Reply::Status(400);
    Fault f;
    f.mode = Fault::Given;
    f.bytes = r.Query("bytes");
    f.keep = keep == "1";
    return Set(r, f) ? Reply::Text("OK\n") : Reply::Status(400);
}

bool Faults::Set(const Request &r, Fault f)
{
    f.path = r.Query("path");
    bool okTimes = true;
    f.times = r.HasQuery("times") ? r.Query("times").toInt(&okTimes) : 1;
    const QByteArray reused = r.Query("reused");
    f.reusedOnly = reused == "1";
    // On any malformed argument the list stays as it was.
    if (f.path.isEmpty() || (f.path != "*" && !f.path.startsWith('/')) || !okTimes || f.times < 0
        || (reused != "" && reused != "0" && reused != "1"))
        return false;
    list_.removeIf([&](const Fault &old) { return old.path == f.path; });
    list_.append(f);
    return true;
}

std::optional<Fault> Faults::Take(const Request &r, bool reused)
{
    const QByteArray full = r.PathAndQuery();
    for (qsizetype i = 0; i < list_.size(); ++i) {
        Fault &f = list_[i];
        if ((f.path != "*" && f.path != r.path && f.path != full) || (f.reusedOnly && !reused))
            continue;
        const Fault used = f;
        // times 0 is never counted down, so that entry stays until removed. With times=2 the first
        // match leaves 1, the second reaches 0 and removes it. The copy returned holds the count
        // from before the decrement.
        if (f.times > 0 && --f.times == 0)
            list_.removeAt(i);
        return used;
    }
    return std::nullopt;
}

#pragma once
// What the sample site shares with the tests that drive it: its start-up line,
// the request log's separator and the control requests.
//
// Start-up: once listening, the site prints "LISTENING <port>" and a line end
// on stdout, and nothing else there.
//
// Connections: a request may be followed by the next on the same connection
// when it is a GET without a body and says HTTP/1.1 without
// "Connection: close", or HTTP/1.0 with "Connection: keep-alive"; its reply
// then says so, with an HTTP/1.1 status line or with "Connection: keep-alive"
// after an HTTP/1.0 one, and requests sent before their turn are answered in
// the order they came. Any other request gets the reply as an HTTP/1.0
// server writes it (an HTTP/1.0 status line, no Connection line) and the
// connection is closed after it. With --no-keep-alive every request is
// answered so. A kept connection that waits --idle-ms for its next request
// (5000 ms) is closed in order.
//
// Request log (--log FILE): each request, its bytes exactly as received up to
// and including the blank line that ends it, followed by RequestLogSeparator.
// Control requests are not logged.
//
// Control requests (GET, origin or absolute form), answered "OK" or 400 (or
// the counts):
//   /_ctl/fault?path=P&mode=M[&value=N][&times=K]
//       sets how the requests for P are answered. P is a path ("/Tkw58.txt",
//       matching any query), a path and query ("/q?s=ABC&d=t", percent-encoded
//       inside the control query), or "*" for every request. Modes:
//         status   answer with status N and a small page
//         bytes    the ordinary reply made exactly N bytes long: the body padded
//                  with blanks or cut, Content-Length telling its new length
//                  (when N is shorter than the headers, their first N bytes)
//         delay    wait N milliseconds, then answer as usual
//         reset    send the first N bytes of the ordinary reply (default 0),
//                  then reset the connection
//         silence  read the request and never answer, leaving the connection
//                  open (what comes after it on the connection is never
//                  answered either)
//         cut      send the first N bytes of the ordinary reply (its
//                  Content-Length unchanged), then close in order
//         garbage  send N bytes that are no HTTP reply, then close
//         drip     send the ordinary reply one byte every N milliseconds
//         noclose  send the ordinary reply, in the form that says the
//                  connection closes, and leave it open, answering nothing more
//         errorpage  the ordinary reply with status N in place of 200
//         unframed  the ordinary reply's head without its Content-Length and
//                  the first half of its body, then a reset: what a server
//                  that frames nothing sends when it breaks off mid-page
//         thenclose  the ordinary reply, saying the connection is kept when
//                  the request asked for that, then N milliseconds later
//                  (default 0) the connection closed in order: a server that
//                  drops a kept connection between pages
//         thenreset  the same, the connection reset once the reply has left
//         none     remove the behaviour set for P
//       Every reply the fault leaves whole and framed (status, delay, drip,
//       errorpage, bytes of at least the head) keeps the connection as an
//       ordinary one would; the others close or break it, and the requests
//       sent behind it on the connection are not answered.
//       K is how many requests it serves before it is dropped: 1 by default,
//       0 for every request until removed. With reused=1 the fault is only
//       for a request on a connection that carried one (control requests
//       aside) before it: "reset" or "cut" with N 0 are then a server that
//       closes a kept connection just as the client sends on it, and a
//       request sent again on a new connection is answered as usual.
//       A new fault for P replaces the old.
//   /_ctl/reply?path=P&bytes=B[&times=K][&reused=1][&keep=1]
//       answers the requests for P with exactly the bytes B (percent-encoded
//       inside the control query), then closes in order, or with keep=1
//       leaves the connection open for the next request when the request
//       asked for that (B must then frame its reply); P, K and reused as
//       above. It takes the place of a fault set for P, and a fault for P
//       of it.
//   /_ctl/clear
//       removes every fault and given reply.
//   /_ctl/stats[?zero=1]
//       answers four lines, "connections N", "requests N", "most-open N" and
//       "open N": the connections opened, the requests received and the
//       most connections open at once since the start (or the last zero=1),
//       and the connections open now. A connection counts from its first
//       request other than a control request (one that carries nothing at
//       all counts at its close); one that carries only control requests is
//       not counted. The counts of a request are made before it is answered,
//       so they are whole when a client has its replies; "open" falls only
//       once the site has seen a close. zero=1 starts the first three again
//       after answering, most-open from the connections open now.
#include <QByteArray>

namespace SampleSiteProtocol {

inline constexpr char ListeningPrefix[] = "LISTENING ";
inline constexpr char RequestLogSeparator[] = "--8<-- end of request --8<--\n";
inline constexpr char ControlPrefix[] = "/_ctl/";

} // namespace SampleSiteProtocol

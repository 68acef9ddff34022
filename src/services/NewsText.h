#pragma once
// What a news server's bytes say, as a newsreader shows them. NNTP is
// UTF-8 throughout (group names, status lines), but older servers and
// posters send 8-bit text in other code pages, and articles carry their own
// encodings: encoded words and folded lines in headers, a declared charset
// and transfer encoding for the text. GMime reads all of these; the window
// shows the result as it is, never through the code page, so a character
// the code page lacks still shows.
#include <QByteArrayView>
#include <QString>

namespace NewsText {

// A server's line or name: UTF-8 where the bytes are UTF-8, else the code
// page (an older server's 8-bit text).
QString FromServer(QByteArrayView bytes);

// A header field's value as the article holds it, its folded lines joined:
// unfolded, encoded words decoded, undeclared 8-bit text read as above,
// and a control character (a line break an encoded word carried, a tab)
// shown as a blank.
QString HeaderValue(QByteArrayView raw);

// An article's text (the BODY reply's lines joined by LF) under its
// Content-Type and Content-Transfer-Encoding headers (as sent; empty when
// the article has none): the transfer encoding undone and a text type's
// declared charset read. An article of several parts (multipart/mixed,
// multipart/alternative, nested ones too) shows its text so: the first
// text/plain or text/html part that is no file (neither attached nor named
// by a file name), within an alternative its text/plain form; then a blank
// line and one line for each other part by its type and file name:
// "[Attachment: application/pdf, report.pdf]". An HTML text shows what a
// browser shows of it (PageTree), a block a line, preformatted text with
// its lines and blanks. A file encoded into a plain text by a poster's
// program (uuencoded: "begin 644 name" to "end"; in base64:
// "begin-base64 644 name" to "===="; yEnc: "=ybegin ... name=name" to
// "=yend") shows as one such line
// ("[Attachment: application/octet-stream, name]") behind the text. Text of
// no declared charset, and any other single part, is read as FromServer
// reads it.
QString Body(QByteArrayView text, QByteArrayView contentType, QByteArrayView transferEncoding);

} // namespace NewsText

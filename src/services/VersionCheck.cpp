#include "services/VersionCheck.h"

#include "platform/HttpPage.h"

namespace VersionCheck {

namespace {
int g_silenceMs = DefaultSilenceMs;

// The final reply when it is whole: its status, and its text as it is kept
// and judged. That is the reply as it came; a body in a content coding is
// decoded, behind the head as it came, as the socket keeps a page.
struct Final {
    int status = 0;
    QByteArray text;
};

Final Read(const QByteArray &reply)
{
    HttpPage::Reader reader;
    const HttpPage::Reply &r = reader.Read(reply, true);
    if (r.status == 0 || !HttpPage::Complete(r) || HttpPage::TooLarge(r))
        return {};
    return {r.status, HttpPage::Decodes(r) ? reader.Page(reply) : reply.sliced(r.start)};
}
} // namespace

QByteArray FileCopy(const QByteArray &reply)
{
    return Read(reply).text;
}

Verdict Judge(const QByteArray &reply)
{
    const Final f = Read(reply);
    if (f.status < 200 || f.status > 299)
        return Verdict::NotChecked;
    return f.text.contains(Marker) ? Verdict::NewVersion : Verdict::LastVersion;
}

int SilenceMs() { return g_silenceMs; }
void SetSilenceMs(int ms) { g_silenceMs = ms > 0 ? ms : DefaultSilenceMs; }

} // namespace VersionCheck

#include "services/VersionCheck.h"

#include "platform/HttpPage.h"

namespace VersionCheck {

namespace {
int g_silenceMs = DefaultSilenceMs;

bool Whole(const HttpPage::Reply &r) { return r.status != 0 && HttpPage::Complete(r); }
} // namespace

QByteArray FileCopy(const QByteArray &reply)
{
    const HttpPage::Reply r = HttpPage::Read(reply, true);
    return Whole(r) ? reply.sliced(r.start) : QByteArray();
}

Verdict Judge(const QByteArray &reply)
{
    const HttpPage::Reply r = HttpPage::Read(reply, true);
    if (!Whole(r) || r.status < 200 || r.status > 299)
        return Verdict::NotChecked;
    return reply.indexOf(Marker, r.start) >= 0 ? Verdict::NewVersion : Verdict::LastVersion;
}

int SilenceMs() { return g_silenceMs; }
void SetSilenceMs(int ms) { g_silenceMs = ms > 0 ? ms : DefaultSilenceMs; }

} // namespace VersionCheck

/*
 * Reports whether a network line is up and records dial requests; in scripted mode a set count
 * replaces the system's answer. All functions share one function-local static RasState. Dial and
 * HangUp only change that state, so a dial is only counted and its entry remembered.
 */
#include "platform/Ras.h"

#include <QNetworkInformation>

namespace {
struct RasState {
    bool scripted = false;
    int16_t active = 0;
    int dials = 0;
    QString last;
};
RasState &rasState()
{
    static RasState s;
    return s;
}
} // namespace

namespace Ras {

int16_t ActiveConnections()
{
    if (rasState().scripted)
        return rasState().active;
    // Loaded once per process: a failed load stays failed, and every unscripted call then returns
    // 1.
    static const bool loaded = QNetworkInformation::loadDefaultBackend();
    const QNetworkInformation *ni = loaded ? QNetworkInformation::instance() : nullptr;
    // Without a backend we cannot tell: treat the line as up rather than
    // nagging a user who is online.
    if (!ni)
        return 1;
    return ni->reachability() == QNetworkInformation::Reachability::Disconnected ? 0 : 1;
}

void Dial(const QString &entry)
{
    ++rasState().dials;
    rasState().last = entry;
}

bool HangUp()
{
    return rasState().scripted && rasState().active > 0 ? (rasState().active = 0, true) : false;
}

void SetScripted(bool on, int16_t active)
{
    rasState().scripted = on;
    rasState().active = active;
}
void SetActive(int16_t active) { rasState().active = active; }
int DialCount() { return rasState().dials; }
QString LastDialed() { return rasState().last; }
// Leaves scripted mode and the active count as they are; only the dial record is cleared.
void Reset()
{
    rasState().dials = 0;
    rasState().last.clear();
}

} // namespace Ras

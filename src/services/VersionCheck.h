#pragma once
// What the maker's version file says, read from the reply of one check. The
// Options window's button fetches it (OptionsUpgrade.cpp); the verdict comes
// from that reply alone, never from a copy an earlier check left on disk, so
// a failed check can neither announce a version nor deny one.
#include <QByteArray>
#include <QString>

namespace VersionCheck {

// Compared with exact case, anywhere in the reply (a header line counts).
inline constexpr char Marker[] = "New version Available";

enum class Verdict {
    NewVersion,  // a whole 2xx reply holding the marker
    LastVersion, // a whole 2xx reply without it
    NotChecked,  // no reply, a cut one, or another status
};

// reply: everything the socket received before the site closed in order.
// Interim replies ("100 Continue" and the like) before the final one are
// skipped: the verdict and the marker are the final reply's. A body in a
// content coding is looked at decoded; one in a coding that cannot be read,
// or that does not decode whole, is no reply.
Verdict Judge(const QByteArray &reply);

// What is stored as the version file: the final reply exactly as it came
// (a coded body decoded, behind the head as it came), when its status line
// and all its announced body came, whatever the status; empty when it is
// not whole.
QByteArray FileCopy(const QByteArray &reply);

// Shown when the check ended without a verdict.
inline const QString NotCheckedText =
    QStringLiteral("The version could not be checked.\r\nPlease try again later.");

// A check that makes no progress for this long ends without a verdict.
// Tests shorten it (0 restores the default).
constexpr int DefaultSilenceMs = 60000;
int SilenceMs();
void SetSilenceMs(int ms);

} // namespace VersionCheck

#pragma once
// Shared routines of the program: the event-loop turn, the error log, text
// routines of the readers, the online check and link opening and window effects. The
// start-up procedure, Misc::Main, lives with the windows it shows
// (shell/MiscMain.h).
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;
class QLabel;
class QImage;
struct VbError;

namespace Misc {

// --- event loop ---
// One turn of the event loop, as the program's long operations take after
// each file, stock or step.
void DoEvents();
// Blocking wait: the window does not repaint meanwhile.
void Sleep(int ms);
// Tests replace the blocking wait (nullptr restores it).
void SetSleepHook(std::function<void(int)> hook);

// --- error log ---
// Appends one block to ErrorLog.txt under AppFolder; when show is true and the
// user has not turned the boxes off, shows it in the "Error occur" box.
// Answers whether the log took the block.
bool ErrorTraping(const QString &description, float number, const QString &source, const QString &place, bool show);
bool ErrorTraping(const VbError &e, const QString &place, bool show);
QString ErrorLogPath();

// --- failures the user is told of ---
// A failure told with its reason (a write refused, a value a store refuses,
// a proxy's refusal): one block in the error log as ErrorTraping writes it,
// without its box; or, when the log cannot be written either, a box with the
// description and why the log failed.
void TellFailure(const QString &description, float number, const QString &source, const QString &place);
// TellFailure for the first failure of its source since the run began: a
// proxy that turns pages away or a page cache that cannot be written fails
// most pages of a run, and one block says why.
void TellOncePerRun(const QString &description, float number, const QString &source, const QString &place);
// An Update run begins: every source is told again.
void NewRun();

// --- text routines of the readers (bytes in, bytes out) ---
// The file's bytes; "" when it cannot be opened or read whole, or holds
// fewer than its last save wrote (a cache page a power loss cut short:
// SaveFile::ReadWhole).
QByteArray ReadFile(const QString &path);
QByteArray FormatP(QByteArray &price, bool fourDecimals = false);
inline QByteArray FormatP(QByteArray &&price, bool fourDecimals = false) { return FormatP(price, fourDecimals); }
// The number a price text stands for, read as FormatP reads it but not
// rounded: "97 1/8" is 97.125 where FormatP shows 97.13. Comparisons take
// this; FormatP's decimals are for the screen. Nothing, or a text not ending
// in a digit, is 0 as FormatP has it; a text FormatP fails on, or whose
// plain form is no number, is none.
std::optional<double> PriceValue(QByteArray price);
double ToNumber(QByteArray &value);
double ToNumber(QString &value);

// --- online check, dial-up, links ---
bool CheckOnline();
void DialISP();
// Hands a web or mail address, or a file the program wrote under AppFolder,
// to the desktop (Shell::Open tells if it fails); anything else is refused
// (false).
bool OpenAddress(const QString &address);
// The same after the online check.
void OpenLink(const QString &address);
// A fixed address the program itself holds (its stream links, "rtsp:" and
// "pnm:" among them), opened as it stands after the online check. Never for
// an address taken from a page, a cell or the user.
void OpenFixedLink(const QString &address);

// --- window effects ---
// Shrinks a window from its bottom edge in steps before its caller unloads
// it; a maximised window is left alone.
void RollWindow(QWidget *form, int16_t steps);
// Gives the window the screen under it, ANDed with the colour, as its own
// background image; the window then no longer receives paint events. Hides
// and shows the window, so call it outside the window's own paint event.
void TintForm(QWidget *form, uint32_t rgb = 0xFAFAAA /* RGB(170,250,250) as 0x00BBGGRR */);
// Every pixel ANDed with a colour given as 0x00BBGGRR.
QImage TintImage(const QImage &image, uint32_t rgb);
// Paints the label's picture over the form's background, one tile every
// label width and height; meant for the form's paint event.
void TilePicture(QWidget *form, QLabel *picture);
// Tile corners (twips) from the origin up to and including the form's size.
QList<QPoint> TileOrigins(int tileWidth, int tileHeight, int formWidth, int formHeight);

} // namespace Misc

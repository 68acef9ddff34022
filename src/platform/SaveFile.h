#pragma once
// The one writer of whole files (sets, portfolio, index table, layout, My
// List, the settings store, cache pages, reports, exports). The new image
// goes to a temporary beside the file and is renamed over it (a cache page
// swaps names with it, and its old image is removed on a worker), so a kill
// or a full disk leaves either the old file or the new one, never a mix.
// Each image is a new file: one written over in place reaches the disk
// after the name that points at it, so after a power loss a page's name
// could show another page's bytes.
//
// A temporary is named after its file, with a mark no user types and six
// letters or digits: "Set0.dat.tw-save#Ab12Cd". A cut save leaves such a
// name, and the start-up sweep removes exactly such names; a user's own
// "Set0.dat.backup" or "Portfolio.dat.2024Q1" is never one.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace SaveFile {

// What stands between a file's name and the six letters or digits.
QString Mark(); // ".tw-save#"

// Who may read a file the writer replaces. A file that holds a password
// (the settings store keeps the proxy text as typed) is the user's alone:
// made so, its temporary too, and narrowed when others could read it.
enum class Readers { AsItWas, UserAlone };

// Replaces the file at path (a link's target, not the link) by exactly
// bytes. Nothing when it did, else why not in the system's words; the file is
// then as it was and no temporary is left. A file that was there keeps its
// permissions and ACL (UserAlone: its mode alone, less the permissions of
// others), owner and group (as far as the process may give them), and its
// temporary is never readable by anyone the file is not: it carries the
// file's ACL, and nothing of its folder's default ACL, before a byte is
// written. A new one gets the usual ones, a folder's default ACL too
// (UserAlone: 0600, no ACL). Where the file system holds no ACLs, the mode
// says all.
// durable: the image is on the disk before it takes the file's name (the
// user's own files); a cache page that a later run fetches again need not
// wait for the disk, nor for the disk to free its old image: it is swapped
// out in one step and removed on a worker, and keeps its length with it
// (ReadWhole).
std::optional<QString> Replace(const QString &path, QByteArrayView bytes, bool durable = true,
                               Readers readers = Readers::AsItWas);

// The file's bytes as its last save left them: none where the file is
// missing, cannot be read, or holds fewer bytes than that save wrote (a
// power loss cut it). A save that does not wait for the disk (a cache page)
// keeps the length it wrote with the file, in an extended attribute that
// the journal commits with the page's name; its bytes may reach the disk
// later, so after a power loss the name can show a page cut short, never
// to be read as a shorter sheet. A file without that length (a user's own
// file, a page kept before lengths were, a file system that keeps no such
// attributes) or written over in place since reads as it is.
std::optional<QByteArray> ReadWhole(const QString &path);
// Whether the file open as fd, of which size bytes were read, holds fewer
// bytes than its last save wrote (ReadWhole).
bool CutShort(int fd, qint64 size);

// Waits until the old images of the cache pages replaced so far are gone
// from the disk (a cache page's old image is removed on a worker).
void Settle();

// The file a save of path replaces, whose folder holds the save's
// temporary: a link's target, through every link; else path itself.
QString Target(const QString &path);

// A fresh name for a temporary of path (also for tests that plant one).
QString TemporaryName(const QString &path);
// A name (without folder) that this writer gives its temporaries.
bool IsTemporary(const QString &fileName);
// A name (without folder) that this writer gives the temporaries of a file
// named file.
bool IsTemporaryOf(const QString &fileName, const QString &file);

} // namespace SaveFile

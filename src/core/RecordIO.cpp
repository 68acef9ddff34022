/*
 * Encodes and decodes the little-endian table records and moves whole table files to and from
 * disk. Writer appends each field's bytes to one growing buffer. Reader walks a view with a
 * position and an end flag, so the first field the data ends inside stops every field after it.
 * ReadOrCreate keeps a process-wide set of the paths whose last read failed, and both save calls
 * refuse those paths until a read of them succeeds.
 */
#include "core/RecordIO.h"

#include "platform/SaveFile.h"
#include "platform/Vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>
#include <bit>

namespace RecordIO {

namespace {

// Writes the bytes in little-endian order whatever the host's order is: the uint16_t 0x0102
// appends 0x02 then 0x01.
template <typename T>
void Append(QByteArray &out, T v)
{
    char bytes[sizeof(T)];
    qToLittleEndian(v, bytes);
    out.append(bytes, sizeof(T));
}

// A missing folder reads as the runtime's "Path not found", anything else as
// a file access error.
VbError FileError(const QString &path)
{
    // Only the folder's existence decides the error; a missing file in an existing folder is a
    // FileAccess error.
    if (!QFileInfo(path).absoluteDir().exists())
        return VbError::PathNotFound();
    return VbError::FileAccess();
}

// The files whose last read failed, by absolute path.
QSet<QString> &Unread()
{
    // A function-local static, shared by every caller and built on first use.
    static QSet<QString> paths;
    return paths;
}

// A relative path is made absolute against the working directory at call time, so changing
// directory between a read and a save gives another key.
QString Key(const QString &path) { return QFileInfo(path).absoluteFilePath(); }

QByteArray Read(const QString &path)
{
    QFile f(path);
    if (!f.exists()) {
        // NewOnly fails when the file appears in the meantime. The empty data returned decodes as
        // a table of free slots.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw FileError(path);
        return {};
    }
    if (!f.open(QIODevice::ReadOnly))
        throw FileError(path);
    QByteArray data = f.readAll();
    // readAll can return part of the file on an error; checking here makes a short read throw
    // instead of being decoded.
    if (f.error() != QFileDevice::NoError)
        throw FileError(path);
    return data;
}

} // namespace

bool Writer::Field(const QByteArray &text)
{
    // The length is capped at 65535: a 70000-byte text is stored as 65535 and its first 65535
    // bytes.
    const auto n = std::min<qsizetype>(text.size(), 0xFFFF);
    Append(out_, uint16_t(n));
    out_.append(text.constData(), n);
    return true;
}

bool Writer::Field(float v)
{
    // bit_cast keeps the exact bit pattern, so NaN payloads and -0 come back unchanged.
    Append(out_, std::bit_cast<uint32_t>(v));
    return true;
}

bool Writer::Field(int16_t v)
{
    Append(out_, std::bit_cast<uint16_t>(v));
    return true;
}

bool Writer::Field(int32_t v)
{
    Append(out_, std::bit_cast<uint32_t>(v));
    return true;
}

bool Writer::Field(double v)
{
    Append(out_, std::bit_cast<uint64_t>(v));
    return true;
}

const char *Reader::Take(qsizetype n)
{
    // The position does not move on failure, and once ended is set a later, smaller field fails
    // too.
    if (ended_ || data_.size() - pos_ < n) {
        ended_ = true;
        return nullptr;
    }
    const char *p = data_.data() + pos_;
    pos_ += n;
    return p;
}

bool Reader::Field(QByteArray &text)
{
    // Length and characters are one field: take neither unless both are there.
    const qsizetype n = data_.size() - pos_ >= 2 ? qFromLittleEndian<uint16_t>(data_.data() + pos_) : 0;
    const char *p = Take(2 + n);
    if (p)
        text = QByteArray(p + 2, n);
    return p;
}

// Numbers travel as their IEEE or two's-complement bits of the same width.
template <typename Bits, typename T>
bool Reader::Number(T &v)
{
    const char *p = Take(sizeof(Bits));
    if (p)
        v = std::bit_cast<T>(qFromLittleEndian<Bits>(p));
    return p;
}

bool Reader::Field(float &v) { return Number<uint32_t>(v); }
bool Reader::Field(int16_t &v) { return Number<uint16_t>(v); }
bool Reader::Field(int32_t &v) { return Number<uint32_t>(v); }
bool Reader::Field(double &v) { return Number<uint64_t>(v); }

QByteArray ReadOrCreate(const QString &path)
{
    try {
        QByteArray data = Read(path);
        // A successful read reopens the path to saving.
        Unread().remove(Key(path));
        return data;
    } catch (const VbError &) {
        // The path is marked before rethrowing, so the caller still gets the error.
        Unread().insert(Key(path));
        throw;
    }
}

std::optional<QString> SaveAtomicWhy(const QString &path, const QByteArray &image)
{
    if (Unread().contains(Key(path)))
        return QStringLiteral("The file could not be read, so it is not replaced.");
    return SaveFile::Replace(path, image);
}

void SaveAtomic(const QString &path, const QByteArray &image)
{
    // Checked here as well so this case throws FileAccess itself, whatever FileError would make of
    // the folder.
    if (Unread().contains(Key(path)))
        throw VbError::FileAccess();
    // The reason text is dropped; the error is chosen only by whether the folder exists.
    if (SaveAtomicWhy(path, image))
        throw FileError(path);
}

} // namespace RecordIO

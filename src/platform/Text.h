#pragma once
// Windows-1252 is the code page of every 8-bit text the program keeps (pages,
// set files, settings). Text stays bytes until it reaches the screen.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace Text {

QString FromCp1252(QByteArrayView bytes);
// The one test of whether a text fits the code page: its bytes, or nothing
// when a character has no byte there. Every text the user typed reaches
// the code page through it (or through Vb::BoxText, which names the box).
std::optional<QByteArray> Cp1252(QStringView text);
// For text made from the code page's bytes (captions, cells, symbols read
// from a file), which always fits: characters without a byte become '?'.
QByteArray ToCp1252(QStringView text);
// The characters of the text that have no byte in the code page, each once,
// in order (an emoji is one character).
QStringList Unfit(QStringView text);

} // namespace Text

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>

// The store file as a user finds it: UTF-8 text, one Name=value line per value. Blanks around
// the name and the value are not part of them. A backslash begins an escape: \\ backslash,
// \n line feed, \r carriage return, \t tab, \s a blank (written at either end of a text),
// \uXXXX one UTF-16 code unit (other control characters, lone surrogates), and a backslash
// before any other character stands for that character (\= inside a name). Lines starting
// with "#" or ";", "[section]" lines, lines without "=" and lines whose name is not UTF-8 are
// left alone and kept as they are when the file is rewritten. The last line of a name wins; a
// text that is not UTF-8 (a name typed by hand in Latin-1) reads byte for byte as Latin-1, and
// only when no line of its name is UTF-8.
namespace twinlark::conf {

// Twenty values of at most 254 characters fill a few kilobytes: a file larger than this is not
// the game's store.
inline constexpr qsizetype kMaxFileBytes = 1024 * 1024;

// Each value's text by its name.
using Values = QHash<QString, QString>;

QByteArray EscapeName(QStringView name);
QByteArray EscapeValue(QStringView value);

// Every value of the file, read in one pass: for each name, the text of its last UTF-8 line,
// else of its last line, read as Latin-1; an empty text for "Name=".
Values ReadValues(QByteArrayView file);

// The file with each value put in place of the first line of its name (later lines of that
// name dropped) or added at the end; every other line kept byte for byte.
QByteArray WithValues(QByteArrayView file, const QList<QPair<QString, QString>>& values);

}  // namespace twinlark::conf

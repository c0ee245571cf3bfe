#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>

// The store file as a user finds it: UTF-8 text, one Name=value line per value. Blanks around
// the name and the value are not part of them. A backslash begins an escape: \\ backslash,
// \n line feed, \r carriage return, \t tab, \s a blank (written at either end of a text),
// \uXXXX one UTF-16 code unit (other control characters, lone surrogates), and a backslash
// before any other character stands for that character (\= inside a name). Lines starting
// with "#" or ";", "[section]" lines, lines without "=" and lines that are not UTF-8 are left
// alone and kept as they are when the file is rewritten. The last line of a name wins.
namespace twinlark::conf {

QByteArray EscapeName(QStringView name);
QByteArray EscapeValue(QStringView value);

// The text of the last line naming valueName; empty when none does or its text is not UTF-8.
QString FindValue(QByteArrayView file, QStringView valueName);

// The file with each value put in place of the first line of its name (later lines of that
// name dropped) or added at the end; every other line kept byte for byte.
QByteArray WithValues(QByteArrayView file, const QList<QPair<QString, QString>>& values);

}  // namespace twinlark::conf

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringView>
#include <optional>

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

// The value lines of a file, found by name in one pass over it; a text is decoded only when it
// is asked for, so that a file of many lines costs little more than a pass.
class Values {
 public:
  Values() = default;
  explicit Values(QByteArray file);

  // The text of the last UTF-8 line naming valueName, else of the last line naming it, read as
  // Latin-1; nothing when no line names it, and an empty text for "Name=".
  std::optional<QString> Find(const QString& valueName) const;

 private:
  struct Span {
    qsizetype begin;
    qsizetype size;
  };
  QByteArray file_;
  // Where the raw text of each name's last line lies in the file.
  QHash<QString, Span> last_;
};

QByteArray EscapeName(QStringView name);
QByteArray EscapeValue(QStringView value);

// The file with each value put in place of the first line of its name (later lines of that
// name dropped) or added at the end; every other line kept byte for byte.
QByteArray WithValues(QByteArrayView file, const QList<QPair<QString, QString>>& values);

}  // namespace twinlark::conf

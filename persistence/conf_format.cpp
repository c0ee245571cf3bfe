/*
 * Turns the bytes of the store file into values and back. Reading cuts the file into lines and
 * splits each at its first unescaped equals sign; Values keeps only where the raw text of a name
 * lies, and Find decodes and unescapes it on request. Writing uses the same line walk and parser,
 * so that both agree on which line belongs to which name. Escape and Unescape must stay a pair:
 * what one writes, the other gives back.
 */
#include "persistence/conf_format.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <optional>

namespace twinlark::conf {
namespace {

constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");
constexpr QByteArrayView kHeader(
    "# Kestavon Twinlark: settings and records, one Name=value per line.\n"
    "# Escapes: \\\\ backslash, \\n line feed, \\r carriage return, \\t tab, \\s blank, "
    "\\uXXXX other characters.\n");

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

QByteArrayView Trimmed(QByteArrayView bytes) {
  qsizetype begin = 0;
  qsizetype end = bytes.size();
  while (begin < end && IsBlank(bytes[begin]))
    ++begin;
  while (end > begin && IsBlank(bytes[end - 1]))
    --end;
  return bytes.sliced(begin, end - begin);
}

std::optional<QString> DecodeUtf8(QByteArrayView bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  // The decoder does its work when the result becomes a QString, so hasError can be asked only
  // after this assignment.
  QString text = decoder.decode(bytes);
  if (decoder.hasError())
    return std::nullopt;
  return text;
}

int HexDigit(QChar c) {
  if (c >= u'0' && c <= u'9')
    return c.unicode() - u'0';
  if (c >= u'a' && c <= u'f')
    return c.unicode() - u'a' + 10;
  if (c >= u'A' && c <= u'F')
    return c.unicode() - u'A' + 10;
  return -1;
}

QString Unescape(const QString& text) {
  if (!text.contains(u'\\'))
    return text;
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\\') {
      out += text[i];
      continue;
    }
    // A backslash that ends the text escapes nothing and is dropped.
    if (++i == text.size())
      break;
    switch (text[i].unicode()) {
      case u'n':
        out += u'\n';
        break;
      case u'r':
        out += u'\r';
        break;
      case u't':
        out += u'\t';
        break;
      case u's':
        out += u' ';
        break;
      case u'u': {
        char16_t unit = 0;
        bool hex = i + 4 < text.size();
        for (qsizetype k = 1; hex && k <= 4; ++k) {
          const int digit = HexDigit(text[i + k]);
          hex = digit >= 0;
          unit = static_cast<char16_t>(unit * 16 + std::max(digit, 0));
        }
        if (hex) {
          out += QChar(unit);
          i += 4;
        } else {
          out += u'u';
        }
        break;
      }
      default:
        out += text[i];
    }
  }
  return out;
}

void AppendUnitEscape(QString& out, char16_t unit) {
  out += QStringLiteral("\\u%1").arg(QString::number(unit, 16).toUpper(), 4, QLatin1Char('0'));
}

// Only blanks at the ends become \s, because the parser trims raw ones there. Two blanks, an a and
// one blank give firstKept 2 and lastKept 3, written \s\sa\s. In a text of blanks alone firstKept
// reaches the size, so each is escaped.
QByteArray Escape(QStringView text, bool isName) {
  qsizetype firstKept = 0;
  while (firstKept < text.size() && text[firstKept] == u' ')
    ++firstKept;
  qsizetype lastKept = text.size();
  while (lastKept > firstKept && text[lastKept - 1] == u' ')
    --lastKept;
  QString out;
  out.reserve(text.size() + 8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const char16_t unit = c.unicode();
    // A whole surrogate pair can be encoded as UTF-8. Half of one would be lost in toUtf8, so it
    // goes on to the unit escape below.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      out += c;
      out += text[++i];
    } else if (unit == u'\\') {
      out += QStringLiteral("\\\\");
    } else if (unit == u'\n') {
      out += QStringLiteral("\\n");
    } else if (unit == u'\r') {
      out += QStringLiteral("\\r");
    } else if (unit == u'\t') {
      out += QStringLiteral("\\t");
    } else if (unit == u' ' && (i < firstKept || i >= lastKept)) {
      out += QStringLiteral("\\s");
    } else if (unit < 0x20 || unit == 0x7F || c.isSurrogate() || unit == 0xFEFF) {
      AppendUnitEscape(out, unit);
    } else if (isName &&
               (unit == u'=' || (i == 0 && (unit == u'#' || unit == u';' || unit == u'[')))) {
      // Left raw, an equals sign would end the name early, and a leading #, ; or [ would make the
      // parser skip the line. A value comes after the split, so it needs neither.
      out += u'\\';
      out += c;
    } else {
      out += c;
    }
  }
  return out.toUtf8();
}

// Most names are ASCII without escapes: they need neither decoding nor unescaping.
bool IsPlainAscii(QByteArrayView bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return c != '\\' && static_cast<unsigned char>(c) < 0x80; });
}

// A line of the file that holds a value: its name and the raw bytes of its text.
struct ValueLine {
  QString name;
  QByteArrayView rawValue;
};

std::optional<ValueLine> ParseLine(QByteArrayView line) {
  if (line.endsWith('\r'))
    line.chop(1);
  line = Trimmed(line);
  if (line.isEmpty() || line[0] == '#' || line[0] == ';' || line[0] == '[')
    return std::nullopt;
  qsizetype equals = 0;
  // A backslash takes the next byte with it, so an escaped equals sign stays in the name: in
  // a\=b=c the search visits 0, 1, 3 and stops at 4. A backslash as the last byte carries equals
  // past the size, hence the >= below.
  while (equals < line.size() && line[equals] != '=')
    equals += line[equals] == '\\' ? 2 : 1;
  if (equals >= line.size())
    return std::nullopt;
  const QByteArrayView rawName = Trimmed(line.first(equals));
  const QByteArrayView rawValue = Trimmed(line.sliced(equals + 1));
  if (rawName.isEmpty())
    return std::nullopt;
  if (IsPlainAscii(rawName))
    return ValueLine{QString::fromLatin1(rawName), rawValue};
  const std::optional<QString> name = DecodeUtf8(rawName);
  if (!name || name->isEmpty())
    return std::nullopt;
  return ValueLine{Unescape(*name), rawValue};
}

// Calls visit(line) for every line of the file, without its line feed.
template <typename Visit>
void ForEachLine(QByteArrayView file, Visit visit) {
  if (file.startsWith(kUtf8Bom))
    file = file.sliced(kUtf8Bom.size());
  while (!file.isEmpty()) {
    // memchr, which the C library runs many bytes at a time: in a large store, looking for the
    // line ends is most of the pass.
    const void* end = std::memchr(file.data(), '\n', std::size_t(file.size()));
    const qsizetype length =
        end != nullptr ? static_cast<const char*>(end) - file.data() : file.size();
    visit(file.first(length));
    file = file.sliced(std::min(length + 1, file.size()));
  }
}

}  // namespace

QByteArray EscapeName(QStringView name) {
  return Escape(name, true);
}

QByteArray EscapeValue(QStringView value) {
  return Escape(value, false);
}

Values::Values(QByteArray file) : file_(std::move(file)) {
  const char* const start = file_.constData();
  ForEachLine(file_, [&](QByteArrayView line) {
    if (std::optional<ValueLine> parsed = ParseLine(line)) {
      // insert replaces an earlier entry, which makes the last line of a name win. The place is
      // kept as an offset, so it holds in a copied or moved Values too.
      last_.insert(std::move(parsed->name),
                   {parsed->rawValue.data() - start, parsed->rawValue.size()});
    }
  });
}

// A value line that is UTF-8 wins over any that is not, whatever their order: a line spoiled
// later by another program does not hide a good one.
std::optional<QString> Values::Find(const QString& valueName) const {
  const auto last = last_.constFind(valueName);
  if (last == last_.constEnd())
    return std::nullopt;
  const QByteArrayView lastText = QByteArrayView(file_).sliced(last->begin, last->size);
  if (std::optional<QString> text = DecodeUtf8(lastText))
    return Unescape(*text);
  // Rare enough to be found by a pass of its own: the last of the name's lines that is UTF-8.
  std::optional<QString> utf8;
  ForEachLine(file_, [&](QByteArrayView line) {
    const std::optional<ValueLine> parsed = ParseLine(line);
    if (!parsed || parsed->name != valueName)
      return;
    if (std::optional<QString> text = DecodeUtf8(parsed->rawValue))
      utf8 = std::move(text);
  });
  return Unescape(utf8 ? *utf8 : QString::fromLatin1(lastText));
}

QByteArray WithValues(QByteArrayView file, const QList<QPair<QString, QString>>& values) {
  QHash<QString, qsizetype> indexOf;
  for (qsizetype i = 0; i < values.size(); ++i)
    indexOf.insert(values[i].first, i);
  QList<bool> written(values.size(), false);
  auto valueLine = [&](qsizetype i) {
    return EscapeName(values[i].first) + '=' + EscapeValue(values[i].second) + '\n';
  };

  QByteArray out;
  out.reserve(file.size() + 64 * values.size());
  if (Trimmed(file).isEmpty())
    out += kHeader;
  ForEachLine(file, [&](QByteArrayView line) {
    const std::optional<ValueLine> parsed = ParseLine(line);
    const auto it = parsed ? indexOf.constFind(parsed->name) : indexOf.constEnd();
    // Lines without a value and lines of other names are copied, carriage return included; a last
    // line without a line feed gains one.
    if (it == indexOf.constEnd()) {
      out += line;
      out += '\n';
    } else if (!written[*it]) {
      written[*it] = true;
      out += valueLine(*it);
    }
  });
  for (qsizetype i = 0; i < values.size(); ++i) {
    // Adds the names that had no line. When a name is given twice, as in A=1 and A=2, indexOf
    // holds the later index, so the first is passed over here.
    if (!written[i] && indexOf.value(values[i].first) == i)
      out += valueLine(i);
  }
  return out;
}

}  // namespace twinlark::conf

#include "window/accessibility/reader_text.h"

#include <QRegularExpression>
#include <array>
#include <cstdlib>

namespace twinlark {
namespace {

// The three forms a Russian noun takes after a number: 1, 21, 31… (one); 2–4, 22–24… (few);
// 0, 5–20, 25–30… (many).
enum class Plural { one, few, many };

Plural PluralOf(int n) {
  const int tens = std::abs(n) % 100;
  const int units = tens % 10;
  if (tens >= 11 && tens <= 14)
    return Plural::many;
  if (units == 1)
    return Plural::one;
  if (units >= 2 && units <= 4)
    return Plural::few;
  return Plural::many;
}

// A sentence in its three forms, one, few and many, with %1 for the number.
using Forms = std::array<const char16_t*, 3>;

QString Numbered(const Forms& forms, int n) {
  return QString::fromUtf16(forms[static_cast<std::size_t>(PluralOf(n))]).arg(n);
}

}  // namespace

QString ReaderText(const QString& shown) {
  static const QRegularExpression kEllipsis(QStringLiteral("(?:\\.{3,}|…)+"));
  static const QRegularExpression kClosingColon(QStringLiteral(":\\s*$"));
  // Only a colon before a blank: one inside an address stays.
  static const QRegularExpression kColon(QStringLiteral("\\s*:\\s+"));
  static const QRegularExpression kAngles(QStringLiteral("[<>]"));
  QString text = shown;
  text.replace(kEllipsis, QStringLiteral("."));
  text.replace(kAngles, QString());
  text = text.simplified();
  text.replace(kClosingColon, QString());
  text.replace(kColon, QStringLiteral(", "));
  return text.trimmed();
}

QString TimeSentence(int seconds, bool countingDown) {
  static constexpr Forms kLeft{u"Осталась %1 секунда.", u"Осталось %1 секунды.",
                               u"Осталось %1 секунд."};
  static constexpr Forms kGone{u"Прошла %1 секунда.", u"Прошло %1 секунды.", u"Прошло %1 секунд."};
  return Numbered(countingDown ? kLeft : kGone, seconds);
}

QString PairsSentence(int found, int pairs) {
  static constexpr Forms kFound{u"Найдена %1 пара из %2.", u"Найдено %1 пары из %2.",
                                u"Найдено %1 пар из %2."};
  return Numbered(kFound, found).arg(pairs);
}

}  // namespace twinlark

#include "window/accessibility/reader_text.h"

#include <QCoreApplication>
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

// A sentence in Russian's three forms, one, few and many, with %n for the number.
using Forms = std::array<const char16_t*, 3>;

// A counted sentence: the catalogue's own form where the game's language has one (lupdate reads
// the sentence, its many form, at the call of translate), else the Russian form the number
// takes, as Russian, the texts' own language, has no catalogue.
QString Counted(const QString& translated, const Forms& russian, int n) {
  const QString number = QString::number(n);
  const QString source = QString::fromUtf16(russian[2]).replace(QStringLiteral("%n"), number);
  if (translated != source)
    return translated;
  return QString::fromUtf16(russian[static_cast<std::size_t>(PluralOf(n))])
      .replace(QStringLiteral("%n"), number);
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
  if (countingDown) {
    return Counted(QCoreApplication::translate("Reader", "Осталось %n секунд.", nullptr, seconds),
                   {u"Осталась %n секунда.", u"Осталось %n секунды.", u"Осталось %n секунд."},
                   seconds);
  }
  return Counted(QCoreApplication::translate("Reader", "Прошло %n секунд.", nullptr, seconds),
                 {u"Прошла %n секунда.", u"Прошло %n секунды.", u"Прошло %n секунд."}, seconds);
}

QString PairsSentence(int found, int pairs) {
  return Counted(QCoreApplication::translate("Reader", "Найдено %n пар из %1.", nullptr, found),
                 {u"Найдена %n пара из %1.", u"Найдено %n пары из %1.", u"Найдено %n пар из %1."},
                 found)
      .arg(pairs);
}

QString RecordRowSentence(int rank, const QString& name, const QString& seconds, bool isNew) {
  //: A row of the records: %1 the rank, %2 the name, %3 the seconds.
  if (isNew)
    return QCoreApplication::translate("Reader", "%1, %2, %3, новый рекорд")
        .arg(rank)
        .arg(name, seconds);
  return QCoreApplication::translate("Reader", "%1, %2, %3").arg(rank).arg(name, seconds);
}

}  // namespace twinlark

#include "window/panels/minutes_text.h"

#include <limits>
#include <string>

namespace twinlark {
namespace {

// Above this the product cannot fit 16 bits for either sign.
constexpr int32_t kMostWholeMinutes = 546;

bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// Rounds q + fraction, where fraction holds the decimal digits after the point, half to even.
int32_t RoundHalfEven(int32_t q, const std::string& fraction) {
  if (fraction.empty() || fraction[0] < '5')
    return q;
  if (fraction[0] > '5' || fraction.find_first_not_of('0', 1) != std::string::npos)
    return q + 1;
  return q % 2 == 0 ? q : q + 1;
}

}  // namespace

std::optional<int16_t> LimitSeconds(QStringView text) {
  text = text.trimmed();
  bool negative = false;
  if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
    negative = text.front() == u'-';
    text = text.mid(1);
  }
  qsizetype point = -1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (IsDigit(text[i]))
      continue;
    if ((text[i] == u'.' || text[i] == u',') && point < 0) {
      point = i;
      continue;
    }
    return std::nullopt;
  }
  const QStringView whole = point < 0 ? text : text.left(point);
  const QStringView fraction = point < 0 ? QStringView{} : text.mid(point + 1);
  if (whole.isEmpty() && fraction.isEmpty())
    return std::nullopt;

  int32_t minutes = 0;
  for (QChar c : whole) {
    minutes = minutes * 10 + (c.unicode() - u'0');
    if (minutes > kMostWholeMinutes)
      return std::nullopt;
  }
  // 60 × the fraction, digit by digit from the right: the carry is its whole part, the digits
  // left behind are what remains after the point.
  std::string rest(static_cast<size_t>(fraction.size()), '0');
  int carry = 0;
  for (qsizetype i = fraction.size() - 1; i >= 0; --i) {
    const int product = (fraction[i].unicode() - u'0') * 60 + carry;
    rest[static_cast<size_t>(i)] = static_cast<char>('0' + product % 10);
    carry = product / 10;
  }
  const int32_t magnitude = RoundHalfEven(minutes * 60 + carry, rest);
  const int32_t seconds = negative ? -magnitude : magnitude;
  if (seconds < std::numeric_limits<int16_t>::min() ||
      seconds > std::numeric_limits<int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int16_t>(seconds);
}

QString MinutesText(int16_t seconds) {
  if (seconds % 60 == 0)
    return QString::number(seconds / 60);
  const QString sign = seconds < 0 ? QStringLiteral("-") : QString();
  const int32_t magnitude = seconds < 0 ? -int32_t{seconds} : int32_t{seconds};
  QString text;
  // Two decimals always read back exactly: they are within 0.005 minutes, under half a second.
  for (int digits = 1, scale = 10; digits <= 2; ++digits, scale *= 10) {
    const int32_t scaled = magnitude * scale;
    int32_t q = scaled / 60;
    const int32_t r = scaled % 60;
    if (2 * r > 60 || (2 * r == 60 && q % 2 != 0))
      ++q;
    text = sign + QString::number(q / scale) + u'.' +
           QStringLiteral("%1").arg(q % scale, digits, 10, QChar(u'0'));
    if (LimitSeconds(text) == seconds)
      break;
  }
  return text;
}

}  // namespace twinlark

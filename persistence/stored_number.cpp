/*
 * Parses stored text digit by digit into a saturating 64-bit number, which the 16-bit form then
 * checks against its narrower range.
 */
#include "persistence/stored_number.h"

#include <limits>

namespace twinlark {

std::optional<int64_t> ParseStoredNumber(QStringView text) {
  const bool negative = text.startsWith(u'-');
  const QStringView digits = negative ? text.mid(1) : text;
  if (digits.isEmpty())
    return std::nullopt;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  int64_t magnitude = 0;
  for (const QChar c : digits) {
    if (c < u'0' || c > u'9')
      return std::nullopt;
    const int digit = c.unicode() - u'0';
    // Tested before multiplying, so nothing overflows; once at kMax, further digits keep it there.
    // Negating kMax also fits.
    magnitude = magnitude > (kMax - digit) / 10 ? kMax : magnitude * 10 + digit;
  }
  return negative ? -magnitude : magnitude;
}

std::optional<int16_t> ParseStoredInt16(QStringView text) {
  const std::optional<int64_t> number = ParseStoredNumber(text);
  // "40000" gives nothing here instead of wrapping to a negative number.
  if (!number || *number < std::numeric_limits<int16_t>::min() ||
      *number > std::numeric_limits<int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int16_t>(*number);
}

}  // namespace twinlark

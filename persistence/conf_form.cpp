#include "persistence/conf_form.h"

namespace twinlark::conf {

// Judged after one UTF-8 byte order mark, which the game's rewrite drops: what the rewrite then
// begins with was judged in the file it rewrote.
QString UnreadableForm(QByteArrayView file) {
  constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");
  const QByteArrayView text = file.startsWith(kUtf8Bom) ? file.sliced(kUtf8Bom.size()) : file;
  // Without its byte order mark, UTF-16 text shows by its first character's NUL byte.
  const bool utf16 = text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF") ||
                     (text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0'));
  if (utf16)
    return QStringLiteral("it is UTF-16, not UTF-8 text");
  if (text.startsWith(kUtf8Bom))
    return QStringLiteral("it begins with two byte order marks");
  const qsizetype cr = file.indexOf('\r');
  if (!file.contains('\n') && cr >= 0 && cr < file.size() - 1)
    return QStringLiteral("its lines end in carriage returns alone");
  return {};
}

}  // namespace twinlark::conf

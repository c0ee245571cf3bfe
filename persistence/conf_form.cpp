#include "persistence/conf_form.h"

namespace twinlark::conf {

QString UnreadableForm(QByteArrayView file) {
  // Without its byte order mark, UTF-16 text shows by its first character's NUL byte.
  const bool utf16 = file.startsWith("\xFF\xFE") || file.startsWith("\xFE\xFF") ||
                     (file.size() >= 2 && (file[0] == '\0') != (file[1] == '\0'));
  if (utf16)
    return QStringLiteral("it is UTF-16, not UTF-8 text");
  if (file.startsWith("\xEF\xBB\xBF\xEF\xBB\xBF"))
    return QStringLiteral("it begins with two byte order marks");
  const qsizetype cr = file.indexOf('\r');
  if (!file.contains('\n') && cr >= 0 && cr < file.size() - 1)
    return QStringLiteral("its lines end in carriage returns alone");
  return {};
}

}  // namespace twinlark::conf

#include "window/accessibility/reader_text.h"

#include <QRegularExpression>

namespace twinlark {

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

}  // namespace twinlark

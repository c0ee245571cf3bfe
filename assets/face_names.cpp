/*
 * Looks up a face's name in a list read once, and translates it on each call.
 */
#include "assets/face_names.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include "assets/artwork.h"

namespace twinlark::artwork {
namespace {

QStringList ReadNames() {
  QFile file(QStringLiteral(":/artwork/faces/names.txt"));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  QStringList names;
  // Blank lines are kept, as dropping one would shift every later pair's name.
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
    names.append(line.trimmed());
  return names;
}

}  // namespace

QString FaceName(int pair) {
  static const QStringList names = ReadNames();
  // The list stays empty when its file could not be opened.
  if (pair < 1 || pair > kFaceCount || pair > names.size())
    return {};
  return QCoreApplication::translate("Faces", names[pair - 1].toUtf8().constData());
}

}  // namespace twinlark::artwork

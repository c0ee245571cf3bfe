// The desktop icon as a system installs it, drawn by the game's own renderer from its vector
// source, so that no rendered picture is kept beside the source:
//   twinlark_icon_renderer THEME_FOLDER NAME SIDE...
// writes THEME_FOLDER/<SIDE>x<SIDE>/apps/NAME.png for each side and
// THEME_FOLDER/scalable/apps/NAME.svg.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "assets/artwork.h"

namespace {

namespace art = twinlark::artwork;

bool Fail(const QString& message) {
  std::fprintf(stderr, "twinlark_icon_renderer: %s\n", qPrintable(message));
  return false;
}

QString AppsFolder(const QString& theme, const QString& size) {
  return theme + u'/' + size + QStringLiteral("/apps");
}

bool WritePng(const QString& theme, const QString& name, const QString& sideText) {
  bool ok = false;
  const int side = sideText.toInt(&ok);
  if (!ok || side < 1 || side > 1024)
    return Fail(QStringLiteral("not an icon side: ") + sideText);
  const QString folder = AppsFolder(theme, QStringLiteral("%1x%1").arg(side));
  const QImage image = art::AppIconImage(side);
  if (image.isNull() || !QDir().mkpath(folder) ||
      !image.save(folder + u'/' + name + QStringLiteral(".png"), "PNG"))
    return Fail(QStringLiteral("cannot write the %1 px icon in ").arg(side) + folder);
  return true;
}

bool WriteSvg(const QString& theme, const QString& name) {
  const QString folder = AppsFolder(theme, QStringLiteral("scalable"));
  const QByteArray source = art::AppIconSource();
  QFile file(folder + u'/' + name + QStringLiteral(".svg"));
  if (source.isEmpty() || !QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) ||
      file.write(source) != source.size())
    return Fail(QStringLiteral("cannot write the scalable icon in ") + folder);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i)
    args << QString::fromLocal8Bit(argv[i]);
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: twinlark_icon_renderer THEME_FOLDER NAME SIDE...\n");
    return 2;
  }
  bool ok = WriteSvg(args[0], args[1]);
  for (qsizetype i = 2; i < args.size(); ++i)
    ok &= WritePng(args[0], args[1], args[i]);
  return ok ? 0 : 1;
}

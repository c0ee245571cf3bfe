// Pre-renders every picture of the game at ratio 1 and 2 for the build:
//   twinlark_prerender OUTPUT_FOLDER
// writes NAME@1x.pixels and NAME@2x.pixels for each picture that has copies of its own (the
// window icon's sizes at 1 only), and the face sheets faces@1x.pixels and faces@2x.pixels.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "assets/pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(QStringLiteral(".")))
    return 1;
  for (const twinlark::artwork::Picture& picture : twinlark::artwork::Pictures()) {
    for (const int scale : {1, 2}) {
      if (!twinlark::artwork::HasCopy(picture, scale) ||
          picture.copies == twinlark::artwork::Copies::onFaceSheet)
        continue;
      const QImage image = twinlark::artwork::RenderPicture(picture, scale);
      const QString path =
          out.filePath(QStringLiteral("%1@%2x.pixels").arg(picture.name).arg(scale));
      if (image.isNull() || !twinlark::artwork::SavePrerendered(image, path)) {
        std::fprintf(stderr, "prerender: cannot write %s\n", qPrintable(path));
        return 1;
      }
    }
  }
  for (const int scale : {1, 2}) {
    const QString path = out.filePath(QStringLiteral("faces@%1x.pixels").arg(scale));
    const QImage sheet = twinlark::artwork::RenderFaceSheet(scale);
    if (sheet.isNull() || !twinlark::artwork::SavePrerendered(sheet, path)) {
      std::fprintf(stderr, "prerender: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}

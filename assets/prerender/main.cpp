// Pre-renders every picture of the game at the given ratios for the build:
//   twinlark_prerender OUTPUT_FOLDER [--found-faces] RATIO...
// writes NAME@<RATIO>x.pixels for each picture that has copies of its own (the window icon's
// sizes at 1 only), the face sheets faces@<RATIO>x.pixels and, with --found-faces, the found
// faces' sheets found_faces@<RATIO>x.pixels.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstring>
#include <vector>

#include "assets/drawing.h"
#include "assets/pictures.h"

namespace {

namespace art = twinlark::artwork;

bool Save(const QImage& image, const QString& path) {
  if (!image.isNull() && art::SavePrerendered(image, path))
    return true;
  std::fprintf(stderr, "prerender: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 2;
  const bool foundFaces = argc > 2 && std::strcmp(argv[2], "--found-faces") == 0;
  if (foundFaces)
    ++first;
  std::vector<qreal> ratios;
  for (int i = first; i < argc; ++i) {
    bool ok = false;
    const qreal ratio = QString::fromLatin1(argv[i]).toDouble(&ok);
    if (!ok || ratio < 1 || ratio > 4) {
      std::fprintf(stderr, "prerender: not a ratio: %s\n", argv[i]);
      return 2;
    }
    ratios.push_back(ratio);
  }
  if (argc < 2 || ratios.empty()) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [--found-faces] RATIO...\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(QStringLiteral(".")))
    return 1;
  const auto path = [&](const QString& name, qreal ratio) {
    return out.filePath(QStringLiteral("%1@%2x.pixels").arg(name, QString::number(ratio)));
  };
  for (const qreal ratio : ratios) {
    for (const art::Picture& picture : art::Pictures()) {
      if (!art::HasCopy(picture, ratio) || picture.copies == art::Copies::onFaceSheet)
        continue;
      if (!Save(art::RenderPicture(picture, ratio), path(picture.name, ratio)))
        return 1;
    }
    if (!Save(art::RenderFaceSheet(art::Sheet::faces, ratio), path(QStringLiteral("faces"), ratio)))
      return 1;
    if (foundFaces && !Save(art::RenderFaceSheet(art::Sheet::foundFaces, ratio),
                            path(QStringLiteral("found_faces"), ratio)))
      return 1;
  }
  return 0;
}

/*
 * Renders the button's face strip at single and double scale and saves both as PNG files,
 * returning 0 only when both were saved.
 */
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <cstdio>

#include "xpcmdbutton/strip_generator/strip_art.h"

// Writes button_strip.png and button_strip@2x.png into the folder given (default: the current one).
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QDir out(args.size() > 1 ? args.at(1) : QDir::currentPath());
  for (const auto& [scale, name] : {std::pair{1, "button_strip.png"}, {2, "button_strip@2x.png"}}) {
    const QString path = out.filePath(QString::fromLatin1(name));
    // The first failure ends the run, so when the 1× file fails the 2× one is not tried.
    if (!twinlark::RenderButtonStrip(scale).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}

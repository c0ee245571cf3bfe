#include "window/fonts.h"

#include <QStringList>

namespace twinlark {

namespace {

// On Windows the game's own fonts are asked for first. Elsewhere Liberation Sans is named alone,
// as the button captions ask for it: each missing name in a list costs a font-config look-up
// for every new size and weight, and equal requests share one loaded font.
QFont SansFont([[maybe_unused]] const QStringList& windowsFamilies) {
  QFont font;
#if defined(Q_OS_WIN)
  font.setFamilies(windowsFamilies);
#else
  font.setFamilies({QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
#endif
  return font;
}

}  // namespace

QFont PanelFont() {
  QFont font = SansFont({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                         QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  font.setPixelSize(11);
  return font;
}

QFont PanelBoldFont() {
  QFont font = PanelFont();
  font.setBold(true);
  return font;
}

QFont HeadingFont() {
  QFont font = SansFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setPixelSize(16);
  font.setBold(true);
  return font;
}

}  // namespace twinlark

#include "window/widgets/fonts.h"

#include <QApplication>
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

void SetDefaultFont() {
  // Qt's popup menus and the tooltip's own label; setting the default clears every class's font.
  struct Kept {
    const char* className;
    QFont font;
  };
  const Kept kept[] = {{"QMenu", QApplication::font("QMenu")},
                       {"QTipLabel", QApplication::font("QTipLabel")}};
  QApplication::setFont(PanelFont());
  for (const auto& [className, font] : kept)
    QApplication::setFont(font, className);
}

}  // namespace twinlark

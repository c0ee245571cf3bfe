#include "window/fonts.h"

#include <QStringList>

namespace twinlark {

QFont PanelFont() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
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
  QFont font;
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setPixelSize(16);
  font.setBold(true);
  return font;
}

}  // namespace twinlark

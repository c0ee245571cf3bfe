#include "window/widgets/fonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QToolTip>
#include <memory>

namespace twinlark {
namespace {

// The panel font becomes the default that Qt's line edits are made in; the name box's and the
// minutes box's right-click menus and the records' tooltips stay in the desktop's font.
TEST(DefaultFont, IsThePanelFontWhileMenusAndTooltipsKeepTheDesktopFont) {
  const QFont desktopMenu = QApplication::font("QMenu");
  const QFont desktopTip = QToolTip::font();
  ASSERT_NE(desktopMenu, PanelFont());
  ASSERT_NE(desktopTip, PanelFont());

  SetDefaultFont();

  EXPECT_EQ(QFont(), PanelFont());
  // The panels' text as the player reads it: 11 pixels high, not bold.
  EXPECT_EQ(QFont().pixelSize(), 11);
  EXPECT_FALSE(QFont().bold());
  QLineEdit box;
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  menu->ensurePolished();  // a widget takes its class's font when it is polished, before it shows
  EXPECT_EQ(menu->font().toString(), desktopMenu.toString());
  EXPECT_EQ(QToolTip::font().toString(), desktopTip.toString());
}

}  // namespace
}  // namespace twinlark

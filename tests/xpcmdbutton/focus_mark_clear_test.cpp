// Runs at 1×, 1.25×, 1.5×, 1.75× and 2× (QT_SCALE_FACTOR): the focus mark of every button of
// the game keeps clear of its caption, and stays a plain mark.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <ostream>
#include <vector>

#include "xpcmdbutton/xpcmdbutton.h"

namespace twinlark::testing {
namespace {

QImage Shot(QWidget& w) {
  return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels that differ between two shots of one button, as a mask.
std::vector<bool> Changed(const QImage& a, const QImage& b) {
  std::vector<bool> mask(size_t(a.width()) * a.height());
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x)
      mask[size_t(y) * a.width() + x] = a.pixel(x, y) != b.pixel(x, y);
  }
  return mask;
}

struct GameButton {
  const char* caption;
  QRect place;  // on its panel, which lies below the menu bar
};

void PrintTo(const GameButton& button, std::ostream* out) {
  *out << button.caption;
}

// The five panel buttons with the game's places and sizes. The panel lies 19 px below the top
// of the host, so that at fractional ratios the buttons sit off the device pixel grid too.
const GameButton kButtons[] = {
    {"Играть >", {160, 192, 81, 17}},
    {"Играть заного", {144, 192, 97, 17}},
    {"Закрыть и сохранить", {56, 192, 169, 17}},
    {"Рекорды", {144, 192, 97, 17}},
    {"Закрыть", {168, 200, 81, 17}},
};

class FocusMarkClear : public ::testing::TestWithParam<GameButton> {
 protected:
  FocusMarkClear() {
    host_.setGeometry(100, 100, 257, 260);
    auto* panel = new QWidget(&host_);
    panel->setGeometry(0, 19, 257, 225);
    button = new xpcmdbutton(panel);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    button->SetFont(font);
    button->setGeometry(GetParam().place);
    other_ = new QWidget(panel);
    other_->setFocusPolicy(Qt::StrongFocus);
    other_->setGeometry(0, 0, 20, 20);
    host_.show();
    QApplication::setActiveWindow(&host_);
  }

  // The button's shot with caption, unfocused and then focused by Tab.
  std::pair<QImage, QImage> Shots(const QString& caption) {
    button->SetCaption(caption);
    other_->setFocus();
    QApplication::processEvents();
    const QImage plain = Shot(*button);
    QTest::keyClick(other_, Qt::Key_Tab);
    EXPECT_TRUE(button->hasFocus());
    QApplication::processEvents();
    return {plain, Shot(*button)};
  }

  xpcmdbutton* button = nullptr;

 private:
  QWidget host_;
  QWidget* other_ = nullptr;
};

TEST_P(FocusMarkClear, MarkKeepsADevicePixelClearOfEveryGlyph) {
  const auto [bare, bareFocused] = Shots(QString());
  const auto [captioned, focused] = Shots(QString::fromUtf8(GetParam().caption));
  const std::vector<bool> glyphs = Changed(bare, captioned);
  const std::vector<bool> mark = Changed(captioned, focused);
  const int w = captioned.width();
  const int h = captioned.height();
  int marked = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!mark[size_t(y) * w + x])
        continue;
      ++marked;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int gx = x + dx;
          const int gy = y + dy;
          if (gx >= 0 && gx < w && gy >= 0 && gy < h) {
            EXPECT_FALSE(glyphs[size_t(gy) * w + gx])
                << "mark at (" << x << ", " << y << "), glyph at (" << gx << ", " << gy << ")";
          }
        }
      }
    }
  }
  // Still a plain mark: the breaks leave most of the dots it has round no caption at all.
  const std::vector<bool> bareMark = Changed(bare, bareFocused);
  const auto full = std::count(bareMark.begin(), bareMark.end(), true);
  EXPECT_GT(full, 0);
  EXPECT_GE(marked * 4, full * 3) << marked << " of " << full << " mark pixels drawn";
}

INSTANTIATE_TEST_SUITE_P(GameButtons, FocusMarkClear, ::testing::ValuesIn(kButtons));

}  // namespace
}  // namespace twinlark::testing

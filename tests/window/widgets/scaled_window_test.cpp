// Runs at 1×, 1.25×, 1.5×, 1.75× and 2× (QT_SCALE_FACTOR): the window's pixels where rounding to
// device pixels used to go astray at fractional ratios.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QVector>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/window_fixture.h"
#include "window/board/cell_geometry.h"
#include "window/keyboard/board_keys.h"
#include "window/widgets/elided_label.h"
#include "window/widgets/focus_frame.h"
#include "window/widgets/fonts.h"

namespace twinlark::testing {
namespace {

QImage Shot(QWidget& widget) {
  QApplication::processEvents();
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The device pixels a widget covers in its window: Qt rounds each edge to the nearest.
QRect DevicePlace(const QWidget& window, const QWidget& widget) {
  const qreal ratio = window.devicePixelRatioF();
  const QRect logical(widget.mapTo(&window, QPoint(0, 0)), widget.size());
  const QPoint from(qRound(logical.left() * ratio), qRound(logical.top() * ratio));
  const QPoint to(qRound((logical.right() + 1) * ratio), qRound((logical.bottom() + 1) * ratio));
  return {from, to - QPoint(1, 1)};
}

class ScaledWindowTest : public WindowTest {
 protected:
  void OpenAndDeal() {
    Open();
    QApplication::setActiveWindow(&window());
    DealFromAbout();
    ratio_ = window().devicePixelRatioF();
  }
  QRect InWindow(const QWidget& widget) const { return DevicePlace(window(), widget); }
  QWidget* Focused() const {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused : &window();
  }

  qreal ratio_ = 1;
};

// The menu bar's line, the time box's frame and the progress frame end on the window's last
// device column and row: the window is round(257 × ratio) pixels wide, and no strip of a face
// shows beyond the frames that end there.
TEST_F(ScaledWindowTest, LastColumnAndRowAreTheFramesThatEndThere) {
  OpenAndDeal();
  const QImage shot = Shot(window());
  const int last = shot.width() - 1;
  ASSERT_EQ(shot.width(), qRound(257 * ratio_));

  const QRect bar = InWindow(*window().menuBar());
  for (int y = bar.top(); y <= bar.bottom(); ++y)
    EXPECT_EQ(shot.pixel(last, y), shot.pixel(0, y)) << "the menu bar's ends differ in row " << y;

  auto& thetime = Find<QLabel>(QStringLiteral("thetime"));
  const QRgb frame = thetime.palette().color(thetime.foregroundRole()).rgb();
  const QRect status = InWindow(Find(QStringLiteral("status")));
  for (int y = status.top(); y <= status.bottom(); ++y)
    EXPECT_EQ(shot.pixel(last, y), frame) << "row " << y;
  ASSERT_EQ(status.bottom(), shot.height() - 1);
  const QRgb navy = qRgb(0x00, 0x00, 0x80);
  for (int x = 0; x <= last; ++x) {
    const QRgb pixel = shot.pixel(x, shot.height() - 1);
    EXPECT_TRUE(pixel == navy || pixel == frame) << "column " << x;
  }
}

// After Alt and Right the chosen command stands out from its plain look, and the pointer over
// it shows it the same way.
TEST_F(ScaledWindowTest, MenuItemChosenByKeysStandsOutAndHoverLooksTheSame) {
  OpenAndDeal();
  QMenuBar* bar = window().menuBar();
  auto& options = Find<QAction>(QStringLiteral("Options"));
  const QRect logical = bar->actionGeometry(&options);
  const QRect item(qRound(logical.left() * ratio_), qRound(logical.top() * ratio_),
                   qRound(logical.width() * ratio_), qRound(logical.height() * ratio_));
  const auto itemPixels = [&item](const QImage& shot) { return shot.copy(item); };
  const QImage plain = itemPixels(Shot(*bar));

  QTest::keyPress(Focused(), Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(Focused(), Qt::Key_Alt);
  QTest::keyClick(Focused(), Qt::Key_Right);
  ASSERT_EQ(bar->activeAction(), &options);
  const QImage chosen = itemPixels(Shot(*bar));
  int changed = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x)
      changed += plain.pixel(x, y) != chosen.pixel(x, y);
  }
  EXPECT_GT(changed, plain.width() * plain.height() / 2) << "plainly visible: most of the item";

  QTest::keyClick(Focused(), Qt::Key_Escape);
  ASSERT_EQ(bar->activeAction(), nullptr);
  EXPECT_EQ(itemPixels(Shot(*bar)), plain);
  const QPointF over = QRectF(logical).center();
  QMouseEvent move(QEvent::MouseMove, over, bar->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(bar, &move);
  ASSERT_EQ(bar->activeAction(), &options) << "under the pointer";
  EXPECT_EQ(itemPixels(Shot(*bar)), chosen);
}

// A box's outermost device pixels on each side, from its edge inward: how many of them are
// `edge` before the first that is not.
int EdgeWidth(const QImage& shot, const QRect& box, Qt::Edge side, QRgb edge) {
  const QPoint middle = box.center();
  int width = 0;
  for (int i = 0; i < std::min(box.width(), box.height()) / 2; ++i) {
    const QPoint at = side == Qt::LeftEdge    ? QPoint(box.left() + i, middle.y())
                      : side == Qt::RightEdge ? QPoint(box.right() - i, middle.y())
                      : side == Qt::TopEdge   ? QPoint(middle.x(), box.top() + i)
                                              : QPoint(middle.x(), box.bottom() - i);
    if (shot.pixel(at) != edge)
      break;
    ++width;
  }
  return width;
}

// The command chosen by the keys is framed on all four sides by one width of its outline,
// laid over the bar's bottom line, and filled inside.
TEST_F(ScaledWindowTest, ChosenMenuItemIsBoxedWholeOnEverySide) {
  OpenAndDeal();
  QMenuBar* bar = window().menuBar();
  QTest::keyPress(Focused(), Qt::Key_Alt, Qt::AltModifier);
  QTest::keyRelease(Focused(), Qt::Key_Alt);
  QTest::keyClick(Focused(), Qt::Key_Right);
  auto& options = Find<QAction>(QStringLiteral("Options"));
  ASSERT_EQ(bar->activeAction(), &options);
  const QImage shot = Shot(*bar);
  const QRect logical = bar->actionGeometry(&options);
  const QRect box(QPoint(qRound(logical.left() * ratio_), qRound(logical.top() * ratio_)),
                  QPoint(qRound((logical.left() + logical.width()) * ratio_) - 1,
                         qRound((logical.top() + logical.height()) * ratio_) - 1));
  const QColor highlight = bar->palette().color(QPalette::Highlight);
  const QRgb outline = highlight.darker(125).rgb();
  const int thick = std::max(1, qRound(ratio_));
  for (const Qt::Edge side : {Qt::LeftEdge, Qt::RightEdge, Qt::TopEdge, Qt::BottomEdge})
    EXPECT_EQ(EdgeWidth(shot, box, side, outline), thick) << "side " << side;
  EXPECT_EQ(shot.pixel(box.left() + thick, box.top() + thick), highlight.rgb());
}

struct MenuKeyCase {
  const char* what;
  Qt::Key key;
  bool inPlay;          // or on the about panel, where only "Выход" works
  const char* landsOn;  // the first command that works
};

void PrintTo(const MenuKeyCase& c, std::ostream* out) {
  *out << c.what;
}

class MenuKeysTest : public ScaledWindowTest, public ::testing::WithParamInterface<MenuKeyCase> {};

// The keys land on the first command that works, the arrows go round the usable ones alone, and
// a disabled command looks the same before and after.
TEST_P(MenuKeysTest, LandOnTheFirstCommandThatWorksAndSkipTheDisabled) {
  Open();
  QApplication::setActiveWindow(&window());
  if (GetParam().inPlay)
    DealFromAbout();
  ratio_ = window().devicePixelRatioF();
  QMenuBar* bar = window().menuBar();
  const QImage before = Shot(*bar);
  if (GetParam().key == Qt::Key_Alt) {
    QTest::keyPress(Focused(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(Focused(), Qt::Key_Alt);
  } else {
    QTest::keyClick(Focused(), GetParam().key);
  }
  auto& first = Find<QAction>(QString::fromLatin1(GetParam().landsOn));
  ASSERT_EQ(bar->activeAction(), &first);
  const QImage chosen = Shot(*bar);
  for (QAction* action : bar->actions()) {
    if (action->isEnabled())
      continue;
    const QRect logical = bar->actionGeometry(action);
    const QRect item(qRound(logical.left() * ratio_), qRound(logical.top() * ratio_),
                     qRound(logical.width() * ratio_), qRound(logical.height() * ratio_));
    EXPECT_EQ(chosen.copy(item), before.copy(item)) << action->text().toStdString();
  }
  // Round the usable commands and back.
  std::vector<QAction*> usable;
  for (QAction* action : bar->actions()) {
    if (action->isEnabled())
      usable.push_back(action);
  }
  for (size_t i = 1; i <= usable.size(); ++i) {
    QTest::keyClick(Focused(), Qt::Key_Right);
    EXPECT_EQ(bar->activeAction(), usable[i % usable.size()]) << "Right " << i;
  }
  QTest::keyClick(Focused(), Qt::Key_Left);
  EXPECT_EQ(bar->activeAction(), usable.back()) << "Left from the first";
  QTest::keyClick(Focused(), Qt::Key_Escape);
  EXPECT_EQ(bar->activeAction(), nullptr);
}

const MenuKeyCase kMenuKeys[] = {
    {"AltOnTheAboutPanel", Qt::Key_Alt, false, "ExitGame"},
    {"F10OnTheAboutPanel", Qt::Key_F10, false, "ExitGame"},
    {"AltInPlay", Qt::Key_Alt, true, "NewG"},
    {"F10InPlay", Qt::Key_F10, true, "NewG"},
};

INSTANTIATE_TEST_SUITE_P(Menu, MenuKeysTest, ::testing::ValuesIn(kMenuKeys),
                         [](const auto& info) { return std::string(info.param.what); });

// The keyboard's ring on a found cell is the same on its four sides: each tone round(2 × ratio)
// device pixels wide, the light one on the cell's own outer pixels.
TEST_F(ScaledWindowTest, FocusRingOnAFoundCellIsTheSameOnEverySide) {
  OpenAndDeal();
  // A pair with a cell off the board's edge, where the ring is whole.
  int16_t cell = 0;
  for (int16_t pair = 1; pair <= kPairs && cell == 0; ++pair) {
    const auto [a, b] = CellsOf(pair);
    for (const int16_t c : {a, b}) {
      const int row = (c - 1) / 8;
      const int column = (c - 1) % 8;
      if (cell == 0 && row > 0 && row < 6 && column > 0 && column < 7) {
        PressCell(a);
        PressCell(b);
        cell = c;
      }
    }
  }
  ASSERT_NE(cell, 0);
  auto& board = Find(QStringLiteral("board"));
  board.setFocus();
  window().boardKeys().MoveTo(cell);
  QTest::keyClick(&board, Qt::Key_Space);  // the keys are in use: the ring shows
  ASSERT_TRUE(window().boardKeys().ringShown());

  const QImage shot = Shot(board);
  const QPoint place = CellPlace(cell);
  const int left = qRound(place.x() * ratio_);
  const int top = qRound(place.y() * ratio_);
  const int end = qRound((place.x() + 32) * ratio_);  // one past the cell, across and down
  const int bottom = qRound((place.y() + 32) * ratio_);
  ASSERT_EQ(end - left, bottom - top);
  const int side = end - left;
  const int band = qRound(FocusFrame::kLineWidth * ratio_);
  const QRgb dark = FocusTonesOf(game().cellShell()).dark.rgb();
  const QRgb light = FocusTonesOf(game().cellShell()).light.rgb();
  // Pixel i from the cell's left or top edge inward (negative: outside) on each of the four
  // sides, along the cell's middle row or column.
  const int middle = side / 2;
  const std::function<QRgb(int)> sides[] = {
      [&](int i) { return shot.pixel(left + i, top + middle); },
      [&](int i) { return shot.pixel(end - 1 - i, top + middle); },
      [&](int i) { return shot.pixel(left + middle, top + i); },
      [&](int i) { return shot.pixel(left + middle, bottom - 1 - i); },
  };
  const char* names[] = {"left", "right", "top", "bottom"};
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(names[s]);
    EXPECT_NE(sides[s](-band - 1), dark) << "no more than its width outside";
    for (int i = -band; i < 0; ++i)
      EXPECT_EQ(sides[s](i), dark) << i;
    for (int i = 0; i < band; ++i)
      EXPECT_EQ(sides[s](i), light) << i;
  }
}

// At the board's edge the ring is cut, not moved: on found corner cells as on an inner one,
// each side of the ring covers the cell's own outer round(2 × ratio) device pixels and leaves
// the found mark's green inside them as drawn.
TEST_F(ScaledWindowTest, FocusRingIsCutNotMovedAtTheBoardsEdge) {
  OpenAndDeal();
  const std::array<int16_t, 5> cells = {19, 1, 8, 49, 56};
  for (const int16_t cell : cells) {
    if (game().state().ii[cell])
      continue;
    const auto [a, b] = CellsOf(game().state().board[cell]);
    PressCell(a);
    PressCell(b);
    ASSERT_TRUE(game().state().ii[cell]) << "cell " << cell << " found";
  }
  auto& board = Find(QStringLiteral("board"));
  board.setFocus();
  QTest::keyClick(&board, Qt::Key_Space);  // the keys are in use: the ring shows
  auto& ring = Find<FocusFrame>(QStringLiteral("board_focus"));
  const int band = qRound(FocusFrame::kLineWidth * ratio_);
  for (const int16_t cell : cells) {
    window().boardKeys().MoveTo(cell);
    ASSERT_TRUE(window().boardKeys().ringShown());
    const QImage ringed = Shot(board);
    ring.hide();
    const QImage bare = Shot(board);
    ring.show();
    const QPoint place = CellPlace(cell);
    const QRect pixels(QPoint(qRound(place.x() * ratio_), qRound(place.y() * ratio_)),
                       QPoint(qRound((place.x() + kCoverSide) * ratio_) - 1,
                              qRound((place.y() + kCoverSide) * ratio_) - 1));
    const QPoint middle = pixels.center();
    const std::array<std::pair<QPoint, QPoint>, 4> sides = {{
        {QPoint(pixels.left(), middle.y()), QPoint(1, 0)},
        {QPoint(pixels.right(), middle.y()), QPoint(-1, 0)},
        {QPoint(middle.x(), pixels.top()), QPoint(0, 1)},
        {QPoint(middle.x(), pixels.bottom()), QPoint(0, -1)},
    }};
    const char* names[] = {"left", "right", "top", "bottom"};
    for (size_t side = 0; side < sides.size(); ++side) {
      const auto& [edge, inward] = sides[side];
      int covered = 0;
      while (covered < pixels.width() / 2 &&
             ringed.pixel(edge + inward * covered) != bare.pixel(edge + inward * covered))
        ++covered;
      EXPECT_EQ(covered, band) << "cell " << cell << ", " << names[side];
    }
  }
}

// The three style previews, reached by Tab, wear one mark: the panels' two tones, each
// round(2 × ratio) device pixels wide on every side, outside the preview.
TEST_F(ScaledWindowTest, StylePreviewsWearOneFocusMark) {
  OpenAndDeal();
  window().OptionsClick();
  const FocusTones tones = PanelFocusTones();
  const int band = qRound(FocusFrame::kLineWidth * ratio_);
  for (const char* name : {"cell_0", "cell_2", "cell_1"}) {
    QTest::keyClick(Focused(), Qt::Key_Tab);
    auto& preview = Find(QString::fromLatin1(name));
    ASSERT_EQ(QApplication::focusWidget(), &preview);
    const QImage shot = Shot(window());
    const QRect pixels = InWindow(preview);
    const int reach = qRound((1 + 2 * FocusFrame::kLineWidth + 1) * ratio_);
    const QPoint middle = pixels.center();
    const std::array<std::pair<QPoint, QPoint>, 4> sides = {{
        {QPoint(pixels.left() - 1, middle.y()), QPoint(-1, 0)},
        {QPoint(pixels.right() + 1, middle.y()), QPoint(1, 0)},
        {QPoint(middle.x(), pixels.top() - 1), QPoint(0, -1)},
        {QPoint(middle.x(), pixels.bottom() + 1), QPoint(0, 1)},
    }};
    for (const auto& [from, step] : sides) {
      int light = 0, dark = 0;
      for (int i = 0; i < reach; ++i) {
        const QColor pixel = shot.pixelColor(from + step * i);
        light += pixel == tones.light;
        dark += pixel == tones.dark;
      }
      EXPECT_EQ(light, band) << name << " outward by " << step.x() << "," << step.y();
      EXPECT_EQ(dark, band) << name << " outward by " << step.x() << "," << step.y();
    }
  }
}

// The same ring off the device grid: a board 19 px below the window's top, as under a menu bar
// of odd height, puts its cells' edges on half device pixels at 1.5×. Each tone keeps one width
// on all four sides, around the pixels the cell covers.
TEST(FocusFrameTest, RingOffTheDeviceGridIsTheSameOnEverySide) {
  QWidget host;
  host.setGeometry(100, 100, 160, 160);
  auto* board = new QWidget(&host);
  board->setGeometry(0, 19, 128, 128);
  auto* ring = new FocusFrame(board);
  const QRect cell(32, 32, 32, 32);
  ring->Around(cell, -FocusFrame::kLineWidth);
  ring->show();
  host.show();
  const QImage shot = Shot(host);
  const qreal ratio = host.devicePixelRatioF();
  const QRgb dark = FocusTonesOf(0).dark.rgb();
  const QRgb light = FocusTonesOf(0).light.rgb();
  const int band = qRound(FocusFrame::kLineWidth * ratio);
  // The cell's pixels in the host, and a row and a column across its middle.
  const int left = qRound(cell.left() * ratio);
  const int end = qRound((cell.left() + 32) * ratio);
  const int top = qRound((19 + cell.top()) * ratio);
  const int bottom = qRound((19 + cell.top() + 32) * ratio);
  const int row = (top + bottom) / 2;
  const int column = (left + end) / 2;
  const std::function<QRgb(int)> sides[] = {
      [&](int i) { return shot.pixel(left + i, row); },
      [&](int i) { return shot.pixel(end - 1 - i, row); },
      [&](int i) { return shot.pixel(column, top + i); },
      [&](int i) { return shot.pixel(column, bottom - 1 - i); },
  };
  const char* names[] = {"left", "right", "top", "bottom"};
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(names[s]);
    EXPECT_NE(sides[s](-band - 1), dark);
    for (int i = -band; i < 0; ++i)
      EXPECT_EQ(sides[s](i), dark) << i;
    for (int i = 0; i < band; ++i)
      EXPECT_EQ(sides[s](i), light) << i;
    EXPECT_NE(sides[s](band), light);
  }
}

// The minutes digit and "минут" beside it end on one baseline: the lowest ink of "1" and of
// the "м" lie in the same device row.
TEST_F(ScaledWindowTest, MinutesDigitStandsOnTheBaselineOfTheWordBeside) {
  OpenAndDeal();
  window().OptionsClick();
  auto& minutes = Find<QLineEdit>(QStringLiteral("op_ttime"));
  minutes.setText(QStringLiteral("1"));
  window().setFocus();  // no caret beside the digit
  auto& word = Find<QLabel>(QStringLiteral("lbl_7"));
  ASSERT_EQ(word.text(), u"минут");
  const QImage shot = Shot(window());
  const auto lowestInk = [&shot](const QRect& area) {
    int lowest = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (qGray(shot.pixel(x, y)) < 128)
          lowest = y;
      }
    }
    return lowest;
  };
  QRect letter = InWindow(word);
  letter.setWidth(qRound(word.fontMetrics().horizontalAdvance(u'м') * ratio_));
  const int digit = lowestInk(InWindow(minutes));
  ASSERT_GE(digit, 0) << "the digit is drawn";
  EXPECT_EQ(digit, lowestInk(letter));
}

struct NameCase {
  const char* what;
  const char* name;
  bool rightToLeft;
};

void PrintTo(const NameCase& c, std::ostream* out) {
  *out << c.what;
}

// Names too long for the records column, as a hand-edited store may hold them.
const NameCase kNames[] = {
    {"Hebrew", "שמואל בן־אברהם הכהן מירושלים", true},
    {"Arabic", "عبد الرحمن بن محمد الإسكندراني", true},
    {"tabs", "Tab\there and more\tand more still", false},
    {"control characters", "Ян\x01Петрович\x1bСветлогорский-Ольховский", false},
    {"Russian", "Ярослава Святополковна Шереметева", false},
};

// The first row's name label of the records table, on the window's records panel.
class ElidedNameTest : public WindowTest, public ::testing::WithParamInterface<NameCase> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Open();
    window().RecordsClick();
    label = &Find<ElidedLabel>(QStringLiteral("rec_n_0"));
  }

  // The label's ink as the window shows it: its pixels that differ from the same window with
  // the label empty, opaque on transparent.
  QImage Drawn() const {
    const QString caption = label->text();
    label->SetCaption(QString());
    const QImage empty = Shot(window());
    label->SetCaption(caption);
    const QImage shown = Shot(window());
    const QRect place = DevicePlace(window(), *label);
    QImage ink(place.size(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    for (int y = 0; y < place.height(); ++y) {
      for (int x = 0; x < place.width(); ++x) {
        const QPoint at = place.topLeft() + QPoint(x, y);
        if (empty.pixel(at) != shown.pixel(at))
          ink.setPixel(x, y, qRgb(0, 0, 0));
      }
    }
    return ink;
  }

  ElidedLabel* label = nullptr;
};

// The name is kept whole in text, tool tip and accessible name; what is drawn is its own
// direction's line cut at its logical end, control characters as spaces, its "…" whole inside
// the label at the end where the name stops: on the left of a right-to-left name.
TEST_P(ElidedNameTest, CutAtItsLogicalEndInItsOwnDirectionAndDrawnWhole) {
  const QString name = QString::fromUtf8(GetParam().name);
  label->SetCaption(name);
  QString spaced = name;
  for (QChar& c : spaced) {
    if (c < u' ')
      c = u' ';
  }
  EXPECT_EQ(label->text(), name);
  EXPECT_EQ(label->toolTip(), spaced) << "spelt as the row shows it";
  EXPECT_EQ(label->accessibleName(), name);

  const QString shown = label->ShownCaption();
  ASSERT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
  // Qt keeps the joining form of an Arabic letter before the "…" with a zero-width joiner.
  QString kept = shown.chopped(1);
  if (kept.endsWith(QChar(0x200D)))
    kept.chop(1);
  EXPECT_TRUE(spaced.startsWith(kept)) << shown.toStdString();
  EXPECT_FALSE(kept.endsWith(u' ')) << "the \"…\" stands against the last word kept";
  EXPECT_EQ(label->CaptionDirection(), GetParam().rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

  const QImage drawn = Drawn();
  const auto inkIn = [&drawn](int x) {
    QVector<int> rows;
    for (int y = 0; y < drawn.height(); ++y) {
      if (qAlpha(drawn.pixel(x, y)) > 0)
        rows.push_back(y);
    }
    return rows;
  };
  int first = -1, last = -1;
  for (int x = 0; x < drawn.width(); ++x) {
    if (inkIn(x).isEmpty())
      continue;
    first = first < 0 ? x : first;
    last = x;
  }
  ASSERT_GE(first, 0);
  EXPECT_GT(last - first, drawn.width() * 3 / 4) << "the cut name fills its column";

  // The "…" is three dots on the baseline at the name's end, whole: from that end inward, the
  // columns up to the first letter hold three runs of ink of one width, none at the edge.
  const bool fromLeft = GetParam().rightToLeft;
  EXPECT_TRUE(inkIn(fromLeft ? 0 : drawn.width() - 1).isEmpty()) << "the \"…\" is cut";
  const qreal ratio = label->devicePixelRatioF();
  const QFontMetricsF metrics(label->font());
  const int baseline = qCeil(metrics.ascent() * ratio);
  const int dotTop = baseline - qCeil(metrics.ascent() * ratio / 4);
  QVector<int> runs;
  bool inRun = false;
  for (int i = 0; i < drawn.width(); ++i) {
    const QVector<int> ink = inkIn(fromLeft ? i : drawn.width() - 1 - i);
    const bool dot =
        std::all_of(ink.begin(), ink.end(), [&](int y) { return y >= dotTop && y <= baseline; });
    if (!dot)
      break;
    if (!ink.isEmpty() && !inRun)
      runs.push_back(0);
    if (!ink.isEmpty())
      ++runs.back();
    inRun = !ink.isEmpty();
  }
  ASSERT_EQ(runs.size(), 3) << "the dots of the \"…\" at the name's end";
  const auto [narrowest, widest] = std::minmax_element(runs.begin(), runs.end());
  EXPECT_LE(*widest - *narrowest, 1) << "no dot cut to a sliver";
}

INSTANTIATE_TEST_SUITE_P(RecordsNames, ElidedNameTest, ::testing::ValuesIn(kNames));

}  // namespace
}  // namespace twinlark::testing

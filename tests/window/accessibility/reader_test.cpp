#include <QAccessible>
#include <QApplication>
#include <algorithm>

#include "tests/support/reader_events.h"
#include "tests/support/window_fixture.h"
#include "window/keyboard/board_keys.h"

namespace twinlark::testing {
namespace {

// What a screen reader hears, recorded in-process with accessibility switched on: the events
// and the texts of the elements they name.
class ReaderTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    reader_ = std::make_unique<ReaderEvents>();
  }
  void TearDown() override {
    WindowTest::TearDown();
    reader_.reset();
  }
  MainWindow& OpenActive() {
    MainWindow& w = Open();
    QApplication::setActiveWindow(&w);
    reader_->Take();
    return w;
  }
  static int Count(const std::vector<HeardEvent>& events, QAccessible::Event type,
                   const QString& prefix) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const HeardEvent& e) {
      return e.type == type && e.object.startsWith(prefix);
    }));
  }
  // What the note element said, in order.
  static QStringList Notes(const std::vector<HeardEvent>& events) {
    QStringList notes;
    for (const HeardEvent& e : events) {
      if (e.type == QAccessible::Focus && e.object == QStringLiteral("board_note"))
        notes << e.name;
    }
    return notes;
  }
  QAccessibleInterface* Of(const QString& name) const {
    return QAccessible::queryAccessibleInterface(&Find(name));
  }

  std::unique_ptr<ReaderEvents> reader_;
};

// From the deal to the opening sweep's end the 56 cells change unheard: the deal is told, then
// the cursor's cell once it is covered; nothing in between.
TEST_F(ReaderTest, DealAndSweepAreToldOnceAndTheCellsStayQuiet) {
  OpenActive();
  for (int deal = 0; deal < 2; ++deal) {
    SCOPED_TRACE(deal);
    if (deal == 0) {
      Click(QStringLiteral("btn_cls_0"));
    } else {
      // The menu's deal in the middle of a game, a cell open.
      PressCell(CellsOf(3).first);
      reader_->Take();
      window().NewGClick();
    }
    std::vector<HeardEvent> sweep = reader_->Take();
    std::vector<HeardEvent> last;
    while (Timer("starting").Enabled()) {
      for (HeardEvent& e : last)
        sweep.push_back(e);
      Timer("starting").Tick();
      last = reader_->Take();
    }
    EXPECT_EQ(Count(sweep, QAccessible::NameChanged, QStringLiteral("img_cc_")), 0);
    EXPECT_EQ(Count(sweep, QAccessible::Focus, QStringLiteral("img_cc_")), 0);
    EXPECT_EQ(Notes(sweep), QStringList({"Новая игра."}));
    // The sweep's end: each cell reports its name once, and the game's start is told with the
    // cursor's cell.
    EXPECT_EQ(Count(last, QAccessible::NameChanged, QStringLiteral("img_cc_")), kCells);
    EXPECT_EQ(Count(last, QAccessible::Focus, QStringLiteral("img_cc_")), 0);
    const int16_t cursor = window().boardKeys().cursor();
    EXPECT_EQ(Notes(last), QStringList({QStringLiteral("Игра началась. Ряд %1, клетка %2, закрыта")
                                            .arg((cursor - 1) / 8 + 1)
                                            .arg((cursor - 1) % 8 + 1)}));
  }
}

}  // namespace
}  // namespace twinlark::testing

/*
 * Checks the exact English wording that accessibility gives out, by playing through the window
 * with hand-ticked timers. The fixture keeps a ReaderEvents around the window's life; tests read
 * names and descriptions straight from the accessible interfaces, and announcements from the
 * recorded focus events. Reading those empties the record, so a test discards what came before a
 * step and then compares only what that step said.
 */
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <memory>
#include <vector>

#include "tests/support/reader_events.h"
#include "tests/support/window_fixture.h"
#include "window/accessibility/board_accessible.h"
#include "window/keyboard/board_keys.h"

// What a screen reader hears of the game under an English desktop: every name, description and
// note, through QAccessible, with accessibility switched on as a reader does.
namespace twinlark::testing {
namespace {

class EnglishReaderTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    reader_ = std::make_unique<ReaderEvents>();
  }
  // The base destroys the window first, with the event handler still installed.
  void TearDown() override {
    WindowTest::TearDown();
    reader_.reset();
  }
  MainWindow& OpenActive() {
    MainWindow& w = Open();
    QApplication::setActiveWindow(&w);
    // Drops what opening and activating sent, so the first Notes holds only the test's own steps.
    reader_->Take();
    return w;
  }
  QAccessibleInterface* Of(const QString& name) const {
    return QAccessible::queryAccessibleInterface(&Find(name));
  }
  QString NameOf(const QString& name) const { return Of(name)->text(QAccessible::Name); }
  QString CellName(int16_t cell) const {
    // Cells count from 1, accessible children from 0.
    return Of(QStringLiteral("board"))->child(cell - 1)->text(QAccessible::Name);
  }
  // Empties the whole record, so events other than notes are lost too, and a call covers only the
  // time since the last one.
  QStringList Notes() const {
    QStringList notes;
    for (const HeardEvent& e : reader_->Take()) {
      if (e.type == QAccessible::Focus && e.object == QStringLiteral("board_note"))
        notes << e.name;
    }
    return notes;
  }
  std::unique_ptr<ReaderEvents> reader_;
};

struct Named {
  const char* element;
  const char* name;
};

TEST_F(EnglishReaderTest, PanelsAndTheirControls) {
  OpenActive();
  // The about panel's heading reads as the window's title, said once, by the window.
  const Named about[] = {{"about_box", ""},
                         {"btn_cls_0", "Play"},
                         {"lbl_3", "www.example.org/twinlark"},
                         {"status", "No game yet."}};
  for (const Named& element : about)
    EXPECT_EQ(NameOf(element.element), element.name) << element.element;
  // Qualified because the fixture's CellName hides the free one. With 8 cells a row, 13 gives row
  // 12 / 8 + 1 = 2 and cell 12 % 8 + 1 = 5.
  EXPECT_EQ(twinlark::CellName(13, {}), "Row 2, cell 5, empty") << "before the first deal";

  DealFromAbout();
  window().OptionsClick();
  const Named options[] = {{"param_box", "Game parameters"},
                           {"cell_0", "Cell style, blue back"},
                           {"cell_1", "Cell style, sandstone"},
                           {"cell_2", "Cell style, green checks"},
                           {"op_ttime", "Play against the clock, minutes"},
                           {"btn_cls_2", "Close and save"}};
  for (const Named& element : options)
    EXPECT_EQ(NameOf(element.element), element.name) << element.element;
}

TEST_F(EnglishReaderTest, CellsNotesAndTheStatusBar) {
  Store("Time", QStringLiteral("60"));
  OpenActive();
  Click(QStringLiteral("btn_cls_0"));
  RunSweep("starting");
  EXPECT_EQ(Notes(), QStringList{"New game. The game has begun. Row 1, cell 1, covered"});
  EXPECT_EQ(CellName(10), "Row 2, cell 2, covered");
  // A limit of 60 less 15 ticks leaves 45; the 14 further on make it 31.
  Tick("timer", 15);
  EXPECT_EQ(NameOf("status"), "45 seconds left. 0 pairs of 28 found.");

  // Pair 16 shows the key. CellsOf scans upwards, so b is the higher cell: 18, say, is row 17 / 8
  // + 1 = 3, cell 17 % 8 + 1 = 2.
  const auto [a, b] = CellsOf(16);
  PressCell(a);
  PressCell(b);
  const QString place =
      QStringLiteral(", row %1, cell %2").arg((b - 1) / 8 + 1).arg((b - 1) % 8 + 1);
  EXPECT_EQ(CellName(b), "key, pair found" + place);
  Tick("timer", 14);
  EXPECT_EQ(NameOf("status"), "31 seconds left. 1 pair of 28 found.");

  const auto [c, d] = Mismatch();
  PressCell(c);
  PressCell(d);
  // Clears the notes of opening the two cells; the tick then covers them again.
  Notes();
  Tick("wait");
  EXPECT_EQ(Notes(), QStringList{QStringLiteral("Not a pair, frame and ring covered again. Row "
                                                "%1, cell %2, covered")
                                     .arg((d - 1) / 8 + 1)
                                     .arg((d - 1) % 8 + 1)})
      << "the note, then the cursor's cell";

  // Without a limit the status counts up: 15 + 14 + 1 ticks are 30 seconds gone.
  game().SetTimeLimit(0);
  Tick("timer");
  EXPECT_EQ(NameOf("status"), "30 seconds gone. 1 pair of 28 found.");

  QWidget& board = Find(QStringLiteral("board"));
  board.setFocus();
  window().boardKeys().MoveTo(1);
  Notes();
  QTest::keyClick(&board, Qt::Key_Up);
  // Cell 1 may be open, found, in this deal: the note ends with what it shows.
  EXPECT_EQ(Notes(), QStringList{"Edge of the board. " + CellName(1)});
  // Only the key was found, so cell 1 is either one of its two cells or still covered.
  EXPECT_TRUE(CellName(1).endsWith(QStringLiteral("row 1, cell 1")) ||
              CellName(1) == QStringLiteral("Row 1, cell 1, covered"));
}

TEST_F(EnglishReaderTest, ResultAndRecords) {
  OpenActive();
  DealFromAbout();
  // WinGame ticks only the finishing timer, so the time stays at 77 and ranks above the stored
  // 200.
  Tick("timer", 77);
  WinGame();
  EXPECT_EQ(NameOf("result_box"), "You won!!!");
  EXPECT_EQ(NameOf("thename"), "Enter your name");
  EXPECT_EQ(Of("thename")->text(QAccessible::Value), "Me");
  Click("btn_rec");
  ASSERT_TRUE(Shown("records_box"));
  EXPECT_EQ(NameOf("records_box"), "Best of the best");
  EXPECT_EQ(NameOf("records_rows"), "High scores");
  QAccessibleInterface* list = Of("records_rows");
  ASSERT_EQ(list->childCount(), 10);
  EXPECT_EQ(list->child(0)->text(QAccessible::Name), "1, Me, 77, new record");
  // The first start's rows are stored data, in the language they were stored in.
  EXPECT_EQ(list->child(1)->text(QAccessible::Name), "2, Тим Верес, 200");
}

TEST_F(EnglishReaderTest, AWinThatMissesTheTableSaysSo) {
  OpenActive();
  DealFromAbout();
  // Too slow for the rows of the first start.
  Tick("timer", 500);
  WinGame();
  Click("btn_rec");
  EXPECT_EQ(Of("btn_cls_1")->text(QAccessible::Description),
            "Your time did not make the high scores.");
}

}  // namespace
}  // namespace twinlark::testing

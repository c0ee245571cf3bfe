/*
 * Drives OptionsPanel on a bare parent widget, without the game's window. StartUp builds the
 * panel, links its two signals to timeLimit_ and cellShell_, which play the part of the game's
 * settings, and lets it show the stored values. The tests then send clicks, key events, pastes and
 * direct writes to the child widgets and compare the box's text, the frame's place and the two
 * settings. StartUp must run first in each test, since it creates the widgets and sets box_.
 */
#include "window/panels/options_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "tests/support/solid_pictures.h"

namespace twinlark {
namespace {

class OptionsPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pictures_ = SolidCoverPictures();
    paramBox_.resize(257, 225);
  }

  // The panel as the window builds it, then the stored settings and start-up steps 3 and 4.
  void StartUp(int16_t storedLimit, int16_t storedStyle) {
    timeLimit_ = storedLimit;
    cellShell_ = storedStyle;
    panel_ = std::make_unique<OptionsPanel>(paramBox_, pictures_, timeLimit_, cellShell_);
    // Both signals are connected before the Show calls, so a choice the panel signals while it
    // shows the stored values also reaches these fields.
    QObject::connect(panel_.get(), &OptionsPanel::StyleChosen,
                     [this](int16_t style) { cellShell_ = style; });
    QObject::connect(panel_.get(), &OptionsPanel::LimitChosen,
                     [this](int16_t seconds) { timeLimit_ = seconds; });
    panel_->ShowStoredStyle();
    panel_->ShowStoredLimit();
    box_ = paramBox_.findChild<QLineEdit*>(QStringLiteral("op_ttime"));
    ASSERT_NE(box_, nullptr);
  }

  // A missing name is recorded as a failure without ending the test, and the null pointer goes
  // back to the caller.
  QWidget* Element(const char* name) const {
    auto* element = paramBox_.findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(element, nullptr) << name;
    return element;
  }

  // A key press as X11 reports it: the character the key yields, if any, comes as its text.
  void Press(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
    // sendEvent delivers at once and straight to the box, so no focus or shown window is needed
    // and the result can be checked on the next line. It doesn't take ownership, which is why the
    // event may live on the stack.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(box_, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(box_, &release);
  }
  // The cast holds for digits because Qt::Key_0 to Qt::Key_9 equal their character codes.
  void Type(char c) { Press(static_cast<Qt::Key>(c), QString(QChar(c))); }

  // Selecting everything first makes the pasted text replace the old one instead of joining it at
  // the cursor.
  void Paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    box_->selectAll();
    box_->paste();
  }

  CoverPictures pictures_;
  QWidget paramBox_;
  int16_t timeLimit_ = 0;
  int16_t cellShell_ = 0;
  // Declared after the pictures, the parent widget and the two settings, so the panel is destroyed
  // before them.
  std::unique_ptr<OptionsPanel> panel_;
  // Owned by paramBox_ as its child; after the widgets are deleted the pointer is stale until
  // StartUp looks the box up again.
  QLineEdit* box_ = nullptr;
};

TEST_F(OptionsPanelTest, ElementsStandInTheirPlaces) {
  StartUp(0, 0);
  struct Place {
    const char* name;
    QRect rect;
  };
  // The previews don't stand in the order of their numbers: from left to right they are cell_0,
  // cell_2 and cell_1. The frame's corner lies 8 pixels above and to the left of the framed
  // preview, here cell_0 at 64, 64.
  const Place places[] = {
      {"op_ttime", {64, 136, 33, 19}},  {"cell_2", {128, 64, 32, 32}},
      {"cell_1", {192, 64, 32, 32}},    {"cell_0", {64, 64, 32, 32}},
      {"cellselect", {56, 56, 49, 49}},
  };
  for (const auto& p : places) {
    QWidget* element = Element(p.name);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->geometry(), p.rect) << p.name;
  }
  EXPECT_EQ(box_->text(), u"0");
  EXPECT_FALSE(box_->hasFrame());
  for (int s = 0; s < kCellStyles; ++s) {
    const auto* cell = paramBox_.findChild<QLabel*>(QStringLiteral("cell_%1").arg(s));
    // Pixmaps share a cache key only when they refer to the same contents, so no pixels need
    // comparing.
    EXPECT_EQ(cell->pixmap().cacheKey(), pictures_.normal[s].cacheKey()) << s;
  }
  // The frame lies behind the previews, the box in front of everything.
  EXPECT_EQ(paramBox_.children().indexOf(Element("cellselect")), 0);
  EXPECT_EQ(paramBox_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).last(), box_);
}

TEST_F(OptionsPanelTest, ClickOnAPreviewChoosesItsStyleAndMovesTheFrame) {
  StartUp(0, 0);
  struct Choice {
    const char* cell;
    int16_t style;
    QPoint frame;
  };
  const Choice choices[] = {{"cell_1", 1, {184, 56}},
                            {"cell_2", 2, {120, 56}},
                            {"cell_0", 0, {56, 56}},
                            {"cell_1", 1, {184, 56}}};
  for (const auto& c : choices) {
    QTest::mouseClick(Element(c.cell), Qt::LeftButton);
    EXPECT_EQ(cellShell_, c.style) << c.cell;
    EXPECT_EQ(Element("cellselect")->pos(), c.frame) << c.cell;
  }
  // The loop ended on style 1, so a right click taken as a choice of cell_0 would show up as 0.
  QTest::mouseClick(Element("cell_0"), Qt::RightButton);
  EXPECT_EQ(cellShell_, 1) << "only the left button clicks";
}

// Styles 0 to 2 are kept. Others, negative ones included, frame cell_0 and also overwrite the
// setting with 0, so the bad number doesn't live on.
TEST_F(OptionsPanelTest, StoredStyleIsFramedAndAnUnknownOneFallsBackToStyleZero) {
  struct Stored {
    int16_t style;
    int16_t chosen;
    QPoint frame;
  };
  const Stored cases[] = {{0, 0, {56, 56}}, {1, 1, {184, 56}}, {2, 2, {120, 56}},
                          {3, 0, {56, 56}}, {-1, 0, {56, 56}}, {32767, 0, {56, 56}}};
  for (const auto& c : cases) {
    StartUp(0, c.style);
    EXPECT_EQ(cellShell_, c.chosen) << c.style;
    EXPECT_EQ(Element("cellselect")->pos(), c.frame) << c.style;
    panel_.reset();
    // paramBox_ outlives the round, and a leftover op_ttime could be found by the next StartUp in
    // place of the new one. Only direct children are listed because each deletes its own children;
    // a full list would delete those twice.
    qDeleteAll(paramBox_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
  }
}

// The minutes of every limit are the text's own test; here the panel writes them and keeps the
// stored limit, a fraction of a minute included.
TEST_F(OptionsPanelTest, StoredLimitIsWrittenInMinutesAndKept) {
  StartUp(90, 0);
  EXPECT_EQ(box_->text(), u"1.5");
  EXPECT_EQ(timeLimit_, 90);
}

// A second digit does not append: after "7", typing 3 gives "3" and 180 s, not "73".
TEST_F(OptionsPanelTest, TypedDigitReplacesTheWholeText) {
  StartUp(0, 0);
  Type('7');
  EXPECT_EQ(box_->text(), u"7");
  EXPECT_EQ(timeLimit_, 420);
  Type('3');
  EXPECT_EQ(box_->text(), u"3");
  EXPECT_EQ(timeLimit_, 180);
  Type('0');
  EXPECT_EQ(box_->text(), u"0");
  EXPECT_EQ(timeLimit_, 0);
}

TEST_F(OptionsPanelTest, KeysThatYieldACharacterAreSwallowed) {
  StartUp(240, 0);
  QApplication::clipboard()->setText(QStringLiteral("9"));
  struct Key {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
  };
  // Backspace, Return and Escape carry a control character as their text, so they count as
  // yielding one. Ctrl+B does too and, unlike Ctrl+C or Ctrl+V, gets no exception.
  const Key keys[] = {
      {Qt::Key_A, QStringLiteral("a"), {}},
      {Qt::Key_Space, QStringLiteral(" "), {}},
      {Qt::Key_Backspace, QStringLiteral("\b"), {}},
      {Qt::Key_Return, QStringLiteral("\r"), {}},
      {Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier},
      {Qt::Key_Escape, QStringLiteral("\x1b"), {}},
      {Qt::Key_Minus, QStringLiteral("-"), {}},
      {Qt::Key_Period, QStringLiteral("."), {}},
      {Qt::Key_B, QStringLiteral("\x02"), Qt::ControlModifier},
      {static_cast<Qt::Key>(0x0436), QStringLiteral("ж"), {}},
  };
  for (const auto& k : keys) {
    // With the text selected, a key that got through would replace or delete the "4" and be
    // noticed.
    box_->selectAll();
    Press(k.key, k.text, k.modifiers);
    EXPECT_EQ(box_->text(), u"4") << k.text.toStdString();
    EXPECT_EQ(timeLimit_, 240) << k.text.toStdString();
  }
}

// The keys that the box's context menu lists do what the menu says, and the limit rule judges
// the text they leave.
TEST_F(OptionsPanelTest, MenuShortcutsEditThroughTheLimitRule) {
  StartUp(240, 0);
  QClipboard& clipboard = *QApplication::clipboard();
  // A Ctrl chord arrives with a control code as its text, the letter's place in the alphabet: Z is
  // the 26th, hence 0x1a. The box must therefore let these chords pass although they carry a
  // character.
  const auto control = [this](Qt::Key key, char16_t code, Qt::KeyboardModifiers more = {}) {
    Press(key, QString(QChar(code)), Qt::ControlModifier | more);
  };

  control(Qt::Key_A, 0x01);
  EXPECT_EQ(box_->selectedText(), u"4") << "Ctrl+A";
  control(Qt::Key_C, 0x03);
  EXPECT_EQ(clipboard.text(), u"4") << "Ctrl+C";

  clipboard.setText(QStringLiteral("7"));
  control(Qt::Key_A, 0x01);
  control(Qt::Key_V, 0x16);
  EXPECT_EQ(box_->text(), u"7") << "Ctrl+V";
  EXPECT_EQ(timeLimit_, 420);

  // Undo and redo change the limit along with the text: back to "4" and 240 s, then forward to "7"
  // and 420 s.
  control(Qt::Key_Z, 0x1a);
  EXPECT_EQ(box_->text(), u"4") << "Ctrl+Z";
  EXPECT_EQ(timeLimit_, 240);
  control(Qt::Key_Z, 0x1a, Qt::ShiftModifier);
  EXPECT_EQ(box_->text(), u"7") << "Ctrl+Shift+Z";
  EXPECT_EQ(timeLimit_, 420);

  control(Qt::Key_A, 0x01);
  control(Qt::Key_X, 0x18);
  EXPECT_EQ(clipboard.text(), u"7") << "Ctrl+X";
  EXPECT_EQ(box_->text(), u"0") << "a box emptied by a cut becomes 0";
  EXPECT_EQ(timeLimit_, 0);

  clipboard.setText(QStringLiteral("zz"));
  control(Qt::Key_A, 0x01);
  control(Qt::Key_V, 0x16);
  EXPECT_EQ(box_->text(), u"0") << "a pasted text that is no number is refused";
  EXPECT_EQ(timeLimit_, 0);
}

TEST_F(OptionsPanelTest, KeysWithoutACharacterKeepTheirEditing) {
  StartUp(0, 0);
  Paste(QStringLiteral("12"));
  ASSERT_EQ(timeLimit_, 720);
  Press(Qt::Key_Home, QString());
  Press(Qt::Key_Right, QString());
  // Home and Right put the cursor between the digits, so Delete takes the "2" and leaves "1", 60
  // s. Delete edits even though it carries the character 0x7f.
  Press(Qt::Key_Delete, QStringLiteral("\x7f"));
  EXPECT_EQ(box_->text(), u"1");
  EXPECT_EQ(timeLimit_, 60);
  Press(Qt::Key_Left, QString());
  Press(Qt::Key_End, QString());
  Press(Qt::Key_Home, QString());
  Press(Qt::Key_Delete, QStringLiteral("\x7f"));
  EXPECT_EQ(box_->text(), u"0") << "an emptied box becomes 0";
  EXPECT_EQ(timeLimit_, 0);
}

TEST_F(OptionsPanelTest, EmptiedBoxBecomesZero) {
  StartUp(0, 0);
  Type('5');
  box_->selectAll();
  Press(Qt::Key_Delete, QString());
  EXPECT_EQ(box_->text(), u"0");
  EXPECT_EQ(timeLimit_, 0);
  Type('6');
  // Emptying the box from code, without a key, must end in "0" as well.
  box_->clear();
  EXPECT_EQ(box_->text(), u"0");
  EXPECT_EQ(timeLimit_, 0);
}

TEST_F(OptionsPanelTest, EditedTextSetsTheLimitOrIsRefused) {
  struct Edit {
    // What is pasted, what the box then shows, and the limit in seconds. An accepted text stays as
    // written, so " 3 " keeps its spaces and "1,5" its comma.
    const char16_t* pasted;
    const char16_t* text;
    int16_t limit;
  };
  // The box starts at "4", 240 s; a refused text puts the last good one back.
  const Edit edits[] = {
      {u"1.5", u"1.5", 90},    {u"1,5", u"1,5", 90},    {u"-2", u"-2", -120}, {u" 3 ", u" 3 ", 180},
      {u"546", u"546", 32760}, {u"546.125", u"4", 240}, {u"abc", u"4", 240},  {u"1e2", u"4", 240},
      {u" ", u"4", 240},       {u"12 5", u"4", 240},
  };
  for (const auto& e : edits) {
    StartUp(240, 0);
    Paste(QString::fromUtf16(e.pasted));
    EXPECT_EQ(box_->text(), QString::fromUtf16(e.text))
        << QString::fromUtf16(e.pasted).toStdString();
    EXPECT_EQ(timeLimit_, e.limit) << QString::fromUtf16(e.pasted).toStdString();
    panel_.reset();
    qDeleteAll(paramBox_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
  }
}

// What comes back is the last accepted text, "2.5", not the "0" from start-up. The second attempt
// adds a letter at the end, and "2.5e" is refused in the same way.
TEST_F(OptionsPanelTest, RefusedTextRestoresTheLastAcceptedEdit) {
  StartUp(0, 0);
  Paste(QStringLiteral("2.5"));
  Paste(QStringLiteral("x"));
  EXPECT_EQ(box_->text(), u"2.5");
  EXPECT_EQ(timeLimit_, 150);
  box_->setCursorPosition(3);
  box_->insert(QStringLiteral("e"));
  EXPECT_EQ(box_->text(), u"2.5");
  EXPECT_EQ(timeLimit_, 150);
}

TEST_F(OptionsPanelTest, ShiftInsertPastesThroughTheLimitRule) {
  StartUp(0, 0);
  QApplication::clipboard()->setText(QStringLiteral("0.5"));
  // Without the selection the old "0" would stay and join the pasted text; the limit would still
  // be 30 s, but the text would be wrong.
  box_->selectAll();
  Press(Qt::Key_Insert, QString(), Qt::ShiftModifier);
  EXPECT_EQ(box_->text(), u"0.5");
  EXPECT_EQ(timeLimit_, 30);
}

// setText emits textChanged but not textEdited, so a limit rule tied to textEdited alone would
// miss these writes.
TEST_F(OptionsPanelTest, GamesOwnWritesRunTheLimitRule) {
  StartUp(0, 0);
  box_->setText(QStringLiteral("8"));
  EXPECT_EQ(timeLimit_, 480);
  box_->setText(QString());
  EXPECT_EQ(box_->text(), u"0");
  EXPECT_EQ(timeLimit_, 0);
}

}  // namespace
}  // namespace twinlark

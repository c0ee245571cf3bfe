/*
 * Checks how the button's properties travel between a host's property bag and the button, and
 * which rest face and caption colour they lead to. A test loads a Hosted button with
 * InitProperties() or ReadProperties(), changes it through the setters, and then looks at the
 * getters, the painted pixels or a bag filled by WriteProperties(). The default name and font are
 * passed in both for loading and for saving, and a value equal to its default is not saved.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>
#include <string>
#include <vector>

#include "tests/xpcmdbutton/button_fixture.h"
#include "xpcmdbutton/caption_label.h"
#include "xpcmdbutton/property_bag.h"

namespace twinlark::testing {
namespace {

QFont GameFont() {
  QFont font("MS Sans Serif");
  font.setPointSizeF(8.25);
  return font;
}

// Differs from GameFont() in family and size, so a test can tell a stored font from the host's
// default.
const QFont kHostFont("DejaVu Sans", 9);

std::vector<std::string> Names(const PropertyBag& bag) {
  std::vector<std::string> names;
  for (const QString& n : bag.Names())
    names.push_back(n.toStdString());
  return names;
}

// A stored or new button on a shown host, with the PropertyChanged marks it made.
struct Hosted {
  // The signal is connected before any properties are loaded, so marks also holds the changes that
  // loading makes. The lambda keeps this, so a Hosted must stay where it was built.
  Hosted() {
    window.setAttribute(Qt::WA_DontShowOnScreen);
    button = new xpcmdbutton(&window);
    button->setGeometry(0, 0, 81, 17);
    QObject::connect(button, &xpcmdbutton::PropertyChanged,
                     [this](const QString& name) { marks.push_back(name.toStdString()); });
    window.show();
  }
  // Compares the button with a bare picture of each face and returns the first that matches
  // outside the caption's rectangle, or -1. Some of the face must lie outside the caption, as a
  // full cover would match face 0.
  int Face() {
    for (int face = 0; face < 5; ++face) {
      QImage shot = Shot(*button);
      const QImage ref = PaintedFace(button->size(), face);
      const QRect caption = button->findChild<QLabel*>("lbl")->geometry();
      bool same = true;
      for (int y = 0; same && y < shot.height(); ++y) {
        for (int x = 0; same && x < shot.width(); ++x)
          same = caption.contains(x, y) || shot.pixel(x, y) == ref.pixel(x, y);
      }
      if (same)
        return face;
    }
    return -1;
  }
  QColor CaptionColour() const { return button->findChild<CaptionLabel*>("lbl")->TextColour(); }

  QWidget window;
  xpcmdbutton* button;
  std::vector<std::string> marks;
};

TEST(ButtonProperties, NewInstanceTakesTheHostsNameAndFont) {
  Hosted h;
  h.button->InitProperties("xpcmdbutton1", kHostFont);
  EXPECT_TRUE(h.button->Enabled());
  EXPECT_EQ(h.button->Caption(), "xpcmdbutton1");
  EXPECT_EQ(h.button->Font(), kHostFont);
  EXPECT_EQ(h.button->State(), 0);
  EXPECT_EQ(h.CaptionColour(), QColor(0, 0, 0));
  EXPECT_EQ(h.Face(), FACE_NORMAL);
  EXPECT_EQ(h.marks, (std::vector<std::string>{"Enabled", "Caption", "Font"}));
}

// The game's buttons come from stores that hold only these two, in lower case.
TEST(ButtonProperties, StoredCaptionAndFontOnly) {
  Hosted h;
  const PropertyBag bag{{"caption", "Играть >"}, {"font", GameFont()}};
  h.button->ReadProperties(bag, "btn_cls", kHostFont);
  EXPECT_EQ(h.button->Caption(), "Играть >");
  EXPECT_EQ(h.button->Font(), GameFont());
  EXPECT_EQ(h.button->State(), 0);
  EXPECT_TRUE(h.button->Enabled());
  EXPECT_EQ(h.Face(), FACE_NORMAL);
  EXPECT_EQ(h.marks, (std::vector<std::string>{"Enabled", "Caption", "Font"}));
}

TEST(ButtonProperties, StoredDisabledButtonRestsOnTheDisabledFace) {
  Hosted h;
  // State 1 is kept while the button is disabled: the disabled face hides it, and enabling brings
  // up the highlight.
  h.button->ReadProperties(PropertyBag{{"ENABLED", false}, {"State", 1}}, "b", kHostFont);
  EXPECT_FALSE(h.button->Enabled());
  EXPECT_EQ(h.Face(), FACE_DISABLED);
  EXPECT_EQ(h.CaptionColour(), QColor(0xA1, 0xA1, 0x92));
  h.button->SetEnabled(true);
  EXPECT_EQ(h.Face(), FACE_HIGHLIGHT);
  EXPECT_EQ(h.CaptionColour(), QColor(0, 0, 0));
}

struct StateCase {
  const char* name;
  std::vector<int32_t> stored;  // empty: a new instance; else the stored State then SetState
  int face;
};

class ButtonState : public ::testing::TestWithParam<StateCase> {};

TEST_P(ButtonState, RestFaceFollowsOnlyZeroAndOne) {
  Hosted h;
  const auto& values = GetParam().stored;
  // The first value arrives as a stored property, the later ones through SetState().
  h.button->ReadProperties(PropertyBag{{"State", values.front()}}, "b", kHostFont);
  for (std::size_t i = 1; i < values.size(); ++i)
    h.button->SetState(values[i]);
  EXPECT_EQ(h.button->State(), values.back());
  EXPECT_EQ(h.Face(), GetParam().face);
}

// Values other than 0 and 1 are stored but leave the rest face as it was: {1, 2} keeps the
// highlight, {2} keeps the normal face. The smallest int32_t is written as a subtraction because
// 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ButtonState,
    ::testing::Values(StateCase{"StoredOne", {1}, FACE_HIGHLIGHT},
                      StateCase{"StoredOneThenTwo", {1, 2}, FACE_HIGHLIGHT},
                      StateCase{"StoredTwoNeverOne", {2}, FACE_NORMAL},
                      StateCase{"OneThenZero", {0, 1, 0}, FACE_NORMAL},
                      StateCase{"OneThenLargest", {1, 2147483647}, FACE_HIGHLIGHT},
                      StateCase{"OneZeroThenNegative", {1, 0, -2147483647 - 1}, FACE_NORMAL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonProperties, RestFaceStaysAfterAMouseOutOrARelease) {
  Hosted h;
  h.button->SetState(1);
  // State is now 7, but the rest face is still the one that 1 chose, and the release must bring
  // that one back.
  h.button->SetState(7);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), h.button->mapToGlobal(QPointF(5, 5)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(h.button, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                      h.button->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(h.button, &release);
  EXPECT_EQ(h.Face(), FACE_HIGHLIGHT);
}

TEST(ButtonProperties, SavesOnlyWhatDiffersInTheFixedOrder) {
  Hosted h;
  h.button->InitProperties("btn", kHostFont);
  PropertyBag untouched;
  // Name and font are the defaults given to InitProperties(), so no value differs and the bag
  // stays empty.
  h.button->WriteProperties(untouched, "btn", kHostFont);
  EXPECT_TRUE(untouched.Names().empty());

  // Set in another order than the expected one, which shows that the order of saving does not
  // follow the order of the changes.
  h.button->SetFont(GameFont());
  h.button->SetCaption("Рекорды");
  h.button->SetEnabled(false);
  h.button->SetState(1);
  PropertyBag all;
  h.button->WriteProperties(all, "btn", kHostFont);
  EXPECT_EQ(Names(all), (std::vector<std::string>{"State", "Enabled", "Caption", "Font"}));

  Hosted copy;
  copy.button->ReadProperties(all, "other", kHostFont);
  EXPECT_EQ(copy.button->State(), 1);
  EXPECT_FALSE(copy.button->Enabled());
  EXPECT_EQ(copy.button->Caption(), "Рекорды");
  EXPECT_EQ(copy.button->Font(), GameFont());
}

// A host's store of the game's kind already holds "caption" and "font" in lower case.
TEST(ButtonProperties, SavingIntoAnExistingStoreReplacesWhateverTheCase) {
  Hosted h;
  PropertyBag bag{{"caption", "Закрыть"}, {"font", GameFont()}};
  h.button->ReadProperties(bag, "btn", kHostFont);
  // The caption is now the default, so saving must remove the old entry, while the font still
  // differs from the host's and keeps its lower-case name.
  h.button->SetCaption("btn");
  h.button->WriteProperties(bag, "btn", kHostFont);
  EXPECT_EQ(Names(bag), std::vector<std::string>{"font"});
  EXPECT_EQ(bag.ReadProperty("FONT", QVariant()).value<QFont>(), GameFont());
}

TEST(ButtonProperties, FontStoredAsTextIsRead) {
  Hosted h;
  h.button->ReadProperties(PropertyBag{{"Font", GameFont().toString()}}, "b", kHostFont);
  EXPECT_EQ(h.button->Font().family(), "MS Sans Serif");
  EXPECT_DOUBLE_EQ(h.button->Font().pointSizeF(), 8.25);
  Hosted bad;
  // A number is no font, so the host's font is used.
  bad.button->ReadProperties(PropertyBag{{"Font", 12}}, "b", kHostFont);
  EXPECT_EQ(bad.button->Font(), kHostFont);
}

TEST(PropertyBag, MatchesNamesWithoutCaseAndDropsDefaults) {
  PropertyBag bag;
  bag.WriteProperty("Caption", "Ок", "btn");
  EXPECT_EQ(bag.ReadProperty("cAPTION", "x").toString(), "Ок");
  EXPECT_EQ(bag.ReadProperty("Font", "none").toString(), "none");
  bag.WriteProperty("CAPTION", "Да", "btn");
  EXPECT_EQ(Names(bag), std::vector<std::string>{"Caption"});
  EXPECT_EQ(bag.ReadProperty("caption", "x").toString(), "Да");
  bag.WriteProperty("caption", "btn", "btn");
  EXPECT_FALSE(bag.Contains("Caption"));
  // A name given twice keeps its first spelling and its last value, as with the two writes of the
  // caption above.
  const PropertyBag twice{{"font", 1}, {"FONT", 2}};
  EXPECT_EQ(Names(twice), std::vector<std::string>{"font"});
  EXPECT_EQ(twice.ReadProperty("Font", 0).toInt(), 2);
}

}  // namespace
}  // namespace twinlark::testing

#include "translations/translations.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "tests/support/solid_pictures.h"
#include "window/panels/options_panel.h"

namespace twinlark {
namespace {

class TranslationsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { loaded_ = LoadQtTranslations(*QCoreApplication::instance()); }

  static bool loaded_;
};

bool TranslationsTest::loaded_ = false;

TEST_F(TranslationsTest, QtsOwnTextsAreRussianWhateverTheLocale) {
  ASSERT_TRUE(loaded_) << "qtbase_ru not found in Qt's translations folder";
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), u"Выделить всё");
  EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Paste"), u"&Paste");
}

// The editing commands whose keys the minutes box lets through (their effect is tested with
// the options panel).
constexpr QKeySequence::StandardKey kWorkingCommands[] = {
    QKeySequence::Undo, QKeySequence::Redo,  QKeySequence::Cut,
    QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll};

// The minutes box's context menu speaks Russian, and each key it lists is one that the box
// does not swallow, so that the menu shows only what works.
TEST_F(TranslationsTest, MinutesBoxMenuIsRussianAndListsOnlyWorkingKeys) {
  ASSERT_TRUE(loaded_);
  QWidget paramBox;
  const CoverPictures pictures = SolidCoverPictures();
  int16_t timeLimit = 0;
  int16_t cellShell = 0;
  OptionsPanel panel(paramBox, pictures, timeLimit, cellShell);
  const std::unique_ptr<QMenu> menu(panel.op_ttime()->createStandardContextMenu());

  const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
  const QRegularExpression cyrillic(QStringLiteral("[А-Яа-яЁё]"));
  int listedKeys = 0;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator())
      continue;
    const QString caption = action->text().section(u'\t', 0, 0);
    EXPECT_TRUE(caption.contains(cyrillic)) << caption.toStdString();
    EXPECT_FALSE(caption.contains(latin)) << caption.toStdString();
    const QString keys = action->text().section(u'\t', 1);
    if (keys.isEmpty())
      continue;
    ++listedKeys;
    const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::NativeText);
    bool works = false;
    for (const auto command : kWorkingCommands)
      works = works || QKeySequence::keyBindings(command).contains(sequence);
    EXPECT_TRUE(works) << "the box swallows " << keys.toStdString();
  }
  EXPECT_GE(listedKeys, 6);
}

}  // namespace
}  // namespace twinlark

/*
 * Checks what reaches the settings store on each way out of the game. Closing the window saves the
 * settings and keeps the stored records, while the exit command ends the process without saving
 * the settings. Most tests change the settings in memory, leave by one route and read the store
 * back; the last one runs the exit in a child process, since a real exit would end the test
 * program as well.
 */
#include <QCloseEvent>
#include <QCoreApplication>
#include <QProcess>

#include "persistence/settings.h"
#include "tests/support/window_fixture.h"

namespace twinlark::testing {
namespace {

using ShutdownTest = WindowTest;

// Nothing is stored here, so values found in the store later were put there by the way the game
// was left.
void ChangeSettings(MainWindow& w) {
  w.game().SetTimeLimit(120);
  w.game().SetCellShell(2);
}

TEST_F(ShutdownTest, CloseBoxStoresTheSettingsAndRecords) {
  MainWindow& w = Open();
  ChangeSettings(w);
  // The window has already loaded its table, so it can only learn of this row by reading the store
  // again when it closes.
  Store("SName4", QStringLiteral("Петя"));  // another copy's record, stored meanwhile
  EXPECT_TRUE(w.close());
  EXPECT_EQ(Stored("Time"), "120");
  EXPECT_EQ(Stored("CellShell"), "2");
  EXPECT_EQ(Stored("SName4"), "Петя") << "the close keeps the stored rows";
  EXPECT_EQ(Text("rec_n_4"), "Петя");
  EXPECT_EQ(processEnds_, 0);
}

TEST_F(ShutdownTest, CloseByTheSystemIsNeverRefused) {
  MainWindow& w = Open();
  ChangeSettings(w);
  QCloseEvent close;
  // A close event starts out accepted. Ignoring it first means that the acceptance checked below
  // comes from the window.
  close.ignore();
  QCoreApplication::sendEvent(&w, &close);
  EXPECT_TRUE(close.isAccepted());
  EXPECT_EQ(Stored("Time"), "120");
}

TEST_F(ShutdownTest, ExitEndsTheProcessWithoutStoringTheSettings) {
  MainWindow& w = Open();
  ChangeSettings(w);
  ClickMenu("ExitGame");
  // The fixture counts the request to end the process, so the test itself goes on and can look at
  // the store.
  EXPECT_EQ(processEnds_, 1);
  EXPECT_EQ(Stored("Time"), "");
  EXPECT_EQ(Stored("CellShell"), "");
  EXPECT_EQ(Stored("SName0"), "Тим Верес") << "the records were stored at start-up";
}

TEST_F(ShutdownTest, ExitIsUsableThroughoutAGame) {
  Open();
  EXPECT_TRUE(MenuEnabled("ExitGame"));
  Click("btn_cls_0");
  Tick("starting");
  EXPECT_TRUE(MenuEnabled("ExitGame"));
  ClickMenu("Options");
  EXPECT_TRUE(MenuEnabled("ExitGame"));
  ClickMenu("ExitGame");
  EXPECT_EQ(processEnds_, 1);
}

// The real "Выход" in a child process: the process ends at once with success, and the next
// start finds the settings of before.
TEST_F(ShutdownTest, RealExitEndsTheProcessBeforeAnyShutDownStep) {
  Store("Time", QStringLiteral("60"));
  QProcess child;
  child.start(QStringLiteral(EXIT_CHILD), {});
  ASSERT_TRUE(child.waitForFinished(60000));
  // A crash can leave any exit code, so the kind of exit is checked apart from the code.
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
  int16_t timeLimit = 0;
  int16_t cellShell = 0;
  ReadSettings(timeLimit, cellShell);
  EXPECT_EQ(timeLimit, 60);
  EXPECT_EQ(cellShell, 0);
  EXPECT_EQ(Stored("SName0"), "Тим Верес") << "the child stored the records at its start";
}

}  // namespace
}  // namespace twinlark::testing

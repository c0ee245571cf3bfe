#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QMenuBar>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <array>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "persistence/Registry.h"
#include "tests/support/fake_timers.h"
#include "tests/support/first_frame_wait.h"
#include "window/board/cell_picture.h"
#include "window/main_window.h"

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace twinlark::testing {

// One window over a fresh temporary store, with timers ticked by the test and "Выход"
// recorded instead of ending the test.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    saved_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("config"))));
  }
  void TearDown() override {
    window_.reset();
    qputenv("XDG_CONFIG_HOME", saved_);
  }

 public:
  MainWindow& Open() {
    window_ = std::make_unique<MainWindow>(
        timers_, [this] { ++processEnds_; },
        [this](const QUrl& url) {
          opened_.push_back(url);
          return browserFound_;
        });
    window_->show();
    if (!WaitForFirstFrame(*window_))
      ADD_FAILURE() << "the window drew no first frame";
    return *window_;
  }
  MainWindow& window() const { return *window_; }
  Game& game() const { return window_->game(); }

  template <class T = QWidget>
  T& Find(const QString& name) const {
    T* found = window_->findChild<T*>(name);
    if (found == nullptr)
      qFatal("no element %s", qPrintable(name));
    return *found;
  }
  // The element's own visibility, whatever its panel's; a cell's as the game sets it.
  bool Shown(const QString& name) const {
    if (const auto* cell = qobject_cast<const CellPicture*>(&Find(name)))
      return cell->shown();
    return !Find(name).isHidden();
  }
  QString Text(const QString& name) const { return Find<QLabel>(name).text(); }

  void ClickMenu(const QString& name) const {
    QMenuBar* bar = window_->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(&Find<QAction>(name)).center());
  }
  bool MenuEnabled(const QString& name) const { return Find<QAction>(name).isEnabled(); }
  // NewG, Options and Records, the three commands of the menu rule.
  std::array<bool, 3> MenusEnabled() const {
    return {MenuEnabled(QStringLiteral("NewG")), MenuEnabled(QStringLiteral("Options")),
            MenuEnabled(QStringLiteral("Records"))};
  }
  void Click(const QString& name) const {
    QWidget& widget = Find(name);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
  }

  FakeTimer& Timer(const char* name) const { return timers_[QString::fromUtf8(name)]; }
  void Tick(const char* name, int times = 1) const {
    for (int i = 0; i < times; ++i)
      Timer(name).Tick();
  }
  // Runs a 10 ms sweep to its end.
  void RunSweep(const char* name) const {
    for (int step = 0; step < 100 && Timer(name).Enabled(); ++step)
      Timer(name).Tick();
    ASSERT_FALSE(Timer(name).Enabled()) << name << " did not end";
  }
  // "Играть >" on the about panel, then the opening sweep: a game ready to play.
  void DealFromAbout() const {
    Click(QStringLiteral("btn_cls_0"));
    RunSweep("starting");
  }

  void PressCell(int16_t cell, Qt::MouseButton button = Qt::LeftButton) const {
    QWidget& cover = Find(QStringLiteral("img_cc_%1").arg(cell));
    QTest::mousePress(&cover, button, {}, cover.rect().center());
    QTest::mouseRelease(&cover, button, {}, cover.rect().center());
  }
  // The two cells of pair p in the current deal.
  std::pair<int16_t, int16_t> CellsOf(int16_t pair) const {
    std::pair<int16_t, int16_t> cells{0, 0};
    for (int16_t cell = 1; cell <= kCells; ++cell) {
      if (game().state().board[cell] != pair)
        continue;
      (cells.first == 0 ? cells.first : cells.second) = cell;
    }
    return cells;
  }
  // Two cells of different pairs.
  std::pair<int16_t, int16_t> Mismatch() const { return {CellsOf(1).first, CellsOf(2).first}; }
  // Opens every pair, then runs the closing sweep to the result panel.
  void WinGame() const {
    for (int16_t pair = 1; pair <= kPairs; ++pair) {
      const auto [a, b] = CellsOf(pair);
      PressCell(a);
      PressCell(b);
    }
    RunSweep("finishing");
  }

  static QString Stored(const char* value) {
    return GetRegString(HKEY_CURRENT_USER, kKeyPath, QString::fromUtf8(value));
  }
  static void Store(const char* value, const QString& data) {
    PutRegString(HKEY_CURRENT_USER, kKeyPath, QString::fromUtf8(value), data);
  }

  FakeTimers timers_;
  int processEnds_ = 0;
  std::vector<QUrl> opened_;  // what the link handed to the browser
  bool browserFound_ = true;  // whether a browser took it

 private:
  QTemporaryDir dir_;
  QByteArray saved_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace twinlark::testing

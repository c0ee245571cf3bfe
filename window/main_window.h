#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/game.h"
#include "persistence/records.h"
#include "window/board/cover_hover.h"
#include "window/game_timers.h"
#include "window/panels/labels.h"
#include "window/panels/link_opener.h"
#include "window/panels/panel_stack.h"

class QAction;

namespace twinlark {

class Board;
class BoardKeys;
class GameLabel;
class Cover;
class FacePictures;
class FrameHints;
class OptionsPanel;
class PanelLabels;
class Panel;
class RatioWatch;
class RecordsBox;
class ResultPanel;
class StatusBar;
class VisibilityWatch;
class WindowKeys;
class WindowReader;

// Ends the game's process at once, without the shut-down steps: what "Выход" does.
[[noreturn]] void EndProcessNow();

// The window `main`: the board, the status bar, the menu bar and the four panels; it owns the
// game, the settings and the records table, shows them through the three views, and routes
// every event to its handler. Start-up runs in the constructor, before the window is shown;
// closing the window runs the shut-down and is never refused.
class MainWindow final : public QMainWindow,
                         public BoardView,
                         public StatusView,
                         public RecordsPanel {
  Q_OBJECT

 public:
  // timers makes the five window timers; endProcess is what "Выход" calls; openLink hands the
  // link's address to the browser.
  MainWindow(TimerFactory& timers, std::function<void()> endProcess,
             UrlOpener openLink = DesktopOpener());
  ~MainWindow() override;

  // BoardView
  void ShowCover(int16_t cell, bool visible) override;
  void ShowFace(int16_t cell, bool visible) override;
  void SetFacePicture(int16_t cell, int16_t pair) override;
  void MarkFound(int16_t cell) override;
  void PairCovered(int16_t first, int16_t second) override;
  void Dealt() override;
  void PlayBegins() override;
  void HidePanels() override;
  void SetTimerEnabled(Timer timer, bool enabled) override;
  void DisableElements() override;
  void EnableElements() override;
  void GameOver(int16_t mode) override;

  // StatusView
  void SetTimeText(const std::string& text) override;
  int16_t FullWidth() const override;
  void SetProgressWidth(int16_t width) override;

  // RecordsPanel
  QString NameCaption(int row) const override;
  void SetNameCaption(int row, const QString& caption) override;
  QString ScoreCaption(int row) const override;
  void SetScoreCaption(int row, const QString& caption) override;
  void SetHighlightTop(int16_t top) override;
  bool HighlightVisible() const override;
  void SetHighlightVisible(bool visible) override;
  void SetBlinkingEnabled(bool enabled) override;
  void OpenRecords() override;

  // The menu commands and the panels' buttons.
  void NewGClick();
  void OptionsClick();
  void RecordsClick();
  void ExitGameClick();
  void CloseClick();  // btn_cls(0..3) alike
  void RecClick();    // btn_rec
  // The shut-down: the settings and the records in one write that waits for another copy of
  // the game once, then the pictures drawn for the cache.
  void Unload();

  // What the panels' content is built on.
  Game& game() { return game_; }
  const Records& records() const { return records_; }
  Panel& panel(int16_t k) const { return panels_->panel(k); }
  GameLabel& lbl(int16_t i) const { return *labels_[i]; }
  Cover& cover(int16_t cell) const;
  const Board& board() const { return *board_; }
  const FacePictures& faces() const { return *faces_; }
  // The device pixel ratio that the pictures are rendered at.
  qreal pictureRatio() const { return pictureRatio_; }
  // The board's keyboard cursor.
  BoardKeys& boardKeys() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildClient();
  void RenderPictures(qreal ratio);
  void RenderUnseenPictures(bool force = false);
  void RatioChanged(qreal ratio);
  void BuildPanelContent(UrlOpener openLink);
  void OpenLink();
  void Load();
  void AfterFirstFrame();
  void PanelsChanged();

  std::array<std::unique_ptr<GameTimer>, 4> engineTimers_;
  std::unique_ptr<GameTimer> blinking_;
  DefaultRandomSource random_;
  Game game_;
  Records records_;
  bool defaultRecordsUnstored_ = false;  // a first start's table, stored after the first frame
  std::function<void()> endProcess_;

  QAction* NewG_ = nullptr;
  QAction* Options_ = nullptr;
  QAction* Records_ = nullptr;
  QAction* ExitGame_ = nullptr;
  Board* board_ = nullptr;
  PanelStack* panels_ = nullptr;
  StatusBar* status_ = nullptr;
  std::array<GameLabel*, kLabels> labels_{};
  std::unique_ptr<ResultPanel> result_;
  std::unique_ptr<RecordsBox> recordsBox_;

  qreal pictureRatio_ = 1.0;
  bool unseenRendered_ = false;    // the covers' pictures and the link's cursor
  FacePictures* faces_ = nullptr;  // icn(1..28) as the faces show them
  CoverPictures coverPictures_;    // img_n(0..2), img_o(0..2)

  std::unique_ptr<OptionsPanel> options_;
  std::unique_ptr<CoverHover> hover_;
  std::unique_ptr<LinkOpener> link_;
  std::unique_ptr<PanelLabels> labelClicks_;
#ifndef Q_OS_WIN
  std::unique_ptr<FrameHints> frameHints_;  // X11 only
#endif
  std::unique_ptr<VisibilityWatch> recordsSeen_;
  std::unique_ptr<RatioWatch> ratioWatch_;
  std::unique_ptr<WindowKeys> keys_;
  std::unique_ptr<WindowReader> reader_;
};

}  // namespace twinlark

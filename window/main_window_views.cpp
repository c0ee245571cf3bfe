/*
 * Carries out on the window's widgets what the game and the records table ask for through the
 * three interfaces. Calls about cells go to the board or the face pictures, captions to the status
 * bar and the records box, and timer switches to the window's own timers. Nothing is cached here:
 * captions and the highlight's visibility are read back from the widgets. The reader is told of
 * deals, covered pairs and time changes too, and those calls are skipped while reader_ is null.
 */
#include <QString>

#include "window/accessibility/board_accessible.h"
#include "window/accessibility/window_reader.h"
#include "window/board/board.h"
#include "window/board/cover.h"
#include "window/board/face_pictures.h"
#include "window/main_window.h"
#include "window/panels/records_box.h"
#include "window/panels/result_panel.h"
#include "window/panels/status_bar.h"
#include "window/widgets/elided_label.h"
#include "window/widgets/game_label.h"
#include "window/widgets/shape.h"

// The window as the three views that the game and the records table see: BoardView,
// StatusView and RecordsPanel.
namespace twinlark {

namespace {

// The enumerator's value is the slot in engineTimers_, so the two orders must match; the blinking
// timer is kept apart and has no slot.
int TimerIndex(Timer timer) {
  return static_cast<int>(timer);
}

}  // namespace

void MainWindow::ShowCover(int16_t cell, bool visible) {
  board_->cover(cell)->setVisible(visible);
}

void MainWindow::ShowFace(int16_t cell, bool visible) {
  board_->face(cell)->setVisible(visible);
}

// The faces are rendered at the first deal, not at start-up, and kept for every later deal.
void MainWindow::SetFacePicture(int16_t cell, int16_t pair) {
  faces_->Show(cell, pair);
}

void MainWindow::MarkFound(int16_t cell) {
  faces_->MarkFound(cell);
}

// The reader's notes: nothing else on screen changes.
void MainWindow::PairCovered(int16_t first, int16_t second) {
  if (reader_)
    reader_->boardAccess().PairCovered(first, second);
}

void MainWindow::Dealt() {
  if (reader_)
    reader_->boardAccess().Dealt();
}

void MainWindow::PlayBegins() {
  if (reader_)
    reader_->boardAccess().PlayBegins();
}

void MainWindow::HidePanels() {
  panels_->HideAll();
}

void MainWindow::SetTimerEnabled(Timer timer, bool enabled) {
  engineTimers_[TimerIndex(timer)]->SetEnabled(enabled);
  // The closing sweep follows the winning press.
  if (timer == Timer::finishing && reader_)
    reader_->boardAccess().ClosingSweep(enabled);
}

// ExitGame_ is left out, so this never blocks quitting from the menu.
void MainWindow::DisableElements() {
  NewG_->setEnabled(false);
  Records_->setEnabled(false);
  Options_->setEnabled(false);
}

void MainWindow::EnableElements() {
  NewG_->setEnabled(true);
  Records_->setEnabled(true);
  Options_->setEnabled(true);
}

void MainWindow::GameOver(int16_t mode) {
  // The outcome is filled in before the panel shows, so the panel does not open on an earlier
  // result.
  result_->ShowOutcome(mode, game_.state().elapsed);
  panels_->Show(kResultBox);
  DisableElements();
}

void MainWindow::SetTimeText(const std::string& text) {
  status_->SetTimeText(QString::fromStdString(text));
  // Told after the text is set, so a reader that looks at the status bar finds the new time.
  if (reader_)
    reader_->StatusChanged();
}

int16_t MainWindow::FullWidth() const {
  return kProgressFullWidth;
}

void MainWindow::SetProgressWidth(int16_t width) {
  status_->SetProgressWidth(width);
}

QString MainWindow::NameCaption(int row) const {
  return recordsBox_->name(row).text();
}

void MainWindow::SetNameCaption(int row, const QString& caption) {
  recordsBox_->name(row).SetCaption(caption);
}

QString MainWindow::ScoreCaption(int row) const {
  return recordsBox_->score(row).text();
}

void MainWindow::SetScoreCaption(int row, const QString& caption) {
  recordsBox_->score(row).setText(caption);
}

void MainWindow::SetHighlightTop(int16_t top) {
  Shape& bar = recordsBox_->highlight();
  bar.move(bar.x(), top);
}

bool MainWindow::HighlightVisible() const {
  // isHidden reads the bar's own flag; isVisible would also be false whenever a parent is hidden,
  // even with the bar switched on.
  return !recordsBox_->highlight().isHidden();
}

void MainWindow::SetHighlightVisible(bool visible) {
  recordsBox_->highlight().setVisible(visible);
}

void MainWindow::SetBlinkingEnabled(bool enabled) {
  blinking_->SetEnabled(enabled);
}

void MainWindow::OpenRecords() {
  RecordsClick();
}

}  // namespace twinlark

#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <span>

#include "assets/cell_styles.h"
#include "engine/cells.h"

class QLabel;

namespace twinlark {

// The covers img_cc(1..56) following the pointer: after a move over cover k, cover k shows the
// hover picture of the current style and every other cover, shown or hidden, the normal one.
// Only covers whose picture differs from what they must show are given a new one, so that a
// move repaints at most the two covers it changes, and all 56 after a change of style.
class CoverHover : public QObject {
  Q_OBJECT

 public:
  // covers[i] is img_cc(i + 1); pictures and cellShell must outlive this object.
  CoverHover(std::span<QLabel* const, kCells> covers, const CoverPictures& pictures,
             const int16_t& cellShell, QObject* parent = nullptr);

  // MouseMove of img_cc(cell), cell 1..56.
  void Hover(int16_t cell);
  // Gives every cover the normal picture of the current style (the last step of start-up).
  void ShowNormalCovers();
  // The pictures were rendered afresh (a screen of another scale): every cover takes the new
  // rendering of the picture it shows, in the style it shows.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(int16_t cell, const QPixmap& picture);

  std::array<QLabel*, kCells> covers_;
  const CoverPictures& pictures_;
  const int16_t& cellShell_;
  int16_t shownStyle_ = 0;
  int16_t hovered_ = 0;  // the cover with the pointer picture; 0 for none
};

}  // namespace twinlark

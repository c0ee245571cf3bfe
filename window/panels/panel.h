#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <cstdint>

class QLabel;

namespace twinlark {

class xpcmdbutton;

// One of the four panels over the board: 257 × 225 px at (0, 0), white, with the background
// picture drawn unscaled from its top left corner and clipped at its edges. Its frame is the
// game icon icon(k) and the close button btn_cls(k); the heading is one of the labels lbl().
class Panel : public QWidget {
  Q_OBJECT

 public:
  Panel(int16_t k, const QString& name, const QString& closeCaption, const QRect& closePlace,
        QWidget* parent);

  int16_t k() const { return k_; }
  xpcmdbutton* closeButton() const { return close_; }
  QLabel* icon() const { return icon_; }

  void SetPictures(const QPixmap& background, const QPixmap& icon);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int16_t k_;
  QPixmap background_;
  QLabel* icon_;
  xpcmdbutton* close_;
};

// Loads a panel button as the game's buttons are stored: only a caption and the panel font.
void LoadPanelButton(xpcmdbutton& button, const QString& name, const QString& caption);

}  // namespace twinlark

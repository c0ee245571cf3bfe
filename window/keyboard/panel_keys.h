#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QWidget;

class QKeyEvent;

namespace twinlark {

class FocusFrame;
class Panel;

// The keyboard on the panels. The front panel's controls form its Tab chain in reading order;
// Tab and Backtab go round it, skipping a control that is hidden or lies beneath another.
// Space and Enter press a focused panel button or choose a focused style preview, once per key
// (a held key's repeats do nothing); the arrows go round the style previews, choosing each; Escape
// on the options and the records panel presses its close button. FocusFront gives the focus to the
// front panel's main button, or to the board when no panel is shown.
class PanelKeys : public QObject {
  Q_OBJECT

 public:
  struct PanelChain {
    Panel* panel = nullptr;
    std::vector<QWidget*> controls;  // reading order; the first shown button is the main one
    bool escapeCloses = false;
  };

  // panels front to back; chooseStyle(s) is the Click of preview s.
  PanelKeys(std::vector<PanelChain> panels, QWidget& board, std::array<QWidget*, 3> previews,
            std::function<void(int16_t)> chooseStyle, QObject* parent = nullptr);

  // The link in a panel's chain: Space or Enter on it calls open, once per key, and the ring
  // frames its text while it has the focus.
  void SetLink(QLabel* link, std::function<void()> open);

  void FocusFront();
  // The front panel's controls that Tab reaches now, in their order.
  std::vector<QWidget*> Reachable() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const PanelChain* Front() const;
  bool OnKey(QWidget* control, const QKeyEvent& key);
  void Step(QWidget* from, bool forward);
  bool StepStyle(QWidget* from, const QKeyEvent& key);
  void ShowPreviewRing(QWidget* preview, bool shown);
  void ShowLinkRing(bool shown);

  std::vector<PanelChain> panels_;
  QWidget& board_;
  std::array<QWidget*, 3> previews_;
  std::function<void(int16_t)> chooseStyle_;
  QLabel* link_ = nullptr;
  std::function<void()> openLink_;
  FocusFrame* ring_ = nullptr;  // the previews' and the link's
};

}  // namespace twinlark

#pragma once

#include <QObject>
#include <array>
#include <cstdint>

namespace twinlark {

class Panel;

// The panels, by their index k in btn_cls(k) and icon(k).
inline constexpr int16_t kAboutBox = 0;
inline constexpr int16_t kResultBox = 1;
inline constexpr int16_t kParamBox = 2;
inline constexpr int16_t kRecordsBox = 3;
// How they lie over the board, front to back.
inline constexpr std::array<int16_t, 4> kPanelsFrontToBack{kRecordsBox, kParamBox, kResultBox,
                                                           kAboutBox};

// The four panels over the board and which of them are shown. Every show and hide of a panel
// goes through here, and each one is told once by Changed, after the panels have changed.
class PanelStack : public QObject {
  Q_OBJECT

 public:
  // panels[k] is the panel k; about_box alone is shown at the start.
  explicit PanelStack(const std::array<Panel*, 4>& panels, QObject* parent = nullptr);

  Panel& panel(int16_t k) const { return *panels_[k]; }
  const std::array<Panel*, 4>& panels() const { return panels_; }
  bool shown(int16_t k) const;
  // A shown panel lies in front of panel k.
  bool beneathAnother(int16_t k) const;

  void Show(int16_t k);
  // Hides about_box, result_box, param_box and records_box, in this order.
  void HideAll();
  // A shown panel's own controls changed (the result panel's "Рекорды" went): the same news.
  void ControlsChanged();

 signals:
  void Changed();

 private:
  std::array<Panel*, 4> panels_;
};

}  // namespace twinlark

#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <span>

class QLabel;

namespace twinlark {

inline constexpr int kPanelLabels = 23;

// The caption that a click on lbl(label) sets: the text after caption in that heading's cycle
// (for lbl(9) either of its two). Nothing when label is not a heading or caption is in none of
// its cycles.
std::optional<QString> NextHeading(int label, const QString& caption);

// The Click of the label array lbl(0..22): a heading steps through its cycle, the link label
// lbl(3) opens its address, every other label does nothing.
class PanelLabels : public QObject {
  Q_OBJECT

 public:
  // labels[i] is lbl(i); they must outlive this object.
  PanelLabels(std::span<QLabel* const, kPanelLabels> labels, std::function<void()> openLink,
              QObject* parent = nullptr);

  void Click(int label);

 private:
  std::array<QLabel*, kPanelLabels> labels_;
  std::function<void()> openLink_;
};

}  // namespace twinlark

#include "window/widgets/stacking.h"

#include <QWidget>
#include <ranges>

namespace twinlark {

void StackFrontToBack(std::initializer_list<QWidget*> widgets) {
  for (QWidget* widget : widgets | std::views::reverse)
    widget->raise();
}

}  // namespace twinlark

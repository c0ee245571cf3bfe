#include "window/widgets/stacking.h"

#include <QWidget>
#include <iterator>

namespace twinlark {

void StackFrontToBack(std::initializer_list<QWidget*> widgets) {
  // Backwards by hand: clang 14 cannot pipe an initializer_list into a view of libstdc++ 12.
  for (auto widget = std::rbegin(widgets); widget != std::rend(widgets); ++widget)
    (*widget)->raise();
}

}  // namespace twinlark

#pragma once

#include <initializer_list>

class QWidget;

namespace twinlark {

// Restacks sibling widgets so that the first one lies in front and the last at the back, above
// any sibling not listed.
void StackFrontToBack(std::initializer_list<QWidget*> widgets);

}  // namespace twinlark

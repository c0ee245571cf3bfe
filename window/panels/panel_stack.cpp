/*
 * Shows and hides the panels and keeps no flags of its own: what is shown is read back from the
 * widgets.
 */
#include "window/panels/panel_stack.h"

#include "window/panels/panel.h"

namespace twinlark {

PanelStack::PanelStack(const std::array<Panel*, 4>& panels, QObject* parent)
    : QObject(parent), panels_(panels) {
  for (Panel* panel : panels_)
    panel->setVisible(panel->k() == kAboutBox);
}

bool PanelStack::shown(int16_t k) const {
  // Unlike isVisible, isHidden does not depend on the window being shown, so the answer also holds
  // before that.
  return !panels_[k]->isHidden();
}

bool PanelStack::beneathAnother(int16_t k) const {
  for (const int16_t front : kPanelsFrontToBack) {
    if (front == k)
      return false;
    if (shown(front))
      return true;
  }
  return false;
}

void PanelStack::Show(int16_t k) {
  panels_[k]->show();
  emit Changed();
}

void PanelStack::HideAll() {
  for (Panel* panel : panels_)
    panel->hide();
  emit Changed();
}

void PanelStack::ControlsChanged() {
  emit Changed();
}

}  // namespace twinlark

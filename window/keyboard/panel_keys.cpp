/*
 * Routes keys from the panels' controls through one event filter. OnKey tries Tab, then Escape,
 * then the preview arrows, then Space and Enter, and returns true for what it has used up, so that
 * the control does not act on it too. Which controls take part is worked out at each key from the
 * front panel's chain, so nothing has to be updated when a panel opens or a control hides. The
 * previews and the link share one focus ring.
 */
#include "window/keyboard/panel_keys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "window/panels/panel.h"
#include "window/widgets/focus_frame.h"
#include "xpcmdbutton/xpcmdbutton.h"

namespace twinlark {
namespace {

// Shown and on top at its centre, where a click on it would land.
bool Reached(const Panel& panel, QWidget* control) {
  if (control->isHidden() || !control->isEnabled())
    return false;
  // childAt gives the deepest child at the point, which may be a part inside the control, so a hit
  // within it counts too. A null hit, with the centre outside the panel, means not reached.
  QWidget* hit = panel.childAt(control->mapTo(&panel, control->rect().center()));
  return hit == control || (hit != nullptr && control->isAncestorOf(hit));
}

bool IsPress(const QKeyEvent& key) {
  return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace

PanelKeys::PanelKeys(std::vector<PanelChain> panels, QWidget& board,
                     std::array<QWidget*, 3> previews, std::function<void(int16_t)> chooseStyle,
                     QObject* parent)
    : QObject(parent),
      panels_(std::move(panels)),
      board_(board),
      previews_(previews),
      chooseStyle_(std::move(chooseStyle)) {
  for (const PanelChain& chain : panels_) {
    for (QWidget* control : chain.controls)
      control->installEventFilter(this);
  }
  for (QWidget* preview : previews_) {
    // Off Qt's own chain, like the name box: only this Tab chain and a click reach them.
    preview->setFocusPolicy(Qt::ClickFocus);
    // Beside the panel rather than in it: the panel's own elements keep their order.
    QWidget* panel = preview->parentWidget();
    // One ring serves the previews and the link, so its parent must be an ancestor of them all:
    // both Show methods map positions into it.
    if (ring_ == nullptr)
      ring_ = new FocusFrame(panel->parentWidget() != nullptr ? panel->parentWidget() : panel);
  }
}

// The link must also stand in one of the chains, because the constructor put the event filter on
// the chains' controls alone.
void PanelKeys::SetLink(QLabel* link, std::function<void()> open) {
  link_ = link;
  openLink_ = std::move(open);
  // Only this Tab chain gives it the focus: a click opens it and leaves the focus where it was,
  // so that Space still plays.
  link_->setFocusPolicy(Qt::NoFocus);
}

const PanelKeys::PanelChain* PanelKeys::Front() const {
  for (const PanelChain& chain : panels_) {
    // The first match wins, so the order of panels_ must follow the stacking. isHidden, unlike
    // isVisible, finds a panel even before the window is shown.
    if (!chain.panel->isHidden())
      return &chain;
  }
  return nullptr;
}

std::vector<QWidget*> PanelKeys::Reachable() const {
  std::vector<QWidget*> reached;
  if (const PanelChain* front = Front()) {
    for (QWidget* control : front->controls) {
      if (Reached(*front->panel, control))
        reached.push_back(control);
    }
  }
  return reached;
}

void PanelKeys::FocusFront() {
  const PanelChain* front = Front();
  if (front == nullptr) {
    board_.setFocus(Qt::OtherFocusReason);
    return;
  }
  // The cast passes over previews, text fields and the link: in a chain of link and close button,
  // the button gets the focus. If no button is reachable, the focus stays where it is.
  for (QWidget* control : Reachable()) {
    if (qobject_cast<xpcmdbutton*>(control) != nullptr) {
      control->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

bool PanelKeys::eventFilter(QObject* watched, QEvent* event) {
  auto* control = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress:
      return OnKey(control, static_cast<const QKeyEvent&>(*event));
    // Qt sends FocusOut to the old widget before FocusIn to the new one, so going from preview to
    // preview hides the shared ring and then shows it in its new place.
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      if (std::find(previews_.begin(), previews_.end(), control) != previews_.end())
        ShowPreviewRing(control, event->type() == QEvent::FocusIn);
      else if (control == link_)
        ShowLinkRing(event->type() == QEvent::FocusIn);
      return false;
    default:
      return false;
  }
}

bool PanelKeys::OnKey(QWidget* control, const QKeyEvent& key) {
  // Shift is not in this list, since Shift with Tab means a step backwards.
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
    return false;
  if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
    Step(control, key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
    return true;
  }
  const PanelChain* front = Front();
  if (key.key() == Qt::Key_Escape && front != nullptr && front->escapeCloses) {
    if (!key.isAutoRepeat())
      front->panel->closeButton()->Press();
    return true;
  }
  const auto preview = std::find(previews_.begin(), previews_.end(), control);
  if (preview != previews_.end() && StepStyle(control, key))
    return true;
  if (!IsPress(key))
    return false;
  if (auto* button = qobject_cast<xpcmdbutton*>(control)) {
    if (!key.isAutoRepeat())
      button->Press();
    return true;
  }
  if (preview != previews_.end()) {
    // The preview's index in previews_ is its style number. A repeat chooses nothing but is still
    // used up.
    if (!key.isAutoRepeat())
      chooseStyle_(static_cast<int16_t>(preview - previews_.begin()));
    return true;
  }
  if (control == link_) {
    if (!key.isAutoRepeat())
      openLink_();
    return true;
  }
  // Anything else, such as typing in a text field, is left to the control.
  return false;
}

// The previews are one group of radio buttons: an arrow goes round them in their Tab order and
// chooses the one it reaches.
bool PanelKeys::StepStyle(QWidget* from, const QKeyEvent& key) {
  bool forward = true;
  switch (key.key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      break;
    case Qt::Key_Left:
    case Qt::Key_Up:
      forward = false;
      break;
    default:
      return false;
  }
  // Taken in chain order, which may differ from previews_: with a chain of previews 0, 2, 1, Right
  // on preview 0 goes to preview 2.
  std::vector<QWidget*> group;
  for (QWidget* control : Reachable()) {
    if (std::find(previews_.begin(), previews_.end(), control) != previews_.end())
      group.push_back(control);
  }
  const auto n = static_cast<std::ptrdiff_t>(group.size());
  const auto at = std::find(group.begin(), group.end(), from) - group.begin();
  // Also covers an empty group, where both are 0, and so keeps the remainder below from dividing
  // by zero.
  if (at == n)
    return false;
  QWidget* next = group[static_cast<std::size_t>((at + (forward ? 1 : n - 1)) % n)];
  next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  // The place in the group is not the style number, so the style is looked up in previews_.
  const auto style = std::find(previews_.begin(), previews_.end(), next) - previews_.begin();
  chooseStyle_(static_cast<int16_t>(style));
  return true;
}

void PanelKeys::Step(QWidget* from, bool forward) {
  const std::vector<QWidget*> reached = Reachable();
  if (reached.empty())
    return;
  const auto n = static_cast<std::ptrdiff_t>(reached.size());
  const auto at = std::find(reached.begin(), reached.end(), from) - reached.begin();
  std::ptrdiff_t next = 0;
  // Adding n - 1 steps back without going negative: of 5 controls, back from 0 gives (0 + 4) % 5 =
  // 4, and forward from 4 gives 0. A control no longer reachable has no place, so the step enters
  // at the first or last one.
  if (at < n)
    next = (at + (forward ? 1 : n - 1)) % n;
  else
    next = forward ? 0 : n - 1;
  reached[static_cast<std::size_t>(next)]->setFocus(forward ? Qt::TabFocusReason
                                                            : Qt::BacktabFocusReason);
}

void PanelKeys::ShowPreviewRing(QWidget* preview, bool shown) {
  if (shown) {
    const QRect place(preview->mapTo(ring_->parentWidget(), QPoint(0, 0)), preview->size());
    ring_->SetTones(PanelFocusTones());
    ring_->Around(place, 1);
  }
  ring_->setVisible(shown);
}

// Around the text alone, which is shorter than its label.
void PanelKeys::ShowLinkRing(bool shown) {
  if (shown) {
    // The alignment puts the measured text where the label draws it; the intersection cuts off
    // what would run past the label.
    const QRect text =
        link_->fontMetrics()
            .boundingRect(link_->contentsRect(), int(link_->alignment()), link_->text())
            .intersected(link_->contentsRect());
    ring_->SetTones(PanelFocusTones());
    ring_->Around(QRect(link_->mapTo(ring_->parentWidget(), text.topLeft()), text.size()), 1);
  }
  ring_->setVisible(shown);
}

}  // namespace twinlark

/*
 * Builds the window's keyboard handlers and feeds them the real panels and controls. The board's
 * and the panels' handlers are children of this object, and the panel handler must exist before
 * the link is set and before an activation calls back into it. After that, control comes in
 * through their event filters and through FocusFront.
 */
#include "window/keyboard/window_keys.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <utility>
#include <vector>

#include "window/board/board.h"
#include "window/keyboard/board_keys.h"
#include "window/keyboard/menu_shortcuts.h"
#include "window/keyboard/panel_keys.h"
#include "window/panels/name_box.h"
#include "window/panels/options_panel.h"
#include "window/panels/panel.h"
#include "window/panels/panel_stack.h"
#include "window/panels/result_panel.h"
#include "window/platform/activation_focus.h"
#include "xpcmdbutton/xpcmdbutton.h"

namespace twinlark {

WindowKeys::WindowKeys(QMainWindow& window, Board& board, const int16_t& cellShell,
                       const PanelStack& panels, OptionsPanel& options, const ResultPanel& result,
                       QLabel& link, std::function<void()> openLink, QAction& newGame)
    : board_(board), boardKeys_(new BoardKeys(board, cellShell, this)) {
  Panel& records = panels.panel(kRecordsBox);
  Panel& param = panels.panel(kParamBox);
  Panel& outcome = panels.panel(kResultBox);
  Panel& about = panels.panel(kAboutBox);
  // Front to back, as the window stacks the panels: with records open over the result, the keys
  // work on records.
  std::vector<PanelKeys::PanelChain> chains{
      {&records, {records.closeButton()}, true},
      {&param,
       {options.cell(0), options.cell(2), options.cell(1), options.op_ttime(), param.closeButton()},
       true},
      {&outcome, {result.nameBox(), result.recordsButton(), outcome.closeButton()}, false},
      {&about, {&link, about.closeButton()}, false},
  };
  // Here the previews stand by style number, because PanelKeys passes the index on as the style;
  // the chain above has them in Tab order, 0, 2, 1.
  panelKeys_ = new PanelKeys(
      std::move(chains), board, {options.cell(0), options.cell(1), options.cell(2)},
      [&options](int16_t style) { options.ChooseStyle(style); }, this);
  panelKeys_->SetLink(&link, std::move(openLink));
  AddMenuShortcuts(window, newGame);
  new ActivationFocus(
      window,
      [this](QWidget* focused) {
        // Focus on the board is left alone. Elsewhere it is cleared first, since setFocus on a
        // widget that already has the focus changes nothing and sends no event.
        if (focused != nullptr && focused != &board_) {
          focused->clearFocus();
          panelKeys_->FocusFront();
        }
      },
      this);
}

void WindowKeys::FocusFront() {
  panelKeys_->FocusFront();
}

}  // namespace twinlark

/*
 * Fills the result box for a win or a loss. The name box and the records button are created here,
 * while the three labels are only held by reference and must outlive this object. ShowOutcome sets
 * the texts and the win-only elements together; HideRecordsButton may then take the button away,
 * and Name reads the box whether it is shown or not.
 */
#include "window/panels/result_panel.h"

#include <QCoreApplication>
#include <QLabel>

#include "window/panels/name_box.h"
#include "window/panels/panel.h"
#include "window/widgets/game_label.h"
#include "window/widgets/stacking.h"
#include "xpcmdbutton/xpcmdbutton.h"

namespace twinlark {

ResultPanel::ResultPanel(Panel& box, GameLabel& heading, GameLabel& message, GameLabel& prompt)
    : heading_(heading),
      message_(message),
      prompt_(prompt),
      thename_(new NameBox(&box)),
      btn_rec_(new xpcmdbutton(&box)) {
  thename_->setGeometry(56, 128, 185, 19);
  // Hidden explicitly, since showing the parent box would otherwise show this child with it.
  thename_->hide();

  btn_rec_->setObjectName(QStringLiteral("btn_rec"));
  LoadPanelButton(*btn_rec_, QStringLiteral("btn_rec"),
                  QCoreApplication::translate("Panels", "Рекорды"));
  btn_rec_->setGeometry(144, 192, 97, 17);
  btn_rec_->hide();

  prompt_.hide();
  StackFrontToBack(
      {btn_rec_, thename_, box.closeButton(), box.icon(), &heading_, &message_, &prompt_});
}

QString ResultPanel::WonMessage(int16_t elapsed) {
  //: The carriage return starts the second line; %1 is the time in seconds, without a unit.
  return QCoreApplication::translate("Panels",
                                     "Примите поздравления! Вы прошли игру, открыли все ячейки!\r"
                                     "Ваше время: %1!")
      .arg(elapsed);
}

QString ResultPanel::LostMessage() {
  return QCoreApplication::translate(
      "Panels",
      "К сожалению, вам не удалось уложиться в заданное время!\r"
      "Вы можете убрать лимит времени в меню Опции, либо постараться работать быстрее, лучше "
      "запоминая рисунки.");
}

void ResultPanel::ShowOutcome(int16_t mode, int16_t elapsed) {
  // Any mode other than 1 counts as a loss, not just 0.
  const bool won = mode == 1;
  if (won) {
    heading_.setText(QCoreApplication::translate("Panels", "Вы победили!!!"));
    message_.setText(WonMessage(elapsed));
  } else {
    heading_.setText(QCoreApplication::translate("Panels", "Вы проиграли..."));
    message_.setText(LostMessage());
  }
  // Set for both outcomes: a loss clears what an earlier win showed, and a new win brings back a
  // button that HideRecordsButton took away.
  prompt_.setVisible(won);
  thename_->setVisible(won);
  btn_rec_->setVisible(won);
}

void ResultPanel::HideRecordsButton() {
  // Nothing is signalled here; the panel stack learns of it only through ControlsChanged.
  btn_rec_->hide();
}

QString ResultPanel::Name() const {
  return thename_->text();
}

}  // namespace twinlark

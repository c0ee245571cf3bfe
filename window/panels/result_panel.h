#pragma once

#include <QString>
#include <cstdint>

namespace twinlark {

class GameLabel;
class NameBox;
class Panel;
class xpcmdbutton;

// The content of result_box: the heading lbl(9), the message lbl(8), the prompt lbl(5), the
// name box thename and the button btn_rec "Рекорды", which lies over btn_cls(1) in the same
// place and hides it while shown.
class ResultPanel {
 public:
  ResultPanel(Panel& box, GameLabel& heading, GameLabel& message, GameLabel& prompt);

  // The texts and the win-only elements of GameOver: mode 1 a win after elapsed seconds, 0 a
  // loss. The name box keeps its text and does not take the focus.
  void ShowOutcome(int16_t mode, int16_t elapsed);
  // Uncovers "Играть заного" when the winning time did not enter the records table.
  void HideRecordsButton();

  QString Name() const;
  xpcmdbutton* recordsButton() const { return btn_rec_; }
  NameBox* nameBox() const { return thename_; }
  GameLabel& heading() const { return heading_; }
  GameLabel& message() const { return message_; }
  GameLabel& prompt() const { return prompt_; }

  static QString WonMessage(int16_t elapsed);
  static QString LostMessage();

 private:
  GameLabel& heading_;
  GameLabel& message_;
  GameLabel& prompt_;
  NameBox* thename_;
  xpcmdbutton* btn_rec_;
};

}  // namespace twinlark

#include "window/accessibility/window_reader.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "engine/game.h"
#include "window/accessibility/accessible_factory.h"
#include "window/accessibility/board_accessible.h"
#include "window/accessibility/reader_text.h"
#include "window/panels/name_box.h"
#include "window/panels/options_panel.h"
#include "window/panels/panel.h"
#include "window/panels/panel_stack.h"
#include "window/panels/records_box.h"
#include "window/panels/result_panel.h"
#include "window/panels/status_bar.h"
#include "window/widgets/elided_label.h"
#include "window/widgets/game_label.h"
#include "window/widgets/shape.h"
#include "xpcmdbutton/xpcmdbutton.h"

namespace twinlark {
namespace {

void SendNameChanged(QObject* object) {
  QAccessibleEvent changed(object, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace

WindowReader::WindowReader(ReaderParts parts, QObject* parent)
    : QObject(parent), parts_(std::move(parts)) {
  InstallWindowAccessible();
  boardAccess_ = new BoardAccessibility(parts_.board, parts_.faces, parts_.boardKeys, this);
  DescribeElements();
  DescribeRecords();
  DescribeLabels();
}

// The descriptions read this object: they go with it.
WindowReader::~WindowReader() {
  for (QWidget* widget : described_)
    Undescribe(widget);
}

void WindowReader::Describe(QWidget* widget, Described described) {
  twinlark::Describe(widget, std::move(described));
  described_.push_back(widget);
}

void WindowReader::DescribeElements() {
  for (xpcmdbutton* button :
       {parts_.panels.panel(kAboutBox).closeButton(), parts_.panels.panel(kResultBox).closeButton(),
        parts_.panels.panel(kParamBox).closeButton(),
        parts_.panels.panel(kRecordsBox).closeButton(), parts_.result.recordsButton()})
    button->setAccessibleName(ReaderText(button->Caption()));
  GameLabel* link = parts_.labels[kLinkLabel];
  Described address;
  address.role = QAccessible::Link;
  address.name = [link] { return link->text(); };
  address.press = parts_.openLink;
  Describe(link, std::move(address));
  static constexpr std::array<const char*, 3> kStyleNames{
      QT_TRANSLATE_NOOP("Reader", "Вид ячейки, синяя рубашка"),
      QT_TRANSLATE_NOOP("Reader", "Вид ячейки, песчаник"),
      QT_TRANSLATE_NOOP("Reader", "Вид ячейки, зелёные клетки")};
  OptionsPanel& options = parts_.options;
  for (int16_t style = 0; style < 3; ++style) {
    Described preview;
    preview.role = QAccessible::RadioButton;
    preview.name = [style] { return QCoreApplication::translate("Reader", kStyleNames[style]); };
    preview.checked = [this, style] { return parts_.game.cellShell == style; };
    preview.press = [&options, style] { options.ChooseStyle(style); };
    Describe(options.cell(style), std::move(preview));
  }

  QLineEdit* minutes = options.op_ttime();
  for (QLineEdit* box : {minutes, static_cast<QLineEdit*>(parts_.result.nameBox())})
    box->installEventFilter(this);
  // No label relation: the reader would take the first label's words for the name, without
  // the unit.
  minutes->setAccessibleName(
      ReaderText(QCoreApplication::translate("Reader", "Играть на время, минут")));
  parts_.result.nameBox()->setAccessibleName(
      ReaderText(QCoreApplication::translate("Reader", "Введите Ваше имя")));
  DescribePanels();

  // The status bar is one element to a reader, read by its own command: the time and the pairs
  // in words. Its label and bar are in its words: the bar's share of the time as a percentage
  // would be read every few seconds, without the seconds.
  Described status;
  status.role = QAccessible::StatusBar;
  status.name = [this] { return StatusText(); };
  Describe(&parts_.status, std::move(status));
}

// Each panel is a dialog named by its heading, which a reader reads as it takes the focus and
// keeps its review in; a panel beneath another has no children.
void WindowReader::DescribePanels() {
  static constexpr std::array<int16_t, 4> kHeadings{kAboutHeading, kResultHeading, kOptionsHeading,
                                                    kRecordsHeading};
  for (int16_t k = 0; k < 4; ++k) {
    Described panel;
    panel.role = QAccessible::Dialog;
    const GameLabel* heading = parts_.labels[kHeadings[k]];
    // A heading that reads as the window's title, which the reader has just said, is not said
    // again as the panel's name.
    panel.name = [heading] {
      const QString shown = GameLabel::ShownText(heading->text());
      return shown == heading->window()->windowTitle() ? QString() : shown;
    };
    panel.leaf = false;
    panel.childless = [this, k] { return parts_.panels.beneathAnother(k); };
    Describe(&parts_.panels.panel(k), std::move(panel));
  }
}

// Each row of the records panel is one item of a list, over its three labels, which leave the
// reading so that a row is read once. The arrows on "Закрыть" walk the rows.
void WindowReader::DescribeRecords() {
  Panel& box = parts_.panels.panel(kRecordsBox);
  auto* list = new QWidget(&box);
  list->setObjectName(QStringLiteral("records_rows"));
  list->setGeometry(56, kRecordRowTop, 193, kRecordRowStep * kRecordRows + 1);
  list->setAttribute(Qt::WA_TransparentForMouseEvents);
  list->lower();
  for (int row = 0; row < kRecordRows; ++row) {
    auto* item = new QWidget(list);
    item->setObjectName(QStringLiteral("records_row_%1").arg(row));
    item->setGeometry(0, kRecordRowStep * row, 193, 17);
    item->setAttribute(Qt::WA_TransparentForMouseEvents);
    Described described;
    described.role = QAccessible::ListItem;
    described.name = [this, row] { return RowName(row); };
    described.focused = [this, row] {
      return rowsFocused_ && row == walkedRow_ && RecordsClose().hasFocus();
    };
    Describe(item, std::move(described));
    rows_[static_cast<std::size_t>(row)] = item;
    for (QWidget* label : {static_cast<QWidget*>(&parts_.records.name(row)),
                           static_cast<QWidget*>(&parts_.records.score(row)),
                           static_cast<QWidget*>(parts_.labels[kRankLabels[row]])}) {
      Described shown;
      shown.hidden = true;
      Describe(label, std::move(shown));
    }
  }
  RecordsClose().installEventFilter(this);
  Described table;
  table.role = QAccessible::List;
  table.name = [] { return QCoreApplication::translate("Reader", "Таблица рекордов"); };
  table.leaf = false;
  Describe(list, std::move(table));
}

// Every other label of the panels reads as it is shown, without the signs a reader spells.
void WindowReader::DescribeLabels() {
  for (GameLabel* label : parts_.labels) {
    if (DescriptionOf(label))
      continue;
    Described shown;
    shown.name = [label] { return GameLabel::ShownText(label->text()); };
    Describe(label, std::move(shown));
  }
}

QString WindowReader::StatusText() const {
  QStringList sentences;
  bool counted = false;
  const int seconds = parts_.status.thetime()->text().toInt(&counted);
  if (counted)
    sentences << TimeSentence(seconds, parts_.game.timeLimit != 0);
  if (boardAccess_->holdsDeal())
    sentences << PairsSentence(boardAccess_->foundPairs(), kPairs);
  if (sentences.isEmpty())
    return QCoreApplication::translate("Reader", "Игра не начата.");
  return sentences.join(QLatin1Char(' '));
}

// A timed game warns twice before its end, at 30 and 10 seconds left; no tick is told else.
void WindowReader::StatusChanged() {
  SendNameChanged(&parts_.status);
  if (parts_.game.timeLimit == 0)
    return;
  bool counted = false;
  const int left = parts_.status.thetime()->text().toInt(&counted);
  if (counted && (left == 30 || left == 10))
    boardAccess_->Tell(TimeSentence(left, true));
}

void WindowReader::LinkFailed(const QString& text) {
  GameLabel* link = parts_.labels[kLinkLabel];
  link->setAccessibleDescription(text);
  if (link->hasFocus())
    FocusReader(link);
}

xpcmdbutton& WindowReader::RecordsClose() const {
  return *parts_.panels.panel(kRecordsBox).closeButton();
}

// Up and Down walk the rows from the top; the reader follows the row as the focus.
bool WindowReader::WalkRows(int key) {
  int row = walkedRow_;
  if (key == Qt::Key_Down)
    row = row < 0 ? 0 : std::min(row + 1, kRecordRows - 1);
  else if (key == Qt::Key_Up)
    row = row < 0 ? 0 : std::max(row - 1, 0);
  else
    return false;
  // Past the first or the last row the walk stays, silent.
  if (std::exchange(walkedRow_, row) == row && rowsFocused_)
    return true;
  FocusReader(rows_[static_cast<std::size_t>(row)]);
  rowsFocused_ = true;
  return true;
}

// Tab and Shift+Tab go between "Закрыть" and the rows, entering them at the row last walked,
// or the first; the keyboard's focus stays on the button.
bool WindowReader::TabRows() {
  if (rowsFocused_) {
    rowsFocused_ = false;
    FocusReader(&RecordsClose());
    return true;
  }
  walkedRow_ = std::max(walkedRow_, 0);
  rowsFocused_ = true;
  FocusReader(rows_[static_cast<std::size_t>(walkedRow_)]);
  return true;
}

// The reader's focus moves to widget, built afresh so that a reader reads it as new.
void WindowReader::FocusReader(QWidget* widget) {
  ForgetAccessible(widget);
  QAccessibleEvent focus(widget, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

int WindowReader::NewRow() const {
  return parts_.newRecord() ? parts_.records.highlightedRow() : -1;
}

QString WindowReader::RowName(int row) const {
  return RecordRowSentence(row + 1, parts_.records.name(row).text(),
                           parts_.records.score(row).text(), row == NewRow());
}

QString WindowReader::RowsText() const {
  QStringList rows;
  for (int row = 0; row < kRecordRows; ++row)
    rows << RowName(row) + QLatin1Char('.');
  return rows.join(QLatin1Char(' '));
}

void WindowReader::PanelsChanged() {
  std::array<bool, 4> shown{};
  for (int16_t k = 0; k < 4; ++k)
    shown[k] = parts_.panels.shown(k);
  if (shown[kResultBox] && !shown_[kResultBox])
    TellResult();
  if (shown[kRecordsBox] && !shown_[kRecordsBox])
    TellRecords();
  // "Рекорды" gave way to "Играть заного": the time did not enter the table.
  const bool recordsButton = !parts_.result.recordsButton()->isHidden();
  if (shown[kResultBox] && shown_[kResultBox] && recordsButtonShown_ && !recordsButton)
    TellMissedTable();
  recordsButtonShown_ = recordsButton;
  shown_ = shown;
  boardAccess_->SetUnderPanel(std::find(shown.begin(), shown.end(), true) != shown.end());
}

// The panel, a dialog, reads its heading and message as its button takes the focus: no
// description repeats them. The two labels report their new texts as well.
void WindowReader::TellResult() {
  parts_.panels.panel(kResultBox).closeButton()->setAccessibleDescription({});
  SendNameChanged(&parts_.result.heading());
  SendNameChanged(&parts_.result.message());
}

void WindowReader::TellMissedTable() {
  parts_.panels.panel(kResultBox)
      .closeButton()
      ->setAccessibleDescription(
          QCoreApplication::translate("Reader", "Время не вошло в таблицу рекордов."));
}

// The panel, a dialog, reads its rows as "Закрыть" takes the focus: they are its description,
// the new row among them.
void WindowReader::TellRecords() {
  walkedRow_ = -1;
  rowsFocused_ = false;
  parts_.panels.panel(kRecordsBox).setAccessibleDescription(RowsText());
  for (QWidget* item : rows_)
    SendNameChanged(item);
}

// A text box reached by Tab selects all its text, which a reader tells as it takes the focus
// and again as the selection goes when it leaves: with a reader, the box takes the focus as a
// click gives it, its text whole, the cursor at its end.
bool WindowReader::TakesFocusQuietly(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusIn || !QAccessible::isActive())
    return false;
  const Qt::FocusReason reason = static_cast<const QFocusEvent&>(*event).reason();
  if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
      reason != Qt::ShortcutFocusReason)
    return false;
  QFocusEvent quiet(QEvent::FocusIn, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(watched, &quiet);
  static_cast<QLineEdit*>(watched)->end(false);
  return true;
}

bool WindowReader::eventFilter(QObject* watched, QEvent* event) {
  if (qobject_cast<QLineEdit*>(watched) != nullptr)
    return TakesFocusQuietly(watched, event);
  if (watched == &RecordsClose() && event->type() == QEvent::KeyPress && QAccessible::isActive()) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
      return TabRows();
    if (key.modifiers() == Qt::NoModifier)
      return WalkRows(key.key());
    return false;
  }
  return false;
}

}  // namespace twinlark

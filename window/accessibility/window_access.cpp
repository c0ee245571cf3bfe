/*
 * Adds keyboard play and screen-reader support to a window whose widgets already exist. The
 * constructor sets up the key handlers, then describes the elements with callbacks that read the
 * game and the labels at the moment of the query. From then on PanelsChanged compares the panels
 * with its last snapshot and tells the news of those just opened, while the event filter handles
 * the first activation and the progress bar's width. The callbacks capture this object, so the
 * destructor withdraws the descriptions.
 */
#include "window/accessibility/window_access.h"

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "window/accessibility/board_accessible.h"
#include "window/accessibility/panels_accessible.h"
#include "window/board/board.h"
#include "window/keyboard/board_keys.h"
#include "window/keyboard/menu_shortcuts.h"
#include "window/keyboard/panel_keys.h"
#include "window/main_window.h"
#include "window/panels/options_panel.h"
#include "window/panels/panel.h"
#include "window/panels/records_box.h"
#include "window/panels/result_panel.h"
#include "window/panels/status_bar.h"
#include "window/widgets/elided_label.h"
#include "window/widgets/game_label.h"
#include "window/widgets/shape.h"
#include "xpcmdbutton/xpcmdbutton.h"

namespace twinlark {
namespace {

// DescribeRecords lays the rows out with these numbers and NewRow turns a height back into a row
// with them, so both depend on the same values.
constexpr int kRowTop = 40;
constexpr int kRowStep = 16;

void SendNameChanged(QObject* object) {
  QAccessibleEvent changed(object, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace

WindowAccess::WindowAccess(MainWindow& window, Board& board, OptionsPanel& options,
                           ResultPanel& result, RecordsBox& records,
                           std::function<bool()> newRecord)
    : window_(window),
      board_(board),
      options_(options),
      result_(result),
      records_(records),
      newRecord_(std::move(newRecord)),
      boardKeys_(new BoardKeys(board, window.game().state().cellShell, this)) {
  // The factory goes in before the board's accessibility and the descriptions below, so that
  // interfaces queried from here on can come from it.
  InstallWindowAccessible();
  auto* thename = window.panel(kResultBox).findChild<QLineEdit*>(QStringLiteral("thename"));
  // The options chain takes the cells in the order 0, 2, 1, while the list given to PanelKeys
  // below has them by style number, 0, 1, 2: the two are not interchangeable.
  std::vector<PanelKeys::PanelChain> chains{
      {&window.panel(kRecordsBox), {window.panel(kRecordsBox).closeButton()}, true},
      {&window.panel(kParamBox),
       {options.cell(0), options.cell(2), options.cell(1), options.op_ttime(),
        window.panel(kParamBox).closeButton()},
       true},
      {&window.panel(kResultBox),
       {thename, result.recordsButton(), window.panel(kResultBox).closeButton()},
       false},
      {&window.panel(kAboutBox), {window.panel(kAboutBox).closeButton()}, false},
  };
  panelKeys_ = new PanelKeys(
      std::move(chains), board, {options.cell(0), options.cell(1), options.cell(2)},
      [this](int16_t style) { options_.ChooseStyle(style); }, this);
  new BoardAccessibility(board, window.faces(), *boardKeys_, this);
  if (auto* newGame = window.findChild<QAction*>(QStringLiteral("NewG")))
    AddMenuShortcuts(window, *newGame);
  DescribeElements();
  DescribeRecords();
  window.installEventFilter(this);
}

// The descriptions read this object: they go with it.
WindowAccess::~WindowAccess() {
  // A widget destroyed earlier has already left the map, so Undescribe finds nothing to do for it.
  for (QWidget* widget : described_)
    Undescribe(widget);
}

void WindowAccess::Describe(QWidget* widget, Described described) {
  // The qualified name reaches the free function; without it the member would call itself.
  twinlark::Describe(widget, std::move(described));
  described_.push_back(widget);
}

void WindowAccess::DescribeElements() {
  static constexpr std::array<const char*, 3> kStyleNames{
      "Вид ячейки: синяя рубашка", "Вид ячейки: песчаник", "Вид ячейки: зелёные клетки"};
  for (int16_t style = 0; style < 3; ++style) {
    Described preview;
    preview.role = QAccessible::RadioButton;
    // The callbacks run long after the loop has ended, so each keeps its own copy of style.
    preview.name = [style] { return QString::fromUtf8(kStyleNames[style]); };
    preview.checked = [this, style] { return window_.game().cellShell() == style; };
    preview.press = [this, style] { options_.ChooseStyle(style); };
    Describe(options_.cell(style), std::move(preview));
  }

  QLineEdit* minutes = options_.op_ttime();
  minutes->setAccessibleName(QStringLiteral("Играть на время: минут"));
  window_.lbl(kLimitCaption).setBuddy(minutes);
  window_.lbl(kMinutesCaption).setBuddy(minutes);

  if (auto* thename = window_.panel(kResultBox).findChild<QLineEdit*>(QStringLiteral("thename"))) {
    thename->setAccessibleName(QStringLiteral("Введите Ваше имя:"));
    window_.lbl(kNamePrompt).setBuddy(thename);
  }

  if (auto* thetime = window_.findChild<QLabel*>(QStringLiteral("thetime"))) {
    Described time;
    time.role = QAccessible::StaticText;
    // Built at each query from the label's current text: "39" reads as "Секунд: 39" without a time
    // limit and "Осталось секунд: 39" with one, and an empty label gives just the title.
    time.name = [this, thetime] {
      const QString text = thetime->text();
      if (text.isEmpty())
        return QStringLiteral("Время игры");
      return (window_.game().timeLimit() != 0 ? QStringLiteral("Осталось секунд: ")
                                              : QStringLiteral("Секунд: ")) +
             text;
    };
    Describe(thetime, std::move(time));
  }
  progress_ = window_.findChild<QWidget*>(QStringLiteral("progress"));
  if (progress_ != nullptr) {
    Described bar;
    bar.role = QAccessible::ProgressBar;
    bar.name = [] { return QStringLiteral("Оставшееся время"); };
    // The bar's width is its value: half the full width gives 50. The eventFilter sends the same
    // formula on a resize, so the two must stay alike.
    bar.value = [this] { return 100.0 * progress_->width() / UnitsToPixels(kProgressFullWidth); };
    Describe(progress_, std::move(bar));
    progress_->installEventFilter(this);
  }
}

// Each row of the records panel is one item of a list, over its three labels.
void WindowAccess::DescribeRecords() {
  Panel& box = window_.panel(kRecordsBox);
  auto* list = new QWidget(&box);
  list->setObjectName(QStringLiteral("records_rows"));
  // Ten rows at a step of 16 plus one pixel make 161: the last row starts at 144 and is 17 high,
  // so it ends exactly at the list's edge.
  list->setGeometry(56, kRowTop, 193, kRowStep * 10 + 1);
  list->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The list lies beneath its siblings in the panel, so it does not cover the labels that show the
  // rows.
  list->lower();
  for (int row = 0; row < 10; ++row) {
    auto* item = new QWidget(list);
    item->setObjectName(QStringLiteral("records_row_%1").arg(row));
    item->setGeometry(0, kRowStep * row, 193, 17);
    item->setAttribute(Qt::WA_TransparentForMouseEvents);
    Described described;
    described.role = QAccessible::ListItem;
    described.name = [this, row] { return RowName(row); };
    Describe(item, std::move(described));
    rows_[static_cast<std::size_t>(row)] = item;
  }
  Described table;
  table.role = QAccessible::List;
  table.name = [] { return QStringLiteral("Таблица рекордов"); };
  // A leaf, the default, reports no children, and the reader would not find the row items.
  table.leaf = false;
  Describe(list, std::move(table));
}

// Gives the row under the highlight, counted from 0, or -1 without a new record. A highlight at y
// 88 gives (88 - 40) / 16 = 3, the fourth row. The flag is asked first because the position alone
// yields a number in either case.
int WindowAccess::NewRow() const {
  if (!newRecord_())
    return -1;
  return (records_.highlight().y() - kRowTop) / kRowStep;
}

QString WindowAccess::RowName(int row) const {
  // The two texts go in with one arg call, which replaces both markers at once: a player's name
  // containing "%3" is kept as typed.
  QString name = QStringLiteral("%1, %2, %3")
                     .arg(row + 1)
                     .arg(records_.name(row).text(), records_.score(row).text());
  if (row == NewRow())
    name += QStringLiteral(", новый рекорд");
  return name;
}

void WindowAccess::PanelsChanged() {
  std::array<bool, 4> shown{};
  // isHidden looks at the panel's own state, not its ancestors', so an open panel counts as shown
  // even while the window itself is not visible.
  for (int16_t k = 0; k < 4; ++k)
    shown[k] = !window_.panel(k).isHidden();
  panelKeys_->FocusFront();
  // Only the change from hidden to shown tells the news; a further call with the panel still open
  // stays silent. The snapshot starts all false, so a panel open at the first call counts as new.
  if (shown[kResultBox] && !shown_[kResultBox])
    TellResult();
  if (shown[kRecordsBox] && !shown_[kRecordsBox])
    TellRecords();
  shown_ = shown;
}

// The message goes on the panel's main button, which has the focus, so that the reader says
// it with the button; the two labels report their new texts as well.
void WindowAccess::TellResult() {
  const QString message = GameLabel::ShownText(window_.lbl(kResultMessage).text());
  result_.recordsButton()->setAccessibleDescription(message);
  window_.panel(kResultBox).closeButton()->setAccessibleDescription(message);
  SendNameChanged(&window_.lbl(kResultHeading));
  SendNameChanged(&window_.lbl(kResultMessage));
}

void WindowAccess::TellRecords() {
  const int row = NewRow();
  // Without a new row the empty text clears the description left by an earlier showing.
  window_.panel(kRecordsBox)
      .closeButton()
      ->setAccessibleDescription(row < 0 ? QString() : RowName(row));
  // The event carries no text: it reports that the name has changed, and RowName builds the
  // current one when asked.
  for (QWidget* item : rows_)
    SendNameChanged(item);
}

bool WindowAccess::eventFilter(QObject* watched, QEvent* event) {
  // The about panel's button took the focus before the window was shown, and Qt hands it over
  // as a window's focus on activation, which shows no mark: give it again as the game's.
  if (watched == &window_ && event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    // The focus has to be cleared first, since Qt ignores setFocus on a widget that already has
    // it. A focus on the board is left alone.
    if (QWidget* focused = window_.focusWidget(); focused != nullptr && focused != &board_) {
      focused->clearFocus();
      panelKeys_->FocusFront();
    }
    return false;
  }
  if (watched == progress_ && event->type() == QEvent::Resize) {
    // Qt sends the resize event after the geometry has changed, so width() already gives the new
    // size here.
    QAccessibleValueChangeEvent changed(
        progress_, 100.0 * progress_->width() / UnitsToPixels(kProgressFullWidth));
    QAccessible::updateAccessibility(&changed);
  }
  return false;
}

}  // namespace twinlark

#include "window/accessibility/window_reader.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "engine/game.h"
#include "window/accessibility/accessible_factory.h"
#include "window/accessibility/board_accessible.h"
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

double ProgressPercent(const QWidget& progress) {
  return 100.0 * progress.width() / UnitsToPixels(kProgressFullWidth);
}

}  // namespace

WindowReader::WindowReader(ReaderParts parts, QObject* parent)
    : QObject(parent), parts_(std::move(parts)), progress_(parts_.status.progress()) {
  InstallWindowAccessible();
  boardAccess_ = new BoardAccessibility(parts_.board, parts_.faces, parts_.boardKeys, this);
  DescribeElements();
  DescribeRecords();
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
  static constexpr std::array<const char*, 3> kStyleNames{
      "Вид ячейки: синяя рубашка", "Вид ячейки: песчаник", "Вид ячейки: зелёные клетки"};
  OptionsPanel& options = parts_.options;
  for (int16_t style = 0; style < 3; ++style) {
    Described preview;
    preview.role = QAccessible::RadioButton;
    preview.name = [style] { return QString::fromUtf8(kStyleNames[style]); };
    preview.checked = [this, style] { return parts_.game.cellShell == style; };
    preview.press = [&options, style] { options.ChooseStyle(style); };
    Describe(options.cell(style), std::move(preview));
  }

  QLineEdit* minutes = options.op_ttime();
  minutes->setAccessibleName(QStringLiteral("Играть на время: минут"));
  parts_.labels[kLimitCaption]->setBuddy(minutes);
  parts_.labels[kMinutesCaption]->setBuddy(minutes);

  NameBox* thename = parts_.result.nameBox();
  thename->setAccessibleName(QStringLiteral("Введите Ваше имя:"));
  parts_.labels[kNamePrompt]->setBuddy(thename);

  GameLabel* thetime = parts_.status.thetime();
  Described time;
  time.role = QAccessible::StaticText;
  time.name = [this, thetime] {
    const QString text = thetime->text();
    if (text.isEmpty())
      return QStringLiteral("Время игры");
    return (parts_.game.timeLimit != 0 ? QStringLiteral("Осталось секунд: ")
                                       : QStringLiteral("Секунд: ")) +
           text;
  };
  Describe(thetime, std::move(time));

  Described bar;
  bar.role = QAccessible::ProgressBar;
  bar.name = [] { return QStringLiteral("Оставшееся время"); };
  bar.value = [this] { return ProgressPercent(*progress_); };
  Describe(progress_, std::move(bar));
  progress_->installEventFilter(this);
}

// Each row of the records panel is one item of a list, over its three labels.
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
    Describe(item, std::move(described));
    rows_[static_cast<std::size_t>(row)] = item;
  }
  Described table;
  table.role = QAccessible::List;
  table.name = [] { return QStringLiteral("Таблица рекордов"); };
  table.leaf = false;
  Describe(list, std::move(table));
}

int WindowReader::NewRow() const {
  return parts_.newRecord() ? parts_.records.highlightedRow() : -1;
}

QString WindowReader::RowName(int row) const {
  QString name = QStringLiteral("%1, %2, %3")
                     .arg(row + 1)
                     .arg(parts_.records.name(row).text(), parts_.records.score(row).text());
  if (row == NewRow())
    name += QStringLiteral(", новый рекорд");
  return name;
}

void WindowReader::PanelsChanged() {
  std::array<bool, 4> shown{};
  for (int16_t k = 0; k < 4; ++k)
    shown[k] = parts_.panels.shown(k);
  if (shown[kResultBox] && !shown_[kResultBox])
    TellResult();
  if (shown[kRecordsBox] && !shown_[kRecordsBox])
    TellRecords();
  shown_ = shown;
}

// The message goes on the panel's main button, which has the focus, so that the reader says
// it with the button; the two labels report their new texts as well.
void WindowReader::TellResult() {
  const QString message = GameLabel::ShownText(parts_.result.message().text());
  parts_.result.recordsButton()->setAccessibleDescription(message);
  parts_.panels.panel(kResultBox).closeButton()->setAccessibleDescription(message);
  SendNameChanged(&parts_.result.heading());
  SendNameChanged(&parts_.result.message());
}

void WindowReader::TellRecords() {
  const int row = NewRow();
  parts_.panels.panel(kRecordsBox)
      .closeButton()
      ->setAccessibleDescription(row < 0 ? QString() : RowName(row));
  for (QWidget* item : rows_)
    SendNameChanged(item);
}

bool WindowReader::eventFilter(QObject* watched, QEvent* event) {
  if (watched == progress_ && event->type() == QEvent::Resize) {
    QAccessibleValueChangeEvent changed(progress_, ProgressPercent(*progress_));
    QAccessible::updateAccessibility(&changed);
  }
  return false;
}

}  // namespace twinlark

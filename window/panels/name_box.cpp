#include "window/panels/name_box.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "persistence/Registry.h"
#include "window/widgets/fonts.h"

namespace twinlark {

namespace {

constexpr int kBorder = 1;   // the black line round the field, in pixels
constexpr int kPadding = 2;  // white space between the line and the text, left and right

}  // namespace

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {
  setObjectName(QStringLiteral("thename"));
  setFont(PanelFont());
  setMaxLength(kMaxValueLength);
  setFocusPolicy(Qt::ClickFocus);
  setFrame(false);
  // The box fills its field before the line edit paints, which then draws no panel of its
  // own; the text keeps clear of the one-pixel border and two pixels more at each side.
  QPalette field = palette();
  field.setColor(QPalette::Base, Qt::transparent);
  setPalette(field);
  setTextMargins(kBorder + kPadding, kBorder, kBorder + kPadding, kBorder);
  //: The winner's name until one is typed: "I", "me".
  setText(QCoreApplication::translate("Panels", "Я"));
  connect(this, &QLineEdit::textChanged, this, &NameBox::DropBrokenHalf);
}

void NameBox::paintEvent(QPaintEvent* event) {
  QPainter(this).fillRect(rect(), Qt::white);
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  const QRect box = rect();
  const QColor border(Qt::black);
  painter.fillRect(box.left(), box.top(), box.width(), kBorder, border);
  painter.fillRect(box.left(), box.bottom() + 1 - kBorder, box.width(), kBorder, border);
  painter.fillRect(box.left(), box.top(), kBorder, box.height(), border);
  painter.fillRect(box.right() + 1 - kBorder, box.top(), kBorder, box.height(), border);
}

// The length limit counts UTF-16 code units and may cut a pasted character in two.
void NameBox::DropBrokenHalf() {
  const QString current = text();
  QString whole;
  whole.reserve(current.size());
  for (qsizetype i = 0; i < current.size(); ++i) {
    const QChar c = current[i];
    if (c.isHighSurrogate() && i + 1 < current.size() && current[i + 1].isLowSurrogate()) {
      whole.append(c);
      whole.append(current[++i]);
    } else if (!c.isSurrogate()) {
      whole.append(c);
    }
  }
  if (whole.size() != current.size()) {
    const int cursor = std::min<int>(cursorPosition(), static_cast<int>(whole.size()));
    setText(whole);
    setCursorPosition(cursor);
  }
}

}  // namespace twinlark

/*
 * Builds the fixed frame of a panel, an icon and a close button, over a ground that the panel
 * paints itself. The pictures arrive later through SetPictures; until then the ground is plain
 * white. LoadPanelButton also serves panel buttons made outside this class.
 */
#include "window/panels/panel.h"

#include <QLabel>
#include <QPainter>

#include "window/widgets/fonts.h"
#include "xpcmdbutton/property_bag.h"
#include "xpcmdbutton/xpcmdbutton.h"

namespace twinlark {

Panel::Panel(int16_t k, const QString& name, const QString& closeCaption, const QRect& closePlace,
             QWidget* parent)
    : QWidget(parent), k_(k), icon_(new QLabel(this)), close_(new xpcmdbutton(this)) {
  setObjectName(name);
  setGeometry(0, 0, 257, 225);

  icon_->setObjectName(QStringLiteral("icon_%1").arg(k));
  icon_->setGeometry(16, 16, 32, 32);
  icon_->setScaledContents(true);

  close_->setObjectName(QStringLiteral("btn_cls_%1").arg(k));
  LoadPanelButton(*close_, QStringLiteral("btn_cls"), closeCaption);
  close_->setGeometry(closePlace);
}

void Panel::SetPictures(const QPixmap& background, const QPixmap& icon) {
  background_ = background;
  icon_->setPixmap(icon);
  // The label repaints itself for a new icon, but background_ is a plain member: without this call
  // the old picture would stay on screen.
  update();
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawPixmap(QPoint(0, 0), background_);
}

void LoadPanelButton(xpcmdbutton& button, const QString& name, const QString& caption) {
  const PropertyBag stored{{QStringLiteral("caption"), caption},
                           {QStringLiteral("font"), PanelFont()}};
  button.ReadProperties(stored, name, PanelFont());
}

}  // namespace twinlark

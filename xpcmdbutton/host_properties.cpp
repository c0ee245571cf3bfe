// The button's host interface: its stored properties and its State. The game only reads a stored
// instance; the rest is the interface that any host of the button has.
#include "xpcmdbutton/xpcmdbutton.h"

#include <QFont>
#include <QVariant>

#include "xpcmdbutton/property_bag.h"

namespace twinlark {
namespace {

// The stored font may be a QFont or text in the form QFont::fromString parses; text that does not
// parse, or a value of another type, gives the fallback.
QFont FontOf(const QVariant& value, const QFont& fallback) {
  if (value.metaType().id() == QMetaType::QFont)
    return value.value<QFont>();
  if (value.metaType().id() == QMetaType::QString) {
    QFont font;
    if (font.fromString(value.toString()))
      return font;
  }
  return fallback;
}

}  // namespace

void xpcmdbutton::InitProperties(const QString& displayName, const QFont& hostFont) {
  SetEnabled(true);
  SetCaption(displayName);
  SetFont(hostFont);
}

void xpcmdbutton::ReadProperties(const PropertyBag& bag, const QString& displayName,
                                 const QFont& hostFont) {
  // Set first and directly, since each setter below redraws the rest face from state_.
  state_ = bag.ReadProperty(QStringLiteral("State"), 0).toInt();
  SetEnabled(bag.ReadProperty(QStringLiteral("Enabled"), true).toBool());
  SetCaption(bag.ReadProperty(QStringLiteral("Caption"), displayName).toString());
  SetFont(FontOf(bag.ReadProperty(QStringLiteral("Font"), hostFont), hostFont));
}

void xpcmdbutton::WriteProperties(PropertyBag& bag, const QString& displayName,
                                  const QFont& hostFont) const {
  // Each default matches the one ReadProperties passes, because the bag drops a value equal to its
  // default and reading must bring the same value back.
  bag.WriteProperty(QStringLiteral("State"), state_, 0);
  bag.WriteProperty(QStringLiteral("Enabled"), Enabled(), true);
  bag.WriteProperty(QStringLiteral("Caption"), Caption(), displayName);
  bag.WriteProperty(QStringLiteral("Font"), storedFont_, hostFont);
}

int32_t xpcmdbutton::State() const {
  return state_;
}

void xpcmdbutton::SetState(int32_t vNewValue) {
  // Only 0 and 1 choose a rest face; another value is stored but leaves the previous face in
  // place.
  state_ = vNewValue;
  emit PropertyChanged(QStringLiteral("State"));
  DrawRestFace();
}

}  // namespace twinlark

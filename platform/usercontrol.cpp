/*
 * Keeps property values by case-folded name, leaving out those equal to a valid default, and
 * passes Qt's resize and mouse-move events on to hooks that subclasses override. A dropped entry
 * looks the same as one never written, so a reader has to pass the default the writer used.
 */
#include "platform/usercontrol.h"

#include <QPixmap>

namespace vb {
namespace {
QString key(const QString& name) { return name.toCaseFolded(); }

bool sameValue(const QVariant& a, const QVariant& b) {
  // Pictures compare by content: a default of "none" matches a null picture.
  if (a.metaType() == QMetaType::fromType<QPixmap>() || b.metaType() == QMetaType::fromType<QPixmap>()) {
    const QPixmap pa = a.value<QPixmap>(), pb = b.value<QPixmap>();
    if (pa.isNull() || pb.isNull()) return pa.isNull() == pb.isNull();
    return pa.toImage() == pb.toImage();
  }
  return a == b;
}
}  // namespace

QVariant PropertyBag::readProperty(const QString& name, const QVariant& def) const {
  auto it = items_.find(key(name));
  return it == items_.end() ? def : it->second;
}

void PropertyBag::writeProperty(const QString& name, const QVariant& value, const QVariant& def) {
  // Without a valid default nothing counts as implicit, and even an invalid value gets an entry.
  if (def.isValid() && sameValue(value, def)) {
    items_.erase(key(name));
    return;
  }
  items_[key(name)] = value;
}

bool PropertyBag::contains(const QString& name) const { return items_.count(key(name)) > 0; }

UserControl::UserControl(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void UserControl::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  UserControl_Resize();
}

void UserControl::mouseMoveEvent(QMouseEvent* e) {
  QWidget::mouseMoveEvent(e);
  UserControl_MouseMove();
}

}  // namespace vb

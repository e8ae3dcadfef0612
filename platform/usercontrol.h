#pragma once
// User controls: widgets whose properties are stored per instance in a bag
// (keys compared without regard to case) and reported to their container
// when they change, so that the container can store them again.
#include <QString>
#include <QVariant>
#include <QWidget>
#include <map>

namespace vb {

class PropertyBag {
 public:
  // The stored value, or `def` when the bag has no entry under that name.
  QVariant readProperty(const QString& name, const QVariant& def = QVariant()) const;
  // Stores the value; a value equal to a valid default is not stored (and an
  // older entry under the name is dropped), so that defaults stay implicit.
  void writeProperty(const QString& name, const QVariant& value, const QVariant& def = QVariant());
  bool contains(const QString& name) const;
  int count() const { return static_cast<int>(items_.size()); }

 private:
  std::map<QString, QVariant> items_;  // keyed by the case-folded name
};

class UserControl : public QWidget {
  Q_OBJECT
 public:
  explicit UserControl(QWidget* parent = nullptr);
  virtual void ReadProperties(const PropertyBag& bag) { Q_UNUSED(bag); }
  virtual void WriteProperties(PropertyBag& bag) const { Q_UNUSED(bag); }

 signals:
  // A stored property changed; the container may write the properties again.
  void PropertyChangedNotify(const QString& name);

 protected:
  void PropertyChanged(const QString& name) { emit PropertyChangedNotify(name); }
  // The control's own Resize and MouseMove events (the mouse is tracked, so
  // moving over the control without a button held counts).
  virtual void UserControl_Resize() {}
  virtual void UserControl_MouseMove() {}
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
};

}  // namespace vb

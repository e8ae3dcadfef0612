#pragma once
// The sheet driver: runs windows headless from JSON steps, one object a line,
// and answers with JSON lines. Used by the end-to-end tests in C++ and Python.
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace driver {

class Driver {
 public:
  // Output lines go to `out` (one JSON object each, compact).
  explicit Driver(std::function<void(const QString&)> out);
  ~Driver();
  // Runs one step; every outcome, errors included, is written as lines.
  void step(const QJsonObject& s);
  void stepLine(const QString& line);

  // "Form0.Text1(3)" -> the control (forms must be loaded); nullptr and an
  // error text otherwise.
  QWidget* resolve(const QString& path, QString* error) const;
  static QJsonObject describe(const QWidget* w, const QString& form);

 private:
  void emitObj(const QJsonObject& o);
  void error(const QString& text);
  void settle();
  std::function<void(const QString&)> out_;
  struct Impl;
  Impl* d_;
};

}  // namespace driver

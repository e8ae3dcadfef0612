#pragma once
// The sheet driver: runs windows headless from JSON steps, one object a line,
// and answers with JSON lines. Used by the end-to-end tests in C++ and Python.
#include <QJsonObject>
#include <Qt>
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
  // One handler a step, looked up by the step's name (see step()).
  using Handler = void (Driver::*)(const QJsonObject& s);
  void onSeed(const QJsonObject& s);
  void onScript(const QJsonObject& s);
  void onScreen(const QJsonObject& s);
  void onShow(const QJsonObject& s);
  void onLoad(const QJsonObject& s);
  void onUnload(const QJsonObject& s);
  void onLoaded(const QJsonObject& s);
  void onAnswer(const QJsonObject& s);
  void onClick(const QJsonObject& s);
  void onType(const QJsonObject& s);
  void onPress(const QJsonObject& s);
  void onFocus(const QJsonObject& s);
  void onScroll(const QJsonObject& s);
  void onWheel(const QJsonObject& s);
  void onClock(const QJsonObject& s);
  void onAdvanceMs(const QJsonObject& s);
  void onGet(const QJsonObject& s);
  void onDump(const QJsonObject& s);
  void onOpener(const QJsonObject& s);
  void onScreenshot(const QJsonObject& s);
  void onClose(const QJsonObject& s);
  void onGrid(const QJsonObject& s);
  void onGridClick(const QJsonObject& s);
  void onSelect(const QJsonObject& s);
  void onSaveFile(const QJsonObject& s);
  void onPreview(const QJsonObject& s);
  void onKey(const QJsonObject& s);
  void onWait(const QJsonObject& s);
  void onClipboard(const QJsonObject& s);
  void onStudentRecords(const QJsonObject& s);
  void onResize(const QJsonObject& s);
  void onFileDialog(const QJsonObject& s);
  static void sendKey(QWidget* w, const QString& name, int key, Qt::KeyboardModifiers mods);
  static QString focusPath();
  void openForm(const QString& name, bool show);

  void emitObj(const QJsonObject& o);
  void error(const QString& text);
  void settle();
  std::function<void(const QString&)> out_;
  struct Impl;
  Impl* d_;
};

}  // namespace driver

#pragma once
// Forms and the one registry through which every window is loaded, shown and
// unloaded. A form is created on first load, its Form_Load runs once per load,
// a loaded form is reused unchanged, and unloading destroys it. Looking a form
// up never creates it.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace vb {

class Form : public QWidget {
  Q_OBJECT
 public:
  explicit Form(const QString& name, QWidget* parent = nullptr);
  QString name() const { return objectName(); }
  // The registry's key: the name, or "Name#k" for a further instance.
  QString key() const { return key_.isEmpty() ? objectName() : key_; }
  void setKey(const QString& k) { key_ = k; }
  QString caption() const { return windowTitle(); }
  void setCaption(const QString& c) { setWindowTitle(c); }

  // Builds nothing: the constructor makes the controls as designed, Form_Load
  // then lays them out and resets state, as the load event does.
  virtual void Form_Load() {}
  virtual void Form_Resize() {}
  // Whether the window has been the active one since it was made.
  bool everActive() const { return everActive_; }

  template <class T = QWidget>
  T* ctl(const QString& controlName) const {
    return findChild<T*>(controlName);
  }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  QString key_;
  bool everActive_ = false;
};

namespace forms {

using Factory = std::function<Form*()>;

void registerForm(const QString& name, Factory factory);
bool registered(const QString& name);
// A window that is not built yet: its caption over "此窗口尚未完成。". A
// name already registered keeps its window.
void registerPlaceholder(const QString& name, const QString& caption);
QStringList registeredNames();

// Load: create and run Form_Load unless already loaded; returns the form
// (nullptr for an unknown name).
Form* load(const QString& name);
// Load, then show modeless and bring to the front.
Form* show(const QString& name);
// The same, with `prepare` run on a form just created, before its Form_Load:
// what the opener hands the window (a loaded form is returned as it is).
using Prepare = std::function<void(Form*)>;
Form* load(const QString& name, const Prepare& prepare);
Form* show(const QString& name, const Prepare& prepare);
// A new instance every time, beside any that are open: the first under the
// name, further ones as "Name#2", "Name#3", ... Shown modeless; closing it
// unloads it. Returns nullptr for an unknown name or when its Form_Load
// unloaded it. `prepare` as for show().
Form* openNew(const QString& name);
Form* openNew(const QString& name, const Prepare& prepare);
// Destroy the form if loaded; a form that is not loaded stays so.
void unload(const QString& name);
// The loaded form, or nullptr. Never creates one.
Form* find(const QString& name);
template <class T>
T* find(const QString& name) {
  return dynamic_cast<T*>(find(name));
}
template <class T>
T* load(const QString& name) {
  return dynamic_cast<T*>(load(name));
}
bool isLoaded(const QString& name);
QStringList loadedNames();
void unloadAll();

// In the program (not in tests): quit when no form is visible any more,
// whatever hidden forms are still loaded.
void setQuitWhenNoneVisible(bool on);
// What quitting does (QApplication::quit unless tests replace it).
void setQuitAction(std::function<void()> action);

}  // namespace forms

// Registers a form class under its name: FormRegistration<Form0> r("Form0");
template <class T>
void registerFormClass(const QString& name) {
  forms::registerForm(name, [] { return new T(); });
}

}  // namespace vb

/*
 * Keeps one table of factories and one of loaded windows, and takes each window from creation to
 * deletion through them. Loading builds the form, enters it in the table, runs the opener's
 * prepare step and then Form_Load; showing also raises and activates it. The close box ends in the
 * same unload as a direct call, and an unload that finds an entry then checks whether the program
 * should quit.
 */
#include "platform/form.h"

#include <QGuiApplication>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <map>

namespace vb {
namespace {

struct Registry {
  std::map<QString, forms::Factory> factories;
  // QPointer turns null when a form is destroyed elsewhere, so a dead entry reads as not loaded
  // and find() drops it.
  std::map<QString, QPointer<Form>> loaded;
  bool quitWhenNoneVisible = false;
  std::function<void()> quit = [] { QApplication::quit(); };
};

Registry& reg() {
  static Registry r;
  return r;
}

void quitIfNoneVisible() {
  if (!reg().quitWhenNoneVisible) return;
  // Deferred: a handler that unloads one window and shows another must not
  // end the program in between.
  QTimer::singleShot(0, qApp, [] {
    for (auto& [name, f] : reg().loaded)
      if (f && f->isVisible()) return;
    // Top-level widgets outside the registry, such as dialogs, keep the program running too.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) return;
    if (reg().quit) reg().quit();
  });
}

}  // namespace

Form::Form(const QString& name, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(name);
  // Closing must not delete the form; unload() does that once the registry entry is gone.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setScreen(QGuiApplication::primaryScreen());
}

void Form::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Form_Resize();
}

void Form::changeEvent(QEvent* e) {
  // The event also comes when the window loses activation, hence the second test; the flag is
  // never reset.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) everActive_ = true;
  QWidget::changeEvent(e);
}

void Form::closeEvent(QCloseEvent* e) {
  // The close box unloads the window.
  e->accept();
  // The key is copied because the form may already be gone when the timer fires.
  const QString n = key();
  QTimer::singleShot(0, qApp, [n] { forms::unload(n); });
}

namespace forms {

void registerForm(const QString& name, Factory factory) { reg().factories[name] = std::move(factory); }

bool registered(const QString& name) { return reg().factories.count(name) > 0; }

void registerPlaceholder(const QString& name, const QString& caption) {
  if (registered(name)) return;
  registerForm(name, [name, caption] {
    auto* f = new Form(name);
    f->setCaption(caption);
    auto* lay = new QVBoxLayout(f);
    auto* l = new QLabel(QStringLiteral("此窗口尚未完成。"), f);
    l->setAlignment(Qt::AlignCenter);
    lay->addWidget(l);
    f->resize(480, 240);
    return f;
  });
}

QStringList registeredNames() {
  QStringList out;
  for (auto& [n, f] : reg().factories) out << n;
  return out;
}

Form* find(const QString& name) {
  auto it = reg().loaded.find(name);
  if (it == reg().loaded.end()) return nullptr;
  if (!it->second) {
    reg().loaded.erase(it);
    return nullptr;
  }
  return it->second.data();
}

Form* load(const QString& name) { return load(name, Prepare()); }

Form* load(const QString& name, const Prepare& prepare) {
  if (Form* f = find(name)) return f;
  auto it = reg().factories.find(name);
  if (it == reg().factories.end()) return nullptr;
  Form* f = it->second();
  f->setObjectName(name);
  // Entered before prepare and Form_Load, so code in them that looks up or loads this name gets
  // this form instead of building a second one.
  reg().loaded[name] = f;
  if (prepare) prepare(f);
  f->Form_Load();
  // Form_Load may unload its own form; then there is nothing to return.
  return find(name);
}

namespace {
Form* bringUp(Form* f) {
  if (!f) return nullptr;
  if (f->isMinimized())
    f->showNormal();
  else
    f->show();
  f->raise();
  f->activateWindow();
  return f;
}
}  // namespace

Form* show(const QString& name) { return bringUp(load(name)); }
Form* show(const QString& name, const Prepare& prepare) { return bringUp(load(name, prepare)); }

Form* openNew(const QString& name) { return openNew(name, Prepare()); }

Form* openNew(const QString& name, const Prepare& prepare) {
  if (!find(name)) return show(name, prepare);
  auto it = reg().factories.find(name);
  if (it == reg().factories.end()) return nullptr;
  QString key;
  // Takes the lowest free number: with "A" and "A#3" loaded, the next key is "A#2".
  for (int k = 2; key.isEmpty(); ++k)
    if (!find(name + QStringLiteral("#%1").arg(k))) key = name + QStringLiteral("#%1").arg(k);
  Form* f = it->second();
  f->setObjectName(name);
  f->setKey(key);
  reg().loaded[key] = f;
  if (prepare) prepare(f);
  f->Form_Load();
  return bringUp(find(key));
}

void unload(const QString& name) {
  auto it = reg().loaded.find(name);
  if (it == reg().loaded.end()) return;
  QPointer<Form> f = it->second;
  // The entry goes first, so nothing run by hiding can find the form again. Deletion waits for the
  // event loop because the caller may be one of the form's own handlers.
  reg().loaded.erase(it);
  if (f) {
    f->hide();
    f->deleteLater();
  }
  quitIfNoneVisible();
}

bool isLoaded(const QString& name) { return find(name) != nullptr; }

QStringList loadedNames() {
  QStringList out;
  for (auto& [n, f] : reg().loaded)
    if (f) out << n;
  return out;
}

void unloadAll() {
  // loadedNames() returns a separate list, so erasing entries does not disturb this loop.
  for (const QString& n : loadedNames()) unload(n);
}

void setQuitWhenNoneVisible(bool on) { reg().quitWhenNoneVisible = on; }

void setQuitAction(std::function<void()> action) { reg().quit = std::move(action); }

}  // namespace forms
}  // namespace vb

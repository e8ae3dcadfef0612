/*
 * Runs the program's windows from JSON lines and answers with JSON lines. stepLine() parses a
 * line, step() picks the handler by the key the object contains, and the handler finds its control
 * with resolve(), acts on it, lets the event queue run dry with settle() where the action can set
 * off more, and emits an "ok" object or an error. Message boxes raised meanwhile are reported
 * through an observer, so their lines come before the answer of the step that caused them. The
 * program's clock is a fake one that the steps set and advance; the wait step runs for real
 * milliseconds.
 */
#include "tests/tools/driver.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWheelEvent>

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/formula/formula_view.h"
#include "records/ui/gridview.h"
#include "records/ui/studentrecords.h"
#include "platform/msgbox.h"
#include "platform/core/rng.h"
#include "platform/twips.h"
#include "shell/testframe.h"

namespace driver {

// The clock module gets a plain pointer to this clock, so it must stay at its address until the
// destructor takes the pointer back.
struct Driver::Impl {
  clk::FakeClock clock;
};

// Installs a clock and an observer for the whole process. The observer captures this object, so
// the driver must stay where it is while installed, and two drivers at a time would displace each
// other.
Driver::Driver(std::function<void(const QString&)> out) : out_(std::move(out)), d_(new Impl) {
  clk::setClock(&d_->clock);
  msg::setObserver([this](const msg::Shown& s) {
    QJsonObject box{{"title", s.title},
                    {"text", s.text},
                    {"buttons", msg::buttonsName(s.buttons)},
                    {"answer", msg::resultName(s.answer)}};
    // Marks a box that no queued answer was waiting for; "answer" then holds what the box fell
    // back to.
    if (!s.answered) box.insert("unanswered", true);
    emitObj(QJsonObject{{"msgbox", box}});
  });
}

// Both hooks are taken out before the clock is deleted, since they point into this object.
Driver::~Driver() {
  msg::setObserver(nullptr);
  clk::setClock(nullptr);
  delete d_;
}

void Driver::emitObj(const QJsonObject& o) { out_(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact))); }

void Driver::error(const QString& text) { emitObj(QJsonObject{{"error", text}}); }

// Deferred deletions need their own call, as processEvents() does not deliver those posted at this
// level. The first pass lets handlers request deletions, the second handles what the deletions
// post. Afterwards a form that was unloading is really gone, so a following lookup by name sees
// the final state.
void Driver::settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Splits at the first dot: "TComfort.TxtT2(5)" is the control TxtT2(5) on the form TComfort, and a
// path without a dot is the form itself. *err is written only when null is returned; the grid and
// combo box steps rely on this to tell a missing control from one of the wrong kind.
QWidget* Driver::resolve(const QString& path, QString* err) const {
  const int dot = path.indexOf('.');
  const QString formName = dot < 0 ? path : path.left(dot);
  vb::Form* f = vb::forms::find(formName);
  if (!f) {
    *err = QStringLiteral("form not loaded: ") + formName;
    return nullptr;
  }
  if (dot < 0) return f;
  const QString name = path.mid(dot + 1);
  QWidget* w = f->findChild<QWidget*>(name);
  // A problem the sheet builds when the student reaches it is reached.
  if (auto* test = qobject_cast<shell::TestFrame*>(f); !w && test) {
    // Done only after the first lookup failed, so finding an existing control does not build the
    // rest of the sheet.
    test->buildAsAtOnce();
    w = f->findChild<QWidget*>(name);
  }
  if (!w) *err = QStringLiteral("no control ") + name + QStringLiteral(" on ") + formName;
  return w;
}

static QString colorText(const QColor& c) { return c.name(QColor::HexRgb).toUpper(); }

// The entries common to all widgets come first; insert() then replaces "text" where a control
// keeps its text elsewhere. "visible" is the widget's own flag: a control on a form that is not on
// screen can still say true. "left" and "top" count from the parent.
QJsonObject Driver::describe(const QWidget* w, const QString& form) {
  QJsonObject o{{"form", form},
                {"name", w->objectName()},
                {"class", vb::kind(w)},
                {"text", vb::caption(w)},
                {"visible", !w->isHidden()},
                {"enabled", !w->testAttribute(Qt::WA_Disabled)},
                {"backcolor", colorText(vb::backColor(w))},
                {"left", twips::left(w)},
                {"top", twips::top(w)},
                {"width", twips::width(w)},
                {"height", twips::height(w)}};
  if (!w->isWindow()) {
    // Where it stands in its window, wherever its containers are scrolled.
    const QPoint at = w->mapTo(w->window(), QPoint(0, 0));
    o.insert("winleft", twips::fromPx(at.x()));
    o.insert("wintop", twips::fromPx(at.y()));
  }
  if (!w->toolTip().isEmpty()) o.insert("tooltip", w->toolTip());
  if (w->isWindow()) o.insert("minimized", w->isMinimized());
  // The markup, so that a formula can be compared as text.
  if (auto* v = qobject_cast<const fx::FormulaView*>(w)) o.insert("text", v->markup());
  if (auto* c = qobject_cast<const QComboBox*>(w)) o.insert("text", c->currentText());
  if (auto* s = qobject_cast<const QAbstractSlider*>(w)) {
    o.insert("value", s->value());
    o.insert("min", s->minimum());
    o.insert("max", s->maximum());
    o.insert("smallchange", s->singleStep());
    o.insert("largechange", s->pageStep());
  }
  // Present only on the control that has the focus; its absence means false.
  if (w->hasFocus()) o.insert("focus", true);
  return o;
}

// Names are matched exactly, including case. On an unknown name *key stays as it was.
static bool parseKey(const QString& name, int* key) {
  static const std::map<QString, int> keys{
      {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},       {"Tab", Qt::Key_Tab},
      {"Backtab", Qt::Key_Backtab}, {"Escape", Qt::Key_Escape},   {"PageDown", Qt::Key_PageDown},
      {"PageUp", Qt::Key_PageUp}, {"Up", Qt::Key_Up},             {"Down", Qt::Key_Down},
      {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},       {"Home", Qt::Key_Home},
      {"End", Qt::Key_End},       {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete},
      {"Space", Qt::Key_Space},     {"Insert", Qt::Key_Insert}};
  auto it = keys.find(name);
  if (it != keys.end()) {
    *key = it->second;
    return true;
  }
  // Qt's codes for letters and digits are their upper-case characters, so "a" and "A" both give
  // Qt::Key_A and "5" gives Qt::Key_5. The case survives only in the text that keyText() makes
  // from the name.
  if (name.size() == 1) {
    *key = name.at(0).toUpper().unicode();
    return true;
  }
  return false;
}

// The text a key brings, as X11 delivers it: a printable key its character,
// Ctrl with a letter the control character (Ctrl+A is 1), Enter a carriage
// return or with Ctrl a line feed, Delete 127.
static QString keyText(const QString& name, int key, Qt::KeyboardModifiers mods) {
  const bool ctrl = mods & Qt::ControlModifier;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return ctrl ? QStringLiteral("\n") : QStringLiteral("\r");
  if (key == Qt::Key_Delete) return QString(QChar(127));
  if (key == Qt::Key_Backspace) return QString(QChar(8));
  if (key == Qt::Key_Tab) return QStringLiteral("\t");
  if (key == Qt::Key_Space) return QStringLiteral(" ");
  // Named keys that got no text above, such as the arrows, bring none.
  if (name.size() != 1) return {};
  const QChar c = name.at(0);
  // Ctrl+C gives 'C' - 'A' + 1 = 3. Ctrl with a digit or a sign brings no text.
  if (ctrl) return c.isLetter() ? QString(QChar(c.toUpper().unicode() - 'A' + 1)) : QString();
  // Shift only turns letters to upper case: "1" with Shift still brings "1", so a line that wants
  // "!" must name it.
  return mods & Qt::ShiftModifier ? QString(c.toUpper()) : QString(c);
}

// Blank lines are skipped without an answer, so a reader must not count one reply per line.
void Driver::stepLine(const QString& line) {
  if (line.trimmed().isEmpty()) return;
  QJsonParseError pe;
  QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &pe);
  if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
    // Only the first 200 characters are echoed, which keeps the error short for a long broken
    // line.
    error(QStringLiteral("not a JSON object: ") + line.left(200));
    return;
  }
  step(doc.object());
}

// Modifier names of the key and wheel steps; returns a name it does not know
// (empty when it knows them all).
static QString parseModifiers(const QJsonValue& names, Qt::KeyboardModifiers* mods) {
  // Known names are added to *mods even when another one is unknown, and the first unknown name is
  // returned. A missing list counts as an empty one.
  QString unknown;
  for (const QJsonValue& m : names.toArray()) {
    if (m.toString() == "Ctrl") *mods |= Qt::ControlModifier;
    else if (m.toString() == "Shift") *mods |= Qt::ShiftModifier;
    else if (unknown.isEmpty()) unknown = m.toString();
  }
  return unknown;
}

void Driver::step(const QJsonObject& s) {
  // Looked up in this order, so a line naming two steps runs the earlier one;
  // new steps go at the end and leave older lines as they were.
  static const std::pair<const char*, Handler> steps[] = {
      {"seed", &Driver::onSeed},
      {"script", &Driver::onScript},
      {"screen", &Driver::onScreen},
      {"show", &Driver::onShow},
      {"load", &Driver::onLoad},
      {"unload", &Driver::onUnload},
      {"loaded", &Driver::onLoaded},
      {"answer", &Driver::onAnswer},
      {"click", &Driver::onClick},
      {"type", &Driver::onType},
      {"press", &Driver::onPress},
      {"focus", &Driver::onFocus},
      {"scroll", &Driver::onScroll},
      {"wheel", &Driver::onWheel},
      {"clock", &Driver::onClock},
      {"advance_ms", &Driver::onAdvanceMs},
      {"get", &Driver::onGet},
      {"dump", &Driver::onDump},
      {"screenshot", &Driver::onScreenshot},
      {"close", &Driver::onClose},
      {"gridclick", &Driver::onGridClick},
      {"grid", &Driver::onGrid},
      {"select", &Driver::onSelect},
      {"savefile", &Driver::onSaveFile},
      {"preview", &Driver::onPreview},
      {"key", &Driver::onKey},
      {"wait", &Driver::onWait},
      {"clipboard", &Driver::onClipboard},
      {"opener", &Driver::onOpener},
      {"studentrecords", &Driver::onStudentRecords},
      {"resize", &Driver::onResize},
      {"filedialog", &Driver::onFileDialog},
  };
  // Only the presence of the key counts, not its value. The order matters for keys that double as
  // arguments: a press step also has "key", so "press" must stand before "key" in the table, or
  // the key would go to the focused control instead of the named one.
  for (const auto& [name, handler] : steps)
    if (s.contains(QLatin1String(name))) return (this->*handler)(s);
  error(QStringLiteral("unknown step: ") + QString::fromUtf8(QJsonDocument(s).toJson(QJsonDocument::Compact)));
}

void Driver::onSeed(const QJsonObject& s) {
  // A negative seed wraps around to a large unsigned one: -1 becomes 2^64 - 1.
  rnd::setNextSeed(static_cast<std::uint64_t>(s.value("seed").toInteger()));
  emitObj({{"ok", "seed"}});
}

void Driver::onScript(const QJsonObject& s) {
  std::vector<double> v;
  // An element that is not a number becomes 0 and is not refused.
  for (const QJsonValue& x : s.value("script").toArray()) v.push_back(x.toDouble());
  rnd::script(v);
  emitObj({{"ok", "script"}});
}

void Driver::onScreen(const QJsonObject& s) {
  QJsonArray a = s.value("screen").toArray();
  // A missing number falls back on its own: [1920] gives 1920 x 768.
  twips::setScreenSizePx(QSize(a.at(0).toInt(1024), a.at(1).toInt(768)));
  emitObj({{"ok", "screen"}});
}

void Driver::onShow(const QJsonObject& s) { openForm(s.value("show").toString(), true); }

void Driver::onLoad(const QJsonObject& s) { openForm(s.value("load").toString(), false); }

// A form may unload itself while it opens. The pointer is therefore only compared with null after
// settle(), and the name is looked up again for the answer.
void Driver::openForm(const QString& name, bool show) {
  if (!vb::forms::registered(name)) return error(QStringLiteral("unknown form: ") + name);
  vb::Form* f = show ? vb::forms::show(name) : vb::forms::load(name);
  settle();
  emitObj({{"ok", show ? "show" : "load"}, {"form", name}, {"loaded", f != nullptr && vb::forms::isLoaded(name)}});
}

void Driver::onUnload(const QJsonObject& s) {
  vb::forms::unload(s.value("unload").toString());
  settle();
  emitObj({{"ok", "unload"}});
}

void Driver::onLoaded(const QJsonObject&) {
  emitObj({{"loaded", QJsonArray::fromStringList(vb::forms::loadedNames())}});
}

// Answers are queued for boxes still to come, so this step goes before the one that raises them.
// They are queued one by one: with ["Yes", "Maybe"] the Yes is already waiting when the error is
// reported.
void Driver::onAnswer(const QJsonObject& s) {
  for (const QJsonValue& x : s.value("answer").toArray()) {
    const QString t = x.toString();
    if (t == "Yes") msg::queueAnswer(msg::Result::Yes);
    else if (t == "No") msg::queueAnswer(msg::Result::No);
    else if (t == "OK") msg::queueAnswer(msg::Result::OK);
    else if (t == "Cancel") msg::queueAnswer(msg::Result::Cancel);
    else return error(QStringLiteral("unknown answer: ") + t);
  }
  emitObj({{"ok", "answer"}});
}

// Events sent directly would reach a hidden or disabled control as well, so those cases are
// refused first, as no user could click there.
void Driver::onClick(const QJsonObject& s) {
  QString err;
  QWidget* w = resolve(s.value("click").toString(), &err);
  if (!w) return error(err);
  if (!w->isVisible()) return error(QStringLiteral("not visible: ") + s.value("click").toString());
  if (!w->isEnabled()) return error(QStringLiteral("not enabled: ") + s.value("click").toString());
  // The focus moves before the click, as with a real mouse, so that what the previous control does
  // on losing it comes first.
  if (w->focusPolicy() & Qt::ClickFocus) w->setFocus(Qt::MouseFocusReason);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->click();
  } else {
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The button state is empty here, because on release the left button is no longer held.
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
  }
  settle();
  emitObj({{"ok", "click"}});
}

void Driver::onType(const QJsonObject& s) {
  QString err;
  QWidget* w = resolve(s.value("type").toString(), &err);
  if (!w) return error(err);
  auto* e = qobject_cast<QLineEdit*>(w);
  if (!e) return error(QStringLiteral("not a text box: ") + s.value("type").toString());
  e->setFocus(Qt::OtherFocusReason);
  // Replaces the whole text at once. No key events are sent and Qt does not emit textEdited; input
  // that must pass through key handling needs the press or key step.
  e->setText(s.value("text").toString());
  settle();
  emitObj({{"ok", "type"}});
}

void Driver::onPress(const QJsonObject& s) {
  QString err;
  QWidget* w = resolve(s.value("press").toString(), &err);
  if (!w) return error(err);
  int key = 0;
  // Key and modifiers are checked before the focus moves, so a line with a wrong name sends
  // nothing and leaves the focus alone.
  if (!parseKey(s.value("key").toString(), &key)) return error(QStringLiteral("unknown key: ") + s.value("key").toString());
  Qt::KeyboardModifiers mods;
  const QString unknown = parseModifiers(s.value("modifiers"), &mods);
  if (!unknown.isEmpty()) return error(QStringLiteral("unknown modifier: ") + unknown);
  w->setFocus(Qt::OtherFocusReason);
  sendKey(w, s.value("key").toString(), key, mods);
  settle();
  emitObj({{"ok", "press"}});
}

// Press and release carry the same text. Both go to the given widget, whether or not it has the
// focus.
void Driver::sendKey(QWidget* w, const QString& name, int key, Qt::KeyboardModifiers mods) {
  const QString text = keyText(name, key, mods);
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

// A key to whatever has the focus, as the keyboard sends it; answers with
// the control that has the focus afterwards.
void Driver::onKey(const QJsonObject& s) {
  int key = 0;
  if (!parseKey(s.value("key").toString(), &key)) return error(QStringLiteral("unknown key: ") + s.value("key").toString());
  Qt::KeyboardModifiers mods;
  const QString unknown = parseModifiers(s.value("modifiers"), &mods);
  if (!unknown.isEmpty()) return error(QStringLiteral("unknown modifier: ") + unknown);
  QWidget* target = QApplication::focusWidget();
  // A window without a focused control still gets the key, as its shortcuts or its Escape handling
  // may need it.
  if (!target) target = QApplication::activeWindow();
  if (!target) return error(QStringLiteral("no window has the focus"));
  sendKey(target, s.value("key").toString(), key, mods);
  settle();
  // The focus is read after settling, so after a Tab this names the control the Tab led to.
  emitObj({{"ok", "key"}, {"focus", focusPath()}});
}

// Writes the path in the form resolve() reads, such as "TComfort.TxtT2(5)". It is the form's name
// alone when the form itself has the focus, and empty when nothing has.
QString Driver::focusPath() {
  const QWidget* w = QApplication::focusWidget();
  if (!w) return {};
  const QWidget* form = w->window();
  return form == w ? form->objectName() : form->objectName() + QLatin1Char('.') + w->objectName();
}

// Runs the event loop for real milliseconds, as an idle program does, and
// counts the layout requests that came meanwhile: an idle window makes none.
void Driver::onWait(const QJsonObject& s) {
  struct Counter : QObject {
    int layouts = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      // Counts and returns false, so every event still reaches its receiver. Installed on the
      // application, the filter sees the events of all its widgets.
      if (e->type() == QEvent::LayoutRequest) ++layouts;
      return false;
    }
  } counter;
  qApp->installEventFilter(&counter);
  QEventLoop loop;
  // A negative time counts as 0, which ends the loop as soon as the timer is served. The fake
  // clock is not moved by this.
  QTimer::singleShot(std::max(0, s.value("wait").toInt()), &loop, &QEventLoop::quit);
  loop.exec();
  qApp->removeEventFilter(&counter);
  emitObj({{"ok", "wait"}, {"layouts", counter.layouts}, {"focus", focusPath()}});
}

void Driver::onClipboard(const QJsonObject& s) {
  // Gives a later Ctrl+V something known to paste.
  QGuiApplication::clipboard()->setText(s.value("clipboard").toString());
  emitObj({{"ok", "clipboard"}});
}

void Driver::onFocus(const QJsonObject& s) {
  QString err;
  QWidget* w = resolve(s.value("focus").toString(), &err);
  if (!w) return error(err);
  // A widget has the focus only while its window is active, so the window comes first.
  if (w->window()) w->window()->activateWindow();
  w->setFocus(Qt::OtherFocusReason);
  settle();
  // Asked of the widget and not assumed, since a disabled control, for instance, refuses the
  // focus.
  emitObj({{"ok", "focus"}, {"hasFocus", w->hasFocus()}});
}

void Driver::onScroll(const QJsonObject& s) {
  // Moves a scroll bar as dragging its thumb does; "max" stands for its maximum.
  QString err;
  QWidget* w = resolve(s.value("scroll").toString(), &err);
  if (!w) return error(err);
  auto* bar = qobject_cast<QAbstractSlider*>(w);
  if (!bar) return error(QStringLiteral("not a scroll bar: ") + s.value("scroll").toString());
  const QJsonValue v = s.value("value");
  // The bar clamps the value to its range, so the answer gives the position it really took. Any
  // other string than "max" counts as 0.
  bar->setValue(v.toString() == QLatin1String("max") ? bar->maximum() : v.toInt());
  settle();
  emitObj({{"ok", "scroll"}, {"value", bar->value()}});
}

void Driver::onWheel(const QJsonObject& s) {
  QString err;
  QWidget* w = resolve(s.value("wheel").toString(), &err);
  if (!w) return error(err);
  // Without a delta the step is one notch, 120 units, turned towards the user.
  const int delta = s.value("delta").toInt(-120);
  Qt::KeyboardModifiers mods;
  parseModifiers(s.value("modifiers"), &mods);
  const QPointF p(w->width() / 2.0, w->height() / 2.0);
  // The pixel delta stays empty, as with a plain mouse wheel, so the receiver has to go by the
  // angle.
  QWheelEvent we(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &we);
  settle();
  emitObj({{"ok", "wheel"}});
}

void Driver::onClock(const QJsonObject& s) {
  const QString t = s.value("clock").toString();
  // A full date and time is tried first, then a time alone. Both formats need the seconds: "08:30"
  // is refused.
  QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (dt.isValid()) {
    d_->clock.setNow(dt);
  } else {
    QTime tm = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
    if (!tm.isValid()) return error(QStringLiteral("bad clock: ") + t);
    d_->clock.setTimeOfDay(tm);
  }
  emitObj({{"ok", "clock"}});
}

void Driver::onAdvanceMs(const QJsonObject& s) {
  d_->clock.advance(s.value("advance_ms").toInteger());
  // Settled before the answer, so that events posted during the advance are handled before the
  // time is read.
  settle();
  emitObj({{"ok", "advance_ms"}, {"time", clk::timeText()}});
}

void Driver::onGet(const QJsonObject& s) {
  QString err;
  QWidget* w = resolve(s.value("get").toString(), &err);
  if (!w) return error(err);
  emitObj(describe(w, w->window()->objectName()));
}

void Driver::onOpener(const QJsonObject& s) {
  // The solution button of a loaded test window that opens `window`.
  const QString form = s.value("opener").toString(), window = s.value("window").toString();
  auto* f = vb::forms::find<shell::TestFrame>(form);
  if (!f) return error(QStringLiteral("no test window loaded: ") + form);
  // The sheet is completed first, so that the lists below also cover problems the student has not
  // reached.
  f->buildAsAtOnce();
  const QStringList& windows = f->sheet().solutionWindows();
  // Windows and buttons are parallel lists: the index found in one picks the button from the
  // other. If TSol2 is the second window, index 1 gives the second button.
  const qsizetype i = windows.indexOf(window);
  if (i < 0) return error(QStringLiteral("no button opens ") + window);
  emitObj({{"ok", "opener"}, {"button", f->sheet().solutionButtons()[static_cast<std::size_t>(i)]->objectName()}});
}

// Emits the form, then one object per control, and last the "ok" line, by which a reader knows
// that the list is complete.
void Driver::onDump(const QJsonObject& s) {
  const QString name = s.value("dump").toString();
  vb::Form* f = vb::forms::find(name);
  if (!f) return error(QStringLiteral("form not loaded: ") + name);
  // Every control, also of the problems the student has not reached yet.
  if (auto* test = qobject_cast<shell::TestFrame*>(f)) test->buildAsAtOnce();
  emitObj(describe(f, name));
  for (QWidget* w : f->findChildren<QWidget*>()) {
    // Qt names its internal helper widgets this way; they are no controls of the form.
    if (w->objectName().startsWith("qt_")) continue;
    if (!w->objectName().isEmpty()) {
      emitObj(describe(w, name));
      continue;
    }
    // Unnamed pieces that show text still belong to what a student reads;
    // they are listed under their nearest named container.
    QJsonObject o = describe(w, name);
    // Layout pieces with neither name nor text would only fill the list.
    if (o.value("text").toString().isEmpty()) continue;
    // Climbs until a named container or the form is reached.
    QWidget* named = w->parentWidget();
    while (named && named != f && named->objectName().isEmpty()) named = named->parentWidget();
    o.insert("parent", named ? named->objectName() : name);
    emitObj(o);
  }
  emitObj({{"ok", "dump"}, {"form", name}});
}

void Driver::onScreenshot(const QJsonObject& s) {
  QString err;
  QWidget* w = resolve(s.value("screenshot").toString(), &err);
  if (!w) return error(err);
  const QString file = s.value("file").toString();
  if (file.isEmpty()) return error(QStringLiteral("screenshot needs a file"));
  // The widget paints itself into the picture, so other windows covering it do not matter. The
  // file's extension selects the image format, and an unknown one makes the save fail.
  const bool ok = w->grab().save(file);
  if (!ok) return error(QStringLiteral("could not write ") + file);
  emitObj({{"ok", "screenshot"}, {"file", file}});
}

void Driver::onClose(const QJsonObject& s) {
  const QString name = s.value("close").toString();
  vb::Form* f = vb::forms::find(name);
  if (!f) return error(QStringLiteral("form not loaded: ") + name);
  // A real close event, as the close box sends: the window may ask and refuse.
  f->close();
  settle();
  // Looked up by name, as the form may be deleted by now; "loaded" is true when the window refused
  // to close.
  emitObj({{"ok", "close"}, {"form", name}, {"loaded", vb::forms::isLoaded(name)}});
}

// A records grid: every cell's text, row by row.
void Driver::onGrid(const QJsonObject& s) {
  QString err;
  // A cast of null is null, so one test covers both failures: with err filled the control was not
  // found, with err empty it is no grid.
  auto* g = qobject_cast<recui::GridView*>(resolve(s.value("grid").toString(), &err));
  if (!g) return error(err.isEmpty() ? QStringLiteral("not a grid: ") + s.value("grid").toString() : err);
  QJsonArray rows;
  for (int r = 0; r < g->grid().rows(); ++r) {
    QJsonArray cells;
    for (int c = 0; c < g->grid().cols(); ++c) cells.append(g->grid().text(r, c));
    rows.append(cells);
  }
  emitObj({{"ok", "grid"}, {"grid", s.value("grid")}, {"rows", rows}});
}

void Driver::onGridClick(const QJsonObject& s) {
  QString err;
  auto* g = qobject_cast<recui::GridView*>(resolve(s.value("gridclick").toString(), &err));
  if (!g) return error(err.isEmpty() ? QStringLiteral("not a grid: ") + s.value("gridclick").toString() : err);
  const int row = s.value("row").toInt(), col = s.value("col").toInt();
  // Checked here, before the grid gets the numbers. A missing row or column reads as 0, so a line
  // without both clicks the cell (0, 0).
  if (row < 0 || row >= g->grid().rows() || col < 0 || col >= g->grid().cols())
    return error(QStringLiteral("no such cell"));
  g->clickCell(row, col);
  settle();
  emitObj({{"ok", "gridclick"}});
}

// Chooses a combo box's entry by its text.
void Driver::onSelect(const QJsonObject& s) {
  QString err;
  auto* c = qobject_cast<QComboBox*>(resolve(s.value("select").toString(), &err));
  if (!c) return error(err.isEmpty() ? QStringLiteral("not a combo box: ") + s.value("select").toString() : err);
  // Only the complete text matches. Of several equal entries the first is taken.
  const int i = c->findText(s.value("text").toString(), Qt::MatchExactly);
  if (i < 0) return error(QStringLiteral("no entry ") + s.value("text").toString());
  // Raises the index change signal only if the entry differs from the current one, and does not
  // emit activated, which Qt keeps for a user's choice.
  c->setCurrentIndex(i);
  settle();
  emitObj({{"ok", "select"}, {"index", i}});
}

void Driver::onSaveFile(const QJsonObject& s) {
  // Prepares the next save dialog, so this step precedes the one that opens it.
  recui::answerNextSaveDialog(s.value("savefile").toString());
  emitObj({{"ok", "savefile"}});
}

void Driver::onPreview(const QJsonObject& s) {
  // Likewise set in advance, for the next preview.
  recui::renderNextPreviewTo(s.value("preview").toString());
  emitObj({{"ok", "preview"}});
}

// The student program's start with the records of the environment's
// records.ini: the window it shows first, empty when the student chose to
// quit. Its login and result hook replace the teacher program's FrmLogin.
void Driver::onStudentRecords(const QJsonObject& s) {
  // Static, so the session outlives this step, and a second such step works on the same object.
  static recui::Session student;
  const QString first = recui::setUpStudentRecords(student, s.value("studentrecords").toString());
  settle();
  emitObj({{"ok", "studentrecords"}, {"first", first}});
}

}  // namespace driver

namespace driver {

// Resizes a window as its user drags its border (pixels): answers with the
// size it took, its minimum size holding.
void Driver::onResize(const QJsonObject& s) {
  const QString name = s.value("resize").toString();
  vb::Form* f = vb::forms::find(name);
  if (!f) return error(QStringLiteral("form not loaded: ") + name);
  const QJsonArray size = s.value("size").toArray();
  // A missing number reads as 0, which resize() raises to the window's minimum. The answer
  // therefore reads the size back from the window.
  f->resize(size.at(0).toInt(), size.at(1).toInt());
  settle();
  emitObj({{"ok", "resize"}, {"size", QJsonArray{f->width(), f->height()}}});
}

// The save dialog a print of `form` shows, opened and read without a user:
// its buttons' and labels' texts and the folder it starts in.
void Driver::onFileDialog(const QJsonObject& s) {
  const QString name = s.value("filedialog").toString();
  vb::Form* f = vb::forms::find(name);
  if (!f) return error(QStringLiteral("form not loaded: ") + name);
  // Deleted on leaving this function, whoever its parent is; a child widget removes itself from
  // its parent on destruction.
  std::unique_ptr<QFileDialog> d(recui::saveDialog(f, f->windowTitle()));
  // show() returns at once, while exec() would wait for a user. The dialog has to be on screen
  // because the loops below take only visible buttons and labels.
  d->show();
  settle();
  QJsonArray buttons, labels;
  for (const QAbstractButton* b : d->findChildren<QAbstractButton*>())
    if (b->isVisible() && !b->text().isEmpty()) buttons.append(b->text());
  for (const QLabel* l : d->findChildren<QLabel*>())
    if (l->isVisible() && !l->text().isEmpty()) labels.append(l->text());
  // Read while the dialog is still open, before the rejection ends it.
  const QStringList files = d->selectedFiles();
  emitObj({{"ok", "filedialog"},
           {"title", d->windowTitle()},
           {"buttons", buttons},
           {"labels", labels},
           {"directory", d->directory().absolutePath()},
           {"file", files.isEmpty() ? QString() : files.constFirst()}});
  // Closed as if cancelled, so nothing is saved.
  d->reject();
  settle();
}

}  // namespace driver

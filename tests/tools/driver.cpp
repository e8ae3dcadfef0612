#include "driver.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QWheelEvent>

#include "clock.h"
#include "controls.h"
#include "form.h"
#include "msgbox.h"
#include "rng.h"
#include "twips.h"

namespace driver {

struct Driver::Impl {
  clk::FakeClock clock;
};

Driver::Driver(std::function<void(const QString&)> out) : out_(std::move(out)), d_(new Impl) {
  clk::setClock(&d_->clock);
  msg::setObserver([this](const msg::Shown& s) {
    QJsonObject box{{"title", s.title},
                    {"text", s.text},
                    {"buttons", msg::buttonsName(s.buttons)},
                    {"answer", msg::resultName(s.answer)}};
    if (!s.answered) box.insert("unanswered", true);
    emitObj(QJsonObject{{"msgbox", box}});
  });
}

Driver::~Driver() {
  msg::setObserver(nullptr);
  clk::setClock(nullptr);
  delete d_;
}

void Driver::emitObj(const QJsonObject& o) { out_(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact))); }

void Driver::error(const QString& text) { emitObj(QJsonObject{{"error", text}}); }

void Driver::settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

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
  if (!w) *err = QStringLiteral("no control ") + name + QStringLiteral(" on ") + formName;
  return w;
}

static QString colorText(const QColor& c) { return c.name(QColor::HexRgb).toUpper(); }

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
  if (!w->toolTip().isEmpty()) o.insert("tooltip", w->toolTip());
  if (auto* s = qobject_cast<const QAbstractSlider*>(w)) {
    o.insert("value", s->value());
    o.insert("min", s->minimum());
    o.insert("max", s->maximum());
    o.insert("smallchange", s->singleStep());
    o.insert("largechange", s->pageStep());
  }
  if (w->hasFocus()) o.insert("focus", true);
  return o;
}

static bool parseKey(const QString& name, int* key) {
  static const std::map<QString, int> keys{{"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},
                                           {"Tab", Qt::Key_Tab},       {"Escape", Qt::Key_Escape},
                                           {"PageDown", Qt::Key_PageDown}, {"PageUp", Qt::Key_PageUp},
                                           {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
                                           {"Backspace", Qt::Key_Backspace}};
  auto it = keys.find(name);
  if (it != keys.end()) {
    *key = it->second;
    return true;
  }
  if (name.size() == 1) {
    *key = name.at(0).toUpper().unicode();
    return true;
  }
  return false;
}

void Driver::stepLine(const QString& line) {
  if (line.trimmed().isEmpty()) return;
  QJsonParseError pe;
  QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &pe);
  if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
    error(QStringLiteral("not a JSON object: ") + line.left(200));
    return;
  }
  step(doc.object());
}

void Driver::step(const QJsonObject& s) {
  QString err;
  if (s.contains("seed")) {
    rnd::setNextSeed(static_cast<std::uint64_t>(s.value("seed").toInteger()));
    emitObj({{"ok", "seed"}});
  } else if (s.contains("script")) {
    std::vector<double> v;
    for (const QJsonValue& x : s.value("script").toArray()) v.push_back(x.toDouble());
    rnd::script(v);
    emitObj({{"ok", "script"}});
  } else if (s.contains("screen")) {
    QJsonArray a = s.value("screen").toArray();
    twips::setScreenSizePx(QSize(a.at(0).toInt(1024), a.at(1).toInt(768)));
    emitObj({{"ok", "screen"}});
  } else if (s.contains("load") || s.contains("show")) {
    const bool show = s.contains("show");
    const QString name = s.value(show ? "show" : "load").toString();
    if (!vb::forms::registered(name)) return error(QStringLiteral("unknown form: ") + name);
    vb::Form* f = show ? vb::forms::show(name) : vb::forms::load(name);
    settle();
    emitObj({{"ok", show ? "show" : "load"}, {"form", name}, {"loaded", f != nullptr && vb::forms::isLoaded(name)}});
  } else if (s.contains("unload")) {
    vb::forms::unload(s.value("unload").toString());
    settle();
    emitObj({{"ok", "unload"}});
  } else if (s.contains("loaded")) {
    emitObj({{"loaded", QJsonArray::fromStringList(vb::forms::loadedNames())}});
  } else if (s.contains("answer")) {
    QJsonArray a = s.value("answer").toArray();
    for (const QJsonValue& x : a) {
      const QString t = x.toString();
      if (t == "Yes") msg::queueAnswer(msg::Result::Yes);
      else if (t == "No") msg::queueAnswer(msg::Result::No);
      else if (t == "OK") msg::queueAnswer(msg::Result::OK);
      else if (t == "Cancel") msg::queueAnswer(msg::Result::Cancel);
      else return error(QStringLiteral("unknown answer: ") + t);
    }
    emitObj({{"ok", "answer"}});
  } else if (s.contains("click")) {
    QWidget* w = resolve(s.value("click").toString(), &err);
    if (!w) return error(err);
    if (!w->isVisible()) return error(QStringLiteral("not visible: ") + s.value("click").toString());
    if (!w->isEnabled()) return error(QStringLiteral("not enabled: ") + s.value("click").toString());
    if (w->focusPolicy() & Qt::ClickFocus) w->setFocus(Qt::MouseFocusReason);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      b->click();
    } else {
      const QPointF p(w->width() / 2.0, w->height() / 2.0);
      QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(w, &press);
      QApplication::sendEvent(w, &release);
    }
    settle();
    emitObj({{"ok", "click"}});
  } else if (s.contains("type")) {
    QWidget* w = resolve(s.value("type").toString(), &err);
    if (!w) return error(err);
    auto* e = qobject_cast<QLineEdit*>(w);
    if (!e) return error(QStringLiteral("not a text box: ") + s.value("type").toString());
    e->setFocus(Qt::OtherFocusReason);
    e->setText(s.value("text").toString());
    settle();
    emitObj({{"ok", "type"}});
  } else if (s.contains("press")) {
    QWidget* w = resolve(s.value("press").toString(), &err);
    if (!w) return error(err);
    int key = 0;
    if (!parseKey(s.value("key").toString(), &key)) return error(QStringLiteral("unknown key: ") + s.value("key").toString());
    w->setFocus(Qt::OtherFocusReason);
    const QString text = key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r") : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
    settle();
    emitObj({{"ok", "press"}});
  } else if (s.contains("focus")) {
    QWidget* w = resolve(s.value("focus").toString(), &err);
    if (!w) return error(err);
    if (w->window()) w->window()->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
    settle();
    emitObj({{"ok", "focus"}, {"hasFocus", w->hasFocus()}});
  } else if (s.contains("scroll")) {
    // Moves a scroll bar as dragging its thumb does; "max" stands for its maximum.
    QWidget* w = resolve(s.value("scroll").toString(), &err);
    if (!w) return error(err);
    auto* bar = qobject_cast<QAbstractSlider*>(w);
    if (!bar) return error(QStringLiteral("not a scroll bar: ") + s.value("scroll").toString());
    const QJsonValue v = s.value("value");
    bar->setValue(v.toString() == QLatin1String("max") ? bar->maximum() : v.toInt());
    settle();
    emitObj({{"ok", "scroll"}, {"value", bar->value()}});
  } else if (s.contains("wheel")) {
    QWidget* w = resolve(s.value("wheel").toString(), &err);
    if (!w) return error(err);
    const int delta = s.value("delta").toInt(-120);
    Qt::KeyboardModifiers mods;
    for (const QJsonValue& m : s.value("modifiers").toArray()) {
      if (m.toString() == "Ctrl") mods |= Qt::ControlModifier;
      if (m.toString() == "Shift") mods |= Qt::ShiftModifier;
    }
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent we(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &we);
    settle();
    emitObj({{"ok", "wheel"}});
  } else if (s.contains("clock")) {
    const QString t = s.value("clock").toString();
    QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (dt.isValid()) {
      d_->clock.setNow(dt);
    } else {
      QTime tm = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
      if (!tm.isValid()) return error(QStringLiteral("bad clock: ") + t);
      d_->clock.setTimeOfDay(tm);
    }
    emitObj({{"ok", "clock"}});
  } else if (s.contains("advance_ms")) {
    d_->clock.advance(s.value("advance_ms").toInteger());
    settle();
    emitObj({{"ok", "advance_ms"}, {"time", clk::timeText()}});
  } else if (s.contains("get")) {
    QWidget* w = resolve(s.value("get").toString(), &err);
    if (!w) return error(err);
    emitObj(describe(w, w->window()->objectName()));
  } else if (s.contains("dump")) {
    const QString name = s.value("dump").toString();
    vb::Form* f = vb::forms::find(name);
    if (!f) return error(QStringLiteral("form not loaded: ") + name);
    emitObj(describe(f, name));
    for (QWidget* w : f->findChildren<QWidget*>()) {
      if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
      emitObj(describe(w, name));
    }
    emitObj({{"ok", "dump"}, {"form", name}});
  } else if (s.contains("screenshot")) {
    QWidget* w = resolve(s.value("screenshot").toString(), &err);
    if (!w) return error(err);
    const QString file = s.value("file").toString();
    if (file.isEmpty()) return error(QStringLiteral("screenshot needs a file"));
    const bool ok = w->grab().save(file);
    if (!ok) return error(QStringLiteral("could not write ") + file);
    emitObj({{"ok", "screenshot"}, {"file", file}});
  } else {
    error(QStringLiteral("unknown step: ") + QString::fromUtf8(QJsonDocument(s).toJson(QJsonDocument::Compact)));
  }
}

}  // namespace driver

#pragma once
// Stand-ins for the windows the chapter-1 solution windows read: a "Form0"
// that carries a generated paper's captions under the names the generators
// write (plus LblName and Label5), and a "Frmzonghe" with the labels of the
// comprehensive bank problems 1, 2, 17, 18 and 19.
#include <QCoreApplication>
#include <QLabel>
#include <map>
#include <string>
#include <vector>

#include "ch1paper.h"
#include "controls.h"
#include "form.h"
#include "rng.h"

namespace ch1test {

using Captions = std::map<QString, QString>;

class LabelForm : public vb::Form {
 public:
  LabelForm(const QString& name, const Captions& captions) : vb::Form(name) {
    for (const auto& [label, text] : captions) vb::makeLabel(this, label, text, 0, 0)->hide();
  }
};

// Registers `name` as a form of hidden labels with these captions and loads it.
inline void installForm(const QString& name, const Captions& captions) {
  vb::forms::unload(name);
  vb::forms::registerForm(name, [name, captions] { return new LabelForm(name, captions); });
  vb::forms::load(name);
}

// A paper as the test window draws it: seed, token, then the generators.
inline ch1::Paper drawPaper(std::uint64_t seed) {
  rnd::setNextSeed(seed);
  rnd::randomize();
  rnd::rndInt(10000, 0);
  return ch1::generate();
}

inline void installForm0(const ch1::Paper& p, const QString& studentName = QStringLiteral("李明"),
                         const QString& total = QStringLiteral("56")) {
  Captions c;
  for (const auto& [name, text] : p.labels()) c[QString::fromStdString(name)] = QString::fromStdString(text);
  c[QStringLiteral("LblName")] = studentName;
  c[QStringLiteral("Label5")] = total;
  installForm(QStringLiteral("Form0"), c);
}

// Unloads everything and lets deferred deletions run.
inline void unloadAll() {
  vb::forms::unloadAll();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QString cap(vb::Form* f, const QString& label) {
  QWidget* w = f ? f->findChild<QWidget*>(label) : nullptr;
  return w ? vb::caption(w) : QStringLiteral("<missing %1>").arg(label);
}

}  // namespace ch1test

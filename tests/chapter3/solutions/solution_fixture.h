#pragma once
// Stand-ins for the windows the chapter-3 solution windows read: a "Form30"
// that carries a generated paper's captions under the names the generators
// write (plus LblName), and a "Frmzonghe" with the running numbers LabBT of
// the comprehensive paper. The bank side of a shared window reads the
// comprehensive source's alg::ch3Shared record, which a test fills.
#include <QCoreApplication>
#include <QLabel>
#include <map>
#include <string>

#include "ch3paper.h"
#include "controls.h"
#include "form.h"
#include "rng.h"
#include "test_state.h"

namespace ch3test {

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

// A paper as the test window draws it: the token before the reseed, then the
// generators (which also fill the chapter source's shared record).
inline ch3::Paper drawPaper(std::uint64_t seed) {
  rnd::rndInt(10000, 0);
  rnd::setNextSeed(seed);
  rnd::randomize();
  return ch3::generate();
}

inline void installForm30(const ch3::Paper& p, const QString& studentName = QStringLiteral("李明")) {
  Captions c;
  for (const auto& [name, text] : p.labels()) c[QString::fromStdString(name)] = QString::fromStdString(text);
  c[QStringLiteral("LblName")] = studentName;
  installForm(QStringLiteral("Form30"), c);
}

// The comprehensive window with bank problem k standing as number n
// ("LabBT(k-1)" reads "n.").
inline void installFrmzonghe(int bankProblem, int number) {
  installForm(QStringLiteral("Frmzonghe"),
              {{vb::arrayName(QStringLiteral("LabBT"), bankProblem - 1), QStringLiteral("%1.").arg(number)}});
}

// Unloads everything, clears the bank flags and lets deferred deletions run.
inline void unloadAll() {
  vb::forms::unloadAll();
  alg::clearZhFlags();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QString cap(vb::Form* f, const QString& label) {
  QWidget* w = f ? f->findChild<QWidget*>(label) : nullptr;
  return w ? vb::caption(w) : QStringLiteral("<missing %1>").arg(label);
}

}  // namespace ch3test

#pragma once
// Stand-ins for the windows a chapter's solution windows and report read:
// forms of hidden labels under the names the real windows give them. A test
// window carries a generated paper's captions under the names the generators
// write (plus what the chapter adds, LblName first); "Frmzonghe" carries the
// running numbers LabBT of the comprehensive paper. Each chapter's
// solution_fixture.h draws its papers and names its test window.
#include <QCoreApplication>
#include <QLabel>
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/core/rng.h"

namespace standin {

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

// A paper as the test window draws it. Chapter 1 seeds, draws its token from
// the fresh seed and then runs the generators; the later chapters draw the
// token before the reseed.
template <class Paper>
Paper drawPaper(Paper (*generate)(), std::uint64_t seed, bool tokenAfterSeed = false) {
  if (!tokenAfterSeed) rnd::rndInt(10000, 0);
  rnd::setNextSeed(seed);
  rnd::randomize();
  if (tokenAfterSeed) rnd::rndInt(10000, 0);
  return generate();
}

// What the paper of the last installed test window hands a solution window
// ("Frm4T11" -> its input); nothing before one is installed.
using Inputs = std::function<std::any(const QString& window)>;
inline Inputs& paperInputs() {
  static Inputs inputs;
  return inputs;
}

// The test window `name` showing the paper's captions, then `more` (which
// wins over a caption of the same name); its solution buttons would hand
// their windows what the paper gives them.
template <class Paper>
void installTestWindow(const QString& name, const Paper& p, const Captions& more) {
  Captions c;
  for (const auto& [label, text] : p.labels()) c[QString::fromStdString(label)] = QString::fromStdString(text);
  for (const auto& [label, text] : more) c[label] = text;
  installForm(name, c);
  if constexpr (requires { solutionInput(p, std::string_view()); })
    paperInputs() = [p](const QString& window) { return solutionInput(p, window.toStdString()); };
}

// The comprehensive window with bank problem k standing as number n
// ("LabBT(k-1)" reads "n.").
inline void installFrmzonghe(int bankProblem, int number) {
  installForm(QStringLiteral("Frmzonghe"),
              {{vb::arrayName(QStringLiteral("LabBT"), bankProblem - 1), QStringLiteral("%1.").arg(number)}});
}

// Unloads everything and lets deferred deletions run.
inline void unloadAll() {
  vb::forms::unloadAll();
  paperInputs() = nullptr;
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The report `report` opened over a stand-in test window `window` with
// these captions, after everything else is unloaded.
inline vb::Form* openReport(const QString& report, const QString& window, const Captions& captions) {
  unloadAll();
  installForm(window, captions);
  return vb::forms::show(report);
}

// The caption of a window's control, or "<missing NAME>".
inline QString cap(vb::Form* f, const QString& label) {
  QWidget* w = f ? f->findChild<QWidget*>(label) : nullptr;
  return w ? vb::caption(w) : QStringLiteral("<missing %1>").arg(label);
}

}  // namespace standin

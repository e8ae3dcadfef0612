// Form50 builds a problem when the student first reaches it: built late,
// after papers were drawn and scored, it looks as if it had been there since
// the window loaded; out of view it waits in the room it will take; Enter
// runs on into a problem still waiting.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <functional>
#include <map>

#include "chapter5/chapter5.h"
#include "chapter5/form/form50.h"
#include "chapters/names.h"
#include "platform/controls.h"
#include "platform/core/rng.h"
#include "platform/formula/formula_view.h"
#include "platform/picturebox.h"
#include "tests/tools/sheet_fixture.h"

namespace ch5reachedtest {
namespace {

using sheettest::flush;
using Wanted = std::function<bool(const ch5::Paper&)>;

// The first seed that draws a paper `wanted` accepts.
std::uint64_t seedOf(const Wanted& wanted) {
  for (std::uint64_t seed = 1; seed < 3000; ++seed) {
    rnd::setNextSeed(seed);
    rnd::randomize();
    if (wanted(ch5::generate())) return seed;
  }
  return 0;
}

// A paper of proof variant v (and its statement, if given) whose problem 16
// asks question `kind` (0: any) over problem 17's ellipse or hyperbola.
Wanted paper(int v, int statement = -1, int kind = 0, bool hyperbola = false) {
  return [=](const ch5::Paper& p) {
    return p.T18Variant == v && (statement < 0 || p.T18Statement == statement) &&
           (kind == 0 || (p.T16Kind == kind && (p.T17Eig2 < 0) == hyperbola));
  };
}

// All a student could see of each piece of the sheet, and where, under a
// path of names (or places among unnamed siblings).
std::map<QString, QString> looks(QWidget* sheet) {
  std::map<QString, QString> out;
  std::function<void(QWidget*, const QString&)> walk = [&](QWidget* parent, const QString& path) {
    int i = 0;
    for (QObject* o : parent->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w) continue;
      const QString key = path + QLatin1Char('/') +
                          (w->objectName().isEmpty() ? QStringLiteral("#%1").arg(i) : w->objectName());
      ++i;
      const QRect g = w->geometry();
      QString look = QStringLiteral("%1 %2,%3 %4x%5").arg(QString::fromLatin1(w->metaObject()->className()))
                         .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
      look += w->isHidden() ? QStringLiteral(" hidden") : QStringLiteral(" shown");
      look += w->isEnabled() ? QStringLiteral(" enabled ") : QStringLiteral(" disabled ");
      look += vb::backColor(w).name();
      if (auto* l = qobject_cast<QLabel*>(w)) look += QStringLiteral(" text ") + l->text();
      if (auto* e = qobject_cast<QLineEdit*>(w)) look += QStringLiteral(" typed ") + e->text();
      if (auto* b = qobject_cast<QAbstractButton*>(w)) look += QStringLiteral(" caption ") + b->text();
      if (auto* v = qobject_cast<fx::FormulaView*>(w)) look += QStringLiteral(" markup ") + v->markup();
      if (auto* p = qobject_cast<vb::PictureBox*>(w)) {
        look += QStringLiteral(" items %1").arg(p->items().size());
        for (const vb::PictureItem& it : p->items())
          look += QStringLiteral(" %1,%2-%3,%4").arg(it.from.x()).arg(it.from.y()).arg(it.to.x()).arg(it.to.y());
      }
      out[key] = look;
      walk(w, key);
    }
  };
  walk(sheet, QString());
  return out;
}

class Ch5SheetReached : public sheettest::SheetTest<ch5::Form50, ch5::registerTestWindow> {
 protected:
  void reload() {
    vb::forms::unload(QStringLiteral("Form50"));
    flush();
    f = dynamic_cast<ch5::Form50*>(vb::forms::show(QStringLiteral("Form50")));
    ASSERT_NE(f, nullptr);
  }
  QLineEdit* existing(const QString& name) const { return f->findChild<QLineEdit*>(name); }
};

// The same papers, with the whole sheet built when the window loads, after
// the first paper, after the last one, or reached by scrolling down it.
TEST_F(Ch5SheetReached, AProblemBuiltLateLooksAsOneBuiltAtLoad) {
  enum When { AtLoad, AfterFirst, AtEnd, Scrolled };
  const struct {
    const char* what;
    std::vector<Wanted> papers;
    bool submit;
  } rows[] = {
      {"variant 3's second statement, then variant 1 asking problem 16's second question",
       {paper(3, 1), paper(1, -1, 2, false)}, false},
      {"variant 5's first statement and its numbers, then variant 2 asking the fourth question, submitted",
       {paper(5, 0), paper(2, -1, 4, true)}, true},
      {"variant 5's second statement asking the third question, submitted", {paper(5, 1, 3, true)}, true},
      {"variant 3's third statement after its first, asking the first question",
       {paper(3, 0), paper(3, 2, 1, false)}, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    std::vector<std::uint64_t> seeds;
    for (const Wanted& w : r.papers) {
      seeds.push_back(seedOf(w));
      ASSERT_NE(seeds.back(), 0u);
    }
    std::map<QString, QString> first;
    for (When when : {AtLoad, AfterFirst, AtEnd, Scrolled}) {
      reload();
      if (when == AtLoad) f->buildWaiting();
      for (size_t i = 0; i < seeds.size(); ++i) {
        if (f->paperGenerated() && !f->scored()) submit();
        generate(seeds[i]);
        if (when == AfterFirst && i == 0) f->buildWaiting();
      }
      if (when == Scrolled) {
        auto* bar = c<QScrollBar>(QStringLiteral("VScroll2"));
        while (bar->value() < bar->maximum()) {
          bar->setValue(bar->value() + bar->pageStep());
          flush();
        }
      }
      if (r.submit) submit();
      f->buildWaiting();
      const std::map<QString, QString> now = looks(f->sheet().sheetWidget());
      if (when == AtLoad) {
        first = now;
        continue;
      }
      EXPECT_EQ(now.size(), first.size()) << when;
      for (const auto& [key, look] : first) {
        const auto it = now.find(key);
        if (it == now.end()) {
          ADD_FAILURE() << when << " lacks " << key.toStdString();
          continue;
        }
        EXPECT_EQ(it->second.toStdString(), look.toStdString()) << when << " " << key.toStdString();
      }
    }
  }
}

// Reached before any paper, the problems with pieces in one place show the
// design's: problem 16's first question, variant 3's widest statement,
// variant 5's first.
TEST_F(Ch5SheetReached, BeforeAnyPaperTheDesignsPiecesShow) {
  const std::pair<const char*, bool> pieces[] = {
      {"Labch5T16(0)", true},      {"Labch5T16(1)", false},     {"Labch5T16(2)", false},
      {"Labch5T16(3)", false},     {"Labch5T16(4)", false},     {"OLECh5T18_3(0)", false},
      {"OLECh5T18_3(1)", false},   {"OLECh5T18_3(2)", true},    {"OLECh5T18_5(0)", true},
      {"OLECh5T18_5(1)", false},
  };
  for (const auto& [name, shown] : pieces) EXPECT_EQ(!c(QString::fromLatin1(name))->isHidden(), shown) << name;
  // The box follows the first question, not the room of all four.
  const QRect box = at(QStringLiteral("Txtch5T16"));
  EXPECT_LT(box.left() - at(QStringLiteral("Labch5T16(0)")).right(), 20);
}

// Scrolled down a fresh paper, a problem is built as it comes into view, in
// the room it held: nothing under it moves.
TEST_F(Ch5SheetReached, ProblemsBelowTheViewWaitInTheRoomTheyTake) {
  for (std::uint64_t seed : {3u, 18u, 40u}) {
    SCOPED_TRACE(seed);
    if (f->paperGenerated() && !f->scored()) submit();
    generate(seed);
    const int drawn = f->paper()->T18Variant;
    const QString proof = QStringLiteral("TxtCh5T18_%1").arg(drawn);
    if (seed == 3u) {
      // The first paper: the bottom of the sheet is not built yet.
      EXPECT_EQ(existing(QStringLiteral("Txtch5T17(0)")), nullptr);
      EXPECT_EQ(existing(proof), nullptr);
    }
    std::map<QString, QRect> frames;
    for (vb::Frame* frame : f->sheet().sheetWidget()->findChildren<vb::Frame*>(Qt::FindDirectChildrenOnly))
      if (!frame->isHidden()) frames[frame->objectName()] = frame->geometry();
    auto* bar = c<QScrollBar>(QStringLiteral("VScroll2"));
    const int end = bar->maximum();
    while (bar->value() < end) {
      bar->setValue(bar->value() + bar->pageStep());
      flush();
      for (const auto& [name, at] : frames)
        EXPECT_EQ(f->sheet().frame(name)->geometry(), at) << name.toStdString() << " at " << bar->value();
    }
    EXPECT_EQ(bar->maximum(), end);
    for (const QString& shown : {QStringLiteral("TxtT2(54)"), QStringLiteral("Txtch5T16"),
                                 QStringLiteral("Txtch5T17(2)"), proof})
      EXPECT_NE(existing(shown), nullptr) << shown.toStdString();
    // The variants the paper does not show are not there to be reached.
    if (seed == 3u) {
      for (int v = 1; v <= 5; ++v)
        if (v != drawn) { EXPECT_EQ(existing(QStringLiteral("TxtCh5T18_%1").arg(v)), nullptr) << v; }
    }
  }
}

// Enter in the last box built sends the focus on to the next box of the
// chain, whose problem was still waiting.
TEST_F(Ch5SheetReached, EnterRunsOnIntoAProblemStillWaiting) {
  generate(7);
  int last = 0;
  while (last < 54 && existing(chapters::txtT2(last + 1))) ++last;
  ASSERT_GT(last, 0);
  ASSERT_LT(last, 54) << "the whole chain was built with the first paper";
  f->activateWindow();
  sheettest::pressEnter(existing(chapters::txtT2(last)));
  QLineEdit* next = existing(chapters::txtT2(last + 1));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), next) << last;
}

}  // namespace
}  // namespace ch5reachedtest

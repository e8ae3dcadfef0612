// The chapter tests' sheets and solution windows read as a textbook prints
// numbers: every formula and label they show of drawn papers, checked by the
// same rules as the proof windows' filled documents (textbook_check.h).
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <map>
#include <set>
#include <string>

#include "chapter1/chapter1.h"
#include "chapter2/chapter2.h"
#include "chapter3/chapter3.h"
#include "chapter4/chapter4.h"
#include "chapter5/chapter5.h"
#include "comprehensive/comprehensive.h"
#include "tests/comprehensive/zh_seeds.h"
#include "platform/formula/formula_view.h"
#include "shell/testframe.h"
#include "tests/proof/textbook_check.h"
#include "tests/tools/sheet_fixture.h"

namespace {

using sheettest::flush;

class TextbookScan : public sheettest::DesignScreenTest {
 protected:
  void SetUp() override {
    DesignScreenTest::SetUp();
    ch1::registerForms();
    ch2::registerForms();
    ch3::registerForms();
    ch4::registerForms();
    ch5::registerForms();
    zh::registerForms();
  }

  // Texts kept in the form the program has always written them: chapter 1's
  // problem-12 solution writes each term of the determinant as "(c x)",
  // "(1x)" included ("(3x)*(4x)*(1x)*(5x) = -60x").
  static bool quoted(const QString& window, const QString& text) {
    static const QRegularExpression terms(QStringLiteral("^(\\(-?[0-9]+x\\)\\*){3}\\(-?[0-9]+x\\) = -?[0-9]+x$"));
    return window == QStringLiteral("Form12") && terms.match(text).hasMatch();
  }

  // Every fault of the texts a window shows, each once, with the text.
  static void scan(QWidget* w, const QString& where, std::map<std::string, std::string>& found) {
    for (auto* v : w->findChildren<fx::FormulaView*>())
      if (v->isVisibleTo(w))
        for (const std::string& f : prooftest::markupFaults(v->markup(), true))
          found.emplace(v->markup().toStdString(), where.toStdString() + ": " + f);
    for (auto* l : w->findChildren<QLabel*>())
      if (l->isVisibleTo(w) && !quoted(where, l->text()))
        for (const std::string& f : prooftest::textFaults(l->text()))
          found.emplace(l->text().toStdString(), where.toStdString() + " " + l->objectName().toStdString() + ": " + f);
  }

};

TEST_F(TextbookScan, ChapterSheetsAndSolutionsPrintNumbersAsATextbookDoes) {
  std::map<std::string, std::string> found;
  int windows = 0;
  for (const char* form : {"Form0", "Form20", "Form30", "Form40", "Form50"}) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      auto* f = dynamic_cast<shell::TestFrame*>(vb::forms::show(QString::fromLatin1(form)));
      ASSERT_NE(f, nullptr) << form;
      rnd::setNextSeed(seed);
      f->generate();
      flush();
      // The whole sheet, as the student scrolls through it.
      f->buildWaiting();
      scan(f, QString::fromLatin1(form), found);
      msg::queueAnswer(msg::Result::Yes);
      f->submit();
      flush();
      const QStringList& names = f->sheet().solutionWindows();
      for (size_t i = 0; i < f->sheet().solutionButtons().size(); ++i) {
        f->sheet().solutionButtons()[i]->click();
        flush();
        QWidget* w = vb::forms::find(names[static_cast<qsizetype>(i)]);
        if (!w) continue;
        ++windows;
        scan(w, names[static_cast<qsizetype>(i)], found);
        vb::forms::unload(names[static_cast<qsizetype>(i)]);
        flush();
      }
      msg::clearShown();
    }
  }
  EXPECT_GT(windows, 300);
  for (const auto& [text, where] : found) ADD_FAILURE() << where << ": " << text;
}


// Every line a window shows, joined as the student reads it.
void scanLines(QWidget* w, const QString& where, std::map<std::string, std::string>& found) {
  std::vector<QString> lines, alone;
  prooftest::windowLines(w, lines, alone);
  for (const QString& l : lines)
    for (const std::string& f : prooftest::lineFaults(l)) found.emplace(l.toStdString(), where.toStdString() + ": " + f);
  for (const QString& l : alone)
    for (const std::string& f : prooftest::lineFaults(l)) found.emplace(l.toStdString(), where.toStdString() + " (alone): " + f);
}

TEST_F(TextbookScan, LinesOfEveryWindow) {
  std::map<std::string, std::string> found;
  std::vector<std::uint64_t> zhSeeds;
  for (int k = 1; k <= 46; ++k) zhSeeds.push_back(zhtest::seedDrawing(k));
  for (const char* form : {"Form0", "Form20", "Form30", "Form40", "Form50", "Frmzonghe"}) {
    const bool zh = QString::fromLatin1(form) == QStringLiteral("Frmzonghe");
    std::vector<std::uint64_t> seeds;
    for (std::uint64_t s = 1; s <= 60; ++s) seeds.push_back(s);
    if (zh) seeds.insert(seeds.end(), zhSeeds.begin(), zhSeeds.end());
    for (std::uint64_t seed : seeds) {
      auto* f = dynamic_cast<shell::TestFrame*>(vb::forms::show(QString::fromLatin1(form)));
      ASSERT_NE(f, nullptr) << form;
      rnd::setNextSeed(seed);
      f->generate();
      flush();
      f->buildAsAtOnce();
      const QString at = QStringLiteral(" seed %1").arg(seed);
      scanLines(f, QString::fromLatin1(form) + at, found);
      msg::queueAnswer(msg::Result::Yes);
      f->submit();
      flush();
      const QStringList& names = f->sheet().solutionWindows();
      for (size_t i = 0; i < f->sheet().solutionButtons().size(); ++i) {
        if (!f->sheet().solutionButtons()[i]->isVisibleTo(f)) continue;
        f->sheet().solutionButtons()[i]->click();
        flush();
        QWidget* w = vb::forms::find(names[static_cast<qsizetype>(i)]);
        if (!w) continue;
        scanLines(w, names[static_cast<qsizetype>(i)] + QStringLiteral(" ") + f->sheet().solutionButtons()[i]->objectName() + at, found);
        vb::forms::unload(names[static_cast<qsizetype>(i)]);
        flush();
      }
      msg::clearShown();
    }
  }
  for (const auto& [text, where] : found) ADD_FAILURE() << where << ": " << text;
}

}  // namespace

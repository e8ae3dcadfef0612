#pragma once
// Frmzonghe for the tests of its bank frames: the window, with the chapter
// windows a family of bank problems opens (registerWindows), and what those
// tests read of a frame: the labels the paper does not write, where a control
// stands, and a submitted paper that draws a given problem.
#include <QLabel>
#include <QStringList>
#include <vector>

#include "comprehensive/form/frmzonghe.h"
#include "tests/comprehensive/zh_seeds.h"
#include "tests/tools/sheet_fixture.h"

namespace zhtest {

template <void (*registerWindows)()>
class BankSheetTest : public sheettest::SheetTest<zh::Frmzonghe, registerWindows> {
 protected:
  using Base = sheettest::SheetTest<zh::Frmzonghe, registerWindows>;
  QWidget* frame(int k) const { return this->c(sheettest::element("FrameT", k)); }
  const zh::Paper& paper() const { return *this->f->paper(); }
  QString label(const std::string& name) const { return QString::fromStdString(paper().caption(name)); }
  QString label(const char* base, int i) const { return label(ans::arrayName(base, i)); }
  // The labels in frame k that the paper does not write, in the order they
  // were set.
  std::vector<QLabel*> fixedLabels(int k) const {
    std::vector<QLabel*> out;
    for (QLabel* l : frame(k)->template findChildren<QLabel*>())
      if (!l->objectName().startsWith(QStringLiteral("LabzhT")) && !l->objectName().startsWith(QStringLiteral("LabBT")))
        out.push_back(l);
    return out;
  }
  QStringList fixedTexts(int k) const {
    QStringList out;
    for (QLabel* l : fixedLabels(k)) out << l->text();
    return out;
  }
  QLabel* fixedLabel(int k, const char* caption) const {
    for (QLabel* l : fixedLabels(k))
      if (l->text() == QString::fromUtf8(caption)) return l;
    return nullptr;
  }
  QRect rectOf(QWidget* w) const { return QRect(w->mapTo(this->f, QPoint(0, 0)), w->size()); }
  // A new paper drawing bank problem k, submitted.
  void paperDrawing(int k) {
    if (this->f->paperGenerated()) this->submit();
    this->generate(seedDrawing(k));
    this->submit();
  }
};

}  // namespace zhtest

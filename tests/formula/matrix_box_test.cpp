// MatrixBox: the windows write numbers into the named labels later; the
// columns stay aligned and the brackets keep enclosing them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "platform/formula/matrix_box.h"

namespace {

// names(9) runs from Label2(0) to Label2(8), and a box hands them out row by row: with three
// columns, cell (1, 2) gets number 1 * 3 + 2 = 5.
QStringList names(int n) {
  QStringList out;
  for (int i = 0; i < n; ++i) out << QStringLiteral("Label2(%1)").arg(i);
  return out;
}

void settle() {
  // Several passes, because laying out in one pass can post events that only a later one delivers.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Every cell lies between the brackets, and within their height.
void expectInside(const fx::MatrixBox& box) {
  const QRectF left = box.bracketRect(true);
  const QRectF right = box.bracketRect(false);
  for (int r = 0; r < box.rows(); ++r)
    for (int c = 0; c < box.cols(); ++c) {
      const QRect g = box.cellWidget(r, c)->geometry();
      EXPECT_GT(g.left(), left.right()) << r << "," << c;
      // A brace has no right bracket and its rectangle is empty; measured against that,
      // well-placed cells would fail, so the right-hand checks are skipped.
      if (!right.isEmpty()) {
        EXPECT_LT(g.right(), right.left()) << r << "," << c;
      }
      EXPECT_GT(g.center().y(), left.top());
      EXPECT_LT(g.center().y(), left.bottom());
      EXPECT_LE(g.right(), box.width());
    }
  EXPECT_GE(left.left(), 0);
  if (!right.isEmpty()) {
    EXPECT_LE(right.right(), box.width());
  }
}

QFont matrixFont() {
  QFont f(QStringLiteral("宋体"));
  f.setPointSizeF(14.25);
  return f;
}

TEST(MatrixBox, CellsCarryTheGivenNames) {
  QWidget form;
  // Declared after its parent, the box is destroyed first and leaves the form's child list; in the
  // other order the form would delete an object on the stack.
  fx::MatrixBox box(3, 3, fx::BracketKind::Bars, names(9), &form);
  EXPECT_EQ(box.cell(1, 2)->objectName(), QStringLiteral("Label2(5)"));
  // The search starts at the form, so this also shows that the labels hang below it in the object
  // tree, where a lookup by name finds them.
  EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label2(8)")), box.cell(2, 2));
  box.setCellName(0, 0, QStringLiteral("LabT2(5)"));
  EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("LabT2(5)")), box.cell(0, 0));
  // Indices run from 0 to 2 here; one past the end and a negative one both give null.
  EXPECT_EQ(box.cell(3, 0), nullptr);
  EXPECT_EQ(box.cell(0, -1), nullptr);
}

TEST(MatrixBox, BracketsFollowTextWrittenAfterShowing) {
  for (fx::BracketKind kind : {fx::BracketKind::Round, fx::BracketKind::Square, fx::BracketKind::Bars}) {
    QWidget form;
    auto* box = new fx::MatrixBox(3, 3, kind, names(9), &form);
    box->setFont(matrixFont());
    for (int k = 0; k < 9; ++k) box->cell(k / 3, k % 3)->setText(QStringLiteral("1"));
    form.show();
    settle();
    expectInside(*box);
    // Taken with one digit in each cell, so the width check below shows that the box grew for
    // "-12345".
    const QSize before = box->size();

    box->cell(1, 1)->setText(QStringLiteral("-12345"));
    box->cell(2, 0)->setText(QStringLiteral("-7"));
    settle();
    expectInside(*box);
    EXPECT_GT(box->width(), before.width());
    // Columns stay aligned: centred on one vertical line per column.
    for (int c = 0; c < 3; ++c)
      for (int r = 1; r < 3; ++r)
        EXPECT_NEAR(box->cell(r, c)->geometry().center().x(), box->cell(0, c)->geometry().center().x(), 1)
            << r << "," << c;
    // Rows line up too.
    for (int r = 0; r < 3; ++r)
      for (int c = 1; c < 3; ++c)
        EXPECT_EQ(box->cell(r, c)->geometry().center().y(), box->cell(r, 0)->geometry().center().y());
  }
}

TEST(MatrixBox, TextWrittenWhileHiddenIsLaidOutOnShow) {
  QWidget form;
  auto* box = new fx::MatrixBox(2, 2, fx::BracketKind::Round, names(4), &form);
  box->setFont(matrixFont());
  // Nothing settles between the writing and the show, so the layout made on showing has to use the
  // long text's width.
  box->cell(0, 0)->setText(QStringLiteral("123456789"));
  box->cell(1, 1)->setText(QStringLiteral("5"));
  form.show();
  settle();
  expectInside(*box);
}

TEST(MatrixBox, BraceRowsAreLeftAlignedWithNoRightBracket) {
  QWidget form;
  auto* box = new fx::MatrixBox(3, 1, fx::BracketKind::Brace, &form);
  box->setFont(matrixFont());
  box->cell(0, 0)->setText(QStringLiteral("2x-3y+4z = 5"));
  box->cell(1, 0)->setText(QStringLiteral(" x+ y - z = -7"));
  box->cell(2, 0)->setText(QStringLiteral("3x = 8"));
  form.show();
  settle();
  EXPECT_TRUE(box->bracketRect(false).isEmpty());
  expectInside(*box);
  // The equations differ in length, so labels centred at their own widths would start at different
  // x positions.
  EXPECT_EQ(box->cell(1, 0)->geometry().left(), box->cell(0, 0)->geometry().left());
  EXPECT_EQ(box->cell(2, 0)->geometry().left(), box->cell(0, 0)->geometry().left());
}

TEST(MatrixBox, AnswerBoxesCanTakeThePlaceOfLabels) {
  QWidget form;
  auto* box = new fx::MatrixBox(2, 2, fx::BracketKind::Square, &form);
  auto* edit = new QLineEdit;
  edit->setObjectName(QStringLiteral("TxtT2(17)"));
  box->setCellWidget(0, 1, edit);
  // cell() answers for labels only: once an edit has the place it gives null, and cellWidget() is
  // the way to reach it.
  EXPECT_EQ(box->cell(0, 1), nullptr);
  EXPECT_EQ(box->cellWidget(0, 1), edit);
  EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("TxtT2(17)")), edit);
  form.show();
  settle();
  expectInside(*box);
}

// A shown box that nothing changes lays itself out no more: the grid's own
// spacing calls would otherwise ask for the next layout, forever, and keep a
// core busy while a test window only waits.
TEST(MatrixBox, AnIdleBoxRequestsNoLayout) {
  struct Counter : QObject {
    int layouts = 0;
    // Installed on the application, the filter sees the events of its objects before they do;
    // returning false lets them travel on, so counting does not disturb the layout.
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::LayoutRequest) ++layouts;
      return false;
    }
  };
  for (bool boxes : {false, true}) {
    QWidget form;
    auto* box = new fx::MatrixBox(2, 3, fx::BracketKind::Round, names(6), &form);
    if (boxes)
      for (int c = 0; c < 3; ++c) box->setCellWidget(1, c, new QLineEdit);
    box->cell(0, 0)->setText(QStringLiteral("-12"));
    form.show();
    // The first wait absorbs the layouts caused by showing; only requests from the second wait,
    // when nothing changes, are counted.
    QTest::qWait(200);
    Counter counter;
    qApp->installEventFilter(&counter);
    QTest::qWait(200);
    qApp->removeEventFilter(&counter);
    EXPECT_EQ(counter.layouts, 0) << (boxes ? "answer boxes" : "labels");
    expectInside(*box);
  }
}

}  // namespace

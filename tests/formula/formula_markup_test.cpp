// What a markup means: the parsed tree, written compactly by fx::describe().
#include <gtest/gtest.h>

#include <QFont>
#include <QRandomGenerator>

#include "platform/formula/formula_layout.h"
#include "platform/formula/formula_markup.h"

namespace {

// Both strings are UTF-8. In a tree, S(...) holds a base followed by its scripts, _ before ^
// whatever was typed, and braces enclose a group, with {} for an empty one.
struct Case {
  const char* markup;
  const char* tree;
};

class MarkupTest : public ::testing::TestWithParam<Case> {};

// Decoding with fromUtf8() matters because the table holds Chinese text and the true minus sign,
// which the parser puts in place of the typed hyphen.
TEST_P(MarkupTest, ParsesTo) {
  const Case& c = GetParam();
  EXPECT_EQ(fx::describe(fx::parseMarkup(QString::fromUtf8(c.markup))).toStdString(), c.tree)
      << "markup: " << c.markup;
}

// Short matrix rows are filled up with empty cells: a&b over c gives four cells, the last {}. A
// row break at the very end adds no row, so the bmat case stays 2x2.
const Case kWellFormed[] = {
    {"x^2", "S(i:x,^{t:2})"},
    {"a_{ij}", "S(i:a,_{i:ij})"},
    {"x_1^2", "S(i:x,_{t:1},^{t:2})"},
    {"A^{-1}", "S(i:A,^{b:− t:1})"},
    // The script takes the last character of a run as its base.
    {"(-1)^{i+j}M_{ij}", "t:( b:− t:1 S(t:),^{i:i b:+ i:j}) S(i:M,_{i:ij})"},
    {"{}^T", "S({},^{i:T})"},
    {"A^*", "S(i:A,^{t:*})"},
    {"D = \\frac{1}{2}", "i:D sp r:= sp frac({t:1},{t:2})"},
    {"\\frac12", "frac({t:1},{t:2})"},
    {"\\frac{ a }{ b+c }", "frac({i:a},{i:b b:+ i:c})"},
    {"\\sqrt{x^2+1}", "sqrt({S(i:x,^{t:2}) b:+ t:1})"},
    {"\\pmat{1&2\\\\3&4}", "pmat2x2({t:1},{t:2},{t:3},{t:4})"},
    {"\\bmat{1 & 2 \\\\ 3 & 4 \\\\}", "bmat2x2({t:1},{t:2},{t:3},{t:4})"},
    {"\\vmat{a&b\\\\c}", "vmat2x2({i:a},{i:b},{i:c},{})"},
    {"\\vmat{a_{11}&\\cdots\\\\\\vdots&\\ddots}",
     "vmat2x2({S(i:a,_{t:11})},{dots:c},{dots:v},{dots:d})"},
    {"\\cases{x+y=1\\\\x-y=3}", "cases2x1({i:x b:+ i:y r:= t:1},{i:x b:− i:y r:= t:3})"},
    {"\\cases{D, & i=j\\\\0, & i\\ne j}", "cases2x2({i:D t:,},{i:i r:= i:j},{t:0,},{i:i r:≠ i:j})"},
    // Blanks after a command name only end it.
    {"\\lambda E", "i:λE"},
    {"\\lambda\\ E", "i:λ sp i:E"},
    {"x \\ne y \\le z", "i:x sp r:≠ i:y sp r:≤ i:z"},
    {"\\Delta \\times \\alpha \\Rightarrow \\Leftrightarrow \\to \\pm \\infty",
     "t:Δ b:× i:α r:⇒ r:⇔ r:→ b:± t:∞"},
    {"\\cdots \\vdots \\ddots \\ldots", "dots:c dots:v dots:d dots:low"},
    {"a\\quad b\\,c\\qquad d", "i:a sp:1 i:b sp:0.167 i:c sp:2 i:d"},
    // Function names stay upright, typed either way.
    {"\\det(A)", "t:det( i:A t:)"},
    {"det A", "t:det sp i:A"},
    {"\\text{rank}A", "t:rank i:A"},
    {"\\mathrm{R(A-B)}", "t:R(A-B)"},
    {"\\{1,2\\}", "t:{1,2}"},
    {"设 3 阶行列式 D = 1，则", "t:设 sp t:3 sp t:阶行列式 sp i:D sp r:= sp t:1，则"},
    {"\\sum_{k=1}^{n} a_{ik}A_{jk}", "S(L:∑,_{i:k r:= t:1},^{i:n}) sp S(i:a,_{i:ik}) S(i:A,_{i:jk})"},
};
// Every table row becomes a test of its own, so one wrong tree does not hide the others.
INSTANTIATE_TEST_SUITE_P(WellFormed, MarkupTest, ::testing::ValuesIn(kWellFormed));

// Malformed markup draws what it can.
const Case kMalformed[] = {
    {"\\frac{a}{b", "frac({i:a},{i:b})"},
    {"x^{2", "S(i:x,^{t:2})"},
    {"a}b", "i:a t:} i:b"},
    {"\\foo x", "t:\\foo i:x"},
    {"\\pmat{1&2\\\\3", "pmat2x2({t:1},{t:2},{t:3},{})"},
    {"\\pmat{}", "pmat1x1({})"},
    {"^2", "S({},^{t:2})"},
    {"x^", "S(i:x,^{})"},
    {"\\frac", "frac({},{})"},
    {"\\sqrt", "sqrt({})"},
    {"x^2^3", "S(i:x,^{t:2}) S({},^{t:3})"},
    {"a\\", "i:a t:\\"},
    {"a & b \\\\ c", "i:a sp t:& sp i:b sp sp i:c"},
    {"\\pmat{1&x^\\\\2}", "pmat2x2({t:1},{S(i:x,^{})},{t:2},{})"},
};
// These go through the same ParsesTo check. An unclosed group ends with the input, a stray } or &
// turns into text, and a second ^ after x^2 starts a new script on an empty base.
INSTANTIATE_TEST_SUITE_P(Malformed, MarkupTest, ::testing::ValuesIn(kMalformed));

// Hostile input must neither crash nor build a tree deep enough to exhaust the
// stack during layout.
TEST(MarkupStress, DeepAndRandomInputIsHandled) {
  // Each input repeats one construct that could nest: bare groups, fraction arguments, matrix
  // cells, scripts with and without braces, and roots without braces.
  QStringList inputs = {QString(100000, QLatin1Char('{')), QStringLiteral("\\frac{").repeated(20000),
                        QStringLiteral("\\pmat{").repeated(20000), QStringLiteral("x") + QString(100000, QLatin1Char('^')),
                        QStringLiteral("a_{").repeated(20000), QStringLiteral("\\sqrt").repeated(20000) + QStringLiteral("x")};
  // The fixed seed gives the same 200 strings on each run, so a failure can be repeated.
  QRandomGenerator rng(12345);
  // Mostly markup characters and the letters of command names, so that random strings often hit
  // the parser's special cases. The two non-ASCII characters take one QChar each, so indexing
  // cannot split them.
  const QString alphabet = QStringLiteral("{}^_\\&x1 -=fracpmatcases行λ");
  for (int i = 0; i < 200; ++i) {
    QString s;
    for (int k = 0; k < 60; ++k) s += alphabet[int(rng.bounded(alphabet.size()))];
    inputs << s;
  }
  QFont font(QStringLiteral("宋体"));
  font.setPointSize(12);
  // Layout runs as well as parsing, since both have to walk the tree. Coming back at all is the
  // main check; the sizes need only be non-negative, and the message is cut to 40 characters
  // because some inputs are huge.
  for (const QString& s : inputs) {
    const fx::Box box = fx::layoutFormula(fx::parseMarkup(s), font);
    EXPECT_GE(box.width, 0) << s.left(40).toStdString();
    EXPECT_GE(box.ascent + box.descent, 0);
  }
}

}  // namespace

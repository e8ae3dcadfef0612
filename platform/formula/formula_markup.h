#pragma once
// The formula markup parsed into a tree. FormulaView lays the tree out; the
// tree is public so that tests can check what a markup means without pixels.
// The syntax is described at the top of formula_view.h.
#include <QString>
#include <vector>

namespace fx {

enum class BracketKind {
  Round,   // ( )  matrices
  Square,  // [ ]  matrices
  Bars,    // | |  determinants
  Brace,   // {    systems of equations: left only, rows left-aligned
};

// How a run of text is set. Binary operators and relations get the spacing
// of textbook formulas; a sign at the start of a group stays tight (-1).
enum class TextStyle { Upright, Italic, Binary, Relation, LargeOp };

enum class DotsKind { Low, Centre, Vertical, Diagonal };

struct Node {
  enum class Kind {
    Row,     // children in a line
    Text,    // text, style
    Space,   // em: width in em; blank: the width of a typed blank
    Dots,    // dots
    Script,  // children: base, sub, sup (each a Row; hasSub/hasSup say which count)
    Frac,    // children: numerator, denominator
    Sqrt,    // children: radicand
    Matrix,  // children: rows * cols cells (Rows), row by row; bracket
  };
  Kind kind = Kind::Row;
  QString text;
  TextStyle style = TextStyle::Upright;
  double em = 0;
  bool blank = false;
  DotsKind dots = DotsKind::Low;
  BracketKind bracket = BracketKind::Round;
  int rows = 0;
  int cols = 0;
  bool hasSub = false;
  bool hasSup = false;
  std::vector<Node> children;
};

// Never fails: unknown commands come out as their literal text, unbalanced
// braces close at the end of the input, nesting deeper than a sane limit is
// read as plain characters.
Node parseMarkup(const QString& markup);

// A compact one-line account of a tree, e.g. for "a_{ij}": S(i:a,_{i:ij}).
// Text runs: t: upright, i: italic, b: binary, r: relation, L: large operator;
// sp blank, sp:N em space; rows nested in another node are braced.
QString describe(const Node& node);

}  // namespace fx

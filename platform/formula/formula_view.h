#pragma once
// FormulaView draws one formula written in a short TeX-like markup.
//
// Markup reference (one formula is one short line):
//
//   Text       Typed as is: Chinese, digits, punctuation and blanks (each blank
//              counts). Latin letters are italic (x, a, D), except the names
//              det rank tr dim diag max min sin cos tan cot ln log lg exp lim,
//              which stay upright. "-" prints as the minus sign "−".
//   Scripts    x^2  a_{ij}  x_1^2  A^{-1}  (-1)^{i+j}  {}^T
//              ^ and _ take one character, one command or a {group}, and attach
//              to what stands just before them (within a run of letters or
//              digits, to its last character).
//   Fraction   \frac{a}{b}   \frac12   (parts at full size on the main line)
//   Root       \sqrt{b^2-4ac}
//   Matrices   \pmat{1&2\\3&4}   round brackets
//              \bmat{1&2\\3&4}   square brackets
//              \vmat{a&b\\c&d}   determinant bars
//              & separates cells, \\ rows; entries are centred in their column;
//              short rows are padded with empty cells; a trailing \\ is ignored.
//   System     \cases{2x+y=1\\x-y=3}: a left brace, rows left-aligned; & adds
//              left-aligned columns (\cases{D, & 当 i=j\\0, & 当 i\ne j}).
//   Greek      \alpha \beta \gamma \delta \epsilon \varepsilon \zeta \eta \theta
//              \iota \kappa \lambda \mu \nu \xi \pi \rho \sigma \tau \upsilon \phi
//              \varphi \chi \psi \omega (italic); \Gamma \Delta \Theta \Lambda \Xi
//              \Pi \Sigma \Upsilon \Phi \Psi \Omega (upright).
//   Operations + - \times × \cdot · \pm ± \mp ∓ \div ÷ \cap ∩ \cup ∪
//              spaced on the main line; a sign at the start of a group, after
//              an operator or after ( [ , stays tight: -1, x=-2, (-1).
//   Relations  = < > \ne \neq ≠ \le \leq ≤ \ge \geq ≥ \approx ≈ \equiv ≡
//              \sim ∽ \cong ≅ \to \rightarrow → \leftarrow ← \leftrightarrow ↔
//              \Rightarrow ⇒ \Leftarrow ⇐ \Leftrightarrow ⇔ \in ∈ \notin ∉
//              \subset ⊂ \subseteq ⊆ \perp ⊥ \parallel ∥
//   Symbols    \infty ∞ \partial ∂ \forall ∀ \exists ∃ \angle ∠ \emptyset ∅
//              \prime ′ \degree °; the names \det \rank ... print upright.
//   Sums       \sum_{k=1}^{n} a_{ik}A_{jk}, \prod: enlarged, limits below/above.
//   Dots       \ldots or \dots (on the line), \cdots (centred), \vdots, \ddots.
//   Spacing    \, thin  \: \; medium  \! back a thin space  \quad  \qquad
//              "\ " a blank. Blanks right after a command name only end the
//              name, as in TeX: \lambda E gives λE, \lambda\ E gives λ E.
//   Upright    \text{...} or \mathrm{...}: letters upright, characters literal.
//   Escapes    \{ \} \& \_ \^ \% ...: a backslash before a non-letter prints
//              that character.
//   Errors     Nothing fails: an unknown \name prints as typed, a missing }
//              closes at the end, a stray } prints as "}".
//
// Examples:  D = \vmat{a_{11}&a_{12}\\a_{21}&a_{22}} = a_{11}a_{22} - a_{12}a_{21}
//            A_{ij} = (-1)^{i+j}M_{ij}      A^{-1} = \frac{1}{|A|}A^*
//            \cases{x_1 + x_2 = 1\\2x_1 - x_2 = 0}    |A - \lambda E| = 0
#include <QColor>
#include <QString>
#include <QWidget>
#include <memory>

namespace fx {

struct Box;

class FormulaView : public QWidget {
  Q_OBJECT
 public:
  explicit FormulaView(QWidget* parent = nullptr);
  explicit FormulaView(const QString& markup, QWidget* parent = nullptr);
  ~FormulaView() override;

  void setMarkup(const QString& markup);
  QString markup() const;

  // Until set, the palette's window text colour.
  void setTextColor(const QColor& color);
  QColor textColor() const;

  // The widget's font in another size (points).
  void setFontSize(qreal pointSize);

  // On by default: the widget keeps itself at sizeHint(), like an auto-sizing
  // label placed by coordinates (one left as made takes it when first shown).
  // In a layout the layout decides.
  void setAutoSize(bool on);
  bool autoSize() const;

  // Distance from the widget's top to the formula's baseline, for lining the
  // formula up with the labels beside it.
  qreal baseline() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The laid-out formula; its origin is the left end of the baseline.
  const Box& box() const;
  // The room the view keeps on either side of the formula (px).
  qreal padding() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void contentChanged();
  QPointF origin() const;

  QString markup_;
  QColor color_;
  bool autoSize_ = true;
  // Laid out when first asked for after a change: a view is usually made and
  // then given its font, and only the layout in that font is ever seen.
  mutable bool stale_ = true;
  std::unique_ptr<Box> box_;
};

}  // namespace fx

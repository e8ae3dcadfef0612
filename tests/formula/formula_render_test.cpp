// FormulaView as drawn: glyph coverage with the program's font, a visible
// image, and the geometry that makes a formula read like a textbook.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QRawFont>
#include <QWidget>
#include <algorithm>
#include <map>

#include "platform/formula/formula_fonts.h"
#include "platform/formula/formula_layout.h"
#include "platform/formula/formula_view.h"

namespace {

// The family is only a requested name; which installed font serves it depends on the substitutions
// tested below.
QFont programFont(qreal points = 14) {
  QFont f(QStringLiteral("宋体"));
  f.setPointSizeF(points);
  return f;
}

std::vector<fx::DrawItem> texts(const fx::Box& box) {
  std::vector<fx::DrawItem> out;
  for (const auto& it : box.items)
    if (it.type == fx::DrawItem::Type::Text) out.push_back(it);
  return out;
}

// Finds the first item whose whole text matches, so the order of box.items decides between equal
// texts. The result refers into the box, which must outlive it. On a miss the test is marked
// failed but goes on with an empty static item, which keeps the reference valid.
const fx::DrawItem& textItem(const fx::Box& box, const QString& text) {
  for (const auto& it : box.items)
    if (it.type == fx::DrawItem::Type::Text && it.text == text) return it;
  static fx::DrawItem none;
  ADD_FAILURE() << "no text item " << text.toStdString();
  return none;
}

// Takes pos.x() as the left edge of the text and adds half its advance width.
qreal centreX(const fx::DrawItem& it) {
  return it.pos.x() + QFontMetricsF(it.font).horizontalAdvance(it.text) / 2;
}

// Counts pixels darker than mid-grey, so the pale fringes of antialiased strokes are left out.
int inkPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++n;
  return n;
}

// The fill is needed because a new QImage has undefined contents, and stray dark pixels would
// count as ink.
QImage render(QWidget& w) {
  QImage image(w.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  w.render(&image);
  return image;
}

TEST(FormulaFonts, SimSunResolvesToTheCjkSerifAndInstallingTwiceAddsNothing) {
  fx::installFontSubstitutions();
  fx::installFontSubstitutions();
  for (const QString& name : {QStringLiteral("宋体"), QStringLiteral("SimSun")}) {
    const QStringList subs = QFont::substitutes(name);
    // Exactly one entry must remain after the two calls above; a plain append would leave two.
    EXPECT_EQ(std::count_if(subs.begin(), subs.end(),
                            [](const QString& s) { return s.compare(QStringLiteral("Noto Serif CJK SC"), Qt::CaseInsensitive) == 0; }),
              1);
    EXPECT_EQ(QFontInfo(QFont(name)).family(), QStringLiteral("Noto Serif CJK SC"));
  }
}

TEST(FormulaView, EveryCharacterDrawnIsInItsFontAndTheImageIsNotBlank) {
  fx::FormulaView view;
  view.setFont(programFont());
  view.setMarkup(QStringLiteral(
      "设 3 阶行列式 D = \\vmat{a_{11}&a_{12}\\\\a_{21}&a_{22}} = \\frac{1}{2}，"
      "则 A^{-1} \\ne \\pmat{\\lambda&\\cdots\\\\\\vdots&\\ddots} \\times \\bmat{x&-y} "
      "\\cases{x+y=1\\\\x-y=3} \\sqrt{2} \\le \\sum_{k=1}^{n} \\alpha \\Rightarrow \\pm\\infty"));
  // Without the check that follows, an empty list would let the loop pass without testing
  // anything.
  const auto items = texts(view.box());
  ASSERT_FALSE(items.empty());
  for (const auto& it : items) {
    // A QRawFont stands for one physical font, so a character that Qt would quietly borrow from a
    // fallback family is caught here.
    const QRawFont raw = QRawFont::fromFont(it.font);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName().toLower(), QStringLiteral("noto serif cjk sc"));
    // Going through UCS-4 tests whole code points, not the halves of surrogate pairs.
    for (char32_t c : it.text.toUcs4())
      EXPECT_TRUE(raw.supportsCharacter(c)) << "U+" << std::hex << unsigned(c) << " in " << it.text.toStdString();
  }
  const QImage image = render(view);
  EXPECT_GT(inkPixels(image), 500);
}

TEST(FormulaView, MatrixEntriesAreCentredPerColumnAndRowsShareABaseline) {
  // The entry -22 is laid out as two items, the minus sign and 22, which is why the sign is looked
  // up by itself, as the true minus character.
  const fx::Box box = fx::layoutFormula(fx::parseMarkup(QStringLiteral("\\pmat{1&-22\\\\333&4}")), programFont());
  const auto& one = textItem(box, QStringLiteral("1"));
  const auto& three = textItem(box, QStringLiteral("333"));
  const auto& minus = textItem(box, QStringLiteral("−"));
  const auto& four = textItem(box, QStringLiteral("4"));
  // 1 and 333 differ in width, so equal centres rule out left or right alignment.
  EXPECT_NEAR(centreX(one), centreX(three), 0.5);
  EXPECT_GT(centreX(four), centreX(three) + 10);
  EXPECT_DOUBLE_EQ(one.pos.y(), minus.pos.y());
  // y grows downwards and pos.y() is the text's baseline, so the second row has the larger value.
  EXPECT_GT(three.pos.y(), one.pos.y() + 10);
  EXPECT_DOUBLE_EQ(three.pos.y(), four.pos.y());
  // Both brackets enclose every entry.
  qreal textLeft = 1e9, textRight = -1e9;
  for (const auto& it : texts(box)) {
    textLeft = std::min(textLeft, it.pos.x());
    textRight = std::max(textRight, it.pos.x() + QFontMetricsF(it.font).horizontalAdvance(it.text));
  }
  std::vector<QRectF> shapes;
  for (const auto& it : box.items)
    if (it.type == fx::DrawItem::Type::Shape) shapes.push_back(it.shape.boundingRect());
  // This has to stop the test on a mismatch, as the two shapes are indexed next: the left bracket
  // first, then the right one.
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_LT(shapes[0].right(), textLeft);
  EXPECT_GT(shapes[1].left(), textRight);
  for (const QRectF& r : shapes) {
    EXPECT_LT(r.top(), one.pos.y() - 10);
    EXPECT_GT(r.bottom(), three.pos.y());
  }
}

TEST(FormulaView, SystemRowsAreLeftAlignedAfterTheBrace) {
  const fx::Box box =
      fx::layoutFormula(fx::parseMarkup(QStringLiteral("\\cases{x+y=1\\\\12y=3}")), programFont());
  // Only x and 12 start their rows; being of different widths, they share a left edge only if the
  // rows are not centred.
  const auto& x = textItem(box, QStringLiteral("x"));
  const auto& twelve = textItem(box, QStringLiteral("12"));
  EXPECT_DOUBLE_EQ(x.pos.x(), twelve.pos.x());
  int shapes = 0;
  for (const auto& it : box.items)
    if (it.type == fx::DrawItem::Type::Shape) {
      ++shapes;
      EXPECT_LT(it.shape.boundingRect().right(), x.pos.x());
    }
  EXPECT_EQ(shapes, 1);  // the brace, no right bracket
}

TEST(FormulaView, ScriptsAndFractionsStackInTextbookOrder) {
  const fx::Box box =
      fx::layoutFormula(fx::parseMarkup(QStringLiteral("a_{i}^{2} + \\frac{p}{q}")), programFont());
  const auto& a = textItem(box, QStringLiteral("a"));
  const auto& i = textItem(box, QStringLiteral("i"));
  const auto& two = textItem(box, QStringLiteral("2"));
  // Larger y is lower on the page: the subscript's baseline lies below that of a, the
  // superscript's above it.
  EXPECT_GT(i.pos.y(), a.pos.y());
  EXPECT_LT(two.pos.y(), a.pos.y());
  EXPECT_LT(two.font.pointSizeF(), a.font.pointSizeF());
  EXPECT_TRUE(a.font.italic());
  EXPECT_FALSE(two.font.italic());
  const auto& p = textItem(box, QStringLiteral("p"));
  const auto& q = textItem(box, QStringLiteral("q"));
  // The formula has no brackets or roots, so its only shape is the fraction bar.
  QRectF bar;
  for (const auto& it : box.items)
    if (it.type == fx::DrawItem::Type::Shape) bar = it.shape.boundingRect();
  EXPECT_LT(p.pos.y(), bar.top());
  // q has a descender, so its baseline runs through the glyph. Half the ink height above that
  // baseline is still inside the letter and must already be below the bar.
  EXPECT_GT(q.pos.y() - QFontMetricsF(q.font).tightBoundingRect(QStringLiteral("q")).height() / 2, bar.bottom());
  EXPECT_NEAR(centreX(p), bar.center().x(), 1.0);
  EXPECT_NEAR(centreX(q), bar.center().x(), 1.0);
}

TEST(FormulaView, AutoSizeFollowsTheMarkupAndTheFont) {
  QWidget parent;
  // The parent deletes this view, so the test does not.
  auto* view = new fx::FormulaView(QStringLiteral("x"), &parent);
  view->setFont(programFont(12));
  // The size is read straight after the setter, with no event loop and no show(), so the view has
  // to resize itself within the call.
  const QSize small = view->size();
  EXPECT_EQ(small, view->sizeHint());
  view->setMarkup(QStringLiteral("x + \\pmat{1&2\\\\3&4}"));
  EXPECT_EQ(view->size(), view->sizeHint());
  EXPECT_GT(view->width(), small.width());
  EXPECT_GT(view->height(), small.height());
  const QSize matrix = view->size();
  view->setFontSize(24);
  EXPECT_GT(view->width(), matrix.width());
  EXPECT_EQ(view->markup(), QStringLiteral("x + \\pmat{1&2\\\\3&4}"));

  // With automatic sizing off, a new markup must leave the size set by hand alone, though y needs
  // far less than 400 by 200.
  view->setAutoSize(false);
  view->resize(400, 200);
  view->setMarkup(QStringLiteral("y"));
  EXPECT_EQ(view->size(), QSize(400, 200));

  // Left as made, it is laid out in the font it has when it is shown.
  QWidget other;
  other.setFont(programFont(20));
  // This view gets no font of its own and takes the 20 pt font from its parent. Once shown, it
  // must match a view that was given that font directly.
  auto* unchanged = new fx::FormulaView(QStringLiteral("x + \\pmat{1&2\\\\3&4}"), &other);
  other.show();
  EXPECT_EQ(unchanged->size(), unchanged->sizeHint());
  fx::FormulaView set(unchanged->markup());
  set.setFont(programFont(20));
  EXPECT_EQ(unchanged->size(), set.size());
}

TEST(FormulaView, TextColourIsUsedForTextAndLines) {
  fx::FormulaView view(QStringLiteral("\\frac{1}{2}\\vmat{3}"));
  view.setFont(programFont(20));
  view.setTextColor(Qt::red);
  EXPECT_EQ(view.textColor(), QColor(Qt::red));
  const QImage image = render(view);
  int red = 0, dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Only nearly pure red counts. Antialiased edges blend red with white and keep a high red
      // value, so they cannot be taken for dark pixels below; a single dark pixel means something
      // was painted in another colour.
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
      if (c.red() < 100 && c.green() < 100) ++dark;
    }
  EXPECT_GT(red, 50);
  EXPECT_EQ(dark, 0);
}

// The layout keeps fonts and measurements from call to call; a box must still
// depend on nothing but the formula, the font and the device.
void expectSameBox(const fx::Box& a, const fx::Box& b) {
  // Exact comparison is intended: the same input has to give identical numbers, not merely close
  // ones. The item count is asserted before the loop because both lists are indexed together.
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.ascent, b.ascent);
  EXPECT_EQ(a.descent, b.descent);
  ASSERT_EQ(a.items.size(), b.items.size());
  for (size_t i = 0; i < a.items.size(); ++i) {
    EXPECT_EQ(a.items[i].pos, b.items[i].pos) << i;
    EXPECT_EQ(a.items[i].text, b.items[i].text) << i;
    EXPECT_EQ(a.items[i].font, b.items[i].font) << i;
    EXPECT_EQ(a.items[i].shape, b.items[i].shape) << i;
  }
}

// Mixes scripts, a fraction, a sum with limits, dots and a determinant, so that one layout uses
// many fonts and sizes.
const char* const kBusyFormula = "A^{-1} = \\frac{1}{|A|} \\sum_{k=1}^{n} a_{ik}A_{jk} \\cdots x_1^2 \\vmat{a&b\\\\c&d}";

TEST(FormulaLayout, LaidOutAgainInTheSameFontAFormulaGetsTheSameBox) {
  const fx::Node n = fx::parseMarkup(QString::fromUtf8(kBusyFormula));
  const fx::Box first = fx::layoutFormula(n, programFont(12));
  QFont bold = programFont(12);
  bold.setBold(true);
  // The results of these two calls are dropped; they only put other sizes and weights into
  // whatever the layout keeps, which must not leak into the third layout.
  fx::layoutFormula(n, programFont(20));
  fx::layoutFormula(n, bold);
  expectSameBox(first, fx::layoutFormula(n, programFont(12)));
}

TEST(FormulaLayout, OtherSizesWeightsAndResolutionsKeepTheirOwnMetrics) {
  const fx::Node n = fx::parseMarkup(QString::fromUtf8(kBusyFormula));
  const fx::Box base = fx::layoutFormula(n, programFont(12));
  QImage dense(1, 1, QImage::Format_RGB32);  // 192 dpi
  // 7559 dots per metre times 0.0254 is 192 dots per inch, twice the 96 that the expected scale of
  // 2 assumes for the base.
  dense.setDotsPerMeterX(7559);
  dense.setDotsPerMeterY(7559);
  QFont bold = programFont(12);
  bold.setBold(true);
  // All boxes are laid out while the table is built, one after another and before any check, so
  // metrics carried over from one to the next would show.
  const struct {
    const char* name;
    fx::Box box;
    double scale;  // of the base layout
    qreal points;  // of the main line's text
    bool bold;
  } cases[] = {
      {"24 pt", fx::layoutFormula(n, programFont(24)), 2, 24, false},
      {"12 pt at 192 dpi", fx::layoutFormula(n, programFont(12), &dense), 2, 12, false},
      {"12 pt bold", fx::layoutFormula(n, bold), 1, 12, true},
  };
  for (const auto& c : cases) {
    // The tolerance grows with the scale: for a factor of 2 the width ratio may lie between 1.9
    // and 2.1, and the ascent ratio between 1.84 and 2.16.
    EXPECT_NEAR(c.box.width / base.width, c.scale, 0.05 * c.scale) << c.name;
    EXPECT_NEAR(c.box.ascent / base.ascent, c.scale, 0.08 * c.scale) << c.name;
    for (const auto& it : texts(c.box)) EXPECT_EQ(it.font.bold(), c.bold) << c.name << " " << it.text.toStdString();
    // The sum's lower limit also contains an = sign, but the main one comes earlier in the formula
    // and is found first. At 192 dpi the point size stays 12, because only the pixels per point
    // change.
    EXPECT_EQ(textItem(c.box, QStringLiteral("=")).font.pointSizeF(), c.points) << c.name;
    EXPECT_LT(textItem(c.box, QStringLiteral("n")).font.pointSizeF(), c.points) << c.name;  // a script
  }
}

TEST(FormulaView, MalformedMarkupStillDraws) {
  // Only a positive width and a completed paint are required; what such markup looks like is not
  // checked here.
  for (const char* m : {"\\frac{1}{", "\\!\\!\\!\\!\\!\\!\\!\\!\\!\\!", "}}}{{{", "\\pmat{&&\\\\\\\\&}", "x^^^_", "\\unknown{行}", "\\"}) {
    fx::FormulaView view(QString::fromUtf8(m));
    view.setFont(programFont());
    EXPECT_GT(view.width(), 0) << m;
    render(view);
  }
}

}  // namespace

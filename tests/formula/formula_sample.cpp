// Renders a sheet of formulas as the windows use them, for judging by eye:
//   formula_sample OUT.png   (also writes OUT with "@2x" before the suffix)
// Fails when the sheet comes out blank.
#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <cstdio>

#include "platform/formula/formula_fonts.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"

namespace {

// One line of the sheet: captions (plain strings) and widgets side by side.
class Line {
 public:
  // The row joins the sheet's layout at once, and that layout owns it; row_ is just a borrowed
  // pointer. Widgets added later are thereby parented to the sheet, which deletes them.
  explicit Line(QVBoxLayout* sheet) : row_(new QHBoxLayout) {
    row_->setSpacing(4);
    sheet->addLayout(row_);
  }
  // Returning the line itself lets captions and formulas be chained in reading order.
  Line& text(const QString& s) {
    row_->addWidget(new QLabel(s));
    return *this;
  }
  Line& formula(const QString& markup) {
    row_->addWidget(new fx::FormulaView(markup));
    return *this;
  }
  Line& widget(QWidget* w) {
    row_->addWidget(w);
    return *this;
  }
  // A Line is used as a temporary, so this runs at the semicolon that ends its chain. The stretch
  // added last takes up the spare width and keeps the row's contents together at the left.
  ~Line() { row_->addStretch(1); }

 private:
  QHBoxLayout* row_;
};

// Fills the cells row by row: with 3 columns, text 5 goes to row 1, column 2. Surplus texts are
// ignored, and cells without a text stay as they were made. The caller has to give the box an
// owner, here by passing it to Line::widget().
fx::MatrixBox* grid(int rows, int cols, fx::BracketKind kind, const QStringList& texts) {
  auto* box = new fx::MatrixBox(rows, cols, kind);
  for (int k = 0; k < rows * cols && k < texts.size(); ++k) box->cell(k / cols, k % cols)->setText(texts[k]);
  return box;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication, whose constructor chooses the platform plugin. A value already
  // set is respected, so the sheet can still be shown on a real display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Checked after QApplication is built because that removes Qt's own options from argc and argv,
  // leaving the output path as the first argument.
  if (argc < 2) {
    std::fprintf(stderr, "usage: formula_sample OUT.png\n");
    return 2;
  }
  // The substitutions are in place before the font is requested, and the font is set before any
  // widget exists, so all of them start from the same 12 pt.
  fx::installFontSubstitutions();
  QFont font(QStringLiteral("宋体"));
  font.setPointSize(12);
  QApplication::setFont(font);

  QWidget sheet;
  // Fixed colours keep a desktop theme out of the picture; a dark background would also be counted
  // as ink at the end.
  QPalette pal = sheet.palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::WindowText, Qt::black);
  sheet.setPalette(pal);
  sheet.setAutoFillBackground(true);
  auto* v = new QVBoxLayout(&sheet);
  v->setSpacing(10);

  // Each statement from here on builds one row of the sheet.
  Line(v).text("3. 设 3 阶行列式").formula("D = \\det(a_{ij}) = 1，则 a_{21}A_{31} + a_{22}A_{32} + a_{23}A_{33} = 1");
  Line(v).text("4. 齐次线性方程组").formula("\\cases{2x-3y+z = 0\\\\x+y+z = 0\\\\3x - y = 0}").text("有非零解");
  Line(v).text("9. 设 3 阶行列式").formula("D = \\det(a_{ij}) = \\vmat{1&-2&3\\\\0&5&-6\\\\7&8&9}，则元素 a_{23} 的代数余子式 A_{23} ＝");
  Line(v).formula("\\sum_{k=1}^{n} a_{ik}A_{jk} = \\cases{D, & 当 i = j,\\\\0, & 当 i \\ne j.}")
      .formula("A_{ij} = (-1)^{i+j}M_{ij}")
      .formula("a_{1p_1}a_{2p_2}a_{3p_3}")
      .formula("(-1)^t");
  Line(v).formula("\\cases{a_{11}x_1 + a_{12}x_2 + \\cdots + a_{1n}x_n = 0\\\\a_{21}x_1 + a_{22}x_2 + "
                  "\\cdots + a_{2n}x_n = 0\\\\\\cdots\\cdots\\\\a_{n1}x_1 + a_{n2}x_2 + \\cdots + a_{nn}x_n = 0}")
      .formula("D = \\vmat{a_{11}&a_{12}&\\cdots&a_{1n}\\\\a_{21}&a_{22}&\\cdots&a_{2n}\\\\\\vdots&\\vdots&&\\vdots\\\\"
               "a_{n1}&a_{n2}&\\cdots&a_{nn}}");
  Line(v).text("13. 行列式")
      .formula("\\vmat{2x&1&-3x&4\\\\0&-x&5&x\\\\7x&-2&1&3\\\\-1&4x&6&-5x}")
      .text("是 x 的")
      .formula("M_{21} + M_{22} + M_{23} + M_{24} = -A_{21} + A_{22} - A_{23} + A_{24}");
  Line(v).formula("A^{-1} = \\frac{1}{|A|}A^*")
      .formula("X = A^{-1}B")
      .formula("\\bmat{1&0&2\\\\0&1&-1}")
      .formula("P = \\pmat{0&1&0\\\\1&0&0\\\\0&0&1}")
      .formula("|A - \\lambda E| = 0 \\Rightarrow \\lambda_1 = -2, \\lambda_2 = \\frac{3}{2}");
  Line(v).formula("\\sqrt{x_1^2 + x_2^2}")
      .formula("R(A) = R(A,b) \\Leftrightarrow Ax = b 有解")
      .formula("A \\sim B，\\alpha\\beta\\gamma\\mu\\pi\\theta，\\Delta\\Sigma\\Omega")
      .formula("x \\le y \\ge z \\ne w \\pm 3 \\times 2 \\cdot 5 \\to \\infty")
      .formula("n! > 2n, 1,2,\\ldots,n");

  Line(v).formula("\\pmat{\\frac{1}{2}&-\\frac{3}{4}\\\\x^2&\\sqrt{5}}")
      .formula("\\vmat{a&b\\\\c&d} = ad - bc")
      .formula("\\alpha_1 = \\bmat{1\\\\-2\\\\3}")
      .formula("\\sqrt{\\frac{a}{b}} + x^{y^{z}} + e^{-x_1^2}")
      .formula("(a+(n-1)b)(a-b)^{n-1}")
      .formula("\\sum a_i")
      .widget([] {
        // The small view is made in a lambda called on the spot, so its size can be changed from
        // the sheet's 12 pt to 9 before it joins the row.
        auto* small = new fx::FormulaView("k = (k_1, k_2, \\ldots, k_m)^T，9 磅");
        small->setFontSize(9);
        return small;
      }());
  // The system is a grid of one column, with a whole equation in each cell.
  Line(v).text("15. 设方程组")
      .widget(grid(3, 1, fx::BracketKind::Brace, {"(3-a)x-2y+ z = 0", "2x+(1-a)y = 0", " x+ y+(2-a)z = 0"}))
      .text("有非零解，则 a =");
  Line(v).text("D =")
      .widget(grid(3, 3, fx::BracketKind::Bars, {"1", "-2", "3", "0", "15", "-6", "-7", "8", "9"}))
      .text("= 0,")
      .text("8. 设 A＝")
      .widget(grid(3, 3, fx::BracketKind::Round, {"1", "0", "0", "0", "2", "0", "-3", "0", "1"}))
      .text("，则 P =")
      .widget([] {
        // Shows a matrix for typing: the six default cells are replaced by edit fields of fixed
        // size, again row by row.
        auto* box = new fx::MatrixBox(2, 3, fx::BracketKind::Square);
        for (int k = 0; k < 6; ++k) {
          auto* e = new QLineEdit;
          e->setFixedSize(41, 33);
          box->setCellWidget(k / 3, k % 3, e);
        }
        return box;
      }());

  // The images below take their dimensions from the sheet, so it must first grow to fit its
  // contents. Handling the pending events after show() lets the layout settle before anything is
  // painted.
  sheet.adjustSize();
  sheet.show();
  QApplication::processEvents();

  const QString out = QString::fromLocal8Bit(argv[1]);
  QImage image(sheet.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  sheet.render(&image);
  // Twice the pixels with a device pixel ratio of 2 keeps the logical size, so the same sheet is
  // drawn with finer detail and not enlarged.
  QImage image2(sheet.size() * 2, QImage::Format_RGB32);
  image2.setDevicePixelRatio(2);
  image2.fill(Qt::white);
  sheet.render(&image2);
  QString out2 = out;
  out2.insert(out.endsWith(QLatin1String(".png")) ? out.size() - 4 : out.size(), QStringLiteral("@2x"));
  if (!image.save(out) || !image2.save(out2)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
    return 1;
  }
  // Each comparison adds 0 or 1, so this counts pixels darker than mid-grey, in the normal-size
  // image only.
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128;
  std::printf("%s: %dx%d, %d dark pixels\n", qPrintable(out), image.width(), image.height(), ink);
  // 5000 or fewer dark pixels count as a blank sheet. The exit code is then 1, as for a failed
  // save, while a missing argument gives 2.
  return ink > 5000 ? 0 : 1;
}

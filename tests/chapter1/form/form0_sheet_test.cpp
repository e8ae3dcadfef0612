// The question sheet of Form0: its texts and names, what the generators fill,
// the layout (nothing overlaps, nothing leaves the screen, everything can be
// scrolled into view) and the focus clicks that make the wheel scroll.
#include <QWheelEvent>
#include <climits>
#include <functional>
#include <set>

#include "tests/chapter1/form/form0_fixture.h"
#include "chapter1/form/jht_pictures.h"
#include "platform/formula/matrix_box.h"
#include "tests/tools/sheet_fixture.h"

namespace f0test {
namespace {

std::set<QString> labelTexts(const QWidget* root) {
  std::set<QString> out;
  for (const QLabel* l : root->findChildren<QLabel*>()) out.insert(l->text());
  return out;
}

TEST_F(Form0Test, SheetCarriesTheFixedTextsExactly) {
  const struct {
    const char* name;
    const char* text;
  } named[] = {
      {"Label14", "一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）"},
      {"Label59", "二、填空题（每小题5分，共25分）"},
      {"Label86", "三、计算题（每小题9分，共45分）"},
      {"Label11", "四、几何题（每小题5分，共15分）"},
      {"Label13", "11.  行列式"},
      {"Label78(18)", "="},
      {"Label87(0)", "12.  方程组"},
      {"Label88(0)", "的解是"},
      {"Label95(0)", "x = "},
      {"Label94(0)", "y ="},
      {"Label93", "z ="},
      {"Label92(0)", "13.  行列式"},
      {"Label96(0)", "是 x 的"},
      {"Label97", "次多项式，最高次幂项的系数是"},
      {"Label92(1)", "14.  四阶行列式"},
      {"Label92(2)", "的第"},
      {"Label92(4)", "行各元素余子式之和的值为"},
      {"Label87(1)", "15.  设方程组"},
      {"Label88(1)", "有非零解，则 a ="},
      {"Label88(2)", "、"},
      {"Label88(3)", "或"},
      {"Label1", "班　级"},
      {"Label2", "学　号"},
      {"Label3", "姓　名"},
      {"Label4", "测试成绩"},
      {"Command1", "生成试题"},
      {"Command2", "提　交"},
      {"Command15", "试卷分析"},
  };
  for (const auto& n : named) EXPECT_EQ(text(n.name), QString::fromUtf8(n.text)) << n.name;
  for (const auto& s : solutionButtons()) EXPECT_EQ(text(s.button), "解　答");

  const std::set<QString> texts = labelTexts(c("Frame1"));
  for (const char* t : {"1.  排列", "是偶排列", "2.", "阶行列式可以用对角线法则计算　", "3. 设 3 阶行列式 D = det(a", "ij",
                        ") = 1，则", "a", "A", "+ a", "= 1", "4. 齐次线性方程组", "有非零解",
                        "5. 设 4 阶行列式 D = det(a", ") ＝", "，把 D 的第", "行的", "倍加到第", "行上去得到行列式 D1，",
                        "再交换 D1 的第", "列与第", "列得到行列式 D2，则 D2 =", "6. 排列", "的逆序数为", "7.",
                        "阶行列式的定义中有", "项", "8. 3 阶行列式 D = det(a", ") 中", "前面的符号是", "9. 设 3 阶行列式",
                        "D = det(a", ") =", "则元素", "的代数余子式", "＝", "10.  行列式"})
    EXPECT_TRUE(texts.count(QString::fromUtf8(t))) << t;
}

TEST_F(Form0Test, BoxesAndButtonsHaveTheirSizes) {
  for (const QString& b : allBoxes()) {
    EXPECT_EQ(twips::height(c(b)), 495) << b.toStdString();
    EXPECT_GE(twips::width(c(b)), 615) << b.toStdString();
  }
  for (const char* b : {"Text6", "Text7", "Text8", "Text9", "Text10", "Text21", "Text22", "Text23", "Txtch1T18"})
    EXPECT_EQ(twips::width(c(b)), 615) << b;
}

TEST_F(Form0Test, EveryCaptionTheGeneratorsWriteIsShownUnderItsName) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    generate(seed);
    for (const auto& [name, caption] : f->paper()->labels()) {
      auto* l = reach<QLabel>(QString::fromStdString(name));
      ASSERT_NE(l, nullptr) << name;
      EXPECT_EQ(l->text(), QString::fromStdString(caption)) << name;
      const bool key = name.rfind("Lab1", 0) == 0 && name.find("Jd") != std::string::npos;
      EXPECT_EQ(l->isHidden(), key) << name;
    }
    for (int k = 0; k <= ch1::kJhtPictures; ++k)
      EXPECT_EQ(c(vb::arrayName("PictureJHT", k))->isVisible(), k == f->paper()->picture) << k;
    submit(msg::Result::Yes);
  }
}

TEST(JhtPictures, PicturesTwoAndSixStateTheFalseFacts) {
  for (int k = 1; k <= ch1::kJhtPictures; ++k) {
    EXPECT_EQ(ch1::jhtPictureTrue(k), k != 2 && k != 6) << k;
    EXPECT_FALSE(ch1::jhtStatement(k).isEmpty()) << k;
  }
  // The false ones give a triangle and a tetrahedron the whole |det|.
  EXPECT_TRUE(ch1::jhtStatement(2).join("").contains("三角形"));
  EXPECT_TRUE(ch1::jhtStatement(6).join("").contains("四面体"));
}

// The pieces a student sees: every visible widget on the sheet that is not a
// mere container, in sheet coordinates.
std::vector<std::pair<QString, QRect>> pieces(QWidget* sheet) {
  std::vector<std::pair<QString, QRect>> out;
  std::function<void(QWidget*)> walk = [&](QWidget* w) {
    for (QWidget* ch : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (ch->isHidden()) continue;
      const bool container = qobject_cast<vb::Frame*>(ch) && !qobject_cast<ch1::JhtPicture*>(ch);
      if (container) {
        walk(ch);
        continue;
      }
      const QRect r(ch->mapTo(sheet, QPoint(0, 0)), ch->size());
      const QString name = ch->objectName().isEmpty() ? vb::caption(ch) : ch->objectName();
      out.emplace_back(name, r);
    }
  };
  walk(sheet);
  return out;
}

class Form0Layout : public Form0Test, public ::testing::WithParamInterface<std::uint64_t> {};

TEST_P(Form0Layout, NothingOverlapsOrLeavesTheScreen) {
  generate(GetParam());
  typeKeys();
  submit(msg::Result::Yes);  // the solution buttons show
  QWidget* sheet = c("Frame1");
  const int barLeft = c("VScroll1")->x() - sheet->x();
  const auto all = pieces(sheet);
  ASSERT_GT(all.size(), 150u);
  for (size_t i = 0; i < all.size(); ++i) {
    const QRect& r = all[i].second;
    EXPECT_GE(r.left(), 0) << all[i].first.toStdString();
    EXPECT_LT(r.right(), barLeft) << all[i].first.toStdString();
    // Subscripts tuck under their letter by a pixel or two of empty margin.
    const QRect a = r.adjusted(2, 0, -2, 0);
    for (size_t j = i + 1; j < all.size(); ++j)
      EXPECT_FALSE(a.intersects(all[j].second.adjusted(2, 0, -2, 0)))
          << all[i].first.toStdString() << " overlaps " << all[j].first.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Form0Layout, ::testing::Values(1u, 8u, 17u, 2718u, 31415u, 99999u));

struct Screen {
  int w, h;
};

class Form0Screens : public Form0Test, public ::testing::WithParamInterface<Screen> {};

// The lowest piece of the sheet comes into view at the bar's maximum and the
// first one is clear of the header band at its minimum.
TEST_P(Form0Screens, WholeSheetCanBeScrolledIntoView) {
  vb::forms::unload("Form0");
  flush();
  twips::setScreenSizePx(QSize(GetParam().w, GetParam().h));
  load();
  generate(12);
  QWidget* sheet = c("Frame1");
  auto* bar = c<QScrollBar>("VScroll1");
  const int header = c("Picture1")->height();
  const int viewBottom = bar->y() + bar->height();
  int top = INT_MAX, bottom = 0, right = 0;
  for (const auto& [name, r] : pieces(sheet)) {
    top = std::min(top, r.top());
    bottom = std::max(bottom, r.bottom());
    right = std::max(right, r.right());
  }
  bar->setValue(bar->minimum());
  EXPECT_GE(sheet->y() + top, header);
  bar->setValue(bar->maximum());
  EXPECT_LE(sheet->y() + bottom, viewBottom);
  EXPECT_LT(sheet->x() + right, bar->x());
  // Paging down one large change at a time reaches the bottom too.
  bar->setValue(bar->minimum());
  while (bar->value() < bar->maximum()) bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_LE(sheet->y() + bottom, viewBottom);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Form0Screens,
                         ::testing::Values(Screen{1024, 768}, Screen{1280, 1024}, Screen{1366, 768}, Screen{1920, 1080},
                                           Screen{2560, 1440}));

// Frames of the problems the sheet builds when the student first needs them.
const char* const kWaitingFrames[] = {"Frame4", "Frame5", "Frame6", "FrameChiT16", "FrameCh1T17", "FrameCh1T18"};

// On a fresh paper the frames of problems still waiting stand where the
// built problems put them, and the bar reaches as far as the built sheet needs.
TEST_P(Form0Screens, WaitingProblemsKeepThePlacesTheyTakeBuilt) {
  vb::forms::unload("Form0");
  flush();
  twips::setScreenSizePx(QSize(GetParam().w, GetParam().h));
  load();
  generate(12);
  auto* bar = c<QScrollBar>("VScroll1");
  std::vector<QRect> before;
  for (const char* frame : kWaitingFrames) before.push_back(c(frame)->geometry());
  const int maximum = bar->maximum();
  f->buildWaiting();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(c(kWaitingFrames[i])->geometry(), before[i]) << kWaitingFrames[i];
  EXPECT_EQ(bar->maximum(), maximum);
}

// Problem 15 reached before the first paper: its design texts.
TEST_F(Form0Test, ProblemFifteenShowsItsDesignTextsUntilTheFirstPaper) {
  for (const char* l : {"Label94(1)", "Label95(1)", "Label96(1)"}) {
    EXPECT_EQ(text(l), "x - 2y + 4z = 0") << l;
    // Laid out with it, not with the empty cell it was made as.
    EXPECT_GE(c(l)->width(), c(l)->sizeHint().width()) << l;
  }
  for (const char* b : {"Text21", "Text22", "Text23"}) EXPECT_EQ(text(b), "-4") << b;
}

using sheettest::sendClick;

void sendWheel(QWidget* w, int delta) {
  const QPointF p(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(w, &e);
}

class Form0Focus : public Form0Test, public ::testing::WithParamInterface<const char*> {};

TEST_P(Form0Focus, AClickHandsTheFocusToTheBarAndTheWheelPages) {
  generate(13);
  QWidget* target = QString(GetParam()) == "PictureJHT"
                        ? c(vb::arrayName("PictureJHT", f->paper()->picture))
                        : c(GetParam());
  f->activateWindow();
  QApplication::setActiveWindow(f);
  c("Text6")->setFocus();
  flush();
  ASSERT_FALSE(c("VScroll1")->hasFocus());
  sendClick(target);
  flush();
  ASSERT_TRUE(c("VScroll1")->hasFocus());
  auto* bar = c<QScrollBar>("VScroll1");
  const int notch = QApplication::wheelScrollLines() * 500;
  bar->setValue(1000);
  sendWheel(c("Frame1"), -120);
  EXPECT_EQ(bar->value(), 1000 + notch);
  sendWheel(target, 120);
  EXPECT_EQ(bar->value(), 1000);
  EXPECT_EQ(twips::top(c("Frame1")), 1500 - 1000);
}

INSTANTIATE_TEST_SUITE_P(Controls, Form0Focus,
                         ::testing::Values("Frame1", "Frame4", "Frame5", "Frame6", "FrameChiT16", "FrameCh1T17",
                                           "FrameCh1T18", "Label11", "Label14", "Label59", "Label86", "PictureJHT"));

// The wheel over the sheet scrolls it whatever has the focus, a box
// included, by the desktop's lines a notch, each the bar's large change;
// over the header it does nothing while the bar lacks the focus.
TEST_F(Form0Test, WheelOverTheSheetScrollsWhileABoxHasTheFocus) {
  generate(14);
  f->activateWindow();
  QApplication::setActiveWindow(f);
  c("Text6")->setFocus();
  flush();
  auto* bar = c<QScrollBar>("VScroll1");
  const int before = bar->value(), notch = QApplication::wheelScrollLines() * 500;
  sendWheel(c("Frame1"), -120);
  EXPECT_EQ(bar->value(), before + notch);
  sendWheel(c("Text6"), -120);
  EXPECT_EQ(bar->value(), before + 2 * notch);
  sendWheel(c("Label14"), 120);
  EXPECT_EQ(bar->value(), before + notch);
  sendWheel(c("Picture1"), -120);
  EXPECT_EQ(bar->value(), before + notch);
  EXPECT_TRUE(c("Text6")->hasFocus());
  EXPECT_EQ(twips::top(c("Frame1")), 1500 - bar->value());
}

}  // namespace
}  // namespace f0test

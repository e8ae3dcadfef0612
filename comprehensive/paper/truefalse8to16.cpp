// Bank problems 8 to 16: one draw each, the chapter's statement or vectors
// under the bank's labels, the chapter's key, the box read as chapter 4 and
// chapter 5 read theirs, at the bank's points.
#include "chapter4/paper/inputs.h"
#include "chapter5/paper/inputs.h"
#include "comprehensive/paper/zhpaper.h"

namespace zh {
namespace truefalse8to16 {
namespace {

std::string labzhT(int k) { return "LabzhT" + std::to_string(k); }
std::string labzhT(int k, int i) { return ans::arrayName(labzhT(k), i); }
std::string keyLabel(int k, int i) { return ans::arrayName(labzhT(k) + "Jd", i); }

// Bank problems 12..16 are chapter 5's problems 1..5.
int ch5Problem(int k) { return k - 11; }

std::string key(const Paper& p, int k) {
    const int m = p.zhStatement[static_cast<std::size_t>(k)];
    switch (k) {
        case 8: return ch4::t1Key(m);
        case 9: return ch4::t2Key(m);
        case 10: return ch4::t4Key(m);
        case 11: return ch4::t5Key(p.zhT11V);
        default: return ch5::tfKey(ch5Problem(k), m);
    }
}

// Element (0) the key, element (1) the statement's number, for the solution
// windows that mark the fact the statement rests on.
void keepStatement(Paper& p, int k, int m) {
    p.zhStatement[static_cast<std::size_t>(k)] = m;
    p.setCaption(keyLabel(k, 0), key(p, k));
    p.setCaption(keyLabel(k, 1), ans::plain(m));
}

// A statement on two labels, the line breaking between them.
void setTwoLines(Paper& p, int k, int m, const std::pair<std::string, std::string>& text) {
    p.setCaption(labzhT(k, 0), text.first);
    p.setCaption(labzhT(k, 1), text.second);
    keepStatement(p, k, m);
}

}  // namespace

// Bank problems 12 to 16: chapter 5's statements drawn as that chapter draws
// them.
template <int k>
void setChapter5Statement(Paper& p) {
    const int m = ch5::drawTfStatement(ch5Problem(k));
    p.setCaption(labzhT(k), ch5::tfText(ch5Problem(k), m));
    keepStatement(p, k, m);
}
template void setChapter5Statement<12>(Paper&);
template void setChapter5Statement<13>(Paper&);
template void setChapter5Statement<14>(Paper&);
template void setChapter5Statement<15>(Paper&);
template void setChapter5Statement<16>(Paper&);

// Problem k's one box against its key, at the bank's points.
template <int k>
int SetzhTscore(const Paper& p, const ans::Answers& a, ans::Score& s) {
    const std::string box = bankBox(k);
    const std::string typed = ans::answer(a, box);
    const bool right = k >= 12 ? ch5::tfRight(typed, key(p, k)) : ans::sameText(typed, key(p, k));
    s.mark(box, right);
    return right ? bank(k).points : 0;
}
template int SetzhTscore<8>(const Paper&, const ans::Answers&, ans::Score&);
template int SetzhTscore<9>(const Paper&, const ans::Answers&, ans::Score&);
template int SetzhTscore<10>(const Paper&, const ans::Answers&, ans::Score&);
template int SetzhTscore<11>(const Paper&, const ans::Answers&, ans::Score&);
template int SetzhTscore<12>(const Paper&, const ans::Answers&, ans::Score&);
template int SetzhTscore<13>(const Paper&, const ans::Answers&, ans::Score&);
template int SetzhTscore<14>(const Paper&, const ans::Answers&, ans::Score&);
template int SetzhTscore<15>(const Paper&, const ans::Answers&, ans::Score&);
template int SetzhTscore<16>(const Paper&, const ans::Answers&, ans::Score&);

}  // namespace truefalse8to16

namespace tf8to16 = truefalse8to16;

void setzhT8(Paper& p) {
    const int m = ch4::drawTfStatement(1);
    p.setCaption(tf8to16::labzhT(8, 0), ch4::t1Text(m));
    tf8to16::keepStatement(p, 8, m);
}

void setzhT9(Paper& p) {
    const int m = ch4::drawTfStatement(2);
    tf8to16::setTwoLines(p, 9, m, ch4::t2Text(m));
}

void setzhT10(Paper& p) {
    const int m = ch4::drawTfStatement(4);
    tf8to16::setTwoLines(p, 10, m, ch4::t4Text(m));
}

void setzhT11(Paper& p) {
    p.zhT11V = ch4::drawT5Vectors();
    for (int i = 0; i < 9; ++i)
        p.setCaption(tf8to16::labzhT(11, 1 + i), ans::plain(p.zhT11V[static_cast<std::size_t>(i)]));
    p.setCaption(tf8to16::labzhT(11) + "Jd", tf8to16::key(p, 11));
}

void keyAnswers8to16(const Paper& p, std::map<std::string, std::string>& out) {
    for (int k = 8; k <= 16; ++k) out[bankBox(k)] = tf8to16::key(p, k);
}

std::any input8to16(const Paper& p, int k) {
    if (k < 8 || k > 16) return {};
    const int m = p.zhStatement[static_cast<std::size_t>(k)];
    if (k == 11) return ch4::T5Input{p.zhT11V};
    if (k <= 10) return ch4::StatementInput{m};
    return ch5::StatementInput{m};
}

}  // namespace zh

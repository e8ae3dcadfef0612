// Scoring of the chapter-1 paper. A box earns its points only when its whole
// text is what the key asks for: an empty box, a box of blanks, a text that is
// no number where a number is asked ("abc", "1abc", "1/2/3") and a fraction
// with a zero denominator never do, also where the key is 0; blanks around an
// answer and full-width forms never matter; a whole-number key is matched by
// whole values only, and a typed number of any size is read without overflow.
// The texts are read by the answer library (answer.h).
#include <cstdlib>
#include <optional>

#include "chapter1/paper/ch1paper.h"

namespace ch1 {
namespace {

using ans::isWhole;
using ans::wholeNumber;

// The box text a scorer reads: normalised and trimmed.
std::string box(const Answers& a, std::string_view name) { return ans::answer(a, name); }

long long captionInt(const Paper& p, const std::string& name) {
    return alg::nearest(alg::val(ans::trim(p.caption(name))).num);
}

}  // namespace

const std::array<std::vector<std::string>, 19>& answerBoxes() {
    static const std::array<std::vector<std::string>, 19> boxes = {{
        {},
        {"Text6"},
        {"Text7"},
        {"Text8"},
        {"Text9"},
        {"Text10"},
        {"Text5"},
        {"Text11"},
        {"Text12"},
        {"Text13"},
        {"Text19"},
        {"Text1"},
        {"Text14", "Text15", "Text16"},
        {"Text17", "Text18"},
        {"Text20"},
        {"Text21", "Text22", "Text23"},
        {"Txtch1T16(0)", "Txtch1T16(1)"},
        {"Txtch1T17(0)", "Txtch1T17(1)"},
        {"Txtch1T18"},
    }};
    return boxes;
}

int slotOf(int problem) {
    switch (problem) {
        case 10: return 13;
        case 11: return 10;
        case 12: return 11;
        case 13: return 12;
        default: return problem;
    }
}

long long t16det(const Paper& p) {
    long long m[2][2];
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) m[a][b] = captionInt(p, arrayName("Labch1t16", 2 * a + b));
    return m[0][0] * m[1][1] - m[0][1] * m[1][0];
}

long long t17det(const Paper& p) {
    long long m[3][3];
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) m[a][b] = captionInt(p, arrayName("Labch1t17", 3 * a + b));
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

std::map<std::string, std::string> Paper::keyAnswers() const {
    std::map<std::string, std::string> k;
    const char* const trueFalse[] = {"", "Text6", "Text7", "Text8", "Text9", "Text10"};
    for (int i = 1; i <= 5; ++i) k[trueFalse[i]] = plain(Ch1Key[i]);
    k["Text5"] = plain(Ch1Key[6]);
    k["Text11"] = plain(Ch1Key[7]);
    k["Text12"] = Ch1Key[8] == 1 ? "+" : "-";
    k["Text13"] = plain(Ch1Key[9]);
    k["Text19"] = caption("Lab10Jd");
    k["Text1"] = plain(Ch1Key[10]);
    k["Text14"] = t12Ans[1];
    k["Text15"] = t12Ans[2];
    k["Text16"] = t12Ans[3];
    k["Text17"] = plain(Ch1Key[14]);
    k["Text18"] = plain(Ch1Key[15]);
    k["Text20"] = caption("Lab14Jd");
    k["Text21"] = caption("Lab15Jd(9)");
    k["Text22"] = caption("Lab15Jd(10)");
    k["Text23"] = caption("Lab15Jd(11)");
    const long long d16 = t16det(*this), d17 = t17det(*this);
    k["Txtch1T16(0)"] = d16 == 0 ? "1" : "0";
    k["Txtch1T16(1)"] = plain(std::llabs(d16));
    k["Txtch1T17(0)"] = d17 == 0 ? "1" : "0";
    k["Txtch1T17(1)"] = plain(std::llabs(d17));
    k["Txtch1T18"] = falsePicture() ? "0" : "1";
    return k;
}

bool t15fun(long long value, const std::array<long long, 4>& roots) {
    return value == roots[1] || value == roots[2] || value == roots[3];
}

int Ch1T15score(const Paper& p, const Answers& a, Score& s) {
    const char* const names[] = {"", "Text21", "Text22", "Text23"};
    std::optional<long long> answer[4];
    for (int i = 1; i <= 3; ++i) {
        s.mark(names[i], false);
        answer[i] = wholeNumber(box(a, names[i]));
    }
    // The key is the comma list e1,e2,e3.
    std::array<long long, 4> root{};
    if (const auto key = ans::numberList(p.caption("Lab15Jd(12)"), 3); key && key->size() == 3)
        std::copy(key->begin(), key->end(), root.begin() + 1);
    // Each distinct right value earns once, in whatever box it stands.
    int points = 0;
    for (int i = 1; i <= 3; ++i) {
        if (!answer[i] || !t15fun(*answer[i], root)) continue;
        bool repeated = false;
        for (int j = 1; j < i; ++j) repeated = repeated || answer[j] == answer[i];
        if (repeated) continue;
        s.mark(names[i], true);
        points += 3;
    }
    return points;
}

namespace {
// Problems 16 and 17: "1" for dependent vectors, "0" otherwise (2 points);
// the absolute value of their determinant (3 points).
int vectorScore(long long det, const Answers& a, const std::string& judgement, const std::string& absolute,
                Score& s) {
    int points = 0;
    const auto v = wholeNumber(box(a, judgement));
    const bool judged = v && ((det != 0 && *v == 0) || (det == 0 && *v == 1));
    s.mark(judgement, judged);
    if (judged) points += 2;
    const bool valued = isWhole(box(a, absolute), std::llabs(det));
    s.mark(absolute, valued);
    if (valued) points += 3;
    return points;
}
}  // namespace

int Ch1T16score(const Paper& p, const Answers& a, Score& s) {
    return vectorScore(t16det(p), a, "Txtch1T16(0)", "Txtch1T16(1)", s);
}

int Ch1T17score(const Paper& p, const Answers& a, Score& s) {
    return vectorScore(t17det(p), a, "Txtch1T17(0)", "Txtch1T17(1)", s);
}

int Ch1T18score(const Paper& p, const Answers& a, Score& s) {
    const auto v = wholeNumber(box(a, "Txtch1T18"));
    const bool right = v && ((*v == 1 && !p.falsePicture()) || (*v == 0 && p.falsePicture()));
    s.mark("Txtch1T18", right);
    return right ? 5 : 0;
}

Score score(const Paper& p, const Answers& a) {
    Score s;
    auto judge = [&](int problem, const std::string& name, bool right, int points) {
        s.mark(name, right);
        s.TScore[slotOf(problem)] = right ? points : 0;
    };

    // True/false: a key of 0 is matched by the text "0" alone.
    const char* const trueFalse[] = {"", "Text6", "Text7", "Text8", "Text9", "Text10"};
    for (int i = 1; i <= 5; ++i) {
        const std::string t = box(a, trueFalse[i]);
        judge(i, trueFalse[i], p.Ch1Key[i] == 0 ? t == "0" : isWhole(t, p.Ch1Key[i]), 3);
    }
    judge(6, "Text5", isWhole(box(a, "Text5"), p.Ch1Key[6]), 5);
    const std::string t7 = box(a, "Text11");
    judge(7, "Text11", isWhole(t7, p.Ch1Key[7]) || t7 == ans::trim(p.caption("Label62")) + "!", 5);
    judge(8, "Text12", box(a, "Text12") == (p.Ch1Key[8] == 1 ? "+" : "-"), 5);
    judge(9, "Text13", isWhole(box(a, "Text13"), p.Ch1Key[9]), 5);
    judge(11, "Text1", isWhole(box(a, "Text1"), p.Ch1Key[10]), 9);

    int right12 = 0;
    const char* const xyz[] = {"", "Text14", "Text15", "Text16"};
    for (int c = 1; c <= 3; ++c) {
        const std::string t = box(a, xyz[c]);
        const bool right = ans::fraction(t) == p.t12Ans[c];
        s.mark(xyz[c], right);
        right12 += right;
    }
    s.TScore[slotOf(12)] = 3 * right12;

    const bool degree = isWhole(box(a, "Text17"), p.Ch1Key[14]);
    const bool lead = isWhole(box(a, "Text18"), p.Ch1Key[15]);
    s.mark("Text17", degree);
    s.mark("Text18", lead);
    s.TScore[slotOf(13)] = degree && lead ? 9 : degree ? 4 : lead ? 6 : 0;

    judge(10, "Text19", ans::sameText(box(a, "Text19"), p.caption("Lab10Jd")), 5);
    judge(14, "Text20", ans::sameText(box(a, "Text20"), p.caption("Lab14Jd")), 9);

    s.TScore[15] = Ch1T15score(p, a, s);
    s.TScore[16] = Ch1T16score(p, a, s);
    s.TScore[17] = Ch1T17score(p, a, s);
    s.TScore[18] = Ch1T18score(p, a, s);
    for (int k = 1; k <= 18; ++k) s.total += s.TScore[k];
    return s;
}

}  // namespace ch1

// Problems 16 to 18 of the chapter-1 paper. Every draw takes a fresh U in the
// order the problem lists it, so a seed gives the same paper everywhere.
#include <cstdlib>

#include "chapter1/paper/ch1paper.h"
#include "platform/core/rng.h"

namespace ch1 {
namespace {

// Reads the number back from the label text, so keys and scores follow what the sheet shows and
// not a separately stored draw. The text is trimmed first, and the parsed numerator is rounded to
// a whole number.
long long captionValue(const Paper& p, const std::string& name) {
    return alg::nearest(alg::val(ans::trim(p.caption(name))).num);
}

// "1" for dependent vectors, "0" otherwise (2 points); the absolute value of
// their determinant (3 points).
int scoreVectors(long long det, const Answers& a, const std::string& judgement, const std::string& absolute,
                 Score& s) {
    int points = 0;
    const auto v = ans::wholeNumber(ans::answer(a, judgement));
    // The optional is tested before it is read, so an answer that yields no number fails even when
    // the determinant is 0. A determinant of -6 needs 0 here and 6 in the other box; a determinant
    // of 0 needs 1 and 0.
    const bool judged = v && ((det != 0 && *v == 0) || (det == 0 && *v == 1));
    s.mark(judgement, judged);
    if (judged) points += 2;
    // Judged independently of the first box: a wrong judgement with the right absolute value still
    // earns 3.
    const bool valued = ans::isWhole(ans::answer(a, absolute), std::llabs(det));
    s.mark(absolute, valued);
    if (valued) points += 3;
    return points;
}

}  // namespace

// ------------------------------------------------------------ keys

std::array<long long, 4> t16Entries(const Paper& p) {
    std::array<long long, 4> v{};
    for (int n = 0; n < 4; ++n) v[n] = captionValue(p, arrayName("Labch1t16", n));
    return v;
}

std::array<long long, 9> t17Entries(const Paper& p) {
    std::array<long long, 9> v{};
    for (int n = 0; n < 9; ++n) v[n] = captionValue(p, arrayName("Labch1t17", n));
    return v;
}

// Zero exactly when the vectors are dependent: (2, -3) and (4, -6) give 2·(-6) - (-3)·4 = 0.
long long t16Key(const std::array<long long, 4>& v) { return v[0] * v[3] - v[1] * v[2]; }

// Expansion along the first row, hence the minus sign on the middle term.
long long t17Key(const std::array<long long, 9>& m) {
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
}

// Must name the same pictures as falsePicture(), which scoreT18 uses; otherwise the printed key
// and the scoring disagree.
std::string t18Key(int picture) { return picture == 2 || picture == 6 ? "0" : "1"; }

// ------------------------------------------------------------ generators

// With probability 0.4 the second vector is k times the first.
void setT16(Paper& p) {
    long long v[4];
    for (int n = 0; n < 4; ++n) {
        v[n] = rnd::rndInt(19, -9);
        p.setCaption(arrayName("Labch1t16", n), blankLed(v[n]));
    }
    // This draw is taken on every paper, but k only inside the branch, so the branch decides where
    // the next problem starts in the random sequence.
    if (rnd::U() < 0.4) {
        const long long k = rnd::rndInt(5, 1);
        const auto value = [&p](const char* name) { return static_cast<long long>(alg::val(p.caption(name)).num); };
        // Replaces the second vector already drawn: (3, -2) with k = 4 gives (12, -8), whose
        // determinant with the first is 0.
        p.setCaption(arrayName("Labch1t16", 2), plain(k * value("Labch1t16(0)")));
        p.setCaption(arrayName("Labch1t16", 3), plain(k * value("Labch1t16(1)")));
    }
}

// With probability 0.4 the third vector is k times the first plus m times the
// second.
void setT17(Paper& p) {
    for (int n = 0; n < 9; ++n) p.setCaption(arrayName("Labch1t17", n), blankLed(rnd::rndInt(19, -9)));
    if (rnd::U() < 0.4) {
        const long long k = rnd::rndInt(5, 1);
        // Drawn in its own statement after k, which fixes the order of the two draws; m is
        // negative, from -5 to -1.
        const long long m = -rnd::rndInt(5, 1);
        const auto value = [&p](int n) {
            return static_cast<long long>(alg::val(p.caption(arrayName("Labch1t17", n))).num);
        };
        // Reads entries 0 to 5 and writes 6 to 8, so no source is overwritten. With k = 2, m = -3,
        // (1, 0, 4) and (2, 5, -1) give (-4, -15, 11).
        for (int c = 0; c < 3; ++c) p.setCaption(arrayName("Labch1t17", 6 + c), plain(k * value(c) + m * value(3 + c)));
    }
}

void setT18(Paper& p) { p.picture = static_cast<int>(rnd::rndInt(8, 1)); }

// ------------------------------------------------------------ scoring

int scoreT16(const Paper& p, const Answers& a, Score& s) {
    return scoreVectors(t16Key(t16Entries(p)), a, "Txtch1T16(0)", "Txtch1T16(1)", s);
}

int scoreT17(const Paper& p, const Answers& a, Score& s) {
    return scoreVectors(t17Key(t17Entries(p)), a, "Txtch1T17(0)", "Txtch1T17(1)", s);
}

int scoreT18(const Paper& p, const Answers& a, Score& s) {
    const auto v = ans::wholeNumber(ans::answer(a, "Txtch1T18"));
    // Numbers other than 0 and 1 match neither case and earn nothing.
    const bool right = v && ((*v == 1 && !p.falsePicture()) || (*v == 0 && p.falsePicture()));
    s.mark("Txtch1T18", right);
    return right ? 5 : 0;
}

void keyAnswers16to18(const Paper& p, std::map<std::string, std::string>& out) {
    // Uses the same entry and determinant functions as the scorers, so both work from the
    // captions.
    const long long d16 = t16Key(t16Entries(p)), d17 = t17Key(t17Entries(p));
    out["Txtch1T16(0)"] = d16 == 0 ? "1" : "0";
    out["Txtch1T16(1)"] = plain(std::llabs(d16));
    out["Txtch1T17(0)"] = d17 == 0 ? "1" : "0";
    out["Txtch1T17(1)"] = plain(std::llabs(d17));
    out["Txtch1T18"] = t18Key(p.picture);
}

}  // namespace ch1

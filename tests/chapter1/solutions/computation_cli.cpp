// Prints, one JSON line per seed, what the worked solutions of chapter-1
// problems 11, 12 and 13 compute for the generated paper, for the oracle:
//   ch1_computation_cli FIRST_SEED [COUNT]
// Also, with "matrix" and 16 entries, only the determinant solution of that
// matrix (the fixtures the generators never draw).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "chapter1/paper/ch1paper.h"
#include "chapter1/paper/inputs.h"
#include "chapter1/solutions/form10_steps.h"
#include "chapter1/solutions/form11_steps.h"
#include "chapter1/solutions/form12_steps.h"
#include "platform/core/rng.h"

namespace {

// Writes nested JSON arrays, so {{1,2},{3,4}} gives [[1,2],[3,4]]. The text holds just the opening
// bracket until a row is added, hence a size above 1 means a comma is due.
template <class M>
std::string matrix(const M& m) {
    std::string out = "[";
    for (const auto& row : m) {
        if (out.size() > 1) out += ",";
        out += "[";
        for (size_t j = 0; j < row.size(); ++j) out += (j ? "," : "") + std::to_string(row[j]);
        out += "]";
    }
    return out + "]";
}

// The caller's function turns one item into finished JSON, which lets the same loop write numbers,
// quoted text or whole matrices.
template <class List, class F>
std::string list(const List& items, F each) {
    std::string out = "[";
    for (const auto& i : items) out += (out.size() > 1 ? "," : "") + each(i);
    return out + "]";
}

// Adds the quote marks and nothing else, so the text must hold no character that JSON wants
// escaped.
std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// What the paper hands the window `window`, as that window reads it.
template <class Input>
Input inputOf(const ch1::Paper& p, const char* window) {
    // The cast needs the exact type stored for that window: T11Input for Form10, T12Input for
    // Form11, T13Input for Form12. Any other type throws std::bad_any_cast.
    return std::any_cast<Input>(ch1::solutionInput(p, window));
}

std::string form10(const std::array<int, 16>& mat) {
    const ch1::Form10Solution s = ch1::solveForm10(mat);
    // The pivot fields are written even when pivotFound is false, so a reader has to look at that
    // flag first.
    return "{\"given\":" + matrix(s.given) + ",\"pivotFound\":" + (s.pivotFound ? "true" : "false") +
           ",\"pivot\":[" + std::to_string(s.pivot.pivotRow) + "," + std::to_string(s.pivot.pivotCol) + "," +
           quoted(s.pivot.expandKind) + "],\"steps\":" + list(s.steps, [](const auto& m) { return matrix(m); }) +
           ",\"transformed\":" + matrix(s.transformed) + ",\"cofSign\":" + std::to_string(s.cofSign) +
           ",\"sub3\":" + matrix(s.sub3) + ",\"sub2\":" + list(s.sub2, [](const auto& m) { return matrix(m); }) +
           ",\"coef\":" + list(s.coef, [](long long v) { return std::to_string(v); }) +
           ",\"coefText\":" + list(s.coefText, quoted) +
           ",\"minor2\":" + list(s.minor2, [](long long v) { return std::to_string(v); }) +
           ",\"value\":" + std::to_string(s.value) + "}";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FIRST_SEED [COUNT] | matrix A00 .. A33\n", argv[0]);
        return 2;
    }
    // Checked before the seed is parsed, because strtoull would turn this word into seed 0.
    if (std::string(argv[1]) == "matrix") {
        std::array<int, 16> m{};
        // Entries start at argv[2] and fill the matrix in order. Missing ones stay 0 from the
        // initializer, and those past the sixteenth are ignored.
        for (int k = 0; k < 16 && k + 2 < argc; ++k) m[k] = std::atoi(argv[k + 2]);
        std::printf("{\"form10\":%s}\n", form10(m).c_str());
        return 0;
    }
    const unsigned long long first = std::strtoull(argv[1], nullptr, 10);
    // Without COUNT one seed is run; a count of zero or less prints nothing.
    const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1;
    for (long i = 0; i < count; ++i) {
        // As the test window does: seed, draw the token, then the paper.
        rnd::setNextSeed(first + i);
        rnd::randomize();
        // The result is dropped on purpose: the draw moves the generator on, and without it the
        // same seed would give a different paper from the test window's.
        rnd::rndInt(10000, 0);
        const ch1::Paper p = ch1::generate();

        // Each window's steps on the input the paper hands it.
        const ch1::Aug3 aug = inputOf<ch1::T12Input>(p, "Form11").aug;
        const ch1::Form11Solution f11 = ch1::solveForm11(aug);
        std::string rows = "[";
        // Rows and columns count from 1 here, so matrix(), which starts at the first element,
        // would not fit.
        for (int r = 1; r <= 3; ++r)
            rows += std::string(r > 1 ? "," : "") + "[" + std::to_string(aug[r][1]) + "," + std::to_string(aug[r][2]) +
                    "," + std::to_string(aug[r][3]) + "," + std::to_string(aug[r][4]) + "]";
        rows += "]";

        const auto t13 = inputOf<ch1::T13Input>(p, "Form12");
        const ch1::Form12Solution f12 = ch1::solveForm12(t13.coef, t13.mask);
        std::string entries = "[";
        // The sixteen entries go into one flat list, row by row, so row r, column c is at 4(r - 1)
        // + (c - 1): row 2, column 3 is item 6.
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 4; ++c)
                entries += (entries.size() > 1 ? "," : "") + quoted(ch1::t13EntryText(t13.coef[r][c], t13.mask[r][c] == 1));
        entries += "]";
        const std::string terms = list(f12.terms, [](const ch1::Form12Term& t) {
            return "{\"perm\":" + std::to_string(t.perm) + ",\"columns\":[" + std::to_string(t.column[1]) + "," +
                   std::to_string(t.column[2]) + "," + std::to_string(t.column[3]) + "," + std::to_string(t.column[4]) +
                   "],\"inversions\":" + std::to_string(t.inversions) + ",\"product\":" + std::to_string(t.product) +
                   ",\"line\":" + quoted(t.line()) + "}";
        });

        // The captions of the sheet, for an oracle that reads the paper as shown.
        std::string sheet = "{";
        for (int k = 0; k < 32; ++k) {
            const std::string name = ch1::arrayName("Label7", k);
            sheet += (k ? "," : "") + quoted(name) + ":" + quoted(p.caption(name));
        }
        // These captions can always lead with a comma, as the loop above has already written 32
        // pairs.
        for (const char* name : {"Label91(0)", "Label90(0)", "Label89(0)"}) sheet += "," + quoted(name) + ":" + quoted(p.caption(name));
        sheet += "}";

        // The keys are computed from the paper's own fields, the answers from the input handed to
        // the window. Both are printed, so the oracle can compare key12 with answer, key11 with
        // the Form10 value and key15 with sum.
        const auto key12 = ch1::t12Key(p.t12Aug);
        // The arguments must keep the order of the format string. The temporary strings behind
        // c_str() live until the whole call ends, so the pointers stay valid while printf reads
        // them.
        std::printf(
            "{\"seed\":%llu,\"sheet\":%s,\"key11\":%lld,\"form10\":%s,"
            "\"aug\":%s,\"key12\":[%s,%s,%s],\"D\":%lld,\"Dk\":[%lld,%lld,%lld],\"answer\":[%s,%s,%s],"
            "\"entries\":%s,\"key15\":%lld,\"terms\":%s,\"sum\":%lld,\"closing\":%s}\n",
            first + i, sheet.c_str(), ch1::t11Key(p.t11Mat), form10(inputOf<ch1::T11Input>(p, "Form10").m).c_str(), rows.c_str(), quoted(key12[1]).c_str(),
            quoted(key12[2]).c_str(), quoted(key12[3]).c_str(), f11.D, f11.Dk[1], f11.Dk[2], f11.Dk[3],
            quoted(f11.answer[1]).c_str(), quoted(f11.answer[2]).c_str(), quoted(f11.answer[3]).c_str(),
            entries.c_str(), ch1::t13Lead(p.t13Coef, p.t13Mask), terms.c_str(), f12.sum, quoted(f12.closing).c_str());
    }
    return 0;
}

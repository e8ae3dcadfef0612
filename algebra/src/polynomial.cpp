/*
 * Reads polynomials from text into fixed-size records, does exact arithmetic on them and writes
 * them back as text. A record counts its terms from 1, each held as a coefficient text, its
 * monomial as repeated letters ("aab") and an exponent row. Like terms are matched by monomial
 * text, while sorting and division use the rows, so both must describe the same letters. Division
 * relies on canonical order, because it takes term 1 as the leading term. A result too large for
 * the record becomes a one-term record holding kNoValue, which division looks for in its
 * intermediate results.
 */
#include "algebra/polynomial.h"

#include <algorithm>
#include <array>
#include <vector>

#include "algebra/src/frac_core.h"

namespace alg {

namespace {

// Lists of these hold intermediate results that may exceed kMaxTerms until like terms are merged;
// fromTerms turns them into a record.
struct RecordTerm {
    std::string coef;
    std::string mono;
};

// Texts longer than this once exponents are written out are far outside
// anything the program builds; refusing them bounds the cost of every later
// product and division.
constexpr size_t kMaxExpandedText = 5000;

using core::kZero;

// Clamped so that loops over a record stay inside its arrays whatever nTerm holds.
int termCount(const duoxiangshi& p) { return std::clamp(p.nTerm, 0, kMaxTerms); }

bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Character codes below 97 ("a") begin or continue a coefficient; every byte of
// a multi-byte character counts as 97 or more.
bool below97(char c) { return static_cast<unsigned char>(c) < 97; }

using core::valueOf;

std::string trimmed(const std::string& s) { return std::string(core::trimBlanks(s)); }

// A bare sign stands for 1 or -1 when a coefficient goes into arithmetic.
std::string readCoef(const std::string& c) {
    if (c == "+") return "+1";
    if (c == "-") return "-1";
    return c;
}

// A computed coefficient carries its sign in front.
std::string written(const std::string& s) {
    if (s == "0" || (!s.empty() && s[0] == '-')) return s;
    return "+" + s;
}

std::string plusIfPositive(const std::string& s) {
    if (valueOf(s) > 0 && (s.empty() || s[0] != '+')) return "+" + s;
    return s;
}

duoxiangshi zeroPoly() {
    duoxiangshi p;
    p.nTerm = 1;
    p.coef[1] = kZero;
    return p;
}

duoxiangshi noValuePoly() {
    duoxiangshi p;
    p.nTerm = 1;
    p.coef[1] = kNoValue;
    return p;
}

bool holdsNoValue(const duoxiangshi& p) {
    for (int t = 1; t <= termCount(p); ++t)
        if (isNoValue(p.coef[t])) return true;
    return false;
}

// A record from terms; exponent rows from the monomials. More than the record
// holds gives the record that matches no key.
duoxiangshi fromTerms(const std::vector<RecordTerm>& terms) {
    if (terms.size() > static_cast<size_t>(kMaxTerms)) return noValuePoly();
    duoxiangshi p;
    p.nTerm = static_cast<int>(terms.size());
    for (int t = 1; t <= p.nTerm; ++t) {
        p.coef[t] = terms[t - 1].coef;
        p.mono[t] = terms[t - 1].mono;
        p.expo[t] = monoExps(p.mono[t]);
    }
    return p;
}

// Term j comes before term i in the canonical order.
bool before(const MonoVec& j, const MonoVec& i) {
    for (int k = 1; k <= 26; ++k)
        if (j[k] != i[k]) return j[k] > i[k];
    return false;
}

// Coefficient, letters and exponents move together; otherwise a term's row would no longer match
// its text.
void swapTerms(duoxiangshi& p, int i, int j) {
    std::swap(p.coef[i], p.coef[j]);
    std::swap(p.mono[i], p.mono[j]);
    std::swap(p.expo[i], p.expo[j]);
}

// The exponent "^n" after a letter is expanded when n is written in digits
// and lies in 1..99.
std::string expandExponents(const std::string& s) {
    std::string w;
    w.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (isLower(c) && i + 1 < s.size() && s[i + 1] == '^') {
            size_t k = i + 2;
            while (k < s.size() && !isLower(s[k]) && s[k] != '+' && s[k] != '-') ++k;
            const std::string_view digits = std::string_view(s).substr(i + 2, k - i - 2);
            // Two digits at most also keep n small while it is summed up.
            const bool ok = !digits.empty() && digits.size() <= 2 &&
                            std::all_of(digits.begin(), digits.end(), isDigit);
            int n = 0;
            if (ok)
                for (char d : digits) n = n * 10 + (d - '0');
            if (n >= 1 && n <= 99) {
                w.append(static_cast<size_t>(n), c);
                i = k;
                continue;
            }
        }
        w.push_back(c);
        ++i;
    }
    return w;
}

}  // namespace

// The result is a reference to the shared row MonoExp, which the next call clears and refills.
// Copy it before calling again, as the assignments to p.expo[t] do.
const MonoVec& monoExps(const std::string& s) {
    MonoExp.fill(0);
    for (char c : s)
        if (isLower(c)) ++MonoExp[c - 96];
    return MonoExp;
}

std::string monoText(const MonoVec& e) {
    std::string out;
    for (int k = 1; k <= 26; ++k) {
        if (e[k] == 0) continue;
        out.push_back(static_cast<char>(96 + k));
        if (e[k] >= 2) {
            out.push_back('^');
            out += std::to_string(e[k]);
        }
    }
    return out;
}

// The reverse of monoExps: exponents 2 for a and 1 for b give "aab". Negative exponents would be
// dropped silently, so polyDiv checks monoNonNeg first.
std::string monoLetters(const MonoVec& e) {
    std::string out;
    for (int k = 1; k <= 26; ++k)
        if (e[k] > 0) out.append(static_cast<size_t>(e[k]), static_cast<char>(96 + k));
    return out;
}

std::string sortLetters(const std::string& s) {
    // The order is that of any sort by byte value: insertion sort for the
    // short monomials of the program, counting sort (linear) for long texts.
    if (s.size() <= 32) {
        std::string out = s;
        for (size_t i = 1; i < out.size(); ++i)
            for (size_t j = i; j > 0 && static_cast<unsigned char>(out[j]) <
                                            static_cast<unsigned char>(out[j - 1]); --j)
                std::swap(out[j], out[j - 1]);
        return out;
    }
    std::array<size_t, 256> count{};
    for (char c : s) ++count[static_cast<unsigned char>(c)];
    std::string out;
    out.reserve(s.size());
    // Bytes are taken as unsigned here and in the short branch, so both place non-ASCII bytes
    // after the letters.
    for (size_t b = 0; b < count.size(); ++b) out.append(count[b], static_cast<char>(b));
    return out;
}

// Sorts p in place by the exponent rows alone, which must be up to date, and also returns a copy.
duoxiangshi polySort(duoxiangshi& p) {
    const int n = termCount(p);
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (before(p.expo[j], p.expo[i])) swapTerms(p, i, j);
    return p;
}

duoxiangshi polyParse(const std::string& s) {
    if (s.size() == 1) {
        duoxiangshi p;
        p.nTerm = 1;
        // A lone digit is kept without a sign, so "5" stays "5", while a lone letter gets the
        // coefficient "+1".
        if (below97(s[0])) {
            p.coef[1] = s;
        } else {
            p.mono[1] = s;
            p.coef[1] = "+1";
            p.expo[1] = monoExps(s);
        }
        return p;
    }
    // Each sign after the first character starts a new term: "3+2a-b" has three. Expansion adds
    // and removes no signs, so the count also holds for w.
    int nTerm = 1;
    for (size_t i = 1; i < s.size(); ++i)
        if (s[i] == '+' || s[i] == '-') {
            if (++nTerm > kMaxTerms) return noValuePoly();
        }
    const std::string w = trimmed(expandExponents(s));
    if (w.empty()) return zeroPoly();
    // The limit applies after expansion, since a short text such as "a^99b^99" already grows to
    // 198 letters.
    if (w.size() > kMaxExpandedText) return noValuePoly();

    duoxiangshi p;
    p.nTerm = nTerm;
    size_t j = 0;
    auto nextIsDigit = [&](size_t pos) { return pos + 1 < w.size() && isDigit(w[pos + 1]); };
    // Each round takes a coefficient and then the letters after it. In "-a+2b" the minus has no
    // digit behind it and becomes "-1" with "a"; the plus has one, so "+2" is read whole, followed
    // by "b".
    for (int t = 1; t <= nTerm; ++t) {
        std::string coef, mono;
        bool fired = true;
        if (j == 0 && !below97(w[0])) {
            coef = "+1";
        } else if (j == 0 && w[0] == '-' && !nextIsDigit(0)) {
            coef = "-1";
            ++j;
        } else if (j < w.size() && w[j] == '+' && !nextIsDigit(j)) {
            coef = "+1";
            ++j;
        } else if (j < w.size() && w[j] == '-' && !nextIsDigit(j)) {
            coef = "-1";
            ++j;
        } else {
            fired = false;
        }
        if (!fired)
            while (j < w.size() && below97(w[j])) coef.push_back(w[j++]);
        while (j < w.size() && isLower(w[j])) mono.push_back(w[j++]);
        p.coef[t] = std::move(coef);
        p.mono[t] = std::move(mono);
    }
    // Gives a positive first coefficient the explicit plus that later terms already have from the
    // text.
    if ((p.coef[1].empty() || p.coef[1][0] != '+') && valueOf(p.coef[1]) > 0)
        p.coef[1] = "+" + trimmed(p.coef[1]);
    for (int t = 1; t <= nTerm; ++t) {
        // Sorted letters make equal monomials equal texts: "ba" and "ab" must match when polyAdd
        // compares them.
        if (!p.mono[t].empty()) p.mono[t] = sortLetters(p.mono[t]);
        p.expo[t] = monoExps(p.mono[t]);
    }
    // A constant written first was read together with the next term's sign
    // and coefficient ("3+2a" gives "+3+2" before a): split it off.
    const size_t split = p.coef[1].size() > 1 ? p.coef[1].find_first_of("+-", 1) : std::string::npos;
    if (split != std::string::npos && nTerm >= 2) {
        const std::string old = p.coef[1];
        // Runs from the back so that no term is overwritten before it has moved. The last slot is
        // free, because the first round consumed the text of two terms.
        for (int t = nTerm - 1; t >= 1; --t) {
            p.coef[t + 1] = p.coef[t];
            p.mono[t + 1] = p.mono[t];
        }
        p.coef[1] = old.substr(0, split);
        // The rest may be a bare sign: "3+a" leaves "+", which becomes "+1".
        p.coef[2] = readCoef(old.substr(split));
        p.mono[1].clear();
        // The shift moved only coefficients and letters, so the rows are rebuilt before sorting by
        // them.
        for (int t = 1; t <= nTerm; ++t) p.expo[t] = monoExps(p.mono[t]);
    }
    polySort(p);
    return p;
}

std::string polyText(const duoxiangshi& p) {
    std::string out;
    for (int t = 1; t <= termCount(p); ++t) {
        const std::string c = trimmed(p.coef[t]);
        const std::string m = monoText(p.expo[t]);
        if (c == "-1") out += "-" + m;
        else if (c == "1" || c == "+1") out += "+" + m;
        else out += c + m;
    }
    // A constant 1 or -1 has no letters and leaves only its sign. As it stands last in canonical
    // order, the digit can be added at the end: a and 1 give "+a+", then "+a+1", and finally
    // "a+1".
    if (!out.empty() && (out.back() == '+' || out.back() == '-')) out += "1";
    if (!out.empty() && out[0] == '+') out.erase(0, 1);
    if (out.empty()) out = kZero;
    return out;
}

// Matches only the single term "0" without letters; a record with no terms is not zero here.
bool polyIsZero(const duoxiangshi& p) {
    return p.nTerm == 1 && p.coef[1] == "0" && p.mono[1].empty();
}

// Compares byte by byte; when one text begins the other, the shorter comes first, so "a" precedes
// "aa".
bool monoLessEq(const std::string& s1, const std::string& s2) {
    const size_t n = std::min(s1.size(), s2.size());
    for (size_t i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(s1[i]), b = static_cast<unsigned char>(s2[i]);
        if (a != b) return a < b;
    }
    return s1.size() <= s2.size();
}

bool monoNonNeg(const MonoVec& e) {
    for (int k = 1; k <= 26; ++k)
        if (e[k] < 0) return false;
    return true;
}

duoxiangshi polyAdd(const duoxiangshi& p, const duoxiangshi& q) {
    // The other operand is returned as it stands, without sorting or rewriting its coefficients.
    if (polyIsZero(p)) return q;
    if (polyIsZero(q)) return p;
    const int np = termCount(p), nq = termCount(q);
    if (np == 1 && nq == 1 && p.mono[1] == q.mono[1]) {
        const std::string s = core::addMulReduced(readCoef(p.coef[1]), readCoef(q.coef[1]), "1");
        if (s == "0") return zeroPoly();
        return fromTerms({{written(s), p.mono[1]}});
    }
    std::vector<RecordTerm> R;
    std::vector<bool> takenQ(static_cast<size_t>(nq) + 1, false);
    for (int i = 1; i <= np; ++i) {
        bool takenP = false;
        for (int j = 1; j <= nq; ++j) {
            // Each term is paired at most once. A pair that sums to zero still counts as taken, so
            // it vanishes from the result.
            if (takenP || takenQ[j] || p.mono[i] != q.mono[j]) continue;
            const std::string s =
                core::addMulReduced(readCoef(p.coef[i]), readCoef(q.coef[j]), "1");
            takenP = true;
            takenQ[j] = true;
            if (s != "0") R.push_back({written(s), p.mono[i]});
        }
        if (!takenP) R.push_back({p.coef[i], p.mono[i]});
    }
    for (int j = 1; j <= nq; ++j)
        if (!takenQ[j]) R.push_back({trimmed(q.coef[j]), q.mono[j]});
    const int N = static_cast<int>(R.size());
    if (N == 0) return zeroPoly();
    if (N > kMaxTerms) return noValuePoly();
    // Terms with letters leave this function with a bare "+" or "-" for 1 and -1; arithmetic on
    // them must go through readCoef.
    for (RecordTerm& t : R) {
        if (t.coef == "1" || t.coef == "+1") t.coef = "+";
        else if (t.coef == "-1") t.coef = "-";
    }
    // The constant goes last, the other terms in order of their letters.
    for (int t = 0; t < N; ++t)
        if (R[t].mono.empty() && t != N - 1) std::swap(R[t], R[N - 1]);
    const int L = R[N - 1].mono.empty() ? N - 1 : N;
    // This is text order, with "a" before "aa"; polySort below then puts the higher power first.
    for (int i = 0; i < L - 1; ++i)
        for (int j = i + 1; j < L; ++j)
            if (!monoLessEq(R[i].mono, R[j].mono)) std::swap(R[i], R[j]);
    RecordTerm& last = R[N - 1];
    if (last.mono.empty() && (last.coef == "+" || last.coef == "-")) last.coef += "1";
    if (valueOf(last.coef) > 0 && (last.coef.empty() || last.coef[0] != '+'))
        last.coef = "+" + last.coef;
    duoxiangshi out = fromTerms(R);
    polySort(out);
    return out;
}

duoxiangshi polyMul(const duoxiangshi& p, const duoxiangshi& q) {
    if (polyIsZero(p) || polyIsZero(q)) return zeroPoly();
    const int np = termCount(p), nq = termCount(q);
    std::vector<RecordTerm> list;
    list.reserve(static_cast<size_t>(np * nq));
    for (int a = 1; a <= np; ++a)
        for (int b = 1; b <= nq; ++b)
            list.push_back({plusIfPositive(trimmed(
                                core::mulReduced(readCoef(p.coef[a]), readCoef(q.coef[b])))),
                            sortLetters(trimmed(p.mono[a]) + trimmed(q.mono[b]))});
    std::vector<bool> taken(list.size(), false);
    std::vector<RecordTerm> R;
    // Adds all later products with the same letters to the first one. For (a+1)(a-1) the products
    // are a^2, -a, a and -1; the middle two cancel and a^2-1 remains.
    for (size_t a = 0; a < list.size(); ++a) {
        if (taken[a]) continue;
        std::string sum = list[a].coef;
        bool partner = false;
        for (size_t b = a + 1; b < list.size(); ++b) {
            if (taken[b] || list[b].mono != list[a].mono) continue;
            sum = core::addMulReduced(readCoef(sum), readCoef(list[b].coef), "1");
            taken[b] = true;
            partner = true;
        }
        taken[a] = true;
        if (!partner) R.push_back(list[a]);
        else if (sum != "0") R.push_back({written(sum), list[a].mono});
    }
    // Checked only after merging, so more than kMaxTerms single products are fine if the merged
    // result fits.
    if (R.size() > static_cast<size_t>(kMaxTerms)) return noValuePoly();
    for (RecordTerm& t : R) t.coef = plusIfPositive(t.coef);
    duoxiangshi out = fromTerms(R);
    polySort(out);
    return out;
}

// Returns the quotient only and drops any remainder: (a^2+1)/a gives a. Both operands must be in
// canonical order.
duoxiangshi polyDiv(const duoxiangshi& p, const duoxiangshi& q) {
    const int np = termCount(p), nq = termCount(q);
    bool same = np == nq;
    for (int t = 1; same && t <= np; ++t)
        same = p.coef[t] == q.coef[t] && p.mono[t] == q.mono[t];
    if (same) return fromTerms({{"+1", ""}});
    if (nq == 0) return noValuePoly();

    // 1 / (leading coefficient of q), written denominator over numerator.
    const std::string c = readCoef(q.coef[1]);
    const long long num = fracNum(c);
    if (num == 0 || isNoValue(c)) return noValuePoly();
    // For a leading coefficient 2/3 this is "3/2"; dividing by q's leading coefficient is then a
    // multiplication by r.
    const std::string r = std::to_string(fracDen(c)) + "/" + std::to_string(num);

    if (nq == 1 && q.mono[1].empty()) {
        // A constant divisor changes only the coefficients; letters, rows and order are kept from
        // p.
        duoxiangshi out = p;
        out.nTerm = np;
        for (int t = 1; t <= np; ++t)
            out.coef[t] = plusIfPositive(core::mulReduced(readCoef(p.coef[t]), r));
        return holdsNoValue(out) ? noValuePoly() : out;
    }
    if (np == 0) return duoxiangshi{};

    // The constant -1, which turns the addition in the loop into a subtraction.
    duoxiangshi M = fromTerms({{"-1", ""}});
    std::vector<RecordTerm> quotient;
    duoxiangshi Q;
    std::string w = p.coef[1];
    MonoVec D{};
    for (int k = 1; k <= 26; ++k) D[k] = p.expo[1][k] - q.expo[1][k];
    // Stops once q's leading monomial no longer divides that of the remainder. If that holds at
    // the start, Q is returned as default-constructed.
    while (monoNonNeg(D)) {
        if (quotient.size() == static_cast<size_t>(kMaxTerms)) return noValuePoly();
        const std::string qc = plusIfPositive(core::mulReduced(readCoef(w), r));
        if (isNoValue(qc)) return noValuePoly();
        quotient.push_back({qc, monoLetters(D)});
        Q = fromTerms(quotient);
        // The remainder is recomputed from p with the whole quotient so far. For (a^2-1)/(a-1),
        // the first Q is a and leaves a-1; the next is a+1 and leaves zero, which ends the loop.
        duoxiangshi W = polyAdd(p, polyMul(polyMul(q, Q), M));
        if (holdsNoValue(W)) return noValuePoly();
        // Undoes the bare signs that polyAdd leaves on terms with letters.
        for (int t = 1; t <= termCount(W); ++t) W.coef[t] = readCoef(W.coef[t]);
        if (termCount(W) == 0 || (W.nTerm == 1 && W.coef[1] == "0")) break;
        w = W.coef[1];
        for (int k = 1; k <= 26; ++k) D[k] = W.expo[1][k] - q.expo[1][k];
    }
    return Q;
}

}  // namespace alg

#pragma once
// How the scorers read a typed answer, in one place for every test.
//
// A box's text is first normalised and trimmed (boxText): full-width forms
// ("５", "－", "／", "，") read as their ASCII characters, "−" (U+2212) as "-",
// and every Unicode blank as a blank, so a student typing through a Chinese
// input method gets the same verdict as one typing ASCII; blanks around an
// answer never change its verdict. Then each box is read by the reader its
// problem asks for; a reader either takes the whole text or nothing, so "1abc",
// "1/2/3" and "0x10" are no numbers. Nothing here throws or overflows: a text
// outside a reader's form simply is not a number of that kind.
//
// The paper side lives here too: the answers by box name, the caption store a
// paper fills, the marks of the scored boxes and the points of a submission.
#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "algebra/fraction.h"

namespace ans {

// ------------------------------------------------------------ box texts

// Full-width forms U+FF01..U+FF5E to ASCII, U+2212 to "-", every Unicode
// blank (U+3000, U+00A0, U+2000..U+200A, ...) and CR to an ASCII blank. Other
// characters, invalid UTF-8 included, pass unchanged.
std::string normalise(std::string_view utf8);
// Without blanks, tabs, CR and line feeds at both ends.
std::string trim(std::string_view s);
// normalise, then trim: the text a scorer reads.
std::string boxText(std::string_view raw);
// Exact text comparison of a box with a key, both read as box texts; an empty
// box matches nothing, also an empty key.
bool sameText(std::string_view answer, std::string_view key);
// Every U+0020 removed (tabs and other characters stay).
std::string ysblank(std::string_view s);

// ------------------------------------------------------------ numbers
// All readers take a box text (boxText) and accept it only whole.

// The leading-number reading of alg::val (blanks anywhere ignored, "&H"/"&O"
// prefixes, exponents) that consumes the whole text.
std::optional<alg::Value> number(std::string_view t);
// A number that is a whole number inside the 64-bit range ("2", "2.0",
// "1e3"; not "2.5", not "1e400").
std::optional<long long> wholeNumber(std::string_view t);
bool isWhole(std::string_view t, long long key);
// A number's value where a Part compares decimal values; finite only.
std::optional<double> decimal(std::string_view t);

// A rational number in lowest terms, den > 0.
struct Rational {
    long long num = 0;
    long long den = 1;
    friend bool operator==(const Rational&, const Rational&) = default;
};
// An exact rational written as an integer or n/d with integer n and d (a
// sign on either, blanks ignored, any equivalent form: "6/4", "-3/-2",
// "+3/2"); no decimals, exponents, letters or zero denominator. Read exactly
// in 128 bits; a longer part, or a value beyond 64 bits in lowest terms, is
// none.
std::optional<Rational> rational(std::string_view t);
// The fracReduce reading of a fraction box, whole-text: a number, or a number
// "/" a non-zero number (decimals allowed: "0.3/5"); returns
// alg::fracReduce of the text, the form keys are compared with.
std::optional<std::string> fraction(std::string_view t);

// ------------------------------------------------------------ comma lists

// The items of a list separated by `sep` (full-width "，" included), each
// trimmed; "" gives one empty item, "1,2," three items.
std::vector<std::string> items(std::string_view t, char sep = ',');
// A list of whole numbers: every item a whole number, at most maxItems of
// them; an empty item (also a final separator), a non-number or too many
// items give none.
std::optional<std::vector<long long>> numberList(std::string_view t, std::size_t maxItems, char sep = ',');
// The list equals one of the accepted sequences, item by item.
bool listMatches(std::string_view t, const std::vector<std::vector<long long>>& accepted, std::size_t maxItems);

// Proof step lists, as a proof window writes them and a student types them.
// The step number of one item: 1..steps, 0 for anything else (empty, not a
// whole number, out of range).
int stepNumber(std::string_view item, int steps);
// The typing check of a step-list box: once the trimmed list is longer than
// one character and ends with ",", whether an item before that comma is no
// step number.
bool stepRangeWarning(std::string_view typed, int steps);
// The step numbers a list of display numbers stands for (step = order[p] +
// 1, p = 1..steps): none when an item (an empty one included) is no display
// number or the list has more than maxItems items.
std::optional<std::vector<int>> stepsShown(std::string_view list, std::span<const int> order, int steps,
                                           std::size_t maxItems);
// The display numbers that show these step numbers, joined by ",": order[p]
// (p = 1..steps) is the 0-based step shown at position p.
std::string displayList(const std::vector<int>& stepNumbers, std::span<const int> order, int steps);

// ------------------------------------------------------------ points

// Points by the number of wrong boxes: table[wrong], 0 beyond the table
// ({9, 8, 6, 4, 0}: no box wrong 9, one 8, two 6, three 4, more 0).
int pointsByWrong(int wrong, std::initializer_list<int> table);

// ------------------------------------------------------------ number texts

// "7", "-3".
std::string plain(long long n);
// " 7", "-3": one blank before a number that is not negative.
std::string blankLed(long long n);
// "Label78(9)": element i of a control array.
std::string arrayName(std::string_view name, int i);
// The names of elements first..last of an array.
std::vector<std::string> arrayNames(std::string_view name, int first, int last);
// Answer box i of a chapter sheet: every chapter numbers its boxes in the one
// array TxtT2.
std::string answerBox(int i);
// The general conversion: integers as digits, other values in the shortest
// form of at most `digits` significant digits, a 0 before the point between
// -1 and 1 ("0.5", "-0.25"), exponent form from 1E+15 and below 1E-4.
std::string numberText(double x, int digits = 15);
// The sign-reserving conversion: one blank before a value that is not
// negative and no 0 before the point: " 3", " .5", "-.5".
std::string paddedNumberText(double x, int digits = 15);

// ------------------------------------------------------------ the paper

// Answer box texts by box name ("Text6", "TxtT2(17)"), as typed.
using Answers = std::map<std::string, std::string, std::less<>>;
// The box text (boxText) of a box; "" for a box not given.
std::string answer(const Answers& a, std::string_view box);

// Label captions a paper's generators write, in writing order. Names of
// control arrays carry their index: "Label78(9)", "Lab15Jd(12)".
class Captions {
 public:
    const std::vector<std::pair<std::string, std::string>>& labels() const { return labels_; }
    // The caption of a label; "" for a label no generator wrote.
    const std::string& caption(std::string_view name) const;
    void setCaption(const std::string& name, std::string text);

 private:
    std::vector<std::pair<std::string, std::string>> labels_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

// The verdict of every box a rule read, in scoring order: true right (green),
// false wrong (red). Boxes no rule read are not listed (they stay white).
struct Marks {
    std::vector<std::pair<std::string, bool>> boxes;
    void mark(const std::string& box, bool right);
    bool right(std::string_view box) const;  // false for a box not scored
    bool scored(std::string_view box) const;
};

// One submission: the marks, the points per problem slot and per knowledge
// point (the test record's TScore, ZsdScore, ZsdMax) and the total.
struct Score : Marks {
    std::array<int, 47> TScore{};
    std::array<int, 9> ZsdScore{};
    std::array<int, 9> ZsdMax{};
    int total = 0;
};

}  // namespace ans

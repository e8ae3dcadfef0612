// The readers of typed answers: what each box kind accepts, as tables of
// (text, kind) -> verdict, and the hostile texts that must read as nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answers/answer.h"

namespace {

// Full-width and other non-ASCII forms, spelled out so the table reads plainly.
const std::string kFw5 = "\xEF\xBC\x95";         // "５"
// Spelled as UTF-8 bytes, since the various minus signs and blanks can hardly be told apart on
// screen.
const std::string kFwMinus = "\xEF\xBC\x8D";     // "－"
const std::string kFwSlash = "\xEF\xBC\x8F";     // "／"
const std::string kFwComma = "\xEF\xBC\x8C";     // "，"
const std::string kIdeoBlank = "\xE3\x80\x80";   // U+3000
const std::string kNbsp = "\xC2\xA0";            // U+00A0
const std::string kMathMinus = "\xE2\x88\x92";   // U+2212
const std::string kThinBlank = "\xE2\x80\x89";   // U+2009

// Known wide forms turn into their ASCII counterparts, then blanks go from both ends; unknown
// characters and broken sequences stay byte for byte. The literals around "a" are split because a
// is a hex digit and would join the escape before it.
TEST(BoxText, NormalisesAndTrims) {
    struct Case {
        std::string raw, read;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {kIdeoBlank + kIdeoBlank, ""},
        {" 3 ", "3"},
        {"3" + kIdeoBlank, "3"},
        {kNbsp + "3" + kNbsp, "3"},
        {kThinBlank + "-2" + "\t\r\n", "-2"},
        {kFw5, "5"},
        {kFwMinus + "3", "-3"},
        {kMathMinus + "3", "-3"},
        {"1" + kFwSlash + "2", "1/2"},
        {"1" + kFwComma + "2", "1,2"},
        {"\xEF\xBC\x88" "a" "\xEF\xBC\x89", "(a)"},  // full-width brackets
        {"1" + kIdeoBlank + "2", "1 2"},              // inner blanks stay blanks
        {"是", "是"},                                   // other characters pass
        {"\xFF\xFE" "3", "\xFF\xFE" "3"},              // invalid UTF-8 passes untouched
        {"\xE3\x80", "\xE3\x80"},                      // a cut sequence too
    };
    for (const Case& c : cases) EXPECT_EQ(ans::boxText(c.raw), c.read) << "<" << c.raw << ">";
}

// Both sides are cleaned before comparing, but the comparison is by characters, not by value, so
// "-2/4" does not match "-1/2".
TEST(BoxText, SameTextComparesWholeTrimmedTexts) {
    EXPECT_TRUE(ans::sameText(" +3 ", "+3"));
    EXPECT_TRUE(ans::sameText(kFwMinus + "1/2", "-1/2"));
    EXPECT_FALSE(ans::sameText("1 / 2", "1/2"));  // inner blanks count
    EXPECT_FALSE(ans::sameText("", ""));          // an empty box matches nothing
    EXPECT_FALSE(ans::sameText("   ", " "));
    EXPECT_FALSE(ans::sameText("-2/4", "-1/2"));
}

// Only the space character is removed, also inside the text; a tab stays.
TEST(BoxText, YsblankRemovesEveryAsciiBlank) {
    EXPECT_EQ(ans::ysblank(" a = 1  且  b <> 2 "), "a=1且b<>2");
    EXPECT_EQ(ans::ysblank("a\t=1"), "a\t=1");
}

// Every reader on one table: a column per reader, "-" where it reads nothing.
struct Reading {
    // One text feeds four readers, and a row shows where they part. "2.0" is a whole number but no
    // rational.
    std::string text;
    std::string number;    // numberText of number(), or "-"
    std::string whole;     // wholeNumber(), or "-"
    std::string rational;  // "n/d" of rational(), or "-"
    std::string fraction;  // fraction(), or "-"
};

std::string show(const std::optional<ans::Rational>& r) {
    return r ? std::to_string(r->num) + "/" + std::to_string(r->den) : "-";
}

// Blanks inside a number are dropped for its value, yet fraction() hands back "1 2" as typed.
// Decimals show at most 15 significant digits, while whole numbers keep all 19. The limit for
// rational() is the reduced value: 2^64/2 is 2^63, one above the largest 64-bit number, and is
// refused, while 2^65/2^62 reduces to 8 and is read. fraction() refuses that second one.
TEST(Numbers, EachReaderTakesTheWholeTextOrNothing) {
    const std::vector<Reading> table = {
        {"7", "7", "7", "7/1", "7"},
        {"-3", "-3", "-3", "-3/1", "-3"},
        {"+3", "3", "3", "3/1", "+3"},
        {"03", "3", "3", "3/1", "03"},
        {"1 2", "12", "12", "12/1", "1 2"},      // blanks inside a number are dropped
        {"- 4", "-4", "-4", "-4/1", "- 4"},
        {"2.0", "2", "2", "-", "2.0"},
        {"2.5", "2.5", "-", "-", "2.5"},
        {"1e3", "1000", "1000", "-", "1e3"},
        {"&H10", "16", "16", "-", "&H10"},
        {"&O17", "15", "15", "-", "&O17"},
        {"1e18", "1E+18", "1000000000000000000", "-", "1e18"},
        {"-9223372036854775809", "-9.22337203685478E+18", "-", "-", "-9223372036854775809"},
        {"6/4", "-", "-", "3/2", "3/2"},
        {"-3/-2", "-", "-", "3/2", "3/2"},
        {"3 / 2", "-", "-", "3/2", "3/2"},
        {"0.3/5", "-", "-", "-", "-"},       // fracReduce takes no decimal parts
        {"0/7", "-", "-", "0/1", "0"},
        {"", "-", "-", "-", "-"},
        {"abc", "-", "-", "-", "-"},
        {"-", "-", "-", "-", "-"},
        {"--3", "-", "-", "-", "-"},
        {"1abc", "-", "-", "-", "-"},
        {"1/2/3", "-", "-", "-", "-"},
        {"0x10", "-", "-", "-", "-"},
        {"3项", "-", "-", "-", "-"},
        {"5/0", "-", "-", "-", "-"},
        {"0/0", "-", "-", "-", "-"},
        {"3/", "-", "-", "-", "-"},
        {"/3", "-", "-", "-", "-"},
        {"9/0.0", "-", "-", "-", "-"},
        {"1e400", "-", "-", "-", "-"},         // no finite value
        {"12345678901234567890", "1.23456789012346E+19", "-", "-", "12345678901234567890"},
        {"-9223372036854775807", "-9.22337203685478E+18", "-9223372036854775807", "-9223372036854775807/1",
         "-9223372036854775807"},
        {"18446744073709551616/2", "-", "-", "-", "-"},
        {"36893488147419103232/4611686018427387904", "-", "-", "8/1", "-"},  // parts beyond 64 bits, value not
    };
    for (const Reading& r : table) {
        // An empty optional becomes "-" so that one table column can say both what was read and
        // that nothing was. No reader yields a bare "-" as a value.
        const auto n = ans::decimal(r.text);
        EXPECT_EQ(n ? ans::numberText(*n) : "-", r.number) << "<" << r.text << ">";
        const auto w = ans::wholeNumber(r.text);
        EXPECT_EQ(w ? std::to_string(*w) : "-", r.whole) << "<" << r.text << ">";
        EXPECT_EQ(show(ans::rational(r.text)), r.rational) << "<" << r.text << ">";
        EXPECT_EQ(ans::fraction(r.text).value_or("-"), r.fraction) << "<" << r.text << ">";
    }
}

// Whole and rational readers must refuse all of these. fraction() and decimal() are only called,
// because long digits may still have a text form or a rounded value.
TEST(Numbers, HostileTextsReadAsNothingAndNeverStop) {
    const std::vector<std::string> hostile = {std::string(10000, '9'),      std::string(10000, 'a'),
                                              "1" + std::string(9999, '0') + "/3", std::string(5000, '/'),
                                              "-" + std::string(400, '9') + "e-400", "&H" + std::string(40, 'F'),
                                              std::string(3000, '-') + "1",  "1e99999999999999999999"};
    for (const std::string& t : hostile) {
        EXPECT_FALSE(ans::wholeNumber(t)) << t.substr(0, 20);
        EXPECT_FALSE(ans::rational(t)) << t.substr(0, 20);
        (void)ans::fraction(t);
        (void)ans::decimal(t);
    }
}

// An unreadable text is compared with 0 on purpose: it must not pass for zero, which a reader with
// a zero default would allow.
TEST(Numbers, IsWholeMatchesWholeValuesOnly) {
    EXPECT_TRUE(ans::isWhole("2", 2));
    EXPECT_TRUE(ans::isWhole("2.0", 2));
    EXPECT_FALSE(ans::isWhole("2.5", 2));
    EXPECT_FALSE(ans::isWhole("", 0));
    EXPECT_FALSE(ans::isWhole("abc", 0));
    EXPECT_FALSE(ans::isWhole("1e400", 0));
}

// A trailing comma adds an empty last item, and an empty text still gives one empty item, so the
// size is the number of separators plus one. The full-width comma separates too.
TEST(CommaList, ItemsAreTrimmedAndCounted) {
    EXPECT_EQ(ans::items(""), std::vector<std::string>{""});
    EXPECT_EQ(ans::items(" 1, 2 ,3"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(ans::items("1,2,"), (std::vector<std::string>{"1", "2", ""}));
    EXPECT_EQ(ans::items("1" + kFwComma + "2"), (std::vector<std::string>{"1", "2"}));
}

// Items are compared as numbers and in order, against each accepted list in turn: "01,2,3"
// matches, "3,2,1" does not. An empty or unreadable item spoils the whole list, and "12,3" is not
// taken for 1,2,3.
TEST(CommaList, NumberListsAndSequences) {
    const std::vector<std::vector<long long>> accepted = {{1, 2, 3}, {2, 1, 3}};
    struct Case {
        std::string text;
        bool matches;
    } cases[] = {
        {"1,2,3", true},     {" 1, 2 ,3", true}, {"2,1,3", true},   {"1" + kFwComma + "2,3", true},
        {"01,2,3", true},    {"1,2,3,", false},  {"1,2", false},    {"1,2,3,4", false},
        {"1,,2,3", false},   {"3,2,1", false},   {"", false},       {",1,2,3", false},
        {"1,2,3.5", false},  {"1,2,13", false},  {"12,3", false},   {"1,2,3abc", false},
        {"1,2,99999999999999999999", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ans::listMatches(c.text, accepted, 25), c.matches) << c.text;
}

TEST(CommaList, LongListsAreRefusedCheaply) {
    std::string many;
    for (int i = 0; i < 10000; ++i) many += std::to_string(i % 7 + 1) + ",";
    // The closing item keeps the list from ending in an empty one, which would have it refused for
    // a reason other than its length. It brings the count to 10001.
    many += "1";
    EXPECT_FALSE(ans::numberList(many, 25));
    ASSERT_TRUE(ans::numberList(many, 20000));
    EXPECT_EQ(ans::numberList(many, 20000)->size(), 10001u);
    // The limit counts items and is inclusive: three items fail a limit of 2, and two items pass
    // it.
    EXPECT_FALSE(ans::numberList("1,2,3", 2));
    EXPECT_TRUE(ans::numberList("1,2", 2));
}

// The number of wrong boxes is the index into the points list: none wrong earns 9, two wrong earn
// 6. Counts past the end of the list, and negative ones, earn 0.
TEST(Points, ByWrongBoxCount) {
    for (int wrong = 0; wrong <= 6; ++wrong) {
        const int expected[] = {9, 8, 6, 4, 0, 0, 0};
        EXPECT_EQ(ans::pointsByWrong(wrong, {9, 8, 6, 4, 0}), expected[wrong]) << wrong;
    }
    EXPECT_EQ(ans::pointsByWrong(-1, {5, 4}), 0);
}

// The padded forms put a blank where a minus would stand, and paddedNumberText also drops the zero
// before the point, so 0.5 is " .5" and -0.5 is "-.5". Very small and very large values switch to
// an exponent: 0.0001 is still written out, 0.00001 is "1E-05".
TEST(NumberTexts, PlainBlankLedAndDecimals) {
    EXPECT_EQ(ans::plain(-3), "-3");
    EXPECT_EQ(ans::blankLed(7), " 7");
    EXPECT_EQ(ans::blankLed(0), " 0");
    EXPECT_EQ(ans::blankLed(-7), "-7");
    EXPECT_EQ(ans::arrayName("Label78", 9), "Label78(9)");
    struct Case {
        double x;
        std::string text, padded;
    } cases[] = {
        {0, "0", " 0"},         {3, "3", " 3"},           {-3, "-3", "-3"},
        {0.5, "0.5", " .5"},    {-0.5, "-0.5", "-.5"},    {0.707, "0.707", " .707"},
        {1.0 / 3, "0.333333333333333", " .333333333333333"},
        {2.25, "2.25", " 2.25"}, {1e20, "1E+20", " 1E+20"}, {0.00001, "1E-05", " 1E-05"},
        {0.0001, "0.0001", " .0001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ans::numberText(c.x), c.text) << c.x;
        EXPECT_EQ(ans::paddedNumberText(c.x), c.padded) << c.x;
    }
    // The second argument is the number of significant digits, 15 when left out.
    EXPECT_EQ(ans::numberText(1.0 / 3, 7), "0.3333333");
}

// Writing B again replaces its text but keeps its first place, so the labels stay in the order of
// first writing, not sorted by name. A name that was never written reads as empty.
TEST(Paper, CaptionsKeepWritingOrderAndOverwrite) {
    ans::Captions c;
    c.setCaption("B", "1");
    c.setCaption("A", "2");
    c.setCaption("B", "3");
    ASSERT_EQ(c.labels().size(), 2u);
    EXPECT_EQ(c.labels()[0], (std::pair<std::string, std::string>{"B", "3"}));
    EXPECT_EQ(c.caption("A"), "2");
    EXPECT_EQ(c.caption("C"), "");
}

TEST(Paper, MarksAndAnswers) {
    ans::Marks m;
    m.mark("T1", true);
    m.mark("T2", false);
    // A later mark replaces the earlier one, so T1 ends up wrong and there are still two boxes.
    m.mark("T1", false);
    EXPECT_EQ(m.boxes.size(), 2u);
    EXPECT_FALSE(m.right("T1"));
    // A box counts as scored once it has been marked, even if marked wrong; T3 was never marked.
    EXPECT_TRUE(m.scored("T2"));
    EXPECT_FALSE(m.scored("T3"));
    // The stored answer is the raw text; blanks and the wide digit are cleaned when it is read. A
    // box without an entry reads as empty, the same as one left blank.
    const ans::Answers a = {{"T1", kIdeoBlank + kFw5 + " "}};
    EXPECT_EQ(ans::answer(a, "T1"), "5");
    EXPECT_EQ(ans::answer(a, "T9"), "");
}

}  // namespace

// The proof windows' content: how a window text is read, what a malformed
// one reports, and the texts compiled into the library.
#include <gtest/gtest.h>

#include "proof/content/proofcontent.h"

namespace {

const char* const kGood =
    "# a comment\n"
    "window Frmtest\n"
    "\n"
    "statement\n"
    "  设 A = \\bmat{a&b\\\\c&d}，|A| = ${det}\n"
    "  证明\n"
    "accept 1,2\n"
    "accept 2, 1\n"
    "step 1\n"
    "\tx_{1} = 1\n"
    "step 2\n"
    "  y = \\{ 2 \\}\n"
    "  z = 3\n";

TEST(ProofContent, ReadsStatementsStepsAndAcceptedOrders) {
    const proof::Parsed p = proof::parse(kGood);
    ASSERT_TRUE(p.content) << p.line << ": " << p.error;
    const proof::Content& c = *p.content;
    EXPECT_EQ(c.window, "Frmtest");
    ASSERT_EQ(c.statements.size(), 1u);
    EXPECT_EQ(c.statements[0].text, (proof::Document{"设 A = \\bmat{a&b\\\\c&d}，|A| = ${det}", "证明"}));
    EXPECT_EQ(c.statements[0].accepted, (std::vector<std::vector<int>>{{1, 2}, {2, 1}}));
    EXPECT_EQ(proof::keyList(c.statements[0]), "1,2#2,1");
    ASSERT_EQ(c.steps.size(), 2u);
    EXPECT_EQ(c.steps[0], proof::Document{"x_{1} = 1"});
    EXPECT_EQ(c.steps[1], (proof::Document{"y = \\{ 2 \\}", "z = 3"}));
}

TEST(ProofContent, ToleratesWindowsLineEndsAndAByteOrderMark) {
    std::string t = "\xEF\xBB\xBF";
    for (const char* s = kGood; *s; ++s) t += *s == '\n' ? std::string("\r\n") : std::string(1, *s);
    const proof::Parsed p = proof::parse(t);
    ASSERT_TRUE(p.content) << p.line << ": " << p.error;
    EXPECT_EQ(p.content->steps[1].back(), "z = 3");
}

TEST(ProofContent, AMalformedTextReportsItsFirstFaultAndLine) {
    const std::string body = "statement\n  S\naccept 1\nstep 1\n  T\n";
    const struct {
        std::string text;
        int line;
    } cases[] = {
        {"", 1},
        {"statement\n  S\n", 1},                                        // no window first
        {"window A\nwindow B\n", 2},                                    // window twice
        {"window A-1\n", 1},                                            // bad name
        {"window A\n  S\n", 2},                                         // line outside a block
        {"window A\nstatement\naccept 1\nstep 1\n  T\n", 2},            // empty statement
        {"window A\n" + body + "step 3\n  U\n", 7},                     // steps out of order
        {"window A\n" + body + "step two\n", 7},                        // not a number
        {"window A\n" + body + "proof\n", 7},                           // unknown word
        {"window A\nstatement\n  S\naccept 1,8\nstep 1\n  T\n", 4},     // no step 8
        {"window A\nstatement\n  S\naccept 1,1\nstep 1\n  T\n", 4},     // a step twice
        {"window A\nstatement\n  S\naccept 1,\nstep 1\n  T\n", 4},      // empty item
        {"window A\nstatement\n  S\naccept\nstep 1\n  T\n", 4},         // no order
        {"window A\nstatement\n  S\naccept -1\nstep 1\n  T\n", 4},      // sign
        {"window A\nstatement\n  S\nstep 1\n  T\n", 2},                 // statement without order
        {"window A\nstatement\n  S\nstep 1\n  T\naccept 1\n", 6},       // accept after a step
        {"window A\nstatement\n  S\naccept 1\n  S2\nstep 1\n  T\n", 5}, // text after the orders
        {"window A\n" + body + "step 2\n", 7},                          // empty last step
        {"window A\nstatement\n  S\naccept 1\n", 4},                    // no step
        {"window A\nstatement\n  \\frac{a}{b\naccept 1\nstep 1\n  T\n", 3},  // { not closed
        {"window A\nstatement\n  a}\naccept 1\nstep 1\n  T\n", 3},           // } closes nothing
        {"window A\nstatement\n  ${1a}\naccept 1\nstep 1\n  T\n", 3},        // bad placeholder
        {"window A\nstatement\n  ${a\naccept 1\nstep 1\n  T\n", 3},          // unclosed placeholder
        {"window A\nstatement\n  \xE8\xAF\nstep 1\n  T\n", 3},                // cut UTF-8
        {"window A\nstatement\n  \xC0\xAF\nstep 1\n  T\n", 3},                // overlong UTF-8
    };
    for (const auto& c : cases) {
        const proof::Parsed p = proof::parse(c.text);
        EXPECT_FALSE(p.content) << c.text;
        EXPECT_FALSE(p.error.empty()) << c.text;
        EXPECT_EQ(p.line, c.line) << c.text << " -> " << p.error;
    }
}

TEST(ProofContent, PlaceholdersAreNamedAndFilled) {
    const std::string m = "|A| = ${det}，\\${x} 不是，${a_1} + ${det} ${";
    EXPECT_EQ(proof::placeholders(m), (std::vector<std::string>{"det", "a_1", "det"}));
    EXPECT_EQ(proof::fill(m, {{"det", "-3"}}), "|A| = -3，\\${x} 不是，${a_1} + -3 ${");
}

TEST(ProofContent, EveryCompiledInTextReadsUnderItsFileName) {
    ASSERT_FALSE(proof::windows().empty());
    for (const std::string& w : proof::windows()) {
        const proof::Content* c = proof::content(w);
        ASSERT_NE(c, nullptr) << w;
        EXPECT_EQ(c->window, w);
        for (const proof::Statement& s : c->statements) {
            ASSERT_FALSE(s.text.empty());
            EXPECT_EQ(s.text.back(), "证明") << w;
        }
    }
    EXPECT_EQ(proof::content("Frmnone"), nullptr);
}

// The two orders the test has always shown first, then step 1 (ad = bc)
// wherever else it stands before step 6, which uses it.
TEST(ProofContent, ChapterTwoProofHasSevenStepsAndFiveOrders) {
    const proof::Content* c = proof::content("Frmch2t18");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->steps.size(), 7u);
    ASSERT_EQ(c->statements.size(), 1u);
    EXPECT_EQ(proof::keyList(c->statements[0]),
              "1,2,3,4,5,6,7#2,3,4,5,1,6,7#2,1,3,4,5,6,7#2,3,1,4,5,6,7#2,3,4,1,5,6,7");
    EXPECT_EQ(c->steps[0].front(), "因为 |A| = 0，所以 ad - bc = 0，即 ad = bc");
    EXPECT_EQ(c->steps[6].front(), "即点 (x_2, y_2) 在过原点的直线 y = \\frac{d}{b}x 上");
}

}  // namespace

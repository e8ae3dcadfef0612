// The proof windows' content: how a window text is read, what a malformed
// one reports, how an answer is judged by the premises, and the texts
// compiled into the library.
#include <gtest/gtest.h>

#include <algorithm>

#include "proof/content/proofcontent.h"

namespace {

const char* const kGood =
    "# a comment\n"
    "window Frmtest\n"
    "\n"
    "statement\n"
    "  设 A = \\bmat{a&b\\\\c&d}，|A| = ${det}\n"
    "  证明\n"
    "key 1,2\n"
    "key 2, 1\n"
    "proves 2 | 1\n"
    "step 1 conclusion\n"
    "\tx_{1} = 1\n"
    "step 2 conclusion follows 1 | 3 uses 3\n"
    "  y = \\{ 2 \\}\n"
    "  z = 3\n"
    "step 3 fact\n"
    "  w\n";

TEST(ProofContent, ReadsStatementsStepsKeysAndPremises) {
    const proof::Parsed p = proof::parse(kGood);
    ASSERT_TRUE(p.content) << p.line << ": " << p.error;
    const proof::Content& c = *p.content;
    EXPECT_EQ(c.window, "Frmtest");
    ASSERT_EQ(c.statements.size(), 1u);
    EXPECT_EQ(c.statements[0].text, (proof::Document{"设 A = \\bmat{a&b\\\\c&d}，|A| = ${det}", "证明"}));
    EXPECT_EQ(c.statements[0].keys, (std::vector<std::vector<int>>{{1, 2}, {2, 1}}));
    EXPECT_EQ(c.statements[0].proves, (std::vector<std::vector<int>>{{2, 1}}));
    EXPECT_EQ(proof::keyList(c.statements[0]), "1,2#2,1");
    ASSERT_EQ(c.steps.size(), 3u);
    EXPECT_EQ(c.steps[0], proof::Document{"x_{1} = 1"});
    EXPECT_EQ(c.steps[1], (proof::Document{"y = \\{ 2 \\}", "z = 3"}));
    ASSERT_EQ(c.premises.size(), 3u);
    EXPECT_EQ(c.premises[0].kind, proof::StepKind::Conclusion);
    EXPECT_TRUE(c.premises[0].follows.empty() && c.premises[0].uses.empty());
    EXPECT_EQ(c.premises[1].follows, (proof::Alternatives{{1}, {3}}));
    EXPECT_EQ(c.premises[1].uses, (proof::Alternatives{{3}}));
    EXPECT_EQ(c.premises[2].kind, proof::StepKind::Fact);
}

TEST(ProofContent, ToleratesWindowsLineEndsAndAByteOrderMark) {
    std::string t = "\xEF\xBB\xBF";
    for (const char* s = kGood; *s; ++s) t += *s == '\n' ? std::string("\r\n") : std::string(1, *s);
    const proof::Parsed p = proof::parse(t);
    ASSERT_TRUE(p.content) << p.line << ": " << p.error;
    EXPECT_EQ(p.content->steps[1].back(), "z = 3");
    EXPECT_EQ(p.content->premises[1].uses, (proof::Alternatives{{3}}));
}

TEST(ProofContent, AMalformedTextReportsItsFirstFaultAndLine) {
    const std::string body = "statement\n  S\nkey 1\nproves 1\nstep 1 conclusion\n  T\n";
    const std::string head = "window A\nstatement\n  S\n";
    const std::string step1 = "step 1 conclusion\n  T\n";
    const struct {
        std::string text;
        int line;
    } cases[] = {
        {"", 1},
        {"statement\n  S\n", 1},                                        // no window first
        {"window A\nwindow B\n", 2},                                    // window twice
        {"window A-1\n", 1},                                            // bad name
        {"window A\n  S\n", 2},                                         // line outside a block
        {"window A\nstatement\nkey 1\nproves 1\n" + step1, 2},         // empty statement
        {"window A\n" + body + "step 3\n  U\n", 8},                     // steps out of order
        {"window A\n" + body + "step two\n", 8},                        // not a number
        {"window A\n" + body + "proof\n", 8},                           // unknown word
        {head + "key 1,8\nproves 1\n" + step1, 4},                     // no step 8
        {head + "key 1,1\nproves 1\n" + step1, 4},                     // a step twice
        {head + "key 1,\nproves 1\n" + step1, 4},                      // empty item
        {head + "key\nproves 1\n" + step1, 4},                         // no order
        {head + "key -1\nproves 1\n" + step1, 4},                      // sign
        {head + step1, 2},                                               // statement without a key
        {head + "key 1\n" + step1, 2},                                   // nor what proves it
        {head + "proves 1, 2\n" + step1, 4},                            // a claim is steps by "|"
        {head + "key 1\nproves 1\nstep 1\n  T\n", 5},                   // proved by a fact
        {head + step1 + "key 1\n", 6},                                  // key after a step
        {head + "key 1\n  S2\nproves 1\n" + step1, 5},                  // text after the keys
        {"window A\n" + body + "step 2\n", 8},                          // empty last step
        {"window A\nstatement\n  S\nkey 1\nproves 1\n", 5},             // no step
        {head + "key 1\nproves 1\nstep 1 conclusion uses 2\n  T\n", 6},  // no step 2
        {head + "key 1\nproves 1\nstep 1 conclusion follows 1\n  T\n", 6},  // itself
        {head + "key 1\nproves 1\nstep 1 conclusion uses\n  T\n", 6},    // no premise
        {head + "key 1\nproves 1\nstep 1 conclusion uses 2 uses 2\n  T\nstep 2\n  U\n", 6},
        {head + "key 1\nproves 1\nstep 1 conclusion after 2\n  T\nstep 2\n  U\n", 6},
        {head + "key 1\nproves 1\nstep 1 conclusion uses 2\n  T\nstep 2 statement\n  U\n", 6},  // restating premise
        {head + "key 1\nproves 1\n" + step1 + "step 2 statement uses 1\n  U\n", 8},  // restating step uses
        {"window A\nstatement\n  \\frac{a}{b\nkey 1\nproves 1\n" + step1, 3},  // { not closed
        {"window A\nstatement\n  a}\nkey 1\nproves 1\n" + step1, 3},           // } closes nothing
        {"window A\nstatement\n  ${1a}\nkey 1\nproves 1\n" + step1, 3},        // bad placeholder
        {"window A\nstatement\n  ${a\nkey 1\nproves 1\n" + step1, 3},          // unclosed placeholder
        {"window A\nstatement\n  \xE8\xAF\n" + step1, 3},                       // cut UTF-8
        {"window A\nstatement\n  \xC0\xAF\n" + step1, 3},                       // overlong UTF-8
    };
    for (const auto& c : cases) {
        const proof::Parsed p = proof::parse(c.text);
        EXPECT_FALSE(p.content) << c.text;
        EXPECT_FALSE(p.error.empty()) << c.text;
        EXPECT_EQ(p.line, c.line) << c.text << " -> " << p.error;
    }
}

// A small proof: 1 restates the statement; 2 and 3 are facts, 4 follows
// right after 2 (with 3 anywhere before), 5 concludes the first claim right
// after 4 or after 6, 6 is a second way to the first claim, 7 concludes the
// second claim; 8 belongs to no key.
const char* const kJudged =
    "window Frmjudge\n"
    "statement\n  S\nkey 1,3,2,4,5,7\nkey 6,5,7\nproves 5\nproves 7\n"
    "statement\n  T\nkey 3,8\nproves 8\n"
    "step 1 statement\n  a\n"
    "step 2\n  b\n"
    "step 3\n  c\n"
    "step 4 follows 2 uses 3\n  d\n"
    "step 5 conclusion follows 4 | 6\n  e\n"
    "step 6\n  f\n"
    "step 7 conclusion uses 3\n  g\n"
    "step 8 conclusion uses 3\n  h\n";

TEST(ProofContent, AnAnswerIsJudgedByThePremisesOfItsSteps) {
    const proof::Parsed p = proof::parse(kJudged);
    ASSERT_TRUE(p.content) << p.line << ": " << p.error;
    const struct {
        int statement;
        std::vector<int> answer;
        bool proves;
    } cases[] = {
        {0, {1, 3, 2, 4, 5, 7}, true},
        {0, {1, 2, 3, 4, 5, 7}, false},    // 4 not right after 2
        {0, {3, 2, 4, 5, 7}, true},        // without the restating step
        {0, {3, 2, 4, 1, 5, 7}, true},     // it stands anywhere, even between
        {0, {3, 7, 2, 4, 5}, true},        // the claims in either order
        {0, {6, 5, 3, 7}, true},           // the other way to the first claim
        {0, {3, 2, 4, 6, 5, 7}, true},     // 4 kept though nothing uses it
        {0, {3, 2, 4, 3, 5, 7}, false},    // a step twice
        {0, {2, 4, 3, 5, 7}, false},       // 4 before 3, which it uses
        {0, {3, 2, 4, 6, 7, 5}, false},    // 5 neither after 4 nor after 6
        {0, {3, 2, 4, 5}, false},          // the second claim missing
        {0, {3, 7}, false},                // the first missing
        {0, {3, 7, 2, 4, 5, 6}, false},    // ends with no conclusion
        {0, {3, 2, 4, 5, 8, 7}, false},    // a step of the other statement
        {0, {1, 3, 7, 6, 5}, true},
        {1, {3, 8}, true},
        {1, {3, 2, 8}, false},             // a step of the other statement
        {1, {8}, false},
        {0, {}, false},
        {2, {3, 8}, false},                // no such statement
        {-1, {3, 8}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(proof::proves(*p.content, c.statement, c.answer), c.proves) << c.statement << ": " << c.answer.size();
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

// The keys the test shows, the steps of each statement and what concludes it.
TEST(ProofContent, ChapterTwoProofHasSevenStepsAndTwoKeys) {
    const proof::Content* c = proof::content("Frmch2t18");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->steps.size(), 7u);
    ASSERT_EQ(c->statements.size(), 1u);
    EXPECT_EQ(proof::keyList(c->statements[0]), "1,2,3,4,5,6,7#2,3,4,5,1,6,7");
    EXPECT_EQ(proof::stepsOf(c->statements[0]), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(c->statements[0].proves, (std::vector<std::vector<int>>{{7}}));
    EXPECT_EQ(c->steps[0].front(), "因为 |A| = 0，所以 ad - bc = 0，即 ad = bc");
    EXPECT_EQ(c->steps[6].front(), "即点 (x_2, y_2) 在过原点的直线 y = \\frac{d}{b}x 上");
}

// Every window's data holds together: each key proves its statement, every
// step of a statement can be reached from the statement's own steps, and a
// step that says it follows from what was just said ("所以", "因此", "故",
// "于是", "从而", "即", "否则") is a "follows" step, and no other is.
TEST(ProofContent, EveryWindowsKeysProveTheirStatementsAndTheWordingMatchesThePremises) {
    const char* const kFollowWords[] = {"所以", "因此", "故", "于是", "从而", "即", "否则"};
    for (const std::string& w : proof::windows()) {
        const proof::Content* c = proof::content(w);
        ASSERT_NE(c, nullptr) << w;
        ASSERT_EQ(c->premises.size(), c->steps.size()) << w;
        for (std::size_t i = 0; i < c->statements.size(); ++i) {
            const proof::Statement& st = c->statements[i];
            for (const std::vector<int>& key : st.keys)
                EXPECT_TRUE(proof::proves(*c, static_cast<int>(i), key)) << w << " statement " << i;
            const std::vector<int> own = proof::stepsOf(st);
            for (int s : own) {
                const proof::Premises& p = c->premises[static_cast<size_t>(s - 1)];
                for (const proof::Alternatives* alts : {&p.follows, &p.uses}) {
                    if (alts->empty()) continue;
                    const bool reachable = std::any_of(alts->begin(), alts->end(), [&own](const std::vector<int>& set) {
                        return std::all_of(set.begin(), set.end(), [&own](int q) {
                            return std::find(own.begin(), own.end(), q) != own.end();
                        });
                    });
                    EXPECT_TRUE(reachable) << w << " statement " << i << " step " << s;
                }
            }
        }
        for (std::size_t s = 0; s < c->steps.size(); ++s) {
            bool inAProof = false;
            for (const proof::Statement& st : c->statements) {
                const std::vector<int> own = proof::stepsOf(st);
                inAProof = inAProof || std::find(own.begin(), own.end(), static_cast<int>(s + 1)) != own.end();
            }
            if (!inAProof) continue;  // a distractor: its wording binds nothing
            const std::string& first = c->steps[s].front();
            const bool says = std::any_of(std::begin(kFollowWords), std::end(kFollowWords),
                                          [&first](const char* word) { return first.rfind(word, 0) == 0; });
            EXPECT_EQ(says, !c->premises[s].follows.empty()) << w << " step " << s + 1 << ": " << first;
        }
    }
}

}  // namespace

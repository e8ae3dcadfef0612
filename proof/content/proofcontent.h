#pragma once
// The content of the proof windows as data: per window its statement(s), its
// numbered steps with what each step uses, and per statement the keys the
// test shows and the steps that conclude it. The windows draw the documents;
// the chapter scorers judge an answer by the premises, so the steps a student
// sees and the verdict come from the same file and cannot drift apart.
//
// One UTF-8 text file per window, resources/proof/<window>.txt, compiled into
// this library at build time. The format, line by line:
//
//   # a comment (whole lines only)          blank lines are ignored
//   window Frmch2t18                        first, once: the window's name
//   statement                               a statement document follows
//     设 A = \bmat{a&b\\c&d}，…             indented: one line of formula
//     证明                                  markup (platform/formula)
//   key 1,2,3,4,5,6,7                       a key the test shows for the
//   key 2,3,4,5,1,6,7                       statement above, in step numbers
//   proves 7                                what concludes it (below)
//   step 1                                  steps 1, 2, … in this order
//     因为 |A| = 0，所以 …
//   step 6 follows 1, 5                     with its role and premises
//
// A statement's steps are those of its keys; any other step (a distractor, a
// step of another statement's proof) never belongs to an answer. Each
// "proves" line is one claim of the statement: the steps after it, separated
// by "|", each conclude that claim; an answer holds a step of every claim
// and ends with one.
//
// A step line may name the step's kind, "statement" (it only restates the
// statement or a definition: nobody's premise, and may stand anywhere),
// "conclusion" (it concludes a claim) or "fact" (the rest, the default), and
// its premises: "uses 2, 3" (both stand somewhere before it) and
// "follows 6 | 14" (one of them stands right before it, not counting
// restating steps: a step that says it follows from what was just said).
// "|" separates alternatives, "," the premises of one alternative; a step
// may have "follows" and "uses" both.
//
// A markup line may hold named placeholders ${name}: gaps for numbers of the
// current test, filled by the window that shows the document. Each line is a
// line of the document as its author broke it; the window breaks a line that
// does not fit its width only where a textbook would.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace proof {

// A document: lines of formula markup, drawn one under the other.
using Document = std::vector<std::string>;

// Sets of step numbers, one of which is enough.
using Alternatives = std::vector<std::vector<int>>;

struct Statement {
    Document text;
    // Each an order of step numbers 1..N, no number twice.
    std::vector<std::vector<int>> keys;
    // Per claim, the steps that conclude it.
    std::vector<std::vector<int>> proves;
};

enum class StepKind { Fact, Statement, Conclusion };

struct Premises {
    StepKind kind = StepKind::Fact;
    Alternatives follows;  // one stands right before the step
    Alternatives uses;     // anywhere before it
};

struct Content {
    std::string window;
    std::vector<Statement> statements;
    std::vector<Document> steps;     // step number s + 1 at index s
    std::vector<Premises> premises;  // likewise
};

// A window's text read; on a malformed text no content, and the first fault
// with its line (1-based).
struct Parsed {
    std::optional<Content> content;
    int line = 0;
    std::string error;
};
Parsed parse(std::string_view utf8);

// The compiled-in content of a window; nullptr for a window without one.
const Content* content(std::string_view window);
// The windows that have content, by name.
std::vector<std::string> windows();

// The keys of a statement as a key list: "1,2,3#2,3,1".
std::string keyList(const Statement& s);

// The steps of a statement: those of its keys, ascending.
std::vector<int> stepsOf(const Statement& s);

// Whether an answer in step numbers proves statement `statement`: distinct
// steps of that statement, each after its premises, a "follows" step right
// after one of them, every claim concluded and the last step a conclusion.
bool proves(const Content& c, int statement, std::span<const int> answer);

// The placeholder names of a markup line, in order of appearance.
std::vector<std::string> placeholders(std::string_view markup);
// The line with each ${name} replaced by its value; names without a value
// stay as they are.
std::string fill(std::string_view markup, const std::map<std::string, std::string, std::less<>>& values);

}  // namespace proof

#pragma once
// The content of the proof windows as data: per window its statement(s), its
// numbered steps and, per statement, the orders of steps that make a proof.
// The windows draw the documents; the chapter scorers read the accepted
// orders, so the key of a proof and the steps a student sees come from the
// same file and cannot drift apart.
//
// One UTF-8 text file per window, resources/proof/<window>.txt, compiled into
// this library at build time. The format, line by line:
//
//   # a comment (whole lines only)          blank lines are ignored
//   window Frmch2t18                        first, once: the window's name
//   statement                               a statement document follows
//     设 A = \bmat{a&b\\c&d}，…             indented: one line of formula
//     证明                                  markup (platform/formula)
//   accept 1,2,3,4,5,6,7                    an accepted order of step
//   accept 2,3,4,5,1,6,7                    numbers for the statement above
//   step 1                                  steps 1, 2, … in this order
//     因为 |A| = 0，所以 …
//
// A markup line may hold named placeholders ${name}: gaps for numbers of the
// current test, filled by the window that shows the document.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace proof {

// A document: lines of formula markup, drawn one under the other.
using Document = std::vector<std::string>;

struct Statement {
    Document text;
    // Each an order of step numbers 1..N, no number twice.
    std::vector<std::vector<int>> accepted;
};

struct Content {
    std::string window;
    std::vector<Statement> statements;
    std::vector<Document> steps;  // step number s + 1 at index s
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

// The accepted orders of a statement as a key list: "1,2,3#2,3,1".
std::string keyList(const Statement& s);

// The placeholder names of a markup line, in order of appearance.
std::vector<std::string> placeholders(std::string_view markup);
// The line with each ${name} replaced by its value; names without a value
// stay as they are.
std::string fill(std::string_view markup, const std::map<std::string, std::string, std::less<>>& values);

}  // namespace proof

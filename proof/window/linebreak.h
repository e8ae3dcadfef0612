#pragma once
// How a proof window breaks a line of formula markup that is wider than its
// document: only between items a textbook breaks between. Never inside a
// {group}, a bracket ( ) [ ] （ ） \{ \} or | |, or a script; never right after
// a relation (=, ≠, ≤, ≥, <, >, ...) or a sign (+, −, ×, ...), which open
// the next line instead; never before closing or after opening punctuation;
// never within the first or the last two characters of a run of Chinese
// characters, where a word of two belongs together; and never so that a
// line holds fewer than four characters. Of the breaks that fit, one after a
// Chinese punctuation mark, then one between words and a formula, then one
// between two Chinese characters, then one before a relation or a sign is
// taken unless it leaves the line less than half full; failing those, one
// next to a count ("s 元", "n 个" stay whole where they can), last any other. A line that cannot be broken so
// stays whole: the content's own lines are its author's breaks.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace proof {

// A position i (1 .. size - 1) before which the line may break, and how well
// a textbook likes to break there.
struct BreakPoint {
  enum Kind { InFormula, InCount, BeforeOperator, InsideText, BesideFormula, AfterPunctuation };
  int at = 0;
  Kind kind = InFormula;
};
std::vector<BreakPoint> breakPoints(const QString& line);

// The characters a reader counts: blanks, braces, script marks and the
// letters of a command name do not count, a command counts as one.
int visibleLength(const QString& markup);

// The line in pieces, each (but a piece that no allowed break can make
// narrow enough) no wider than `maxWidth` as `width` measures markup; blanks
// at a break are dropped.
QStringList wrapLine(const QString& line, const std::function<int(const QString&)>& width, int maxWidth);

}  // namespace proof

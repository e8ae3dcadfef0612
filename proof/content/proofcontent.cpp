/*
 * Turns the line-based text of a proof window into statements, steps and premises, and judges
 * ordered step lists against them. Reading is one pass that builds the content and notes the line
 * of each key and claim; the step numbers in them are checked only after the last line, so a key
 * may name a step that comes further down. The first fault ends the reading and is returned with
 * its line in place of the content. The embedded texts are parsed together on first use and then
 * looked up by window name.
 */
#include "proof/content/proofcontent.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "proof/content/embedded.h"

namespace proof {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Length of the UTF-8 sequence at s[i], 0 when it is not a valid one.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    unsigned min = 0;
    if (c < 0x80) return 1;
    // C0 and C1 could only begin overlong forms and F5 upward would pass U+10FFFF, so neither is a
    // lead byte. `min` is the smallest code point that needs n bytes.
    if (c >= 0xC2 && c <= 0xDF) n = 2, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, min = 0x10000;
    else return 0;
    if (i + n > s.size()) return 0;
    // The mask is 0x1F, 0x0F or 0x07 for n = 2, 3 or 4, the lead byte's payload bits. E2 82 AC
    // gives 2, then 0x82, then 0x20AC.
    unsigned cp = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values past the end of Unicode: E0 80 80 decodes to 0, below
    // its minimum of 0x800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8Length(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9'); }

// A placeholder at markup[i] ("${name}"): the name's length, or no value when
// "${" does not open a well-formed one.
std::optional<std::size_t> placeholderAt(std::string_view m, std::size_t i) {
    if (m.compare(i, 2, "${") != 0) return std::nullopt;
    std::size_t k = i + 2;
    if (k >= m.size() || !isNameStart(m[k])) return std::nullopt;
    while (k < m.size() && isNameChar(m[k])) ++k;
    if (k >= m.size() || m[k] != '}') return std::nullopt;
    // For "${ab}" at i = 0, k stops at 4 and the length is 2. Callers add length + 2 to reach the
    // closing brace, and their loop's own ++i passes it.
    return k - (i + 2);
}

// What is wrong with a markup line; empty when nothing is.
std::string markupFault(std::string_view m) {
    // The depth may not drop below zero on the way, so "}{" is a fault although its braces balance
    // in number.
    int depth = 0;
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (m[i] == '\\') {
            ++i;  // an escaped character, "\\" included
        } else if (m[i] == '$' && i + 1 < m.size() && m[i + 1] == '{') {
            const auto n = placeholderAt(m, i);
            if (!n) return "a placeholder is written ${name}";
            // Lands on the placeholder's closing brace, so neither of its braces counts towards
            // the depth.
            i += *n + 2;
        } else if (m[i] == '{') {
            ++depth;
        } else if (m[i] == '}' && --depth < 0) {
            return "a } closes no {";
        }
    }
    return depth == 0 ? std::string() : "a { is not closed";
}

std::optional<int> smallNumber(std::string_view t) {
    int n = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // from_chars stops without an error at the first non-digit, so the end is compared too: "3a"
    // is refused. It would also accept a minus sign. Zero passes here and is caught by finish() as
    // a step that does not exist.
    if (ec != std::errc() || end != t.data() + t.size() || t.empty() || t.front() == '-' || t.front() == '+')
        return std::nullopt;
    return n;
}

// Parser for one text: its members carry the state from line to line, so each text needs a fresh
// Reader. c_.steps, c_.premises and stepLines_ grow together, as do c_.statements and
// statementLines_.
class Reader {
 public:
    Parsed read(std::string_view text) {
        // A byte order mark left in place would become part of the first word, and "window" would
        // not be recognised.
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        std::size_t start = 0;
        // A final line feed ends the last line; it opens no line of its own.
        if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
        while (start <= text.size() && !failed()) {
            // On the last line find() gives npos, which min() turns into the text's size; start
            // then becomes size + 1 and ends the loop.
            const std::size_t end = std::min(text.find('\n', start), text.size());
            std::string_view l = text.substr(start, end - start);
            if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
            ++line_;
            readLine(l);
            start = end + 1;
        }
        if (!failed()) finish();
        Parsed p;
        if (failed()) {
            p.line = faultLine_;
            p.error = error_;
        } else {
            p.content = std::move(c_);
        }
        return p;
    }

 private:
    bool failed() const { return !error_.empty(); }
    void fail(std::string message, int at = 0) {
        // The first fault stays, because some callers go on after a failure: step() still reads
        // its premises when open() has found the previous document empty.
        if (failed()) return;
        error_ = std::move(message);
        faultLine_ = at ? at : line_;
    }

    void readLine(std::string_view l) {
        if (!validUtf8(l)) return fail("the line is not UTF-8");
        // Only a # in the first column makes a comment; after indentation it is markup.
        if (trim(l).empty() || l.front() == '#') return;
        if (isBlank(l.front())) return markupLine(trim(l));
        const std::size_t gap = std::min(l.find_first_of(" \t"), l.size());
        const std::string_view word = l.substr(0, gap);
        const std::string_view rest = trim(l.substr(gap));
        if (word == "window") return window(rest);
        // "window" is handled above, so no other keyword gets past this point before the name is
        // known.
        if (c_.window.empty()) return fail("the text starts with \"window NAME\"");
        if (word == "statement") {
            if (!rest.empty()) return fail("\"statement\" takes nothing after it");
            // open() inspects the last document, so it has to run before the new statement is
            // added; otherwise it would find the new, still empty one and report it.
            open(Block::Statement);
            c_.statements.emplace_back();
            statementLines_.push_back(line_);
        } else if (word == "step") {
            step(rest);
        } else if (word == "key") {
            key(rest);
        } else if (word == "proves") {
            provesLine(rest);
        } else {
            fail("unknown line \"" + std::string(word) + "\"");
        }
    }

    void window(std::string_view name) {
        if (!c_.window.empty()) return fail("\"window\" stands once");
        // The name may begin with a digit, unlike a placeholder's.
        if (name.empty() || !std::all_of(name.begin(), name.end(), isNameChar))
            return fail("a window name is letters, digits and _");
        c_.window = name;
    }

    enum class Block { None, Statement, Step };
    // The document being read: the last statement or step.
    Document* document() {
        // Points into a vector, so it holds only until the next statement or step is added.
        if (block_ == Block::Statement) return &c_.statements.back().text;
        if (block_ == Block::Step) return &c_.steps.back();
        return nullptr;
    }
    // A new document follows; the one before must not be empty.
    void open(Block b) {
        closeDocument();
        block_ = b;
        // Remembered so that an empty document is reported where it began, not where the next one
        // starts.
        docLine_ = line_;
    }
    void closeDocument() {
        if (const Document* d = document(); d && d->empty())
            fail("a statement or step holds at least one line", docLine_);
    }

    void markupLine(std::string_view m) {
        Document* doc = document();
        if (!doc) return fail("an indented line belongs to a statement or a step");
        if (block_ == Block::Statement && statementClosed())
            return fail("a statement's lines come before its keys");
        if (const std::string fault = markupFault(m); !fault.empty()) return fail(fault);
        doc->emplace_back(m);
    }

    bool statementClosed() const {
        const Statement& s = c_.statements.back();
        return !s.keys.empty() || !s.proves.empty();
    }

    // Step numbers separated by ","; none when an item is no number.
    std::optional<std::vector<int>> numbers(std::string_view list) {
        // An empty item is no number, so "", "1," and "1,,2" all fail, and a list that is returned
        // has at least one step.
        std::vector<int> out;
        std::size_t start = 0;
        for (;;) {
            const std::size_t comma = std::min(list.find(',', start), list.size());
            const auto n = smallNumber(trim(list.substr(start, comma - start)));
            if (!n) return std::nullopt;
            out.push_back(*n);
            if (comma == list.size()) return out;
            start = comma + 1;
        }
    }

    std::optional<Alternatives> alternatives(std::string_view text) {
        // "|" separates first, "," inside each part: "1,2|3" becomes {1,2} and {3}, meaning both 1
        // and 2, or else 3.
        Alternatives out;
        std::size_t start = 0;
        for (;;) {
            const std::size_t bar = std::min(text.find('|', start), text.size());
            auto set = numbers(text.substr(start, bar - start));
            if (!set) return std::nullopt;
            out.push_back(std::move(*set));
            if (bar == text.size()) return out;
            start = bar + 1;
        }
    }

    void key(std::string_view list) {
        if (block_ != Block::Statement) return fail("\"key\" follows the statement it belongs to");
        const auto order = numbers(list);
        if (!order) return fail("a key is step numbers separated by \",\"");
        c_.statements.back().keys.push_back(*order);
        // The steps usually stand below the statement, so whether these numbers exist can only be
        // checked in finish().
        refs_.push_back({line_, *order, true});
    }

    void provesLine(std::string_view list) {
        if (block_ != Block::Statement) return fail("\"proves\" follows the statement it belongs to");
        const auto claim = alternatives(list);
        if (!claim) return fail("\"proves\" takes step numbers separated by \"|\"");
        std::vector<int> steps;
        for (const std::vector<int>& set : *claim) {
            // The shared parser would also accept "4,7"; a claim allows one step per alternative,
            // so "4|7" becomes {4,7} and "4,7" is refused.
            if (set.size() != 1) return fail("\"proves\" takes step numbers separated by \"|\"");
            steps.push_back(set.front());
        }
        c_.statements.back().proves.push_back(steps);
        refs_.push_back({line_, steps, false});
    }

    // "N [kind] [follows ALTERNATIVES] [uses ALTERNATIVES]"
    void step(std::string_view rest) {
        const std::size_t gap = std::min(rest.find_first_of(" \t"), rest.size());
        const auto n = smallNumber(rest.substr(0, gap));
        // Numbers without gaps let step N be found at index N - 1 in steps, premises and
        // stepLines_.
        if (!n || *n != static_cast<int>(c_.steps.size()) + 1)
            return fail("steps are numbered 1, 2, ... in order; expected step " + std::to_string(c_.steps.size() + 1));
        open(Block::Step);
        c_.steps.emplace_back();
        Premises& p = c_.premises.emplace_back();
        stepLines_.push_back(line_);
        std::string_view words = trim(rest.substr(gap));
        static constexpr std::pair<std::string_view, StepKind> kKinds[] = {
            {"fact", StepKind::Fact}, {"statement", StepKind::Statement}, {"conclusion", StepKind::Conclusion}};
        for (const auto& [name, kind] : kKinds) {
            // The kind has to end at a blank or at the end of the line, so "facts" is not taken
            // for "fact". With no kind given, p.kind keeps its initial value.
            if (words.substr(0, name.size()) == name &&
                (words.size() == name.size() || isBlank(words[name.size()]))) {
                p.kind = kind;
                words = trim(words.substr(name.size()));
                break;
            }
        }
        while (!words.empty()) {
            const std::size_t at = std::min(words.find_first_of(" \t"), words.size());
            const std::string_view clause = words.substr(0, at);
            Alternatives* into = clause == "follows" ? &p.follows : clause == "uses" ? &p.uses : nullptr;
            // A clause that was read is never empty, so a filled target means the same clause
            // stands twice.
            if (!into || !into->empty()) return fail("a step line reads \"step N [kind] [follows …] [uses …]\"");
            words = trim(words.substr(at));
            // The clause ends where the other keyword begins: from "1|2 uses 3", next is 3, "1|2"
            // is parsed and "uses 3" is left for the next round.
            const std::size_t next = std::min({words.find(" follows"), words.find(" uses"), words.size()});
            const auto alts = alternatives(words.substr(0, next));
            if (!alts) return fail("premises are step numbers separated by \",\" and \"|\"");
            *into = *alts;
            words = trim(words.substr(next));
        }
    }

    void finish() {
        // The last document has no successor whose open() would check it.
        closeDocument();
        if (failed()) return;
        // Reached only by a text of blank lines and comments, as other lines fail earlier without
        // a window.
        if (c_.window.empty()) return fail("the text has no \"window NAME\"", 1);
        if (c_.statements.empty()) return fail("the window has no statement", line_);
        if (c_.steps.empty()) return fail("the window has no step", line_);
        const int n = static_cast<int>(c_.steps.size());
        const auto exists = [n](int s) { return s >= 1 && s <= n; };
        for (const Ref& r : refs_) {
            std::set<int> seen;
            for (int s : r.steps) {
                if (!exists(s)) return fail("step " + std::to_string(s) + " does not exist", r.line);
                if (!seen.insert(s).second) return fail("step " + std::to_string(s) + " stands twice", r.line);
                // kind() indexes without a check of its own, so the existence test above has to
                // come first.
                if (!r.key && kind(s) != StepKind::Conclusion)
                    return fail("step " + std::to_string(s) + " is no conclusion", r.line);
            }
        }
        for (std::size_t i = 0; i < c_.statements.size(); ++i) {
            const Statement& s = c_.statements[i];
            // Without a key no step would belong to the statement, and without a claim proves()
            // could not return true.
            if (s.keys.empty() || s.proves.empty())
                return fail("every statement has a key and what proves it", statementLines_[i]);
        }
        for (int s = 1; s <= n; ++s) {
            const Premises& p = c_.premises[static_cast<size_t>(s - 1)];
            const int at = stepLines_[static_cast<size_t>(s - 1)];
            if (p.kind == StepKind::Statement && (!p.follows.empty() || !p.uses.empty()))
                return fail("a restating step uses nothing", at);
            for (const Alternatives* alts : {&p.follows, &p.uses})
                for (const std::vector<int>& set : *alts)
                    for (int q : set) {
                        // A premise may have a higher number than the step itself: the order of
                        // the answer decides what already stands, not the numbering.
                        if (!exists(q) || q == s) return fail("step " + std::to_string(q) + " is no premise here", at);
                        // proves() passes over restating steps when it tracks the previous step,
                        // so a premise naming one could not work as "follows".
                        if (kind(q) == StepKind::Statement)
                            return fail("step " + std::to_string(q) + " only restates: it is nobody's premise", at);
                    }
        }
    }

    StepKind kind(int step) const { return c_.premises[static_cast<size_t>(step - 1)].kind; }

    // Step numbers named by a key or a proves line, checked at the end.
    struct Ref {
        int line;
        std::vector<int> steps;
        // Tells a key's steps from a claim's, which must also be conclusions.
        bool key;
    };

    Content c_;
    Block block_ = Block::None;
    int docLine_ = 0;
    int line_ = 0;
    int faultLine_ = 0;
    std::string error_;
    std::vector<int> statementLines_;
    std::vector<int> stepLines_;
    std::vector<Ref> refs_;
};

struct Library {
    // In embedding order, including windows whose text was left out of contents; content() returns
    // null for those.
    std::vector<std::string> names;
    std::map<std::string, Content, std::less<>> contents;
};

const Library& library() {
    // Built on the first call, once even with several threads. It does not change afterwards, so
    // the pointers content() gives out stay valid while the program runs.
    static const Library lib = [] {
        Library l;
        for (std::size_t i = 0; i < detail::kEmbeddedCount; ++i) {
            const detail::EmbeddedText& e = detail::kEmbedded[i];
            l.names.emplace_back(e.window);
            Parsed p = parse(std::string_view(reinterpret_cast<const char*>(e.text), e.size));
            // A text that does not read, or names another window, is left
            // out; the tests read every text.
            if (p.content && p.content->window == e.window) l.contents.emplace(e.window, std::move(*p.content));
        }
        return l;
    }();
    return lib;
}

}  // namespace

Parsed parse(std::string_view utf8) { return Reader().read(utf8); }

const Content* content(std::string_view window) {
    const auto& c = library().contents;
    const auto it = c.find(window);
    return it == c.end() ? nullptr : &it->second;
}

std::vector<std::string> windows() { return library().names; }

std::string keyList(const Statement& s) {
    // The orders {1,2,4} and {2,1,4} give "1,2,4#2,1,4".
    std::string out;
    for (const std::vector<int>& order : s.keys) {
        if (!out.empty()) out += '#';
        for (std::size_t i = 0; i < order.size(); ++i) out += (i ? "," : "") + std::to_string(order[i]);
    }
    return out;
}

std::vector<int> stepsOf(const Statement& s) {
    // The set makes the result ascending and free of repeats, which the binary search in proves()
    // relies on.
    std::set<int> all;
    for (const std::vector<int>& order : s.keys) all.insert(order.begin(), order.end());
    return {all.begin(), all.end()};
}

// Replays the answer in its order instead of comparing it with the keys, so an order no key lists
// can pass too. The keys only decide which steps belong to the statement. The content should come
// from parse(), whose checks keep the step numbers within range.
bool proves(const Content& c, int statement, std::span<const int> answer) {
    if (statement < 0 || statement >= static_cast<int>(c.statements.size()) || answer.empty()) return false;
    const Statement& st = c.statements[static_cast<size_t>(statement)];
    const std::vector<int> own = stepsOf(st);
    std::set<int> before;
    // Steps start at 1, so 0 matches none, and a step with a "follows" clause cannot open an
    // answer.
    int previous = 0;  // the last step that is not a restating one
    const auto stands = [&before](const std::vector<int>& set) {
        return std::all_of(set.begin(), set.end(), [&before](int q) { return before.count(q) > 0; });
    };
    for (int s : answer) {
        if (!std::binary_search(own.begin(), own.end(), s) || before.count(s)) return false;
        const Premises& p = c.premises.at(static_cast<size_t>(s - 1));
        // "uses" asks for one alternative whose steps all stand somewhere earlier, at any
        // distance.
        if (!p.uses.empty() && std::none_of(p.uses.begin(), p.uses.end(), stands)) return false;
        // "follows" asks in addition that the alternative contain the previous step. With "follows
        // 1,2", the order 1, 2 satisfies it; 1, 2, 5 does not if 5 is no restating step.
        if (!p.follows.empty() && std::none_of(p.follows.begin(), p.follows.end(), [&](const std::vector<int>& set) {
                return stands(set) && std::find(set.begin(), set.end(), previous) != set.end();
            }))
            return false;
        before.insert(s);
        // Restating steps may thus stand between a step and the one it follows.
        if (p.kind != StepKind::Statement) previous = s;
    }
    bool last = false;
    for (const std::vector<int>& claim : st.proves) {
        // Every claim has to be reached, each through any one of its alternatives.
        if (std::none_of(claim.begin(), claim.end(), [&before](int q) { return before.count(q) > 0; })) return false;
        // The answer must also end on a claimed step: with claims {4,7} and {9}, one holding 4 and
        // 9 may end on either, but not on a further step outside both.
        last = last || std::find(claim.begin(), claim.end(), answer.back()) != claim.end();
    }
    return last;
}

std::vector<std::string> placeholders(std::string_view markup) {
    // Names come in order of appearance, and one used twice is listed twice.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] == '\\') {
            ++i;
        } else if (const auto n = placeholderAt(markup, i)) {
            out.emplace_back(markup.substr(i + 2, *n));
            i += *n + 2;
        }
    }
    return out;
}

std::string fill(std::string_view markup, const std::map<std::string, std::string, std::less<>>& values) {
    std::string out;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] == '\\' && i + 1 < markup.size()) {
            // The escape is copied with its backslash, since the result is still markup; "\${x}"
            // therefore stays as it is.
            out += markup.substr(i, 2);
            ++i;
            continue;
        }
        const auto n = placeholderAt(markup, i);
        const auto v = n ? values.find(markup.substr(i + 2, *n)) : values.end();
        // An unknown or malformed placeholder stays in the text: its "$" is copied here and the
        // rest follows character by character.
        if (v == values.end()) {
            out += markup[i];
            continue;
        }
        // The value goes in as it is, without escaping, and is not searched for placeholders.
        out += v->second;
        i += *n + 2;
    }
    return out;
}

}  // namespace proof

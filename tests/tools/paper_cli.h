#pragma once
// The paper printers the oracles read, one executable a chapter:
//   CLI FIRST_SEED [COUNT]
//       one JSON line per seed: the label captions as the sheet shows them,
//       the answers the program's keys expect and what else the chapter
//       prints of its paper.
//   CLI --score SEED
//       (where the chapter scores) the paper of SEED scored against the
//       answers read from standard input, one "box=text" per line (the text
//       runs to the end of the line): TScore, ZsdScore, the total and the
//       marks as one JSON line.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "answers/answer.h"
#include "platform/core/rng.h"

namespace papercli {

// A JSON string: quotes and backslashes escaped, control characters as \uXXXX.
inline std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// A JSON object of name/text pairs.
template <class Pairs>
std::string object(const Pairs& pairs) {
  std::string out = "{";
  for (const auto& [name, text] : pairs) {
    if (out.size() > 1) out += ",";
    out += quoted(name) + ":" + quoted(text);
  }
  return out + "}";
}

// A JSON list of a[first..last].
template <class Array>
std::string list(const Array& a, int first, int last) {
  std::string out = "[";
  for (int i = first; i <= last; ++i) out += (i > first ? "," : "") + std::to_string(a[i]);
  return out + "]";
}

// "box=text" lines; a line without "=" is passed over.
inline ans::Answers readAnswers(std::istream& in) {
  ans::Answers a;
  std::string line;
  while (std::getline(in, line)) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) a[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return a;
}

// Prints paperLine(seed) for FIRST_SEED and the COUNT - 1 seeds after it.
template <class PaperLine>
int printPapers(int argc, char** argv, PaperLine paperLine) {
  const unsigned long long first = std::strtoull(argv[1], nullptr, 10);
  const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1;
  for (long i = 0; i < count; ++i) std::printf("%s\n", paperLine(first + i).c_str());
  return 0;
}

// A printer of papers only.
template <class PaperLine>
int run(int argc, char** argv, PaperLine paperLine) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FIRST_SEED [COUNT]\n", argv[0]);
    return 2;
  }
  return printPapers(argc, argv, paperLine);
}

// A printer of papers that also scores: scoreLine(seed, answers).
template <class PaperLine, class ScoreLine>
int run(int argc, char** argv, PaperLine paperLine, ScoreLine scoreLine) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FIRST_SEED [COUNT] | --score SEED\n", argv[0]);
    return 2;
  }
  if (std::string(argv[1]) == "--score" && argc > 2) {
    const ans::Answers a = readAnswers(std::cin);
    std::printf("%s\n", scoreLine(std::strtoull(argv[2], nullptr, 10), a).c_str());
    return 0;
  }
  return printPapers(argc, argv, paperLine);
}

// How much of a chapter's paper and score the printer shows:
// TScore(1..problems), ZsdScore(1..proofParts) and the proof's
// StepOrder(1..steps) where the paper has one; and whether the window draws
// its token from the fresh seed (chapter 1) rather than before the reseed,
// where it leaves the paper alone.
struct Record {
  int problems;
  int proofParts;
  int steps;
  bool tokenAfterSeed = false;
};

// What a chapter prints of its paper beyond labels, keys and StepOrder: JSON
// members, each with its leading comma.
template <class Paper>
std::string noMore(const Paper&) {
  return {};
}

// The printer of a chapter's paper (a seed alone makes the paper): labels,
// keys, StepOrder and what `more` adds per seed, and --score.
template <class Paper, class Score, class More = std::string (*)(const Paper&)>
int runChapter(int argc, char** argv, Paper (*generate)(), Score (*score)(const Paper&, const ans::Answers&),
               Record r, More more = &noMore<Paper>) {
  const auto paperOf = [generate, r](unsigned long long seed) {
    rnd::setNextSeed(seed);
    rnd::randomize();
    if (r.tokenAfterSeed) rnd::rndInt(10000, 0);
    return generate();
  };
  return run(
      argc, argv,
      [&](unsigned long long seed) {
        const Paper p = paperOf(seed);
        std::string line = "{\"seed\":" + std::to_string(seed) + ",\"labels\":" + object(p.labels()) +
                           ",\"keys\":" + object(p.keyAnswers());
        if constexpr (requires { p.StepOrder; }) line += ",\"steporder\":" + list(p.StepOrder, 1, r.steps);
        return line + more(p) + "}";
      },
      [&](unsigned long long seed, const ans::Answers& a) {
        const Paper p = paperOf(seed);
        const ans::Score s = score(p, a);
        std::string marks = "{";
        for (const auto& [box, right] : s.boxes) {
          if (marks.size() > 1) marks += ",";
          marks += quoted(box) + ":" + (right ? "true" : "false");
        }
        marks += "}";
        return "{\"TScore\":" + list(s.TScore, 1, r.problems) + ",\"ZsdScore\":" + list(s.ZsdScore, 1, r.proofParts) +
               ",\"total\":" + std::to_string(s.total) + ",\"marks\":" + marks + "}";
      });
}

}  // namespace papercli

// Chapter-2 papers for the oracles, as JSON lines.
//   ch3_paper_cli FIRST_SEED [COUNT]
//       one line per seed: the label captions as the sheet shows them, the
//       answers the program's keys expect and the proof's StepOrder(1..19).
//   ch3_paper_cli --score SEED
//       scores the paper of SEED against the answers read from standard
//       input, one "box=text" per line (the text runs to the end of the
//       line); prints TScore(1..18), ZsdScore(1..5), the total and the marks.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "ch3paper.h"
#include "rng.h"
#include "test_state.h"

namespace {

std::string quoted(const std::string& s) {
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

template <class Pairs>
std::string object(const Pairs& pairs) {
    std::string out = "{";
    for (const auto& [name, text] : pairs) {
        if (out.size() > 1) out += ",";
        out += quoted(name) + ":" + quoted(text);
    }
    return out + "}";
}

template <class Array>
std::string list(const Array& a, int first, int last) {
    std::string out = "[";
    for (int i = first; i <= last; ++i) out += (i > first ? "," : "") + std::to_string(a[i]);
    return out + "]";
}

// As the window does: the token before the reseed, then the paper.
ch3::Paper paperOf(unsigned long long seed) {
    rnd::setNextSeed(seed);
    rnd::randomize();
    return ch3::generate();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FIRST_SEED [COUNT] | --score SEED\n", argv[0]);
        return 2;
    }
    if (std::string(argv[1]) == "--score" && argc > 2) {
        const ch3::Paper p = paperOf(std::strtoull(argv[2], nullptr, 10));
        ans::Answers a;
        std::string line;
        while (std::getline(std::cin, line)) {
            const auto eq = line.find('=');
            if (eq != std::string::npos) a[line.substr(0, eq)] = line.substr(eq + 1);
        }
        const ans::Score s = ch3::score(p, a);
        std::string marks = "{";
        for (const auto& [box, right] : s.boxes) {
            if (marks.size() > 1) marks += ",";
            marks += quoted(box) + ":" + (right ? "true" : "false");
        }
        marks += "}";
        std::printf("{\"TScore\":%s,\"ZsdScore\":%s,\"total\":%d,\"marks\":%s}\n", list(s.TScore, 1, 18).c_str(),
                    list(s.ZsdScore, 1, 5).c_str(), s.total, marks.c_str());
        return 0;
    }
    const unsigned long long first = std::strtoull(argv[1], nullptr, 10);
    const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1;
    for (long i = 0; i < count; ++i) {
        const ch3::Paper p = paperOf(first + i);
        const auto& order = alg::testRecord(alg::TestId::Ch3).StepOrder;
        std::printf("{\"seed\":%llu,\"labels\":%s,\"keys\":%s,\"steporder\":%s}\n", first + i,
                    object(p.labels()).c_str(), object(p.keyAnswers()).c_str(), list(order, 1, 19).c_str());
    }
    return 0;
}

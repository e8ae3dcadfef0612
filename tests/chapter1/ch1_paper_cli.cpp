// Prints chapter-1 papers as JSON lines, one per seed, for the oracle: the
// label captions as the sheet shows them, the picture of problem 18 and the
// answers that the program's keys expect.
//   ch1_paper_cli FIRST_SEED [COUNT]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ch1paper.h"
#include "rng.h"

namespace {

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FIRST_SEED [COUNT]\n", argv[0]);
        return 2;
    }
    const unsigned long long first = std::strtoull(argv[1], nullptr, 10);
    const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1;
    for (long i = 0; i < count; ++i) {
        // As the window does: seed, draw the token, then the paper.
        rnd::setNextSeed(first + i);
        rnd::randomize();
        rnd::rndInt(10000, 0);
        const ch1::Paper p = ch1::generate();
        std::printf("{\"seed\":%llu,\"picture\":%d,\"labels\":%s,\"keys\":%s}\n", first + i, p.picture,
                    object(p.labels()).c_str(), object(p.keyAnswers()).c_str());
    }
    return 0;
}

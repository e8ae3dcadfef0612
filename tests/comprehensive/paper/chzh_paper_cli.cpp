// Comprehensive papers for the oracles, as JSON lines (see paper_cli.h).
//   chzh_paper_cli FIRST_SEED [COUNT]
//       labels and keys of all 46 bank problems, the picks zhPick(1..15) and
//       the area maxima zhZsdMax(1..6) of each seed's paper.
//   chzh_paper_cli --score SEED
//       TScore(1..46), ZsdScore(1..6), the total and the marks.
//   chzh_paper_cli --bank
//       the bank table: per problem its first and last answer box, points,
//       knowledge area and solution window.
#include <cstdio>
#include <cstring>

#include "comprehensive/paper/zhpaper.h"
#include "tests/tools/paper_cli.h"

namespace {
std::string more(const zh::Paper& p) {
    return ",\"picks\":" + papercli::list(p.zhPick, 1, zh::kPools) + ",\"zsdmax\":" + papercli::list(p.zhZsdMax, 1, 6);
}

// The scripts that drive the window take the table from here, not a copy.
int printBank() {
    std::string out = "{";
    for (int k = 1; k <= zh::kProblems; ++k) {
        const zh::BankProblem& b = zh::bank(k);
        out += (k > 1 ? ",\"" : "\"") + std::to_string(k) + "\":{\"boxes\":[" + std::to_string(b.firstBox) + "," +
               std::to_string(b.lastBox) + "],\"points\":" + std::to_string(b.points) +
               ",\"area\":" + std::to_string(b.area) + ",\"window\":" + papercli::quoted(b.window) + "}";
    }
    std::printf("%s}\n", out.c_str());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--bank") == 0) return printBank();
    return papercli::runChapter(argc, argv, zh::generate, zh::score, {46, 6, 0}, more);
}

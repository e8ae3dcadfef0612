// Comprehensive papers for the oracles, as JSON lines (see paper_cli.h).
//   chzh_paper_cli FIRST_SEED [COUNT]
//       labels and keys of all 46 bank problems, the picks zhPick(1..15) and
//       the area maxima zhZsdMax(1..6) of each seed's paper.
//   chzh_paper_cli --score SEED
//       TScore(1..46), ZsdScore(1..6), the total and the marks.
#include "comprehensive/paper/zhpaper.h"
#include "tests/tools/paper_cli.h"

namespace {
std::string more(const zh::Paper& p) {
    return ",\"picks\":" + papercli::list(p.zhPick, 1, zh::kPools) + ",\"zsdmax\":" + papercli::list(p.zhZsdMax, 1, 6);
}
}  // namespace

int main(int argc, char** argv) { return papercli::runChapter(argc, argv, zh::generate, zh::score, {46, 6, 0}, more); }

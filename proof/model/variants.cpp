/*
 * Answers questions about the proof problems from two sources. A constant table leads from chapter
 * and variant to a window and statement, and the content found under that window's name supplies
 * the steps, the keys and the verdict on an answer. drawOrder uses neither: it only shuffles step
 * indexes with the random source.
 */
#include "proof/model/variants.h"

#include <algorithm>

#include "platform/core/rng.h"
#include "proof/content/proofcontent.h"

namespace proof {
namespace {

// Chapter 4's variants 5 to 7 share one window, each with a statement of its
// own; chapter 4's variant 4 and chapter 5's variants 1, 3 and 5 have
// statements by case.
constexpr Variant kVariants[] = {
    {2, 1, "Frmch2t18", 0, "TxtCh2T18(0)", "FrameCh2T18"},
    {3, 1, "Frmch3t18_1", 0, "TxtCh3T18_1", "FrameCh3T18_1"},
    {3, 2, "Frmch3t182", 0, "TxtCh3T18_2", "FrameCh3T18_2"},
    {3, 3, "Frmch3t18_3", 0, "TxtCh3T18_3(0)", "FrameCh3T18_3"},
    {4, 1, "Frmch4T18_1", 0, "TxtCh4T18_1", "FrameCh4T18_1"},
    {4, 2, "Frmch4T18_2", 0, "TxtCh4T18_2", "FrameCh4T18_2"},
    {4, 3, "Frmch4T18_3", 0, "TxtCh4T18_3", "FrameCh4T18_3"},
    {4, 4, "Frmch4T18_4", 0, "TxtCh4T18_4", "FrameCh4T18_4"},
    {4, 5, "Frmch4T18_5", 0, "TxtCh4T18_5", "FrameCh4T18_5"},
    {4, 6, "Frmch4T18_5", 1, "TxtCh4T18_6", "FrameCh4T18_6"},
    {4, 7, "Frmch4T18_5", 2, "TxtCh4T18_7", "FrameCh4T18_7"},
    {5, 1, "Frmch5T18_1", 0, "TxtCh5T18_1", "FrameCh5T18_1"},
    {5, 2, "Frmch5T18_2", 0, "TxtCh5T18_2", "FrameCh5T18_2"},
    {5, 3, "Frmch5T18_3", 0, "TxtCh5T18_3", "FrameCh5T18_3"},
    {5, 4, "Frmch5T18_4", 0, "TxtCh5T18_4", "FrameCh5T18_4"},
    {5, 5, "Frmch5T18_5", 0, "TxtCh5T18_5", "FrameCh5T18_5"},
};

}  // namespace

int variants(int chapter) {
    return static_cast<int>(std::count_if(std::begin(kVariants), std::end(kVariants),
                                          [chapter](const Variant& v) { return v.chapter == chapter; }));
}

const Variant& variant(int chapter, int variant) {
    const Variant* first = std::find_if(std::begin(kVariants), std::end(kVariants),
                                        [chapter](const Variant& v) { return v.chapter == chapter; });
    // Indexes from the chapter's first row, so a chapter's rows must stand together in the table,
    // in ascending variant order from 1. Chapter 4 has 7 rows: variant 9 is clamped to 7 and reads
    // first[6].
    return first[std::clamp(variant, 1, std::max(variants(chapter), 1)) - 1];
}

int steps(std::string_view window) {
    const Content* c = content(window);
    return c ? static_cast<int>(c->steps.size()) : 0;
}

const std::vector<std::vector<int>>& keys(std::string_view window, int statement) {
    // Static because the function returns a reference, which must outlive the call when there are
    // no keys to point to.
    static const std::vector<std::vector<int>> none;
    const Content* c = content(window);
    if (!c || statement < 0 || statement >= static_cast<int>(c->statements.size())) return none;
    return c->statements[static_cast<size_t>(statement)].keys;
}

bool proves(std::string_view window, int statement, std::span<const int> answer) {
    const Content* c = content(window);
    return c && proof::proves(*c, statement, answer);
}

std::array<int, 26> drawOrder(int steps) {
    // The array has 26 places and place 0 is unused, which leaves room for 25 steps.
    const int n = std::clamp(steps, 0, 25);
    std::vector<int> pool(n);
    for (int i = 0; i < n; ++i) pool[i] = i;
    std::array<int, 26> order{};
    for (int left = n, pos = 1; left >= 1; --left, ++pos) {
        // Each position takes one draw, the last included, though only one step is then left. With
        // three steps and draws 2, 1, 1 the pool 0, 1, 2 gives order[1] = 1, order[2] = 0,
        // order[3] = 2.
        const int k = static_cast<int>(rnd::rndInt(left, 1));
        order[pos] = pool[k - 1];
        pool.erase(pool.begin() + (k - 1));
    }
    return order;
}

}  // namespace proof

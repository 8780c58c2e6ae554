/*
 * Orders a storey's pictures back to front and remembers the result per storey and surface.
 * sortBackToFront runs a stable merge sort over indices, asking the corner test about pairs and
 * counting its work. StoreyOrders is separate from the sort: a caller asks changed, sorts if
 * needed, then hands the ordered list to remember, which the next changed compares against.
 */
#include "game/house/placement/StoreyOrders.h"

#include <algorithm>

namespace game::drawing {

namespace {

struct Sorter {
    const std::vector<Corners>& corners;
    Surface surface;
    Slope slope;
    LastComparison* last;
    SortStats stats;

    // Each call overwrites *last, so after a sort it holds the final comparison made.
    Verdict test(int a, int b) {
        ++stats.comparisons;
        TestAnswer* answer = last ? &last->answer : nullptr;
        Verdict v = finalAnswer(surface, corners[size_t(a)], corners[size_t(b)], slope, answer);
        if (last) {
            last->verdict = v;
            last->any = true;
        }
        return v;
    }
    // Whether `later` must go before `earlier`.
    bool before(int later, int earlier) {
        // The pair's present order is asked about first, so when both directions answer True the
        // earlier element stays in front of the list.
        if (test(earlier, later) == Verdict::True) return false;
        return test(later, earlier) == Verdict::True;
    }

    // Sorts the half-open range from..to. Example: with {0, 1, 2}, where 2 belongs before both
    // others and 0 and 1 are unordered, the right half becomes {2, 1}, then the merge takes 2, 0,
    // 1. That counts two passes and two swaps.
    void sort(std::vector<int>& v, std::vector<int>& scratch, size_t from, size_t to) {
        if (to - from < 2) return;
        size_t mid = from + (to - from) / 2;
        sort(v, scratch, from, mid);
        sort(v, scratch, mid, to);
        // Already in order at the seam: nothing to merge.
        if (!before(v[mid], v[mid - 1])) return;
        // Counts merges carried out; halves already in order at the seam add nothing.
        ++stats.passes;
        size_t i = from, j = mid, k = from;
        while (i < mid && j < to) {
            if (before(v[j], v[i])) {
                scratch[k++] = v[j++];
                // Counts elements taken from the right half ahead of a waiting left one, not
                // exchanges of two elements.
                ++stats.swaps;
            } else {
                scratch[k++] = v[i++];
            }
        }
        // Only one half can have elements left here, and they are already sorted.
        while (i < mid)
            scratch[k++] = v[i++];
        while (j < to)
            scratch[k++] = v[j++];
        std::copy(scratch.begin() + std::ptrdiff_t(from), scratch.begin() + std::ptrdiff_t(to),
                  v.begin() + std::ptrdiff_t(from));
    }
};

} // namespace

SortStats sortBackToFront(std::vector<int>& order, const std::vector<Corners>& corners, Surface surface,
                          Slope slope, LastComparison* last) {
    Sorter sorter{corners, surface, slope, last, {}};
    // As long as the list, since each merge writes at the same indices it reads from.
    std::vector<int> scratch(order.size());
    sorter.sort(order, scratch, 0, order.size());
    return sorter.stats;
}

// A list that was never remembered counts as changed, even an empty one.
bool StoreyOrders::changed(int storey, Surface surface, const std::vector<OrderedElement>& elements) const {
    auto it = lists_.find({storey, surface});
    return it == lists_.end() || it->second != elements;
}

void StoreyOrders::remember(int storey, Surface surface, std::vector<OrderedElement> elements) {
    lists_[{storey, surface}] = std::move(elements);
}

void StoreyOrders::keepOnly(Surface surface, const std::vector<int>& present) {
    for (auto it = lists_.begin(); it != lists_.end();) {
        bool keep = it->first.second != surface ||
                    std::find(present.begin(), present.end(), it->first.first) != present.end();
        // erase returns the next iterator, so the loop never steps on from a removed entry.
        it = keep ? std::next(it) : lists_.erase(it);
    }
}

} // namespace game::drawing

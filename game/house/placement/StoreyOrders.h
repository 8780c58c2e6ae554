// The drawing order kept up to date storey by storey: the sort that orders one storey's list back
// to front, and the memory of what each storey's lists held when they were last ordered, so that a
// list is sorted again only when something on it changed.
//
// The sort is a merge sort over the pairwise corner test of DrawingOrder.h. When it meets two
// elements A (earlier) and B (later), B goes first only when the test says B belongs before A and
// does not say A belongs before B; every other pair keeps the order it had. Where the corner test
// orders every pair of a list (one of A-before-B and B-before-A is True, and the answers agree
// with each other, as pieces that do not overlap have them), that is the order the full bubble
// sort gives, in about n log n tests instead of n squared. Where it cannot order a pair (pieces
// overlapping on the screen), the pair stays as it was, so sorting a list twice changes nothing
// and pieces never swap in front of each other by themselves.
//
// What counts as a change of a list, since it was last ordered: an element joined or left it, an
// element's corners moved (a piece set down on another cell, mirrored or taken away; a cat that
// walked), its order in the list is not the one the sort left, or someone else changed the
// sorting order the sort gave an element (a piece lifted for editing).
#pragma once

#include "game/house/placement/DrawingOrder.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace game::drawing {

// Sorts `order` (indices into `corners`) back to front, as above.
SortStats sortBackToFront(std::vector<int>& order, const std::vector<Corners>& corners, Surface surface,
                          Slope slope, LastComparison* last = nullptr);

// One element of a storey's list as the order saw it.
struct OrderedElement {
    const void* object = nullptr; // the element's identity ...
    uint64_t serial = 0;          // ... with a number of its own, as a new object may reuse an address
    Corners corners{};
    int32_t order = 0; // the sorting order of its first layer

    bool operator==(const OrderedElement&) const = default;
};

class StoreyOrders {
public:
    // Whether the list `elements` (in its current order) of storey `storey` on `surface` is not
    // the one that was ordered last.
    bool changed(int storey, Surface surface, const std::vector<OrderedElement>& elements) const;
    // What the list holds now that it is ordered (its elements with the orders they were given).
    void remember(int storey, Surface surface, std::vector<OrderedElement> elements);
    // Storeys whose lists were ordered and are not in `present` any more are forgotten.
    void keepOnly(Surface surface, const std::vector<int>& present);
    void clear() { lists_.clear(); }

private:
    std::map<std::pair<int, Surface>, std::vector<OrderedElement>> lists_;
};

} // namespace game::drawing

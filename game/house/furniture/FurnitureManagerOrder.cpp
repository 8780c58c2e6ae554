// The drawing order of the house (layerSort), storey by storey: each storey's part of the floor
// list and of the two wall lists is ordered back to front (StoreyOrders.h) when something on it
// changed since it was last ordered, and sorting orders are handed out by position in the bands
// of DrawingOrder.h. A storey where nothing changed keeps its order and its sorting orders.
#include "engine/base/Log.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/placement/StoreyOrders.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace game {

namespace {

using drawing::Band;
using drawing::Surface;

// Element i of the result belongs to list[i], which lets the sort work on indexes alone. Each ref
// is dereferenced without a null test, so empty refs must be gone from the list before it gets
// here.
template <class List> std::vector<drawing::Corners> cornersOf(const List& list) {
    std::vector<drawing::Corners> out;
    out.reserve(list.size());
    for (auto& e : list)
        out.push_back(e->corners());
    return out;
}

// order[k] is the old index of the element that moves to position k: {2, 0, 1} turns A, B, C into
// C, A, B. It must name each index exactly once, or elements would be lost or doubled.
template <class List> void reorder(List& list, const std::vector<int>& order) {
    List sorted;
    sorted.reserve(list.size());
    for (int i : order)
        sorted.push_back(list[size_t(i)]);
    list = std::move(sorted);
}

template <class List>
void sortList(List& list, Surface surface, drawing::Slope slope, drawing::LastComparison* last) {
    // The corners are read once, before sorting, so every comparison of this sort sees the same
    // positions.
    std::vector<drawing::Corners> corners = cornersOf(list);
    std::vector<int> order(list.size());
    std::iota(order.begin(), order.end(), 0);
    drawing::sortBackToFront(order, corners, surface, slope, last);
    reorder(list, order);
}

void setOrders(SortLayerObject& e, int32_t base) {
    e.setLayerOrders(base, base + 1, base + 2);
}

// Used for grouping only: a negative floorID falls in with storey 0, and one above kMaxStorey with
// the top storey.
int storeyOf(const SortLayerObject& e) {
    return std::clamp(int(e.floorID), 0, int(drawing::kMaxStorey));
}

// The list's elements storey by storey, each storey's in list order.
template <class List> std::map<int, List> byStorey(const List& list) {
    // The map walks its keys in ascending order, so the list that sortByStorey joins from it
    // starts with the lowest storey.
    std::map<int, List> out;
    for (auto& e : list)
        out[storeyOf(*e)].push_back(e);
    return out;
}

// A snapshot of what the drawing order depends on. An address can be reused once its element is
// destroyed, so the creation sequence goes along with it; the first layer's order is included as
// well as the corners.
template <class List> std::vector<drawing::OrderedElement> seen(const List& list) {
    std::vector<drawing::OrderedElement> out;
    out.reserve(list.size());
    for (auto& ref : list) {
        const SortLayerObject& e = *ref;
        out.push_back({&e, e.creationSequence(), e.corners(), e.layerOrder(0)});
    }
    return out;
}

// Orders the storeys of `list` whose part changed (`give` hands out the orders of one storey's
// ordered part), and puts the list back together storey by storey.
template <class List, class Give>
void sortByStorey(List& list, Surface surface, drawing::Slope slope, drawing::StoreyOrders& orders,
                  drawing::LastComparison* last, Give give) {
    std::map<int, List> storeys = byStorey(list);
    std::vector<int> present;
    for (auto& [storey, part] : storeys) {
        present.push_back(storey);
        if (!orders.changed(storey, surface, seen(part))) continue;
        // A lone element needs no comparison, so `last` stays untouched, but it still gets its
        // sorting orders from `give` below.
        if (part.size() > 1) sortList(part, surface, slope, last);
        give(part);
        // The snapshot is taken afresh because the sort and `give` have changed both the sequence
        // and the layer orders. Remembering the one compared above would make an untouched storey
        // look changed at the next layerSort.
        orders.remember(storey, surface, seen(part));
    }
    orders.keepOnly(surface, present);
    List joined;
    joined.reserve(list.size());
    // Unchanged storeys are joined too, in the order they already had; leaving them out would drop
    // their pieces from the manager's list.
    for (auto& [storey, part] : storeys)
        joined.insert(joined.end(), part.begin(), part.end());
    list = std::move(joined);
}

} // namespace

void FurnitureManager::layerSort() {
    // Goes first because the floor sort dereferences the list's refs without testing them.
    pruneLists();
    sortFloorList();
    sortWallLists();
}

void FurnitureManager::recordAnswer(Surface surface, const drawing::LastComparison& last) {
    // When no pair was compared, the answers of the earlier sort stay in place.
    if (!last.any) return;
    std::vector<bool>* answers = &answersOnFloor;
    std::string* text = &finalAnswerOnFloor;
    bool* verdict = &m_finalAnswerOnFloor;
    if (surface == Surface::LeftWall) {
        answers = &answersOnWallLeft;
        text = &finalAnswerOnWallLeft;
        verdict = &m_finalAnswerOnWallLeft;
    } else if (surface == Surface::RightWall) {
        answers = &answersOnWallRight;
        text = &finalAnswerOnWallRight;
        verdict = &m_finalAnswerOnWallRight;
    }
    // Only the first `count` entries of bools belong to the test. The text below comes from the
    // single corner test held in `answer`, while the bool comes from the verdict on the whole
    // comparison, so the two need not agree.
    answers->assign(last.answer.bools.begin(), last.answer.bools.begin() + last.answer.count);
    *text = std::string(drawing::verdictText(last.answer.verdict));
    *verdict = last.verdict == drawing::Verdict::True;
}

void FurnitureManager::sortFloorList() {
    auto& list = furnitureSizesOnFloor;
    if (list.size() < 2) return;
    drawing::LastComparison last;
    sortByStorey(list, Surface::Floor, slope(), orders_, &last, [this](auto& part) {
        // Positions run from 0 to kMaxPosition, so a storey has room for kMaxPosition + 1
        // elements. The flag keeps the warning from repeating at every sort.
        if (part.size() > size_t(drawing::kMaxPosition) + 1 && !warnedCapacity_) {
            warnedCapacity_ = true;
            log().warning("FurnitureManager: " + std::to_string(part.size()) +
                          " elements on one storey exceed the drawing bands; the farthest share orders");
        }
        // Carpets and other elements share one count of positions but not one band: a carpet at
        // the back takes position 0 of the carpet band, and a chair after it position 1 of the
        // floor piece band. This loop must finish before the next one, which reads the tables' new
        // orders.
        for (size_t k = 0; k < part.size(); ++k) {
            SortLayerObject& e = *part[k];
            setOrders(e,
                      drawing::bandOrder(e.isCarpet() ? Band::Carpet : Band::FloorPiece, e.floorID, int(k)));
        }
        // Pieces on tables: 5 above their table in every layer, wherever the sort put them.
        for (auto& ref : part) {
            SortLayerObject& e = *ref;
            // The direct link wins; the table's number is looked up only while the link is empty.
            const SortLayerObject* table = e.fartherFurnitureSize.get();
            if (!table && e.fartherID > 0) table = returnFurnitureSize(e.fartherID);
            // A piece that names itself as its table is skipped, as it would otherwise climb by
            // kTableTopRaise above its own orders. For a real table with orders 40, 41, 42, a
            // raise of 5 gives its piece 45, 46, 47.
            if (!table || table == &e) continue;
            e.setLayerOrders(table->layerOrder(0) + drawing::kTableTopRaise,
                             table->layerOrder(1) + drawing::kTableTopRaise,
                             table->layerOrder(2) + drawing::kTableTopRaise);
        }
    });
    recordAnswer(Surface::Floor, last);
}

void FurnitureManager::leftOrRight() {
    // Each side keeps the order its last sort gave it, so an unchanged wall is seen as unchanged;
    // pieces that left the wall or turned to the other side go, new ones join at the end.
    std::set<const furnitureSize*> onWall;
    for (auto& e : furnitureSizesOnWall)
        if (e) onWall.insert(e.get());
    std::set<const furnitureSize*> sided;
    auto keep = [&](std::vector<engine::Ref<furnitureSize>>& side, bool left) {
        // The test also marks what it keeps: the insert into `sided` comes last, so only a piece
        // that passed the other checks is marked, and a second entry of the same piece is dropped.
        // A left piece turned to scale x -1 is therefore removed unmarked, and the loop below adds
        // it to the right list. Moving the insert forward would lose such a piece from both sides.
        std::erase_if(side, [&](const engine::Ref<furnitureSize>& r) {
            const furnitureSize* p = r.get();
            return !p || !onWall.count(p) || (p->transform().localScale().x > 0) != left ||
                   !sided.insert(p).second;
        });
    };
    keep(furnitureSizesOnWallLeft, true);
    keep(furnitureSizesOnWallRight, false);
    for (auto& e : furnitureSizesOnWall) {
        if (!e || sided.count(e.get())) continue;
        // A scale x of exactly 0 counts as right, the same split as in `keep`.
        if (e->transform().localScale().x > 0)
            furnitureSizesOnWallLeft.push_back(e);
        else
            furnitureSizesOnWallRight.push_back(e);
    }
}

void FurnitureManager::sortWallLists() {
    if (furnitureSizesOnWall.size() < 2) return;
    // The sorts below read only the two side lists, so these must first be brought into line with
    // furnitureSizesOnWall.
    leftOrRight();
    auto give = [](auto& part) {
        // Each side counts its positions from 0, so a left and a right piece on the same storey
        // can hold equal orders.
        for (size_t k = 0; k < part.size(); ++k) {
            furnitureSize& e = *part[k];
            int32_t base = drawing::bandOrder(Band::WallPiece, e.floorID, int(k));
            // A window's third layer is its mask: it keeps its order.
            int32_t third = e.itemType1 == furniture::kWindow ? e.layerOrder(2) : base + 2;
            e.setLayerOrders(base, base + 1, third);
        }
    };
    // One record per side, so the right wall's last comparison does not overwrite the left's.
    drawing::LastComparison left, right;
    sortByStorey(furnitureSizesOnWallLeft, Surface::LeftWall, slope(), orders_, &left, give);
    sortByStorey(furnitureSizesOnWallRight, Surface::RightWall, slope(), orders_, &right, give);
    recordAnswer(Surface::LeftWall, left);
    recordAnswer(Surface::RightWall, right);
}

// Sorts the whole list at once, across storeys, and hands out no sorting orders; only the sequence
// and the recorded answer change. layerSort is what groups by storey and sets the layers.
void FurnitureManager::BubbleSortOnFloor() {
    pruneLists();
    drawing::LastComparison last;
    sortList(furnitureSizesOnFloor, Surface::Floor, slope(), &last);
    recordAnswer(Surface::Floor, last);
}

// Works on the left list as leftOrRight last filled it, so a piece hung or turned since then is
// not yet taken into account.
void FurnitureManager::BubbleSortOnWallLeft() {
    drawing::LastComparison last;
    sortList(furnitureSizesOnWallLeft, Surface::LeftWall, slope(), &last);
    recordAnswer(Surface::LeftWall, last);
}

void FurnitureManager::BubbleSortOnWallRight() {
    drawing::LastComparison last;
    sortList(furnitureSizesOnWallRight, Surface::RightWall, slope(), &last);
    recordAnswer(Surface::RightWall, last);
}

// Runs one corner test rather than the full comparison. Text and bool come from the same verdict
// here, and any verdict other than True stores false.
std::string FurnitureManager::storeTest(drawing::CornerTest test, const SortLayerObject& a,
                                        const SortLayerObject& b, std::vector<bool>& answers,
                                        std::string& finalText, bool& finalBool) {
    drawing::TestAnswer answer = drawing::cornerTest(test, a.corners(), b.corners(), slope());
    answers.assign(answer.bools.begin(), answer.bools.begin() + answer.count);
    finalText = std::string(drawing::verdictText(answer.verdict));
    finalBool = answer.verdict == drawing::Verdict::True;
    return finalText;
}

bool FurnitureManager::returnFinalAnswerOnFloor(const SortLayerObject& a, const SortLayerObject& b) {
    drawing::TestAnswer last;
    auto v = drawing::finalAnswer(Surface::Floor, a.corners(), b.corners(), slope(), &last);
    // The `true` marks the record as holding a comparison; without it recordAnswer would return at
    // once.
    recordAnswer(Surface::Floor, {last, v, true});
    // False covers every verdict but True, so it does not prove that the opposite order holds.
    return v == drawing::Verdict::True;
}
bool FurnitureManager::returnFinalAnswerOnWallLeft(const SortLayerObject& a, const SortLayerObject& b) {
    drawing::TestAnswer last;
    auto v = drawing::finalAnswer(Surface::LeftWall, a.corners(), b.corners(), slope(), &last);
    recordAnswer(Surface::LeftWall, {last, v, true});
    return v == drawing::Verdict::True;
}
bool FurnitureManager::returnFinalAnswerOnWallRight(const SortLayerObject& a, const SortLayerObject& b) {
    drawing::TestAnswer last;
    auto v = drawing::finalAnswer(Surface::RightWall, a.corners(), b.corners(), slope(), &last);
    recordAnswer(Surface::RightWall, {last, v, true});
    return v == drawing::Verdict::True;
}

// The X and Y tests of a surface store into the same fields, so the later call replaces the
// earlier one's answers.
std::string FurnitureManager::squareOrderXOnFloor(const SortLayerObject& a, const SortLayerObject& b) {
    return storeTest(drawing::CornerTest::FloorX, a, b, answersOnFloor, finalAnswerOnFloor,
                     m_finalAnswerOnFloor);
}
std::string FurnitureManager::squareOrderYOnFloor(const SortLayerObject& a, const SortLayerObject& b) {
    return storeTest(drawing::CornerTest::FloorY, a, b, answersOnFloor, finalAnswerOnFloor,
                     m_finalAnswerOnFloor);
}
std::string FurnitureManager::squareOrderXOnWallLeft(const SortLayerObject& a, const SortLayerObject& b) {
    return storeTest(drawing::CornerTest::WallX, a, b, answersOnWallLeft, finalAnswerOnWallLeft,
                     m_finalAnswerOnWallLeft);
}
std::string FurnitureManager::squareOrderYOnWallLeft(const SortLayerObject& a, const SortLayerObject& b) {
    return storeTest(drawing::CornerTest::LeftWallY, a, b, answersOnWallLeft, finalAnswerOnWallLeft,
                     m_finalAnswerOnWallLeft);
}
// Both walls share the WallX test; only the Y test differs by side.
std::string FurnitureManager::squareOrderXOnWallRight(const SortLayerObject& a, const SortLayerObject& b) {
    return storeTest(drawing::CornerTest::WallX, a, b, answersOnWallRight, finalAnswerOnWallRight,
                     m_finalAnswerOnWallRight);
}
std::string FurnitureManager::squareOrderYOnWallRight(const SortLayerObject& a, const SortLayerObject& b) {
    return storeTest(drawing::CornerTest::RightWallY, a, b, answersOnWallRight, finalAnswerOnWallRight,
                     m_finalAnswerOnWallRight);
}

// Gives a definite answer only when all the bools agree: {true, true} is "True", {false, false} is
// "False", while {true, false} and an empty list are "null".
std::string FurnitureManager::returnAnswerOnFloor(const std::vector<bool>& answers) {
    bool first = !answers.empty() && answers.front();
    // The empty check is needed because all_of is true for an empty range, which would turn no
    // answers into "False".
    bool same =
        !answers.empty() && std::all_of(answers.begin(), answers.end(), [&](bool b) { return b == first; });
    return !same ? "null" : first ? "True" : "False";
}
std::string FurnitureManager::returnAnswerOnWall(const std::vector<bool>& answers) {
    return returnAnswerOnFloor(answers);
}

} // namespace game

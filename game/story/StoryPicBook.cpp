/*
 * Shows either the list of cats or one cat's diary and derives all its content from StoryLibrary
 * and the ownership link. clickShit first brings the number of piece objects in line with the
 * table, then layOut rewrites each of them, so pieces left from another cat carry nothing over.
 * Counts are recomputed on opening and on returning to the list. An unset link or optional label
 * is tolerated and only leaves its part out.
 */
#include "game/story/StoryPicBook.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/story/StoryLibrary.h"
#include "game/story/StoryManager.h"
#include "game/story/storyButton.h"

#include <algorithm>

namespace game {

namespace {

using engine::Color;

constexpr Color kOwnedTint{1, 1, 1, 1};
// Black at a quarter opacity turns any sprite into a faint shape of itself.
constexpr Color kSilhouette{0, 0, 0, 0.25f};

// A picture at its sprite's own size; a missing picture leaves the image empty and unseen.
void showPicture(engine::ui::Image& image, const engine::SpritePtr& sprite, Color tint) {
    image.setSprite(sprite);
    if (!sprite) {
        image.setColor(Color{1, 1, 1, 0});
        return;
    }
    image.setNativeSize();
    image.setColor(tint);
}

std::string countText(int found, int total) {
    return "已找回 " + std::to_string(found) + " / " + std::to_string(total);
}

} // namespace

void StoryPicBook::open() {
    // Must come first: updateStorybook starts its coroutine only while the book is active in the
    // hierarchy.
    gameObject().SetActive(true);
    if (engine::GameObject* c = cats.get()) c->SetActive(true);
    if (engine::GameObject* s = stories.get()) s->SetActive(false);
    refreshCatCounts();
    updateStorybook();
}

void StoryPicBook::updateStorybook() {
    if (gameObject().activeInHierarchy()) StartCoroutine(refreshNextFrame());
}

engine::Coroutine StoryPicBook::refreshNextFrame() {
    // The counts are read one frame later, so changes made during the current frame are included.
    co_await engine::NextFrame{};
    refreshCatCounts();
}

void StoryPicBook::refreshCatCounts() {
    for (auto& [cat, label] : catCounts)
        if (engine::ui::Text* t = label.get())
            t->setText(countText(unlockedCount(cat), StoryLibrary::returnNum(cat)));
}

void StoryPicBook::clickShit(const std::string& m_name) {
    if (engine::GameObject* c = cats.get()) c->SetActive(false);
    if (engine::GameObject* s = stories.get()) s->SetActive(true);
    const int32_t n = StoryLibrary::returnNum(m_name);
    engine::GameObject* root = storyPieceRoot ? storyPieceRoot.get() : &gameObject();
    while (int32_t(storyButtons.size()) < n) {
        // The next index decides the column: index 0 goes left, 1 right, 2 left, so fourteen
        // pieces make seven per side.
        const bool right = storyButtons.size() % 2 == 1;
        const std::shared_ptr<engine::GameObject>& original = right ? storyPieceR : storyPieceL;
        if (!original) {
            log().error("StoryPicBook: no piece template for the " + std::string(right ? "right" : "left") +
                        " column; the diary stays short");
            // The pieces made so far stay usable, since the loops below go by the real size of
            // storyButtons.
            break;
        }
        engine::GameObject* o = scene().Instantiate(*original, root);
        o->setName("Piece" + std::to_string(storyButtons.size() + 1));
        // The entry is added even when the copy has no storyButton, so the list still grows and
        // the loop ends; later steps skip such an empty entry.
        storyButtons.emplace_back(o->getComponent<storyButton>());
    }
    while (int32_t(storyButtons.size()) > n) {
        // Destroyed before the pop, which drops the book's reference to it.
        if (storyButton* piece = storyButtons.back().get()) engine::Destroy(&piece->gameObject());
        storyButtons.pop_back();
    }
    // IDs start at 1 and the list at 0, hence id - 1 for the entry.
    for (int32_t id = 1; id <= int32_t(storyButtons.size()); ++id)
        if (storyButton* piece = storyButtons[size_t(id - 1)].get()) layOut(*piece, id, m_name);
    if (engine::ui::Text* t = storiesTitle.get()) t->setText(m_name + "的日记");
    // The total comes from the table, so it stays right even if a missing template cut the page
    // short.
    if (engine::ui::Text* t = storiesCount.get()) t->setText(countText(unlockedCount(m_name), n));
}

// Every property that depends on ownership is set in both cases, because the same piece object is
// reused for other cats and after purchases.
void StoryPicBook::layOut(storyButton& piece, int32_t id, const std::string& cat) {
    const std::string itemName = StoryLibrary::returnItemName(id, cat);
    log().info(itemName);
    const bool owned = isOwned(itemName);
    const Color tint = owned ? kOwnedTint : kSilhouette;
    if (engine::ui::Image* img = piece.storyImage.get())
        showPicture(*img, returnStoryPic(StoryLibrary::returnPicName(id, cat)), tint);
    if (engine::ui::Text* t = piece.text.get()) {
        t->setText(StoryLibrary::returnText(id, cat));
        // Only the alpha changes, so the template's text colour is kept.
        Color c = t->color();
        c.a = owned ? 1.0f : 0.0f;
        t->setColor(c);
    }
    if (engine::ui::Text* h = piece.hint.get()) {
        h->gameObject().SetActive(!owned);
        // Without a name the general hint is used, so the player never sees empty brackets.
        const std::string shown = links.furnitureName ? links.furnitureName(itemName) : std::string();
        h->setText(shown.empty() ? "还没有想起来……" : "找到「" + shown + "」就能想起来");
    }
    if (engine::ui::Image* img = piece.itemImage.get()) {
        engine::SpritePtr sprite = links.furniturePicture ? links.furniturePicture(itemName) : nullptr;
        showPicture(*img, sprite, tint);
        // Replaces the native size set by showPicture with one whose larger side is kItemSide: 480
        // by 320 gives scale 0.5 and 240 by 160, while 100 by 50 is enlarged to 240 by 120. The
        // size check prevents a division by zero.
        engine::Vec2 size = img->nativeSize();
        if (sprite && size.x > 0 && size.y > 0) {
            const float scale = kItemSide / std::max(size.x, size.y);
            engine::ui::rectTransformOf(img->gameObject()).setSizeDelta({size.x * scale, size.y * scale});
        }
    }
}

void StoryPicBook::backToCats() {
    if (engine::GameObject* s = stories.get()) s->SetActive(false);
    if (engine::GameObject* c = cats.get()) c->SetActive(true);
    refreshCatCounts();
}

// Null without a manager or a matching sprite; showPicture then makes the image invisible.
engine::SpritePtr StoryPicBook::returnStoryPic(const std::string& m_name) const {
    const StoryManager* m = storyManager.get();
    return m ? m->returnStoryPic(m_name) : nullptr;
}

void StoryPicBook::StoryPicBookClose() {
    gameObject().SetActive(false);
}

// Asks the ownership link once per piece, so the result is current at each call; an unknown cat
// gives 0.
int StoryPicBook::unlockedCount(const std::string& cat) const {
    int found = 0;
    for (int32_t id = 1; id <= StoryLibrary::returnNum(cat); ++id)
        if (isOwned(StoryLibrary::returnItemName(id, cat))) ++found;
    return found;
}

bool StoryPicBook::isOwned(const std::string& itemName) const {
    // An empty name, which returnItemName gives for an unknown piece, counts as not owned, and so
    // does everything while links.owns is unset.
    return !itemName.empty() && links.owns && links.owns(itemName);
}

void StoryPicBook::remapRefs(const engine::RefRemap& map) {
    map.apply(cats);
    map.apply(stories);
    map.apply(storyPieceRoot);
    map.apply(storyManager);
    map.apply(storiesTitle);
    map.apply(storiesCount);
    for (auto& [cat, label] : catCounts)
        map.apply(label);
    // The created pieces are references too and need remapping like the scene settings.
    for (auto& b : storyButtons)
        map.apply(b);
}

} // namespace game

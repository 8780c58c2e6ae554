/*
 * Shows one tile per litter kind and a detail card for the clicked one. Tiles are built once, in
 * the order of ShitManager's sprites and all locked; updateShitbook then asks the manager which
 * kinds to unlock. A click arrives as the message "clickShit" with a picture name, which fills the
 * card, and a frame later layoutCard fits the backgrounds to the text.
 */
#include "game/litter/ShitPicBook.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/litter/ShitManager.h"
#include "game/litter/shitButton.h"

#include <any>

namespace game {

void ShitPicBook::Awake() {
    onMessage("clickShit", [](engine::Component& self, const std::any& arg) {
        // An argument that is not a std::string makes any_cast return null, and the message is
        // dropped.
        if (const auto* name = std::any_cast<std::string>(&arg))
            static_cast<ShitPicBook&>(self).clickShit(*name);
    });
}

void ShitPicBook::Start() {
    buildTiles();
}

// Called from both Start and updateShitbook, because the book may be refreshed before Start has
// run. built_ is set before the checks, so a missing manager or template is logged once and not
// tried again.
void ShitPicBook::buildTiles() {
    if (built_) return;
    built_ = true;
    ShitManager* m = shitManager.get();
    engine::GameObject* root = buttonRoot ? buttonRoot.get() : &gameObject();
    if (!m || !shitButton) {
        log().error("ShitPicBook: no litter manager or tile template; the book stays empty");
        return;
    }
    for (size_t i = 0; i < m->sprites.size(); ++i) {
        engine::GameObject* o = scene().Instantiate(*shitButton, root);
        o->transform().setLocalScale({1, 1, 1});
        o->setName("Tile" + std::to_string(i));
        auto* tile = o->getComponent<game::shitButton>();
        if (!tile) continue;
        if (auto* img = tile->image.get()) img->setSprite(m->sprites[i]);
        tile->Lock();
        shitButtons.emplace_back(tile);
    }
}

// An active book waits one frame before setting the locks; an inactive one sets them directly
// instead of starting a coroutine.
void ShitPicBook::updateShitbook() {
    buildTiles();
    if (gameObject().activeInHierarchy())
        StartCoroutine(lockNextFrame());
    else
        refreshLocks();
}

engine::Coroutine ShitPicBook::lockNextFrame() {
    co_await engine::NextFrame{};
    refreshLocks();
}

// The position in shitButtons is used as the litter kind, so the tiles must stay in the order of
// sprites. Without a manager every tile is locked.
void ShitPicBook::refreshLocks() {
    ShitManager* m = shitManager.get();
    for (size_t i = 0; i < shitButtons.size(); ++i)
        if (game::shitButton* tile = shitButtons[i].get()) {
            if (m && m->isUnlocked(int32_t(i)))
                tile->unlock();
            else
                tile->Lock();
        }
}

int ShitPicBook::unlockedTiles() const {
    int n = 0;
    for (auto& t : shitButtons)
        if (t && !t->locked()) ++n;
    return n;
}

void ShitPicBook::clickShit(const std::string& m_name) {
    if (auto* card = discribe.get()) card->SetActive(true);
    if (auto* t = discribeNameText.get()) t->setText(displayName ? displayName(m_name) : "");
    if (auto* t = discribeText.get()) t->setText(description ? description(m_name) : "");
    if (auto* img = discribeImage.get()) {
        engine::SpritePtr picture = returnImage(m_name);
        // A name without a picture hides the image, so the picture of the previous click does not
        // remain on the card.
        img->gameObject().SetActive(picture != nullptr);
        if (picture) img->setSprite(picture);
    }
    if (gameObject().activeInHierarchy()) StartCoroutine(layoutCard());
}

// Waits a frame so the new text is laid out before its lines are counted. The count is at least 1,
// so empty text still gets a background one line high. Only the heights change; both widths are
// kept.
engine::Coroutine ShitPicBook::layoutCard() {
    co_await engine::NextFrame{};
    engine::ui::Text* text = discribeText.get();
    lineCount = text ? std::max(1, text->lineCount()) : 1;
    log().info("ShitPicBook: " + std::to_string(lineCount) + " lines: " + (text ? text->text() : ""));
    textHeight = float(lineCount) * kLineHeight + kBackgroundBase;
    textHeight1 = float(lineCount) * kLineHeight + kBackgroundBase1;
    if (auto* bg = shoppingDiscribeBG.get()) bg->setSizeDelta({bg->sizeDelta().x, textHeight});
    if (auto* bg = shoppingDiscribeBG1.get()) bg->setSizeDelta({bg->sizeDelta().x, textHeight1});
}

engine::SpritePtr ShitPicBook::returnImage(const std::string& m_name) const {
    if (const ShitManager* m = shitManager.get())
        for (auto& s : m->sprites)
            if (s && s->name == m_name) return s;
    return nullptr;
}

void ShitPicBook::ShitPicBookClose() {
    gameObject().SetActive(false);
}

void ShitPicBook::ShitPicBookDiscribeClose() {
    log().info("ShitPicBookDiscribeClose");
    if (auto* card = discribe.get()) card->SetActive(false);
}

void ShitPicBook::remapRefs(const engine::RefRemap& map) {
    for (auto& b : shitButtons)
        map.apply(b);
    map.apply(buttonRoot);
    map.apply(discribe);
    map.apply(discribeNameText);
    map.apply(discribeText);
    map.apply(discribeImage);
    map.apply(shitManager);
    map.apply(shoppingDiscribeBG);
    map.apply(shoppingDiscribeBG1);
}

} // namespace game

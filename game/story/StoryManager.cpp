/*
 * Decides whether a newly bought piece of furniture earns a photo, then fills and plays the
 * pop-up. check goes from furniture name to picture name to sprite and gives up at the first step
 * that fails, before anything on screen has changed. The pop-up is switched on here, but closing
 * only sets a trigger, so it stays active until something else hides it.
 */
#include "game/story/StoryManager.h"

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/story/StoryLibrary.h"

namespace game {

void StoryManager::check(const std::string& m_name) {
    bool belongs = StoryLibrary::check(m_name);
    log().info(m_name);
    log().info(std::string("check") + (belongs ? "True" : "False"));
    if (!belongs) return;
    std::string picture = StoryLibrary::furnitureToPhoto(m_name);
    engine::SpritePtr sprite = returnStoryPic(picture);
    if (!sprite) {
        log().warning("StoryManager: no story picture \"" + picture + "\" for \"" + m_name +
                      "\"; no photo shown");
        return;
    }
    engine::ui::Image* image = photo.get();
    if (!image) {
        log().warning("StoryManager: no photo image in the scene; no photo shown");
        return;
    }
    // Shown before it is sized: an image measures its sprite against the canvas it is drawn on.
    if (engine::GameObject* root = popup.get()) root->SetActive(true);
    // The sprite goes in before setNativeSize, which takes its size from it.
    image->setSprite(sprite);
    image->setNativeSize();
    if (engine::ui::Text* line = caption.get()) {
        // Takes the first row with this furniture, as furnitureToPhoto does, so line and photo
        // belong to the same piece.
        for (const storyInfo& s : StoryLibrary::storyLibrary())
            if (s.itemName == m_name) {
                line->setText(s.storyText);
                break;
            }
    }
    photoAppear();
}

// Empty slots in storyPics are skipped; null means that no sprite has this name.
engine::SpritePtr StoryManager::returnStoryPic(const std::string& m_name) const {
    for (const engine::SpritePtr& s : storyPics)
        if (s && s->name == m_name) return s;
    return nullptr;
}

void StoryManager::photoAppear() {
    // Repeated from check for callers that come here directly; the object must be active before
    // its animator gets the trigger.
    if (engine::GameObject* root = popup.get()) root->SetActive(true);
    if (engine::Animator* a = photoAppearAnimator.get()) a->SetTrigger("appear");
}

void StoryManager::photoDisappear() {
    if (engine::Animator* a = photoAppearAnimator.get()) a->SetTrigger("disappear");
}

// Looks at the root's own flag, not its parents'; without a popup the answer is false.
bool StoryManager::photoShown() const {
    const engine::GameObject* root = popup.get();
    return root && root->activeSelf();
}

void StoryManager::remapRefs(const engine::RefRemap& map) {
    map.apply(photoAppearAnimator);
    map.apply(photo);
    map.apply(popup);
    map.apply(caption);
}

} // namespace game

/*
 * Fills one avatar from a cat record, or from a bare name when there is no record, and keeps its
 * level and state current. Start finds the child parts, shows those that apply and stores
 * references to their components; Update then compares the record with the values last shown and
 * touches the interface only on a change. A click is passed on through clickEvent, and setChosen
 * tints the background.
 */
#include "game/cats/care/CatAvatarController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cats/CatLevelInfo.h"
#include "game/cats/care/PanelCatSkeleton.h"
#include "game/core/CatInfo.h"

namespace game {

namespace {
// Health leaves the switch and shares the final return with any value outside the named cases, so
// a picture path can always be formed.
const char* stateName(GlobalVars::CatState state) {
    switch (state) {
    case GlobalVars::CatState::Hungry:
        return "Hungry";
    case GlobalVars::CatState::Sick:
        return "Sick";
    case GlobalVars::CatState::Health:
        break;
    }
    return "Health";
}
} // namespace

void CatAvatarController::Start() {
    engine::GameObject& self = gameObject();
    engine::GameObject* bg = self.find("BG");
    engine::GameObject* name = self.find("Name");
    engine::GameObject* level = self.find("Level");
    engine::GameObject* state = self.find("State");
    engine::GameObject* mask = self.find("Mask");
    engine::GameObject* button = self.find("AvatarButton");
    if (bg) {
        bg->SetActive(true);
        background_ = bg->getComponent<engine::ui::Image>();
    }
    bool someone = catInfo || !catName.empty();
    for (engine::GameObject* part : {name, mask, button})
        if (part) part->SetActive(someone);
    for (engine::GameObject* part : {level, state})
        if (part) part->SetActive(catInfo != nullptr);
    // An empty slot stops here: no click listener is added and no portrait is started.
    if (!someone) return;
    // Wired here, not in the template: a copied button keeps its template's listeners.
    if (button)
        if (auto* b = button->getComponent<engine::ui::Button>()) b->onClick.addListener([this] { Click(); });
    if (name) {
        name_ = name->getComponent<engine::ui::Text>();
        // The label may sit on "Name" itself or on a descendant called "Text"; the object's own
        // component is preferred.
        if (!name_)
            if (engine::GameObject* holder = name->findInDescendants("Text"))
                name_ = holder->getComponent<engine::ui::Text>();
        if (engine::ui::Text* t = name_.get()) t->setText(catInfo ? catInfo->nameCN : catName);
    }
    if (level)
        if (engine::GameObject* holder = level->findInDescendants("Text"))
            level_ = holder->getComponent<engine::ui::Text>();
    if (state) state_ = state->getComponent<engine::ui::Image>();
    if (mask)
        if (engine::GameObject* figure = mask->find("AvatarAnimation")) {
            portrait_ = figure->getComponent<engine::SkeletonAnimation>();
            if (engine::SkeletonAnimation* sa = portrait_.get()) {
                wearCatSkin(*sa, catInfo ? catInfo->nameCN : catName);
                sa->SetAnimation(0, std::string(kHappyLook), true);
                // Unscaled time keeps the portrait moving at its normal speed when the game's time
                // scale changes.
                sa->setUnscaledTime(true);
            }
        }
    // Runs once all references are stored, so a record's level and state are filled in during
    // Start, not an Update later.
    Update();
}

void CatAvatarController::Update() {
    // The record is read through a raw pointer on every update, so it must stay alive and in place
    // while it is set here.
    if (!catInfo) return;
    int32_t level = attitudeStep(catInfo->level).level;
    if (level != shownLevel_) {
        shownLevel_ = level;
        if (engine::ui::Text* t = level_.get()) t->setText(std::to_string(level) + "级");
    }
    if (int(catInfo->state) != shownState_) showState(catInfo->state);
}

void CatAvatarController::showState(GlobalVars::CatState state) {
    // Remembered before the early return and the lookup, so a missing image or picture is handled
    // once per state change and the warning does not repeat every frame.
    shownState_ = int(state);
    engine::ui::Image* image = state_.get();
    if (!image) return;
    std::string path = statePathPrefix + stateName(state);
    engine::SpritePtr sprite = pictures ? pictures(path) : nullptr;
    if (!sprite) log().warning("Cat avatar: no state picture \"" + path + "\"");
    image->setSprite(sprite);
    // Without a picture the image object is hidden; a later state that has one shows it again.
    image->gameObject().SetActive(sprite != nullptr);
}

void CatAvatarController::setChosen(bool chosen) {
    // The background is looked up here too, because the avatar may be marked before Start has
    // stored it.
    if (!background_)
        if (engine::GameObject* bg = gameObject().find("BG"))
            background_ = bg->getComponent<engine::ui::Image>();
    if (engine::ui::Image* bg = background_.get())
        bg->setColor(chosen ? engine::Color::rgba8(255, 196, 150) : engine::Color::white());
}

void CatAvatarController::Click() {
    clickEvent.invoke(*this);
}

// Covers the component references held by this class; a new Ref member needs its own line here to
// be remapped with the others.
void CatAvatarController::remapRefs(const engine::RefRemap& map) {
    map.apply(name_);
    map.apply(level_);
    map.apply(state_);
    map.apply(background_);
    map.apply(portrait_);
}

} // namespace game

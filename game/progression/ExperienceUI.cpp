/*
 * Shows the level bar and hands out level-up rewards, driven by the events of PlayerExperience.
 * Start subscribes and draws the current state; later events redraw the bar through UpdateUI.
 * LevelUp applies a reward to the house first and then queues a record of it. showNext moves one
 * record from queue_ into shown_ and fills the panel from it; close empties shown_ and calls
 * showNext again. So shown_ holds a value just while a panel is up, and queue_ holds those still
 * waiting.
 */
#include "game/progression/ExperienceUI.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/PlayerExperience.h"
#include "game/progression/UiFigure.h"

#include <cstdio>

namespace game {

namespace {

// The level that adds a storey instead of a cat.
constexpr int32_t kStoreyLevel = 7;

// Takes null, so unset references can be passed straight in. It switches the whole object, not the
// component alone.
void show(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

} // namespace

// Searches the scene only while the reference is empty and keeps what it finds, so a link set
// beforehand wins.
PlayerExperience* ExperienceUI::experience() {
    if (!playerExperience) playerExperience = scene().findObjectOfType<PlayerExperience>(true);
    return playerExperience.get();
}

void ExperienceUI::Start() {
    PlayerExperience* xp = experience();
    if (!xp) {
        log().warning("ExperienceUI: no PlayerExperience in the scene; the level bar stays empty");
        return;
    }
    // The bar first, then the reward, so a level-up shows the new level under the panel.
    gainedListener_ = xp->onExperienceGained.addListener([this](const LevelInfo& i) { UpdateUI(i); });
    levelListener_ = xp->onLevelUp.addListener([this](const LevelInfo& i) { UpdateUI(i); });
    loadListener_ = xp->onLoadData.addListener([this](const LevelInfo& i) { UpdateUI(i); });
    levelUpListener_ = xp->onLevelUp.addListener([this](const LevelInfo& i) { LevelUp(i); });
    // Kept apart from playerExperience, which is public and may be pointed elsewhere later:
    // OnDestroy must remove the listeners from the object they were added to.
    subscribedTo_ = xp;
    // The events report changes only; without this call the bar would keep its built state until
    // the first one.
    UpdateUI(xp->GetCurrentLevelInfo());
}

void ExperienceUI::OnDestroy() {
    if (PlayerExperience* xp = subscribedTo_.get()) {
        xp->onExperienceGained.removeListener(gainedListener_);
        xp->onLevelUp.removeListener(levelListener_);
        xp->onLoadData.removeListener(loadListener_);
        xp->onLevelUp.removeListener(levelUpListener_);
    }
}

// With 812 points on the curve in LevelSystem.h, the labels read "5级", "12 / 318" and "3.8%".
void ExperienceUI::UpdateUI(const LevelInfo& info) {
    if (auto* bar = experienceBar.get()) bar->setFillAmount(info.progress);
    if (auto* t = levelText.get()) t->setText(std::to_string(info.level) + "级");
    if (auto* t = experienceText.get())
        t->setText(info.experienceToNextLevel > 0 ? std::to_string(info.experienceIntoLevel) + " / " +
                                                        std::to_string(info.experienceToNextLevel)
                                                  : std::string("已满级"));
    if (auto* t = progressText.get()) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f%%", double(info.progress) * 100.0);
        t->setText(text);
    }
}

// The record starts as LevelOnly with storey -1. For a cat it is raised to RewardKind::Cat only
// once the house reports it as added, so a cat that could not move in falls back to the level-only
// panel.
void ExperienceUI::LevelUp(const LevelInfo& info) {
    Reward reward;
    reward.level = info.level;
    if (info.level == kStoreyLevel) {
        reward.kind = RewardKind::Storey;
        // An unset function counts like a failed one: both give -1, which later keeps close() from
        // moving the view.
        reward.storey = house.addStorey ? house.addStorey() : -1;
        if (reward.storey < 0) log().warning("ExperienceUI: level 7 could not add a storey to the house");
    } else {
        std::optional<std::string> name = house.nextCatName ? house.nextCatName() : std::nullopt;
        if (name && !name->empty()) {
            log().info("新的猫咪: " + *name);
            NewCatResult result = house.addCat ? house.addCat(*name) : NewCatResult{};
            if (result.added) {
                reward.kind = RewardKind::Cat;
                reward.cat = *name;
                reward.newStorey = result.newStorey;
                reward.storey = result.storey;
            } else {
                log().warning("ExperienceUI: \"" + *name + "\" could not move into the house");
            }
        } else {
            log().info("ExperienceUI: every cat has come; level " + std::to_string(info.level) +
                       " brings no new cat");
        }
    }
    // Every reward goes through the queue, even when it can be shown at once, so showNext is the
    // one way onto the screen. If levels 2, 3 and 4 arrive in a row, the panel for 2 shows and two
    // records wait for close().
    queue_.push_back(std::move(reward));
    if (!shown_) showNext();
}

bool ExperienceUI::panelShown() const {
    return shown_.has_value();
}

void ExperienceUI::showNext() {
    if (queue_.empty()) return;
    shown_ = queue_.front();
    queue_.pop_front();
    // Bound to shown_ and not to the queue's front, which pop_front has just destroyed.
    const Reward& r = *shown_;
    if (NewCat) NewCat->SetActive(true);
    // Hidden anew for each panel; showCloseButton brings it back when that panel may be closed.
    show(closeButton.get(), false);
    if (auto* t = titleText.get()) t->setText("升级啦！现在是 " + std::to_string(r.level) + " 级");

    engine::SkeletonAnimation* bg = NewCatBGSpine.get();
    engine::SkeletonAnimation* cat = NewCatSpine.get();
    engine::SkeletonAnimation* floor = NewFloorSpine.get();
    // The level alone shows the figure in its "default" skin (a star), so the card is never empty.
    show(cat, r.kind != RewardKind::Storey);
    show(floor, r.kind == RewardKind::Storey);
    show(bg, r.kind != RewardKind::Storey);

    std::string text, hint;
    switch (r.kind) {
    case RewardKind::Storey:
        text = "<color=#90643B>小屋加盖了 <color=#602B23>新的一层</color>！</color>";
        hint = "新房间空空的，快去装修吧";
        if (floor) floor->SetAnimation(0, kNewFloorLoop, true);
        showCloseButton(); // the loop never ends: the panel must be closable at once
        break;
    case RewardKind::Cat:
        catName = r.cat;
        text = "<color=#90643B>新的猫咪 <color=#602B23>" + r.cat + "</color>！</color>";
        hint = r.newStorey ? "猫咪住满了，小屋加盖了一层给它住" : "它已经住进小屋啦";
        if (cat) {
            // The house is asked for a picture only when the figure has none for this cat yet; a
            // null answer leaves the figure as it was.
            auto* figure = cat->gameObject().getComponent<UiFigure>();
            if (figure && !figure->hasSkinPicture(r.cat) && house.catPicture)
                if (engine::SpritePtr picture = house.catPicture(r.cat))
                    figure->setSkinPicture(r.cat, picture);
            // The skin is changed only when the skeleton knows the name; otherwise the skin set
            // last stays.
            if (cat->skeletonData() && cat->skeletonData()->hasSkin(r.cat)) cat->SetSkin(r.cat);
            cat->setToSetupPose();
            cat->SetAnimation(0, kBackgroundIntro, false);
        }
        break;
    case RewardKind::LevelOnly:
        text = "<color=#90643B>猫咪们都已经到齐啦</color>";
        hint = "继续把小屋布置得更舒服吧";
        if (cat) {
            cat->SetSkin("default");
            cat->SetAnimation(0, kBackgroundIntro, false);
        }
        break;
    }
    if (auto* t = newCatText.get()) t->setText(text);
    if (auto* t = hintText.get()) t->setText(hint);

    if (r.kind != RewardKind::Storey) {
        engine::TrackEntry intro = bg ? bg->SetAnimation(0, kBackgroundIntro, false) : engine::TrackEntry{};
        // With no intro running, nothing would ever complete and the button would never appear, so
        // it is shown now.
        if (!intro) {
            showCloseButton();
            return;
        }
        // The callback runs later, when either object may be gone, so it holds Refs and tests them
        // instead of keeping raw pointers.
        engine::Ref<engine::SkeletonAnimation> bgRef = bg;
        engine::Ref<ExperienceUI> self = this;
        intro.onComplete([bgRef, self](const engine::TrackEntry&) {
            if (engine::SkeletonAnimation* b = bgRef.get()) b->SetAnimation(0, kBackgroundLoop, true);
            if (ExperienceUI* ui = self.get()) ui->showCloseButton();
        });
    }
}

// Does nothing while no panel is up, so an intro that completes after close() cannot bring the
// button back.
void ExperienceUI::showCloseButton() {
    if (shown_) show(closeButton.get(), true);
}

void ExperienceUI::close() {
    show(closeButton.get(), false);
    if (NewCat) NewCat->SetActive(false);
    show(NewFloorSpine.get(), false);
    // Must come before the reset, which discards the storey. Level-only rewards carry -1 and leave
    // the view alone.
    if (shown_ && shown_->storey >= 0 && house.lookAtStorey) house.lookAtStorey(shown_->storey);
    // Clearing this first matters when the queue is empty: showNext then returns at once, and the
    // next LevelUp sees that it may show its panel directly.
    shown_.reset();
    showNext();
}

} // namespace game

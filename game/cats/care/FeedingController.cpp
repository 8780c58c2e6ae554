/*
 * Runs a feeding session for one cat, from choosing a dish to saving the result. Open resolves the
 * cat's record, resets the figure and builds a button per favourite dish; a click leads to
 * OnFeeding, which checks, charges, starts the eating animation and updates the record. Update
 * keeps balance and bars in step with the data. Buttons point straight at the record's Food
 * entries, so that list must not reallocate while they exist. Close saves only if something was
 * served.
 */
#include "game/cats/care/FeedingController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/cats/CatController.h"
#include "game/cats/CatLevelInfo.h"
#include "game/cats/care/DishPictures.h"
#include "game/cats/care/FoodController.h"
#include "game/cats/care/NeedsBars.h"
#include "game/cats/care/PanelCatSkeleton.h"
#include "game/core/CatInfo.h"
#include "game/core/DataPersistenceManager.h"

#include <algorithm>

namespace game {

void FeedingController::Open(engine::GameObject& cat) {
    catGO = &cat;
    Open();
}

void FeedingController::Open() {
    engine().time().timeScale = 0;
    // Each opening is its own session; only a dish served from here on makes Close save.
    fed_ = false;
    gameObject().SetActive(true);
    engine::GameObject* cat = catGO.get();
    CatController* controller = cat ? cat->getComponent<CatController>() : nullptr;
    catInfo = controller ? controller->catInfo() : nullptr;
    if (!catInfo) {
        log().warning("Feeding: cat \"" + (controller ? controller->catName : std::string("?")) +
                      "\" has no record in catInfos; nothing can be fed");
        // With no list, buildDishes clears the old buttons and creates none.
        favoriteFoods = nullptr;
    } else {
        favoriteFoods = &catInfo->favorite;
    }
    if (engine::ui::Text* t = nameText.get())
        t->setText(catInfo ? catInfo->nameCN : (controller ? controller->catName : std::string()));
    if (engine::SkeletonAnimation* figure = skeletonGraphic.get()) {
        if (catInfo) wearCatSkin(*figure, catInfo->nameCN);
        // Takes away the plate left from an earlier feeding, since the cat starts out hungry.
        figure->setAttachment(std::string(kPlateSlot), "");
        figure->setToSetupPose();
        figure->SetAnimation(0, std::string(kHungryLook), true);
        figure->setUnscaledTime(true);
        // The figure outlives each opening, so the listener is added once; repeated openings would
        // otherwise stack copies of it.
        if (!listening_) {
            listening_ = true;
            figure->addCompleteListener([this](const engine::TrackEntry& entry) {
                // Looping animations report completion too, so only the end of eating switches to
                // the content loop.
                if (entry.animationName() != kEating) return;
                if (engine::SkeletonAnimation* f = skeletonGraphic.get())
                    f->SetAnimation(0, std::string(kContentLoop), true);
            });
        }
    }
    // Reopening for the same cat keeps its buttons; another cat, or an empty list, rebuilds them.
    if (cat != builtFor_ || buttons_.empty()) buildDishes();
    notice(catInfo ? "点一道菜喂它吧" : "它还没有档案，暂时不能喂食");
    if (catInfo) {
        if (AttitudeBarController* bar = attitudeBarController.get()) bar->SetUp(*catInfo);
        if (HungerBarController* bar = hungerBarController.get()) bar->SetUp(*catInfo);
    }
}

void FeedingController::buildDishes() {
    for (auto& b : buttons_)
        if (FoodController* f = b.get()) engine::Destroy(&f->gameObject());
    buttons_.clear();
    builtFor_ = catGO.get();
    engine::GameObject* content = favoriteFoodsContentGO.get();
    if (!content || !foodTemplate || !favoriteFoods) return;
    // Iterates by reference because each button keeps the address of the record's own entry, which
    // OnFeeding then changes.
    for (Food& food : *favoriteFoods) {
        engine::GameObject* o = scene().Instantiate(*foodTemplate, content);
        o->setName("Food " + food.id);
        auto* button = o->getComponent<FoodController>();
        if (!button) {
            log().warning("Feeding: the dish template has no FoodController");
            continue;
        }
        button->food = &food;
        button->imagePathPrefix = imagePathPrefix;
        button->pictures = pictures;
        button->feedingEvent.addListener([this](Food& f) { OnFeeding(f); });
        buttons_.emplace_back(button);
    }
}

FeedingController::Fed FeedingController::OnFeeding(Food& food) {
    if (!catInfo) return Fed::NoRecord;
    // A count of -1 passes and means no limit; 0 and anything below -1 mean nothing to serve.
    if (food.count == 0 || food.count < -1) return Fed::NoServing;
    // A price below 1 is refused here because the purse check would let it through, and a negative
    // one would add coins when subtracted.
    if (food.price < 1) {
        log().warning("Feeding: dish \"" + food.name + "\" has no price (" + std::to_string(food.price) +
                      "); it is not served");
        return Fed::Unpriced;
    }
    CoinPurse* purse = fishCoinController.get();
    // The last check before anything changes: a refusal up to here leaves the count, balance and
    // record untouched.
    if (!purse || !purse->CheckPrice(food.price)) {
        notice("小鱼干不够啦");
        return Fed::TooDear;
    }
    // Only a limited count goes down; -1 stays -1.
    if (food.count > 0) --food.count;
    purse->Minus(food.price);
    if (engine::SkeletonAnimation* figure = skeletonGraphic.get()) {
        figure->ClearTrack(0);
        // Played once rather than looped, so its completion can hand over to the content loop.
        figure->SetAnimation(0, std::string(kEating), false);
        figure->setAttachment(std::string(kPlateSlot), std::string(dishAttachment(food.id)));
    }
    if (AttitudeBarController* bar = attitudeBarController.get()) bar->Increase(food.exp);
    // The gain is kept in the record, up to the end of the top step; the level follows it.
    int32_t top = kAttitudeLevels.back().exp;
    int32_t before = std::clamp(catInfo->exp, 0, top);
    // With a top of 100, exp 95 and a dish worth 10 end at 100. A negative dish value counts as 0,
    // so feeding takes nothing away.
    catInfo->exp = std::clamp(before + std::max(food.exp, 0), 0, top);
    // Taking the larger value means a level already in the record is not lowered.
    catInfo->level = std::max(catInfo->level, attitudeLevelFor(catInfo->exp));
    catInfo->needPoop = true;
    catInfo->timeToPoop = 2;
    fed_ = true;
    for (auto& b : buttons_)
        if (FoodController* button = b.get(); button && button->food == &food)
            if (auto* sound = button->gameObject().getComponent<engine::AudioSource>()) sound->Play();
    // Shows the gain actually kept, 5 in the case of 95 plus 10 with a top of 100, and the other
    // text when nothing was gained.
    notice(catInfo->exp > before ? food.name + "，好感 +" + std::to_string(catInfo->exp - before)
                                 : food.name + "，它已经最喜欢你啦");
    return Fed::Yes;
}

void FeedingController::notice(const std::string& text) {
    if (engine::ui::Text* t = noticeText.get()) t->setText(text);
}

void FeedingController::Update() {
    if (engine::ui::Text* t = balanceText.get())
        if (CoinPurse* purse = fishCoinController.get()) {
            std::string shown = std::to_string(purse->balance());
            // The balance is polled every frame, but the label is written only when the number
            // differs.
            if (t->text() != shown) t->setText(shown);
        }
    if (!catInfo) return;
    // The record already holds the final exp during a rise, so setting the bar up then would cut
    // the rise short.
    if (AttitudeBarController* bar = attitudeBarController.get(); bar && !bar->rising()) bar->SetUp(*catInfo);
    if (HungerBarController* bar = hungerBarController.get()) bar->SetUp(*catInfo);
}

void FeedingController::Close() {
    gameObject().SetActive(false);
    engine::GameObject* below = stillOpenBelow.get();
    // Time resumes only if no panel beneath is still active; otherwise that panel keeps it stopped
    // and restores it itself.
    if (!below || !below->activeInHierarchy()) engine().time().timeScale = 1;
    if (fed_)
        if (DataPersistenceManager* dpm = DataPersistenceManager::Instance()) dpm->SaveGame();
    // Cleared so that closing again without another feeding does not save twice.
    fed_ = false;
}

void FeedingController::remapRefs(const engine::RefRemap& map) {
    map.apply(catGO);
    map.apply(favoriteFoodsContentGO);
    map.apply(skeletonGraphic);
    map.apply(attitudeBarController);
    map.apply(hungerBarController);
    map.apply(nameText);
    map.apply(noticeText);
    map.apply(balanceText);
    map.apply(stillOpenBelow);
    // The dish buttons are created at run time, so their refs are mapped along with the scene's.
    for (auto& b : buttons_)
        map.apply(b);
}

} // namespace game

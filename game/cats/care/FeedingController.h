// The feeding panel: one cat with its favourite dishes. Opening it stops game time; its cat,
// bars and waits run on real time so they still move.
//
// Opening it for a cat (the cat object catGO, whose CatController links it to its own record
// in the save record): the panel's cat wears the skin of the record's nameCN and plays
// 表情5饥饿; one dish button per favourite dish, in order. The buttons are rebuilt only when
// the panel opens for another cat.
//
// Feeding one serving (OnFeeding, a dish button's feedingEvent):
//   1. a dish priced below 1, or dearer than the fish-coin balance, is refused ("小鱼干不够啦")
//      and keeps its servings
//   2. a limited dish loses one serving; the price is paid
//   3. the cat plays 进食没盘子 once with the dish on its plate slot "料理", then 循环
//   4. the attitude bar rises by the dish's exp through its level steps; the gain is kept in
//      the record (exp, and level along the step table, up to the top step's end)
//   5. the record's needPoop becomes true and timeToPoop 2
// Every frame while open (and no rise runs) the bars are set up again from the record.
// Closing it saves when something was fed, and gives game time back unless `stillOpenBelow`
// (the cat panel it was opened from) is still open.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/cats/care/CatPortrait.h"
#include "game/cats/care/CoinPurse.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
namespace ui {
class Text;
}
} // namespace engine

namespace game {

class AttitudeBarController;
class FoodController;
class HungerBarController;
struct CatInfo;
struct Food;

class FeedingController final : public engine::Component {
    ENGINE_COMPONENT(FeedingController)
public:
    enum class Fed { Yes, NoRecord, NoServing, Unpriced, TooDear };

    // --- the cat being fed (set when the panel opens)
    CatInfo* catInfo = nullptr;
    std::vector<Food>* favoriteFoods = nullptr;

    // --- scene settings
    engine::Ref<engine::GameObject> catGO;
    engine::Ref<engine::GameObject> favoriteFoodsContentGO;
    std::shared_ptr<engine::GameObject> foodTemplate; // carries FoodController
    engine::Ref<engine::SkeletonAnimation> skeletonGraphic;
    engine::Ref<AttitudeBarController> attitudeBarController;
    engine::Ref<HungerBarController> hungerBarController;
    engine::Ref<engine::ui::Text> nameText, noticeText, balanceText;
    engine::Ref<engine::GameObject> stillOpenBelow;
    std::shared_ptr<CoinPurse> fishCoinController = std::make_shared<SaveRecordPurse>();
    std::string imagePathPrefix = "Images/Food/";
    PictureLookup pictures;

    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    // Shows the panel for catGO and stops game time.
    void Open();
    void Open(engine::GameObject& cat);
    void Close();
    Fed OnFeeding(Food& food);

    const std::vector<engine::Ref<FoodController>>& dishButtons() const { return buttons_; }
    bool fedSinceOpen() const { return fed_; }

private:
    void buildDishes();
    void notice(const std::string& text);

    engine::GameObject* builtFor_ = nullptr; // the cat the buttons were made for
    std::vector<engine::Ref<FoodController>> buttons_;
    bool listening_ = false;
    bool fed_ = false;
};

} // namespace game

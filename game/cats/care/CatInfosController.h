// The cat information panel: the cats of the house storey by storey as avatars (name, level,
// state icon, an animated portrait), and the chosen cat on the panel's top half with its name,
// portrait, hunger bar and attitude bar, and the ways to care for it (feeding, playing).
// While it is open game time is stopped; its portraits and bars run on real time.
//
// The rows follow the house's roster (the save record's catNames, in order): cat i lives on
// storey i / 3, so row k holds the cats of storey k, labelled "{k + 1}楼". Each cat's record is
// the first entry of catInfos whose nameCN is the cat's name; a house cat without one is listed
// with its name and portrait only (and a warning in the log), and cannot be fed. Records of
// cats that have not come to the house yet are not listed.
//
// Open(): stops game time; takes catInfos from the persistence manager's record when unset;
// builds the rows at the first opening, and again whenever the roster has grown since (a
// level-up brought a cat); shows the cat chosen last time, or the first of the roster (nothing
// with an empty roster). Close(): closes the feeding panel if it is open, gives game time back
// and hides the panel.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/cats/care/CatPortrait.h"

#include <functional>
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
class CatAvatarController;
class CatManager;
class FeedingController;
class HungerBarController;
struct CatInfo;

class CatInfosController final : public engine::Component {
    ENGINE_COMPONENT(CatInfosController)
public:
    std::vector<CatInfo>* catInfos = nullptr; // the current save record's own list

    // --- scene settings
    engine::Ref<engine::GameObject> dataManagerGO;
    std::shared_ptr<engine::GameObject> rowTemplate, avatarTemplate;
    engine::Ref<engine::GameObject> scrollRectContentGO;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::SkeletonAnimation> rightPanelAvatarSG;
    engine::Ref<HungerBarController> hungerBar;
    engine::Ref<AttitudeBarController> attitudeBar;
    // The chosen cat's care: bars and buttons hide for a cat that cannot be fed.
    engine::Ref<engine::GameObject> barsGO, feedButton, playButton;
    engine::Ref<engine::ui::Text> hintText;
    engine::Ref<FeedingController> feeding;
    engine::Ref<CatManager> catManager; // whose cats are fed; found when unset
    std::string tailSceneName = "tailScene";
    // Told when the panel opens (true) and closes (false): the house holds its camera meanwhile.
    std::function<void(bool open)> openChanged;
    PictureLookup pictures;

    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    void Open();
    void Close();
    // Shows the cat of roster position `index` on the top half (what an avatar click does).
    void showCat(size_t index);
    // Opens the feeding panel for the chosen cat (the 喂食 button).
    void Feed();
    // Leaves for the tail game (the 逗猫 button), saving first.
    void Play();

    const std::vector<engine::Ref<CatAvatarController>>& avatars() const { return avatars_; }
    const std::vector<engine::Ref<engine::GameObject>>& rows() const { return rows_; }
    // The roster position shown now, or -1.
    int chosen() const { return chosen_; }
    CatInfo* chosenRecord() const;

private:
    void build();
    std::vector<std::string> roster() const;
    CatInfo* recordOf(const std::string& name) const;
    CatManager* cats() const;

    std::vector<engine::Ref<engine::GameObject>> rows_;
    std::vector<engine::Ref<CatAvatarController>> avatars_; // by roster position
    size_t builtFor_ = 0;                                   // roster size at the last build
    bool built_ = false;
    int chosen_ = -1;
};

} // namespace game

// One avatar of the cat panel's list. Its children: "BG", "Name" (label), "Level" (holds a
// label), "State" (image), "Mask" (holding the portrait "AvatarAnimation") and "AvatarButton".
//
// When it first becomes active:
//   - with a record: all six parts show; "Name" shows nameCN, "Level" the attitude level,
//     "State" the picture statePathPrefix + "Health" / "Hungry" / "Sick", and the portrait wears
//     the skin of nameCN and plays 表情2开心;
//   - with a house cat but no record: the name and the portrait show (so the player still finds
//     the cat), level and state are hidden;
//   - with neither: only "BG" shows.
// Level and state follow the record while the avatar is shown (feeding raises the level).
// Click() (the avatar button calls it) raises clickEvent with the avatar.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/cats/care/CatPortrait.h"
#include "game/core/GlobalVars.h"

#include <string>

namespace engine {
class SkeletonAnimation;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace game {

struct CatInfo;

class CatAvatarController final : public engine::Component {
    ENGINE_COMPONENT(CatAvatarController)
public:
    CatInfo* catInfo = nullptr; // the record shown (the save record's own), or none
    std::string catName;        // the house cat's name, also without a record
    engine::ui::UiEvent<CatAvatarController&> clickEvent;
    std::string statePathPrefix = "Images/Cat/CatInfo/";
    PictureLookup pictures;

    void Start() override;
    void Update() override;
    void Click();
    void remapRefs(const engine::RefRemap& map) override;

    // Marks the avatar as the one shown on the panel's right side.
    void setChosen(bool chosen);

    engine::ui::Text* levelLabel() const { return level_.get(); }
    engine::ui::Image* stateImage() const { return state_.get(); }

private:
    void showState(GlobalVars::CatState state);

    engine::Ref<engine::ui::Text> name_, level_;
    engine::Ref<engine::ui::Image> state_, background_;
    engine::Ref<engine::SkeletonAnimation> portrait_;
    int32_t shownLevel_ = -1;
    int shownState_ = -1;
};

} // namespace game

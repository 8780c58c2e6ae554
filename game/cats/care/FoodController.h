// One dish button of the feeding panel.
//
// Its parts are found among its children when it first becomes active: the picture
// "FoodImage" (loaded from imagePathPrefix + the dish's image), the price label "Number" with
// the fish-coin icon "FishCoinIcon", the dish's name "FoodName", the servings badge "Left", and
// under "BG" the enabled look (first child) and the disabled look (second child).
//
// Every frame: a dish with servings left (count > 0) or unlimited ones (count -1) shows its
// price and the coin (and "剩N份" for a limited dish); a dish with none left shows the disabled
// look and no price.
//
//   pointer down on it     scaled to 0.95
//   pointer up             scaled back to 1
//   click (up over it)     a dish with servings (count > 0 or -1) raises feedingEvent; the
//                          feeding panel checks the price and the balance before it takes a
//                          serving, so a refused dish keeps its servings
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"
#include "game/cats/care/CatPortrait.h"

#include <string>

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace game {

struct Food;

class FoodController final : public engine::Component,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerUpHandler,
                             public engine::ui::IPointerClickHandler {
    ENGINE_COMPONENT(FoodController)
public:
    static constexpr float kPressedScale = 0.95f;

    // The dish inside the cat's record (its count changes there, and is saved with it); the
    // panel that made the button keeps the record alive.
    Food* food = nullptr;
    engine::ui::UiEvent<Food&> feedingEvent;
    std::string imagePathPrefix; // scene setting: the folder of the dish pictures
    PictureLookup pictures;

    // --- found when it first becomes active
    engine::Ref<engine::ui::Image> foodImage;
    engine::Ref<engine::ui::Text> number, foodName, left;
    engine::Ref<engine::GameObject> fishCoinIcon, enabledLook, disabledLook;

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
    void remapRefs(const engine::RefRemap& map) override;

    // Whether a tap would ask for a serving now.
    bool servable() const;

private:
    void findParts();
    bool found_ = false;
};

} // namespace game

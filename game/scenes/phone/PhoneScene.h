// The house's phone, opened by 手机: a phone in the player's hand over the dimmed house, its home
// screen with the clock and four apps (设置, 铲屎图鉴, 故事图鉴, 存档) and their pages. The
// picture books are the house's own books, shown over the phone. `connectPhone` links it to the
// game manager (open, close, save on close), the purse, the inventory and the books.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Button;
class InputField;
class Slider;
} // namespace ui
} // namespace engine

namespace game {
class FishCoinController;
class GameManager;
class PhoneSettings;
class ShitPicBook;
class StoryPicBook;
} // namespace game
namespace game::decorate {
class DecorationArt;
}
namespace game::house_scene {
struct HouseInterface;
}

namespace game::phone_scene {

struct PhoneParts {
    engine::Ref<engine::GameObject> root; // "Phone" under the house's canvas
    engine::Ref<PhoneSettings> settings;
    engine::Ref<engine::ui::Slider> music, sound;
    engine::Ref<engine::ui::InputField> code;
    engine::Ref<engine::ui::Button> closeButton;
};

PhoneParts buildPhone(engine::Scene& scene, const decorate::DecorationArt& art,
                      const house_scene::HouseInterface& ui);

struct PhoneHouse {
    GameManager* gm = nullptr;
    FishCoinController* fishCoins = nullptr;
    engine::Ref<ShitPicBook> litterBook;
    engine::Ref<engine::GameObject> litterBookPanel;
    // The story picture book, on a canvas of its own over the phone; without one the app shows a
    // page saying the stories are coming.
    engine::Ref<StoryPicBook> storyBook;
};

void connectPhone(PhoneParts& parts, const PhoneHouse& house, const house_scene::HouseInterface& ui);

} // namespace game::phone_scene

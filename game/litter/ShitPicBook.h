// The litter picture book: one tile per litter kind (the litter manager's picture list), locked
// until the cleaning game has produced that kind once. A press on an unlocked tile opens a card
// with the kind's name, its description (both from the furniture catalogue) and its picture.
//
// It is a component of whatever panel holds it: give it a tile template, a parent for the tiles
// and a card, and call updateShitbook() each time the panel opens. The locks are refreshed one
// frame later, so a kind unlocked while the book is open shows the next time it opens.
//
// The card's backgrounds follow the description's length (lineCount lines of 80 units):
//   lines   shoppingDiscribeBG   shoppingDiscribeBG1
//   1       95                   511.2
//   3       255                  671.2
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Image;
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

namespace game {

class ShitManager;
class shitButton;

class ShitPicBook final : public engine::Component {
    ENGINE_COMPONENT(ShitPicBook)
public:
    static constexpr float kLineHeight = 80;
    static constexpr float kBackgroundBase = 15;
    static constexpr float kBackgroundBase1 = 431.2f; // 511.2 - one line

    std::vector<engine::Ref<game::shitButton>> shitButtons; // index = litter kind
    engine::Ref<engine::GameObject> buttonRoot;
    engine::Ref<engine::GameObject> discribe; // the card
    engine::Ref<engine::ui::Text> discribeNameText, discribeText;
    std::shared_ptr<engine::GameObject> shitButton; // the tile template
    engine::Ref<engine::ui::Image> discribeImage;
    engine::Ref<ShitManager> shitManager;
    float textHeight = 0, textHeight1 = 0;
    engine::Ref<engine::ui::RectTransform> shoppingDiscribeBG, shoppingDiscribeBG1;
    int32_t lineCount = 0;
    // Catalogue text of a key ("" for a key the catalogue does not have).
    std::function<std::string(const std::string&)> displayName, description;

    void Awake() override;
    void Start() override;
    void updateShitbook();
    void clickShit(const std::string& m_name);
    engine::SpritePtr returnImage(const std::string& m_name) const;
    void ShitPicBookClose();
    void ShitPicBookDiscribeClose();
    // How many tiles are unlocked on screen now.
    int unlockedTiles() const;
    void remapRefs(const engine::RefRemap& map) override;

private:
    void buildTiles();
    void refreshLocks();
    engine::Coroutine lockNextFrame();
    engine::Coroutine layoutCard();
    bool built_ = false;
};

} // namespace game

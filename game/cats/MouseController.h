// The pointer cursor of the house: it hides the system pointer and draws a picture of its own,
// centred on the pointer, over everything else on the screen. One per house scene; the game
// manager reaches it as `mouseController`.
//
// Which picture, every frame (`state` is "plant" while the farming game holds a seed):
//
//   primary button       state      picture        scale
//   held                 any        crosshai2      unchanged
//   not held             "plant"    plant          0.5
//   not held             other      crosshair1     1
//   (secondary button held: state becomes "normal" -- a right click drops the seed)
//
// The picture is drawn in the interface pass at the pointer, scale x its pixel size, centred.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine {
struct DrawCommand;
}

#include <string>

namespace game {

class MouseController final : public engine::Component {
    ENGINE_COMPONENT(MouseController)
public:
    // --- scene settings and state
    engine::SpritePtr crosshairTexture; // drawn now; the normal picture when the scene starts
    engine::SpritePtr crosshair1;       // the normal picture (the starting crosshairTexture)
    engine::SpritePtr crosshai2;        // while the primary button is held
    engine::SpritePtr plant;            // the seed being planted (the farming game sets it)
    std::string state = "normal";       // "plant" while a seed is held
    float scale = 0.5f;

    MouseController() = default;
    MouseController(const MouseController& other);
    ~MouseController() override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The exit button's action: quits the application.
    void GetExit();

    // Where the picture is drawn now, in screen pixels (origin bottom-left); empty without one.
    engine::Rect drawRect() const;

private:
    void draw(std::vector<engine::DrawCommand>& out) const;
    int sourceId_ = 0;
    bool started_ = false;
};

} // namespace game

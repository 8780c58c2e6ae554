// Draws the skeletal-animation stand-in (engine/anim/SkeletonAnimation.h) on the same object
// as a placeholder figure that moves with the animation playing on track 0 and wears its
// skin's colour, with the animation and skin names written under it. Add it next to the
// SkeletonAnimation, as a mesh renderer sits next to a skeleton; it sorts with the sprites.
//
// A skin that has a picture (setSkinPicture) is drawn as that picture instead, fitted into
// the figure's box and breathing with the animation's loop, so a game with drawn characters
// but no skeletal art yet still shows its characters.
#pragma once

#include "engine/render/CustomRenderer.h"
#include "engine/render/Sprite.h"

#include <map>
#include <string>

namespace engine {

class SkeletonFigureRenderer final : public CustomRenderer {
    ENGINE_COMPONENT(SkeletonFigureRenderer)

public:
    // The figure's box in local world units (before the skeleton's own scale) and where
    // its object stands in it (0..1; the default: feet on the object's position).
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }

    void setSkinPicture(const std::string& skin, SpritePtr picture) {
        skinPictures_[skin] = std::move(picture);
    }
    SpritePtr skinPicture(const std::string& skin) const;

    void emitDraws(std::vector<WorldItem>& out, TextureInfo* info) const override;

private:
    std::map<std::string, SpritePtr> skinPictures_;
    Vec2 size_{1.6f, 1.6f};
    Vec2 pivot_{0.5f, 0};
    Color color_ = Color::white();
};

} // namespace engine

// A component that draws itself with world items of its own making (the skeletal-animation
// stand-in emits a figure; a particle stand-in could emit sprites). Graphics asks every
// active and enabled CustomRenderer for its items once per frame and sorts them with the
// sprite renderers. Derive, declare ENGINE_COMPONENT(YourClass) and fill emitDraws.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/RenderList.h"

#include <vector>

namespace engine {

class TextureInfo;

class CustomRenderer : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    int sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(int layer) { sortingLayer_ = layer; }

    // Appends this frame's items. Graphics sets their sequence and, when left at 0/empty,
    // their sorting layer and order, depth, source and object name from this component.
    virtual void emitDraws(std::vector<WorldItem>& out, TextureInfo* info) const = 0;

protected:
    void joinRegistries() override;

private:
    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
};

} // namespace engine

#include "game/cats/MouseController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/Graphics.h"

namespace game {

MouseController::MouseController(const MouseController& other)
    : engine::Component(other)
    , crosshairTexture(other.crosshairTexture)
    , crosshair1(other.crosshair1)
    , crosshai2(other.crosshai2)
    , plant(other.plant)
    , state(other.state)
    , scale(other.scale) {}

MouseController::~MouseController() {
    // OnDisable has removed the drawing source of a live cursor; a template never had one.
}

void MouseController::Start() {
    engine().time().timeScale = 1;
    engine().platform().setCursorVisible(false);
    crosshair1 = crosshairTexture;
    started_ = true;
}

void MouseController::OnEnable() {
    if (engine::Graphics* g = engine::Graphics::of(engine())) {
        engine::Ref<MouseController> self(this);
        sourceId_ = g->addInterfaceSource([self](std::vector<engine::DrawCommand>& out) {
            if (MouseController* m = self.get()) m->draw(out);
        });
    }
    if (started_) engine().platform().setCursorVisible(false);
}

void MouseController::OnDisable() {
    if (sourceId_ != 0)
        if (engine::Graphics* g = engine::Graphics::of(engine())) g->removeInterfaceSource(sourceId_);
    sourceId_ = 0;
    // Without this cursor the player would have no pointer at all.
    engine().platform().setCursorVisible(true);
}

void MouseController::Update() {
    const engine::Input& in = input();
    if (in.pointerHeld()) {
        crosshairTexture = crosshai2;
    } else if (state == "plant") {
        crosshairTexture = plant;
        scale = 0.5f;
    } else {
        crosshairTexture = crosshair1;
        scale = 1;
    }
    if (in.secondaryHeld()) state = "normal";
}

void MouseController::GetExit() {
    engine().quit();
}

engine::Rect MouseController::drawRect() const {
    if (!crosshairTexture) return {};
    engine::Graphics* g = engine::Graphics::of(engine());
    engine::Rect px = engine::spritePixelRect(*crosshairTexture, g ? g->textureInfo() : nullptr);
    float w = scale * px.width, h = scale * px.height;
    engine::Vec2 p = input().pointerPosition();
    // Measured from the top-left the box's top is screen height - y - h / 2; with the screen's
    // origin at the bottom left that is the same box, bottom = y - h / 2.
    return {p.x - w * 0.5f, p.y - h * 0.5f, w, h};
}

void MouseController::draw(std::vector<engine::DrawCommand>& out) const {
    if (!crosshairTexture || !isActiveAndEnabled()) return;
    engine::Rect r = drawRect();
    if (r.width <= 0 || r.height <= 0) return;
    engine::DrawCommand cmd;
    cmd.kind = engine::DrawKind::Quad;
    cmd.rect = r;
    cmd.sprite = crosshairTexture;
    cmd.source = gameObject().name();
    out.push_back(std::move(cmd));
}

} // namespace game

/*
 * Keeps the list of enabled canvases and turns it, on demand, into a layout pass, a list of hits
 * under a point or a list of draw commands. All three start from sortedCanvases, and the last two
 * share one tree walk, so they visit graphics in the same order. preUpdate and lateUpdate attach
 * to the engine and lay out; the renderer calls buildDrawList through the source that attach
 * added. Alpha, ray-cast blocking and clipping go down the walk in a WalkState passed by value, so
 * one branch doesn't affect its siblings.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

namespace {

// No clip yet means no limit, so b becomes the clip. Rectangles that don't meet give an empty one,
// not a negative size: spans 0..100 and 150..200 give x0 = 150, x1 = 100 and a width of max(0,
// -50) = 0, which buildDrawList then skips.
std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct WalkState {
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
};

void applyMask(const GameObject& o, WalkState& s) {
    auto* m = o.getComponent<RectMask2D>();
    if (!m || !m->enabled()) return;
    auto* rt = o.getComponent<RectTransform>();
    if (rt) s.clip = intersect(s.clip, rt->screenRect());
}

// The state a separately sorted nested canvas inherits from the objects above it.
WalkState inheritedState(const GameObject& canvasObject) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = canvasObject.parent(); o; o = o->parent())
        chain.push_back(o);
    WalkState s;
    // Groups: nearest first, stopping at a group that ignores its parents.
    for (const GameObject* o : chain) {
        // Groups on one object all count before the climb stops. With 0.5 on the parent and 0.8
        // above it the alpha is 0.4; if the parent's group ignores its parents it stays 0.5.
        bool stop = false;
        for (auto* g : o->getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            s.alpha *= g->alpha();
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts();
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) break;
    }
    // Masks are gathered over the whole chain, since a group that ignores its parents doesn't lift
    // their clipping.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        applyMask(**it, s);
    return s;
}

// One pass over the object's components finds what the walk needs: dynamic_cast is the
// walk's main cost, so each component is cast as few times as possible.
template <class Fn> void walk(GameObject& o, bool isCanvasRoot, WalkState s, Fn& fn) {
    // A canvas root skips this test and the canvas test below: its activity was checked in
    // sortedCanvases, and its own overrideSorting would otherwise end the walk before anything was
    // drawn.
    if (!isCanvasRoot && !o.activeSelf()) return;
    // Graphics are collected and not visited at once, because a group, mask or nested canvas found
    // later on the same object can still change their state or cancel them. Four fit on the stack;
    // further ones go to the vector and keep component order.
    Graphic* graphics[4];
    size_t graphicCount = 0;
    bool reset = false;
    bool masked = false;
    std::vector<Graphic*> more;
    for (auto& comp : o.components()) {
        Component* c = comp.get();
        if (c->isDestroying()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            if (!g->enabled()) continue;
            if (graphicCount < 4)
                graphics[graphicCount++] = g;
            else
                more.push_back(g);
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            if (!group->enabled()) continue;
            if (group->ignoreParentGroups() && !reset) {
                s.alpha = 1;
                s.blocksRaycasts = true;
                reset = true;
            }
            s.alpha *= group->alpha();
            s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts();
        } else if (auto* mask = dynamic_cast<RectMask2D*>(c)) {
            masked = masked || mask->enabled();
        } else if (!isCanvasRoot) {
            if (auto* canvas = dynamic_cast<Canvas*>(c))
                if (!canvas->enabled() || canvas->overrideSorting()) return; // hidden, or drawn on its own
        }
    }
    if (masked)
        if (auto* rt = o.getComponent<RectTransform>()) s.clip = intersect(s.clip, rt->screenRect());
    for (size_t i = 0; i < graphicCount; ++i)
        fn(*graphics[i], s);
    for (Graphic* g : more)
        fn(*g, s);
    // Children come after their parent's graphics, and later children after earlier ones, which
    // makes the order back to front.
    for (size_t i = 0; i < o.childCount(); ++i)
        walk(*o.child(i), false, s, fn);
}

template <class Fn> void walkCanvas(Canvas& canvas, Fn fn) {
    GameObject& go = canvas.gameObject();
    WalkState s = canvas.isRootCanvas() ? WalkState{} : inheritedState(go);
    walk(go, true, s, fn);
}

} // namespace

UiSystem* uiSystemOf(const GameObject& object) {
    const Scene* s = object.scene();
    return s ? s->engine().findModule<UiSystem>() : nullptr;
}

// The shared cell holds a pointer to this module. The draw source keeps a weak handle to the cell,
// so it does nothing once the destructor has cleared or released it.
UiSystem::UiSystem()
    : self_(std::make_shared<UiSystem*>(this)) {}

UiSystem::~UiSystem() {
    *self_ = nullptr;
}

void UiSystem::attach(Engine& engine) {
    engine_ = &engine;
    // Tried on each update until a Graphics module is found, then the source is added once; a
    // second source would list the interface twice.
    if (sourceAdded_) return;
    if (Graphics* g = Graphics::of(engine)) {
        std::weak_ptr<UiSystem*> weak = self_;
        g->addInterfaceSource([weak](std::vector<DrawCommand>& out) {
            if (auto p = weak.lock(); p && *p) (*p)->buildDrawList(out);
        });
        sourceAdded_ = true;
    }
}

void UiSystem::preUpdate(Engine& engine) {
    attach(engine);
    updateLayout();
}

void UiSystem::lateUpdate(Engine& engine) {
    attach(engine);
    updateLayout();
}

void UiSystem::sceneUnloading(Engine&, Scene& scene) {
    std::erase_if(canvases_, [&](const Entry& e) {
        Canvas* c = e.canvas.get();
        return !c || c->gameObject().scene() == &scene;
    });
}

void UiSystem::registerCanvas(Canvas& canvas) {
    if (!engine_) engine_ = &canvas.engine();
    // A canvas already listed keeps its sequence, so registering twice neither duplicates it nor
    // moves it up.
    for (auto& e : canvases_)
        if (e.canvas.get() == &canvas) return;
    canvases_.push_back({Ref<Canvas>(&canvas), nextSequence_++});
}

void UiSystem::unregisterCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Entry& e) { return !e.canvas || e.canvas.get() == &canvas; });
}

std::vector<Canvas*> UiSystem::sortedCanvases() const {
    std::vector<const Entry*> live;
    for (auto& e : canvases_) {
        Canvas* c = e.canvas.get();
        if (!c || c->isDestroying() || !c->isActiveAndEnabled() || !c->isSortedOnItsOwn()) continue;
        // A nested canvas under a disabled canvas is hidden with it.
        bool hidden = false;
        for (const GameObject* o = c->gameObject().parent(); o && !hidden; o = o->parent())
            if (auto* p = o->getComponent<Canvas>()) hidden = !p->enabled();
        if (!hidden) live.push_back(&e);
    }
    // World canvases first (they belong to the world, under every overlay), then sorting
    // order, then the order canvases were enabled.
    std::stable_sort(live.begin(), live.end(), [](const Entry* a, const Entry* b) {
        Canvas* ca = a->canvas.get();
        Canvas* cb = b->canvas.get();
        bool wa = ca->rootCanvas()->renderMode() == RenderMode::WorldSpace;
        bool wb = cb->rootCanvas()->renderMode() == RenderMode::WorldSpace;
        // The root's render mode decides, so a nested canvas stays in its root's group: a world
        // canvas of order 50 still comes before an overlay of order -1.
        if (wa != wb) return wa;
        if (ca->sortingOrder() != cb->sortingOrder()) return ca->sortingOrder() < cb->sortingOrder();
        return a->sequence < b->sequence;
    });
    std::vector<Canvas*> out;
    out.reserve(live.size());
    for (auto* e : live)
        out.push_back(e->canvas.get());
    return out;
}

void UiSystem::updateLayout() {
    for (Canvas* c : sortedCanvases()) {
        if (!c->isRootCanvas()) continue;
        c->fitToScreen();
        if (auto* rt = c->gameObject().getComponent<RectTransform>()) rebuildLayout(*rt);
    }
}

std::vector<RaycastResult> UiSystem::raycastAll(Vec2 screen) const {
    std::vector<RaycastResult> out;
    auto canvases = sortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        const Canvas* root = canvas->rootCanvas();
        std::vector<RaycastResult> hits;
        int depth = 0;
        walkCanvas(*canvas, [&](Graphic& g, const WalkState& s) {
            // Counted before the tests, so depth is the drawing position among all visited
            // graphics. If the second of three refuses ray casts, the hits have depths 1 and 3,
            // and the reversal below puts 3 first.
            ++depth;
            if (!g.raycastTarget() || !s.blocksRaycasts) return;
            if (s.clip && !s.clip->contains(screen)) return;
            if (!g.raycastHit(screen, root)) return;
            hits.push_back({&g.gameObject(), &g, canvas, canvas->sortingOrder(), depth, screen});
        });
        std::reverse(hits.begin(), hits.end());
        out.insert(out.end(), hits.begin(), hits.end());
    }
    return out;
}

void UiSystem::buildDrawList(std::vector<DrawCommand>& out) const {
    TextMetrics& metrics = textMetrics();
    TextureInfo* textures = textureInfo();
    for (Canvas* canvas : sortedCanvases()) {
        const Canvas* root = canvas->rootCanvas();
        walkCanvas(*canvas, [&](Graphic& g, const WalkState& s) {
            if (s.clip && (s.clip->width <= 0 || s.clip->height <= 0)) return;
            DrawContext ctx{root, s.alpha, s.clip, &metrics, textures};
            g.populate(ctx, out);
        });
    }
}

TextMetrics& UiSystem::textMetrics() const {
    if (metricsOverride_) return *metricsOverride_;
    if (engine_)
        if (Graphics* g = Graphics::of(*engine_)) return g->textMetrics();
    return approximate_;
}

TextureInfo* UiSystem::textureInfo() const {
    if (engine_)
        if (Graphics* g = Graphics::of(*engine_)) return g->textureInfo();
    return nullptr;
}

void UiSystem::startTextInput(Rect area) {
    textInputActive_ = true;
    if (textInputHandler_) textInputHandler_(true, area);
}

// Does nothing when no input is active, so repeated stops reach the handler once. startTextInput
// has no such test and passes on the new area at each call.
void UiSystem::stopTextInput() {
    if (!textInputActive_) return;
    textInputActive_ = false;
    if (textInputHandler_) textInputHandler_(false, {});
}

} // namespace engine::ui

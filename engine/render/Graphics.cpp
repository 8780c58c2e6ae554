/*
 * Turns the live scenes into one sorted render list per frame and passes it to the backend.
 * renderFrame calls buildFrame, where a Collector walks each live scene's registries and copies
 * what can be drawn into the world, mask and light lists. The world list is then sorted and the
 * interface sources append their commands. A screenshot asks the backend for what it last drew, so
 * renderFrame has to run first.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/CustomRenderer.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

Graphics::Graphics(PixelSize screen)
    : screen_(screen)
    , backend_(std::make_unique<NullRenderBackend>()) {}
Graphics::~Graphics() = default;

void Graphics::setScreenSize(PixelSize size) {
    // An empty size leaves the previous one in place, so a call with zero width or height changes
    // nothing.
    if (size.empty()) return;
    screen_ = size;
}

Graphics* Graphics::of(const Engine& engine) {
    return engine.findModule<Graphics>();
}

PixelSize Graphics::screenSizeOf(const Engine& engine) {
    const Graphics* g = of(engine);
    return g ? g->screenSize() : kReferenceScreen;
}

void Graphics::setBackend(std::unique_ptr<RenderBackend> backend) {
    // Null becomes a fresh null backend, because the other methods dereference backend_ without a
    // check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

TextMetrics& Graphics::textMetrics() const {
    // Asked on every call, so a newly set backend's metrics take effect at once.
    if (TextMetrics* m = backend_->textMetrics()) return *m;
    return approximate_;
}

int Graphics::addInterfaceSource(InterfaceSource source) {
    // Ids count up from 1 and are not reused, so removing an old id cannot hit a newer source.
    sources_.push_back({nextSourceId_, std::move(source)});
    return nextSourceId_++;
}

void Graphics::removeInterfaceSource(int id) {
    std::erase_if(sources_, [id](const Source& s) { return s.id == id; });
}

namespace {

// Sequence numbers break ties in the drawing order: the scene's place among the live scenes,
// then the renderer's creation within its scene, then the item's place among a custom
// renderer's items.
constexpr int kSceneShift = 56;
constexpr int kItemBits = 8;
constexpr uint64_t kMaxItem = (uint64_t(1) << kItemBits) - 1;

struct Collector {
    RenderList& list;
    TextureInfo* info;
    std::optional<Rect> view; // world rectangle seen; items wholly outside it are left out
    uint64_t scenePrefix = 0;

    uint64_t sequenceOf(const Component& c, uint64_t item = 0) const {
        // The three parts occupy separate bit ranges: in the first scene (prefix 0), creation
        // number 5 and item 3 give 5 * 256 + 3 = 1283.
        return scenePrefix | (c.creationSequence() << kItemBits) | std::min(item, kMaxItem);
    }
    bool seen(const Rect& bounds) const { return !view || bounds.overlaps(*view); }

    void sprite(const SpriteRenderer& r) {
        if (!r.isActiveAndEnabled() || !r.sprite() || r.color().a <= 0) return;
        WorldItem item;
        item.localRect = r.localRect();
        if (item.localRect.width <= 0 || item.localRect.height <= 0) return;
        item.toWorld = r.transform().localToWorld();
        // Tested before the sprite, colours and name are copied, so an item out of view costs
        // little.
        if (!seen(item.worldBounds())) return;
        item.sprite = r.sprite();
        item.flipX = r.flipX();
        item.flipY = r.flipY();
        item.color = r.color();
        item.drawMode = r.drawMode();
        // info may be null; the size stored on the sprite then serves.
        if (item.drawMode == SpriteDrawMode::Tiled) item.tileSize = spriteWorldSize(*r.sprite(), info);
        item.maskInteraction = r.maskInteraction();
        item.sortingLayer = r.sortingLayer();
        item.sortingOrder = r.sortingOrder();
        item.depth = item.toWorld.tz;
        item.sequence = sequenceOf(r);
        item.source = &r;
        item.objectName = r.gameObject().name();
        list.world.push_back(std::move(item));
    }

    void custom(const CustomRenderer& r) {
        if (!r.isActiveAndEnabled()) return;
        // The renderer appends to the shared list, so entries before first belong to others and
        // stay untouched.
        size_t first = list.world.size();
        r.emitDraws(list.world, info);
        size_t kept = first;
        for (size_t i = first; i < list.world.size(); ++i) {
            WorldItem& w = list.world[i];
            bool sized = w.localRect.width > 0 && w.localRect.height > 0;
            // An item without a positive size has no usable bounds to test, so it is kept even
            // when culling is on.
            if (sized && !seen(w.worldBounds())) continue;
            // Numbered by emitted place, not kept place: if the middle one of three is dropped,
            // the others keep 0 and 2.
            w.sequence = sequenceOf(r, i - first);
            // Zero counts as unset here, so an item cannot ask for layer or order 0 when its
            // renderer has another value.
            if (w.sortingLayer == 0) w.sortingLayer = r.sortingLayer();
            if (w.sortingOrder == 0) w.sortingOrder = r.sortingOrder();
            if (!w.source) w.source = &r;
            if (w.objectName.empty()) w.objectName = r.gameObject().name();
            // Kept items slide down over dropped ones; the test avoids moving an item onto itself,
            // which could empty its strings.
            if (kept != i) list.world[kept] = std::move(w);
            ++kept;
        }
        list.world.resize(kept);
    }

    // Masks are listed without a view test, unlike sprites and point lights.
    void mask(const SpriteMask& m) {
        if (!m.isActiveAndEnabled()) return;
        MaskItem item;
        item.sprite = m.sprite();
        item.toWorld = m.transform().localToWorld();
        item.localRect = m.localRect();
        if (item.localRect.width <= 0 || item.localRect.height <= 0) return;
        item.alphaCutoff = m.alphaCutoff();
        item.customRange = m.customRange();
        item.backSortingOrder = m.backSortingOrder();
        item.frontSortingOrder = m.frontSortingOrder();
        item.sortingLayer = m.sortingLayer();
        item.objectName = m.gameObject().name();
        list.masks.push_back(std::move(item));
    }

    void light(const Light2D& l) {
        if (!l.isActiveAndEnabled()) return;
        // Set before the checks below, so an enabled light that is out of view or has zero
        // intensity still switches the world to lit drawing.
        list.lightingEnabled = true;
        Color c = l.color();
        float k = l.intensity();
        if (l.lightType() == LightType::Global) {
            // Global lights add up without a cap: two white ones at intensity 0.6 give 1.2 per
            // channel.
            list.ambient.r += c.r * k;
            list.ambient.g += c.g * k;
            list.ambient.b += c.b * k;
            return;
        }
        if (k <= 0 || l.outerRadius() <= 0) return;
        LightItem item;
        item.type = LightType::Point;
        item.color = c;
        item.intensity = k;
        item.position = l.transform().position().xy();
        // Radii follow the object's scale, as a lamp scaled up lights a wider circle.
        float scale = std::abs(l.transform().lossyScale().x);
        // The absolute value keeps radii positive on mirrored objects: scale -2 turns radii 1 and
        // 4 into 2 and 8.
        item.innerRadius = l.innerRadius() * scale;
        item.outerRadius = l.outerRadius() * scale;
        float r = item.outerRadius;
        // The test uses the square around the outer circle: centre (10, 0) with radius 3 gives a 6
        // by 6 square from (7, -3).
        if (!seen({item.position.x - r, item.position.y - r, 2 * r, 2 * r})) return;
        item.objectName = l.gameObject().name();
        list.lights.push_back(std::move(item));
    }

    // The cast is unchecked, so kind must name a registry that holds only T. A scene without that
    // registry is skipped.
    template <class T>
    void each(const Scene& scene, const RegistryKind& kind, void (Collector::*visit)(const T&)) {
        if (const ComponentRegistry* r = scene.findRegistry(kind))
            for (Component* c : r->items())
                (this->*visit)(*static_cast<const T*>(c));
    }

    void collect(const Scene& scene) {
        each<SpriteRenderer>(scene, render_registry::kSprites, &Collector::sprite);
        each<CustomRenderer>(scene, render_registry::kCustom, &Collector::custom);
        each<SpriteMask>(scene, render_registry::kMasks, &Collector::mask);
        each<Light2D>(scene, render_registry::kLights, &Collector::light);
    }
};

} // namespace

RenderList Graphics::buildFrame(Engine& engine) const {
    RenderList list;
    // Starts at black because global lights add to it.
    list.ambient = Color::black();
    Camera* cam = Camera::main(engine);
    // Without a main camera the items are still listed, hasCamera stays false and nothing is
    // culled.
    if (cam) {
        list.hasCamera = true;
        list.camera = {cam->transform().position(), cam->transform().rotation(), cam->orthographicSize(),
                       screen_};
        list.background = cam->backgroundColor();
        if (auto* blur = cam->gameObject().getComponent<BlurEffect>(); blur && blur->isActiveAndEnabled())
            list.blurStrength = blur->strength();
    } else {
        list.camera.screen = screen_;
    }

    Collector collect{list, textureInfo(), std::nullopt};
    if (cam && culling_) collect.view = cam->visibleWorldRect();
    uint64_t sceneIndex = 0;
    engine.scenes().forEachLive([&](Scene& scene) {
        // Scenes are renumbered from 0 each frame; the second live scene gets prefix 1 << 56,
        // above the first one's numbers.
        collect.scenePrefix = sceneIndex++ << kSceneShift;
        collect.collect(scene);
    });
    // Has to wait until every scene is visited, since any of them may hold the light that turns
    // lighting on.
    if (!list.lightingEnabled) list.ambient = Color::white();
    list.ambient.a = 1;
    // std::sort does not keep equal items in order, which is why drawsBefore ends with the
    // sequence number.
    std::sort(list.world.begin(), list.world.end(), drawsBefore);

    // A source must not add or remove sources while it runs, as that would alter the vector being
    // walked.
    for (const Source& s : sources_)
        s.fn(list.interface);
    return list;
}

void Graphics::renderFrame(Engine& engine) {
    // Stored before drawing, so lastFrame() already returns this frame while the backend draws it.
    last_ = buildFrame(engine);
    backend_->draw(last_);
    ++frames_;
}

bool Graphics::screenshot(Engine& engine, const std::string& path) {
    std::string error;
    if (backend_->saveScreenshot(path, &error)) {
        engine.log().info("screenshot: wrote " + path);
        return true;
    }
    engine.log().error("screenshot: " + error);
    return false;
}

} // namespace engine

/*
 * Gives the house its day or night look and lets a tap flip a single lamp. The delayed call after
 * Start, the hour check in Update and the clock's event all end in applyLook, and once
 * dayOrNightShift is set none of them follows the hour any more. `lights` and `lightOn` are
 * parallel, so adding or dropping a lamp must change both. New lamps wait in unlit_ until
 * LateUpdate or applyLook settles them. lightOn is also the memory that restoreLamps reads after
 * switchLampsOff has hidden the lamps.
 */
#include "game/house/storeys/LightManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light2D.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/hub/HouseHub.h"
#include "game/house/placement/HouseTags.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/house/storeys/LampHolder.h"
#include "game/time/DayRule.h"
#include "game/time/timeManager.h"
#include "game/widgets/PointerOverUi.h"

#include <algorithm>

namespace game {

bool LightManager::isDayHour(int hour) {
    // The game:: prefix selects the free function; without it the name would resolve to this
    // member and call itself without end.
    return game::isDayHour(hour);
}

void LightManager::Start() {
    if (!gameManager) gameManager = scene().findObjectOfType<HouseHub>(true);
    if (!clockSource) clockSource = scene().findObjectOfType<timeManager>(true);
    if (timeManager* c = clockSource.get()) {
        // The listener holds a Ref instead of a raw `this`, so an event that arrives after this
        // component is gone finds null and does nothing.
        engine::Ref<LightManager> self = this;
        clockListener_ = c->OnTimeChanged.addListener([self](bool day) {
            if (LightManager* l = self.get()) l->setDay(day);
        });
        subscribed_ = true;
    }
    DelayDayOrNight();
}

void LightManager::OnDestroy() {
    if (!subscribed_) return;
    // The clock may have been destroyed first, so it is looked up again before the listener is
    // removed.
    if (timeManager* c = clockSource.get()) c->OnTimeChanged.removeListener(clockListener_);
    subscribed_ = false;
}

void LightManager::remapRefs(const engine::RefRemap& map) {
    map.apply(mainLight);
    for (auto& l : lights)
        map.apply(l);
    for (auto& l : lightsInshop)
        map.apply(l);
    map.apply(gameManager);
    map.apply(floorsManager);
    map.apply(m_light);
    map.apply(audioSource);
    map.apply(clockSource);
}

// --- the register

void LightManager::registerLight(engine::GameObject& light) {
    for (auto& l : lights)
        if (l.get() == &light) return;
    // The three lists grow together: the lamp's index must be the same in lights and lightOn, and
    // the false entry stands only until the lamp gets its first look.
    lights.emplace_back(&light);
    lightOn.push_back(false);
    unlit_.emplace_back(&light);
}

void LightManager::unregisterLight(const engine::GameObject* light) {
    // lightOn is brought to the length of lights first, because the loop erases the same index
    // from both. A missing entry counts as not meant on.
    lightOn.resize(lights.size(), false);
    // Walking from the end keeps the indices still to be visited valid: erasing entry 2 of 4 moves
    // only entry 3, which was already checked.
    for (size_t i = lights.size(); i-- > 0;) {
        engine::GameObject* l = lights[i].get();
        if (!l || l == light || l->isDestroying()) {
            lights.erase(lights.begin() + long(i));
            lightOn.erase(lightOn.begin() + long(i));
        }
    }
    std::erase_if(unlit_, [&](const engine::Ref<engine::GameObject>& r) {
        return !r || r.get() == light || r->isDestroying();
    });
}

void LightManager::pruneMissing() {
    // A null argument matches no living light, so only entries whose object is gone or being
    // destroyed are dropped; lightOn is resized on the way.
    unregisterLight(nullptr);
}

int LightManager::indexOf(const engine::GameObject& light) const {
    for (size_t i = 0; i < lights.size(); ++i)
        if (lights[i].get() == &light) return int(i);
    return -1;
}

bool LightManager::isRegistered(const engine::GameObject& light) const {
    return indexOf(light) >= 0;
}

bool LightManager::isMeantOn(const engine::GameObject& light) const {
    int i = indexOf(light);
    // The size check covers a lightOn still shorter than lights, which lasts until the next prune
    // evens them out.
    return i >= 0 && size_t(i) < lightOn.size() && lightOn[size_t(i)];
}

// A lamp registered this frame was switched off by its builder; it now takes the look of the
// moment, so lamps placed (or restored late, after the sprite bundle) at night glow at once.
void LightManager::LateUpdate() {
    if (unlit_.empty()) return;
    for (auto& ref : unlit_) {
        engine::GameObject* light = ref.get();
        if (!light || light->isDestroying()) continue;
        // The index is looked up now and not kept from registration, since removals in between
        // shift the later entries.
        int i = indexOf(*light);
        if (i < 0) continue;
        light->SetActive(!isDay);
        lightOn[size_t(i)] = !isDay;
    }
    unlit_.clear();
}

// --- day and night

engine::Color LightManager::nightColor() const {
    return FurnitureItem::returnColor(daylight);
}

void LightManager::applyLook(bool day) {
    // Pruning must come first: the loop below dereferences each entry without a null check and
    // writes lightOn at the same index.
    pruneMissing();
    if (auto* light = mainLight.get()) light->setColor(day ? engine::Color::white() : nightColor());
    for (size_t i = 0; i < lights.size(); ++i) {
        lights[i]->SetActive(!day);
        lightOn[i] = !day;
    }
    // Left in the list, a lamp could be switched again by LateUpdate, which goes by isDay. After
    // setDay(false) with isDay still true, that would turn the new lamp off again.
    unlit_.clear(); // every lamp has its look now
    if (auto* floors = floorsManager.get())
        for (auto& storey : floors->floorManagers)
            if (FloorManager* f = storey.get())
                if (engine::GameObject* l = f->m_light.get()) l->SetActive(!day);
}

void LightManager::applyShopLook(bool day) {
    if (auto* light = mainLight.get()) light->setColor(day ? engine::Color::white() : nightColor());
    // This list is not pruned, so a vanished lamp keeps its place and is skipped by the null
    // check, while its flag is still written.
    lightOnInshop.resize(lightsInshop.size(), false);
    for (size_t i = 0; i < lightsInshop.size(); ++i) {
        if (engine::GameObject* l = lightsInshop[i].get()) l->SetActive(!day);
        lightOnInshop[i] = !day;
    }
}

void LightManager::dayOrNightMainScene() {
    // After the manual toggle isDay already holds the chosen look, so a delayed call, for example
    // after a storey was added, repeats that look instead of the hour's.
    if (!dayOrNightShift) isDay = isDayHour(clock().now().hour);
    applyLook(isDay);
}

void LightManager::dayOrNightShop() {
    if (!dayOrNightShift) isDay = isDayHour(clock().now().hour);
    applyShopLook(isDay);
}

void LightManager::DelayDayOrNight() {
    Invoke([this] { dayOrNightMainScene(); }, kDelaySeconds);
}

void LightManager::setDay(bool day) {
    if (dayOrNightShift) return; // the player took day and night in hand
    applyLook(day);
    applyShopLook(day);
}

void LightManager::shiftDayNight() {
    // The flag has to be set along with the flip. Toggled to night at noon without it,
    // followTheClock would see a day hour on the next frame and switch back to day.
    dayOrNightShift = true;
    isDay = !isDay;
    applyLook(isDay);
    applyShopLook(isDay);
}

void LightManager::followTheClock() {
    if (dayOrNightShift) return;
    bool dayHour = isDayHour(clock().now().hour);
    // Acts only when isDay and the hour disagree, so a lamp flipped by hand keeps its state until
    // the next change: one switched on at 15:00 stays on, and at 18:00 the others join it.
    if (isDay && !dayHour) {
        isDay = false;
        applyLook(false);
    }
    if (!isDay && dayHour) {
        isDay = true;
        log().info("isDay");
        applyLook(true);
    }
}

// --- lamps by hand

engine::GameObject* LightManager::lampOf(const engine::physics::Collider2D& hit) const {
    // The collider may sit on a child of the piece, hence the search through the parents. A light
    // that is not in the register is treated as no lamp.
    const LampHolder* piece = hit.gameObject().getComponentInParent<LampHolder>();
    engine::GameObject* light = piece ? piece->lampLight() : nullptr;
    return light && isRegistered(*light) ? light : nullptr;
}

engine::GameObject* LightManager::lampAt(engine::Vec2 world) const {
    auto* physics = engine::physics::PhysicsWorld::of(engine());
    if (!physics) return nullptr;
    // The picture's tap collider (on the "furniture" layer) is what the player sees and aims
    // at; the eyes at the cell centres come after it. Among equals, the nearest first.
    const int furnitureLayer = engine().layers().nameToLayer("furniture");
    const engine::physics::Collider2D* best = nullptr;
    for (engine::physics::Collider2D* c : physics->overlapPointAll(world)) {
        const engine::GameObject& o = c->gameObject();
        if (!o.compareTag(tags::kFurniture) && !o.compareTag(tags::kFurnitureOnTable)) continue;
        // A tagged collider on the furniture layer wins at once, even if another tagged one came
        // earlier in the list. If the layer does not exist, the first tagged hit is used.
        if (furnitureLayer >= 0 && o.layer() == furnitureLayer) {
            best = c;
            break;
        }
        if (!best) best = c;
    }
    // Only the chosen collider is asked, so a piece without a lamp hides a lamp lying behind it
    // from the tap.
    return best ? lampOf(*best) : nullptr;
}

bool LightManager::toggleLamp(engine::GameObject& light) {
    int i = indexOf(light);
    if (i < 0) return false;
    m_light = &light;
    if (engine::AudioSource* sound = audioSource.get()) sound->Play();
    // The new state comes from the object itself, not from lightOn, so the tap always reverses
    // what is visible; lightOn is then brought into line.
    bool on = !light.activeSelf();
    light.SetActive(on);
    lightOn[size_t(i)] = on;
    return true;
}

void LightManager::switchLampsOff() {
    pruneMissing();
    // lightOn is deliberately not written here. With lightOn {true, false} both lamps go dark, and
    // restoreLamps lights only the first.
    for (auto& l : lights)
        l->SetActive(false);
}

void LightManager::restoreLamps() {
    pruneMissing();
    for (size_t i = 0; i < lights.size(); ++i)
        if (lightOn[i]) lights[i]->SetActive(true);
}

engine::GameObject* LightManager::Add2DLightAtPosition(float x, float y) {
    engine::GameObject* object = scene().createGameObject("2D Light");
    object->transform().setPosition({x, y, 0});
    auto* light = object->addComponent<engine::Light2D>();
    // Without a main light the new light keeps its component's defaults. It is not registered, so
    // day and night switching does not reach it.
    if (const engine::Light2D* main = mainLight.get()) {
        light->setLightType(main->lightType());
        light->setColor(main->color());
        light->setIntensity(main->intensity());
    }
    return object;
}

// --- the frame

bool LightManager::lampsRespond() {
    HouseHub* gm = gameManager.get();
    if (gm && gm->state != "normal") return false;
    // The hub's own interface check is preferred; the general one serves scenes without a hub.
    if (gm) return !gm->IsPointerOverUIObject();
    return !pointerOverUi(engine());
}

void LightManager::handleLampTap() {
    const engine::Input& in = input();
    if (in.pointerDown()) {
        // Whether the press counts is decided when it begins, so a press that starts on the
        // interface and slides onto the house never flips a lamp.
        pressOnHouse_ = lampsRespond();
        pressAt_ = in.pointerPosition();
    }
    if (!in.pointerUp() || !pressOnHouse_) return;
    pressOnHouse_ = false;
    // Scales the slop from the 1080-wide reference to the real screen: at 1440 pixels wide it is
    // 10 x 1440 / 1080, about 13.3 pixels.
    float slop = kTapSlop * float(engine::Graphics::screenSizeOf(engine()).width) / 1080.0f;
    if ((in.pointerPosition() - pressAt_).length() > slop) return; // a pan, not a tap
    HouseHub* gm = gameManager.get();
    // Checked again on release because the state may have changed while the finger was down.
    if (gm && gm->state != "normal") return;
    engine::Camera* camera = engine::Camera::main(engine());
    if (!camera) return;
    // The lamp is sought at the press point, so a small slide within the slop cannot pick a
    // neighbouring piece.
    engine::Vec2 world = camera->screenToWorldPoint({pressAt_, 0}).xy();
    if (engine::GameObject* lamp = lampAt(world)) toggleLamp(*lamp);
}

void LightManager::Update() {
    followTheClock();
    handleLampTap();
}

} // namespace game

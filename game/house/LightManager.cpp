/*
 * Keeps a register of lamp lights in two parallel lists and switches them together with the main
 * light and the storeys' lights. dayOrNightMainScene turns the clock's hour into day or night, and
 * applyLook first drops dead entries and then applies the result.
 */
#include "game/house/LightManager.h"

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light2D.h"
#include "game/house/FloorManager.h"
#include "game/house/FloorsManager.h"
#include "game/house/FurnitureItem.h"

#include <algorithm>

namespace game {

void LightManager::registerLight(engine::GameObject& light) {
    for (auto& l : lights)
        if (l.get() == &light) return;
    lights.emplace_back(&light);
    lightOn.push_back(false);
}

void LightManager::unregisterLight(const engine::GameObject* light) {
    // Both lists are public and may differ in length; the erasures below need an lightOn entry for
    // each light.
    lightOn.resize(lights.size(), false);
    // Runs from the back so that erasing an entry does not shift those still to be visited.
    for (size_t i = lights.size(); i-- > 0;) {
        engine::GameObject* l = lights[i].get();
        if (!l || l == light || l->isDestroying()) {
            lights.erase(lights.begin() + long(i));
            lightOn.erase(lightOn.begin() + long(i));
        }
    }
}

// Null matches no live light, so only entries that are gone or being destroyed are dropped.
void LightManager::pruneMissing() { unregisterLight(nullptr); }

void LightManager::applyLook(bool day) {
    pruneMissing();
    if (auto* light = mainLight.get())
        light->setColor(day ? engine::Color::white() : FurnitureItem::returnColor(daylight));
    for (size_t i = 0; i < lights.size(); ++i) {
        // Needs no null check, because pruneMissing has just removed the dead entries and evened
        // out the list lengths.
        lights[i]->SetActive(!day);
        lightOn[i] = !day;
    }
    if (auto* floors = floorsManager.get())
        for (auto& storey : floors->floorManagers)
            if (FloorManager* f = storey.get())
                if (engine::GameObject* l = f->m_light.get()) l->SetActive(!day);
}

void LightManager::dayOrNightMainScene() {
    isDay = isDayHour(clock().now().hour);
    applyLook(isDay);
}

} // namespace game

/*
 * Drives one dish button from the dish that `food` points to. Start finds the child parts and
 * writes the name and picture once, so `food`, `pictures` and the path prefix must be set before
 * it runs. Update then reads the count and price again each frame, which is how a serving taken
 * elsewhere reaches the button. A click only hands the dish to the listeners of feedingEvent;
 * nothing here changes the count.
 */
#include "game/cats/care/FoodController.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CatInfo.h"

namespace game {

namespace {
// Update calls this every frame, so the object is touched only when its state really differs; a
// part that was not found is skipped.
void show(engine::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
// The label of a part: on the part itself or on a child of it.
engine::ui::Text* textOf(engine::GameObject* part) {
    if (!part) return nullptr;
    if (auto* t = part->getComponent<engine::ui::Text>()) return t;
    engine::GameObject* child = part->findInDescendants("Text");
    return child ? child->getComponent<engine::ui::Text>() : nullptr;
}
void write(engine::ui::Text* t, const std::string& text) {
    if (t && t->text() != text) t->setText(text);
}
} // namespace

void FoodController::findParts() {
    // The flag is set before the search, so a missing part is not looked for again; it stays null
    // and its users skip it.
    if (found_) return;
    found_ = true;
    engine::GameObject& self = gameObject();
    if (engine::GameObject* o = self.find("FoodImage")) foodImage = o->getComponent<engine::ui::Image>();
    number = textOf(self.findInDescendants("Number"));
    foodName = textOf(self.findInDescendants("FoodName"));
    left = textOf(self.findInDescendants("Left"));
    fishCoinIcon = self.findInDescendants("FishCoinIcon");
    if (engine::GameObject* bg = self.find("BG")) {
        if (bg->childCount() > 0) enabledLook = bg->child(0);
        if (bg->childCount() > 1) disabledLook = bg->child(1);
    }
}

void FoodController::Start() {
    findParts();
    if (!food) {
        log().warning("Dish button \"" + gameObject().name() + "\" has no dish");
        return;
    }
    write(foodName.get(), food->name);
    if (engine::ui::Image* image = foodImage.get()) {
        // Without a lookup function the sprite is null, just as for an unknown picture; both cases
        // log the warning and get the flat tint below.
        engine::SpritePtr sprite = pictures ? pictures(imagePathPrefix + food->image) : nullptr;
        if (!sprite)
            log().warning("Dish \"" + food->name + "\": no picture \"" + imagePathPrefix + food->image +
                          "\"");
        image->setSprite(sprite);
        image->setPreserveAspect(true);
        if (!sprite) image->setColor(engine::Color::rgba8(255, 226, 196));
    }
}

bool FoodController::servable() const {
    // A count of 3 or -1 can be served; 0 or -2 cannot.
    return food && (food->count > 0 || food->count == -1);
}

void FoodController::Update() {
    if (!food) return;
    bool open = servable();
    show(enabledLook.get(), open);
    show(disabledLook.get(), !open);
    show(fishCoinIcon.get(), open);
    if (engine::ui::Text* t = number.get()) {
        show(&t->gameObject(), open);
        write(t, std::to_string(food->price));
    }
    if (engine::ui::Text* t = left.get()) {
        // textOf may have returned a child named "Text"; then its parent is the badge, and hiding
        // the label alone would leave the rest of the badge on screen.
        engine::GameObject* badge =
            t->gameObject().name() == "Text" ? t->gameObject().parent() : &t->gameObject();
        // An unlimited dish (-1) is servable but has no number to show, so the test here is
        // stricter than servable().
        show(badge, food->count > 0);
        write(t, "剩" + std::to_string(food->count) + "份");
    }
}

void FoodController::OnPointerDown(engine::ui::PointerEventData&) {
    transform().setLocalScale({kPressedScale, kPressedScale, 1});
}

void FoodController::OnPointerUp(engine::ui::PointerEventData&) {
    transform().setLocalScale({1, 1, 1});
}

void FoodController::OnPointerClick(engine::ui::PointerEventData&) {
    // The event passes the dish by reference, so a listener that takes a serving changes the same
    // count that Update reads.
    if (servable()) feedingEvent.invoke(*food);
}

void FoodController::remapRefs(const engine::RefRemap& map) {
    map.apply(foodImage);
    map.apply(number);
    map.apply(foodName);
    map.apply(left);
    map.apply(fishCoinIcon);
    map.apply(enabledLook);
    map.apply(disabledLook);
}

} // namespace game

/*
 * Builds the shared pieces of the cat panels as trees of UI objects. Each helper creates children
 * under the parent it is given, adds images and controllers to them, and returns the part its
 * caller still has to wire or fill. The kit keeps no state of its own. A panel starts with
 * panelRoot, gets its opening sound and card, and then has its content hung on the card. Objects
 * are sized before they are dressed, because picture reads the size from the object.
 */
#include "game/scenes/catcare/CatPanelKit.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cats/care/CatMenuSounds.h"
#include "game/cats/care/NeedsBars.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/widgets/ProgressBarController.h"
#include "game/widgets/UiKit.h"

namespace game::catpanels {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

ui::Image* picture(GameObject& o, const decorate::DecorationArt& art, const std::string& path, bool sliced,
                   bool raycast) {
    // The object's sizeDelta decides the size the art is asked for, so set it before calling;
    // fractions are cut off by the int casts.
    Vec2 size = ui::rectTransformOf(o).sizeDelta();
    return uikit::addImage(o, art.picture(path, {int(size.x), int(size.y)}),
                           {.sliced = sliced, .raycast = raycast, .standIn = kCream});
}

ui::Button* pillButton(const decorate::DecorationArt& art, GameObject& parent, const std::string& name,
                       const std::string& colour, const std::string& caption, const std::string& icon,
                       Vec2 anchor, Vec2 size, Vec2 at) {
    GameObject* o = box(parent, name, anchor, {0.5f, 0.5f}, size, at);
    // The last true makes the face take taps. The icon's picture leaves raycasts off, so a press
    // on the icon still counts for the button.
    ui::Image* face = picture(*o, art, "Images/ui/button_" + colour, true, true);
    float textLeft = 0;
    if (!icon.empty()) {
        GameObject* glyph =
            box(*o, "Icon", {0, 0.5f}, {0, 0.5f}, {size.y * 0.62f, size.y * 0.62f}, {size.y * 0.3f, 4});
        picture(*glyph, art, icon);
        textLeft = size.y * 0.7f;
    }
    // The caption box is as wide as the pill and moves right by half of textLeft, which centres it
    // in the space from textLeft to the right edge. At height 100 the icon starts at 30 and is 62
    // wide, textLeft is 70 and the box shifts by 35. Without an icon the shift is 0.
    GameObject* holder = box(*o, "Caption", {0.5f, 0.5f}, {0.5f, 0.5f}, size, {textLeft * 0.5f, 4});
    label(*holder, "Text", caption, size.y * 0.42f, engine::Color::white());
    ui::Button* button = uikit::makeButton(*face);
    clickSound(*button, art);
    return button;
}

ui::Button* closeButton(const decorate::DecorationArt& art, GameObject& parent) {
    // The centre lies 40 inside the corner and the half size is 64, so the button sticks out 24
    // past the parent's top and right edges.
    GameObject* o = box(parent, "CloseButton", {1, 1}, {0.5f, 0.5f}, {128, 128}, {-40, -40});
    ui::Image* face = picture(*o, art, "Images/ui/button_round_red", false, true);
    GameObject* glyph = box(*o, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {70, 70}, {0, 4});
    picture(*glyph, art, "Images/icons/close");
    ui::Button* button = uikit::makeButton(*face);
    // No click sound: the panel it closes is gone before a sound on it could play.
    return button;
}

// The bar is created at the centre of its parent, and callers move or stretch it afterwards.
// `fill` is a bare picture name, since "Images/ui/" is put in front of it here.
ProgressBarController* progressBar(const decorate::DecorationArt& art, GameObject& parent,
                                   const std::string& name, const std::string& fill, Vec2 size) {
    GameObject* bar = box(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0});
    picture(*bar, art, art.has("Images/ui/bar_track") ? "Images/ui/bar_track" : "Images/ui/progress_frame",
            true);
    GameObject* mask = uiChild(*bar, "Mask");
    auto& m = ui::rectTransformOf(*mask);
    m.stretchToParent();
    auto* maskImage = mask->addComponent<ui::Image>();
    maskImage->setType(ui::ImageType::Filled);
    // Zero alpha keeps the mask itself out of sight; the visible stripes belong to its child.
    maskImage->setColor({1, 1, 1, 0});
    maskImage->setRaycastTarget(false);
    GameObject* fillObject = uiChild(*mask, "Fill");
    ui::rectTransformOf(*fillObject).stretchToParent();
    auto* fillImage = fillObject->addComponent<ui::Image>();
    // The picture is asked for at the bar's size, taken from the parameter, because this object is
    // stretched to its parent instead of being given a size.
    fillImage->setSprite(art.picture("Images/ui/" + fill, {int(size.x), int(size.y)}));
    fillImage->setType(ui::ImageType::Filled);
    fillImage->setRaycastTarget(false);
    ui::Text* text = label(*bar, "Label", "", size.y * 0.5f, kInk);
    text->setFontStyle(ui::FontStyle::Bold);
    return bar->addComponent<ProgressBarController>();
}

// The rows are nested differently. The hunger bar is a direct child of `bars`, with its controller
// on `bars` itself, while the attitude bar sits inside a container that carries its controller.
NeedsBars needsBars(const decorate::DecorationArt& art, GameObject& bars, const NeedsRows& rows) {
    NeedsBars out;
    GameObject* hungerCaption = box(bars, "HungerCaption", {0, 1}, {0, 1}, rows.caption, {0, rows.hungerTop});
    label(*hungerCaption, "Text", "饱腹", 36, kSoftInk, ui::TextAnchor::MiddleLeft);
    ProgressBarController* hunger = progressBar(art, bars, "HungerBar", "progress_fill_gold", rows.bar);
    // progressBar centred the bar, so it is anchored again at the top left to line up with its
    // caption.
    place(hunger->gameObject(), {0, 1}, {0, 1}, rows.bar, {rows.barAt.x, rows.hungerTop + rows.barAt.y});
    out.hunger = bars.addComponent<HungerBarController>();
    out.hunger->progressBar = hunger;

    GameObject* attitudeCaption =
        box(bars, "AttitudeCaption", {0, 1}, {0, 1}, rows.caption, {0, rows.attitudeTop});
    label(*attitudeCaption, "Text", "好感", 36, kSoftInk, ui::TextAnchor::MiddleLeft);
    GameObject* attitude =
        box(bars, "AttitudeBar", {0, 1}, {0, 1}, rows.bar, {rows.barAt.x, rows.attitudeTop + rows.barAt.y});
    ProgressBarController* attitudeFill =
        progressBar(art, *attitude, "ProgressBar", "progress_fill_pink", rows.bar);
    ui::rectTransformOf(attitudeFill->gameObject()).stretchToParent();
    out.attitude = attitude->addComponent<AttitudeBarController>();
    return out;
}

GameObject* veil(GameObject& parent, float alpha) {
    GameObject* o = uiChild(parent, "Veil");
    ui::rectTransformOf(*o).stretchToParent();
    auto* image = o->addComponent<ui::Image>();
    image->setColor({0.25f, 0.16f, 0.12f, alpha});
    image->setRaycastTarget(true);
    return o;
}

// The veil is the root's first child, so whatever is added later lies over it. The root is
// returned active; the caller hides it once the panel is built.
GameObject* panelRoot(GameObject& canvas, const std::string& name, float veilAlpha) {
    GameObject* root = uiChild(canvas, name);
    ui::rectTransformOf(*root).stretchToParent();
    veil(*root, veilAlpha);
    return root;
}

void panelOpening(GameObject& root, const decorate::DecorationArt& art, const std::string& sound) {
    auto* opening = root.addComponent<engine::AudioSource>(art.sound(sound));
    // Without this the sound could start by itself when the root wakes, instead of when the
    // controller plays it.
    opening->setPlayOnAwake(false);
    root.addComponent<CatMenuController>();
}

// Positive `y` moves the card up, so a caller passes -10 to put it 10 below the centre. The card's
// picture takes taps; the ribbon's does not.
PanelCard panelCard(GameObject& root, const decorate::DecorationArt& art, float y) {
    PanelCard out;
    out.card = box(root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, kPanelCard, {0, y});
    picture(*out.card, art, "Images/ui/panel_peach", true, true);
    out.title = box(*out.card, "Title", {0.5f, 1}, {0.5f, 1}, {520, 110}, {0, -26});
    picture(*out.title, art, "Images/ui/ribbon", true);
    return out;
}

// Puts the sound and its controller on the button's own object. Each call adds another pair, so
// call it once per button.
void clickSound(ui::Button& button, const decorate::DecorationArt& art) {
    GameObject& o = button.gameObject();
    auto* sound = o.addComponent<engine::AudioSource>(art.sound("Sounds/click"));
    sound->setPlayOnAwake(false);
    o.addComponent<CatMenuButtonController>();
}

} // namespace game::catpanels

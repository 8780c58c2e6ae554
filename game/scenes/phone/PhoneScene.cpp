/*
 * Builds the phone overlay as a tree of UI objects under the house canvas, then wires it to the
 * game in a second step. buildPhone creates the shade, the case, the masked screen with its home
 * icons and pages, and the confirm dialog, storing the pieces PhoneSettings needs in its fields
 * and returning handles in PhoneParts. connectPhone must run after it with those parts: it
 * installs callbacks on GameManager and PhoneSettings and adds the closing and opening listeners.
 * Callbacks hold engine::Ref handles and test them when they run, because they can outlive the
 * objects they point to. Sibling order decides what covers what, so the order of creation matters
 * throughout.
 */
#include "game/scenes/phone/PhoneScene.h"

#include "engine/anim/TweenManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameLayers.h"
#include "game/economy/FishCoinController.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/litter/ShitPicBook.h"
#include "game/manager/GameManager.h"
#include "game/phone/GiftCodes.h"
#include "game/phone/PhoneClock.h"
#include "game/phone/PhoneController.h"
#include "game/phone/PhoneSettings.h"
#include "game/scenes/house/HouseInterface.h"
#include "game/story/StoryPicBook.h"
#include "game/story/loadButton.h"
#include "game/widgets/UiKit.h"

namespace game::phone_scene {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using uikit::place;

using uikit::kInk;
using uikit::kSoftInk;
constexpr Color kDim{0.16f, 0.1f, 0.08f, 0.55f};
constexpr Color kBody = Color::rgba8(96, 78, 104);     // the phone's case: a soft plum
constexpr Color kHome = Color::rgba8(255, 231, 214);   // the home screen's wallpaper
constexpr Color kPage = Color::rgba8(255, 248, 240);   // a page's paper
constexpr Color kCard = Color::rgba8(255, 255, 255);   // cards on a page
constexpr Color kCurrent = Color::rgba8(104, 170, 96); // "正在玩" on the current slot

// The phone in the hand: 860 x 1600 at the screen's middle, its screen inset from the case.
constexpr Vec2 kBodySize{860, 1600};
// Resting height of the case's centre above the canvas centre; comeUp ends its movement here, and
// buildPhone places the case here.
constexpr float kBodyY = 20;
// The rise starts this far below the resting place: 20 - 320 = -300.
constexpr float kComeUpFrom = 320, kComeUpSeconds = 0.25f;
// Margins between the case and its screen. They leave a screen of 860 - 2 * 34 = 792 by 1600 - 110
// - 140 = 1350 units, and the fixed offsets on the pages below are chosen to fit that area.
constexpr float kScreenSide = 34, kScreenTop = 110, kScreenBottom = 140;
constexpr float kScreenWidth = kBodySize.x - 2 * kScreenSide;
// 792 - 60 = 732, which leaves 30 units free on each side of a card. The slot list uses the same
// side margin, so its rows line up with the cards.
constexpr float kCardWidth = kScreenWidth - 60;

// Along the top of its parent, `top` below the top edge, full width less `inset` on each side.
ui::RectTransform& band(GameObject& o, float top, float height, float inset = 0) {
    // With the anchors spread across the parent's width, the size delta is relative to that width:
    // an inset of 30 on the 792-wide screen gives -60, so 732 remains. The pivot is on the top
    // edge, so `top` is a positive distance downwards and is negated for the position.
    auto& r = ui::rectTransformOf(o);
    r.setAnchors({0, 1}, {1, 1});
    r.setPivot({0.5f, 1});
    r.setSizeDelta({-2 * inset, height});
    r.setAnchoredPosition({0, -top});
    return r;
}

ui::Image* solid(GameObject& parent, const std::string& name, Color color) {
    // A tiny plain sprite is enough because the caller sizes the rectangle and the colour is
    // applied as a tint.
    ui::Image* img = uikit::image(parent, name, engine::Sprite::solid({4, 4}), {.standIn = std::nullopt});
    img->setColor(color);
    return img;
}

// A rounded white card on a page (the small panel, tinted).
GameObject* card(const decorate::DecorationArt& art, GameObject& parent, const std::string& name, float top,
                 float height) {
    ui::Image* c = uikit::picture(art, parent, name, "Images/ui/panel_small", {200, 110}, {.sliced = true});
    c->setColor(kCard);
    // The inset is (792 - 732) / 2 = 30. The parent must be as wide as the screen for the card to
    // come out kCardWidth wide.
    band(c->gameObject(), top, height, (kScreenWidth - kCardWidth) / 2);
    return &c->gameObject();
}

// A captioned pill of the interface art, placed by its centre.
ui::Button* pillButton(const decorate::DecorationArt& art, GameObject& parent, const std::string& name,
                       const std::string& colour, const std::string& caption, Vec2 anchor, Vec2 size, Vec2 at,
                       float fontSize = 44) {
    ui::Button* button =
        uikit::textButton(parent, name, art.picture("Images/ui/button_" + colour, {300, 130}), caption,
                          fontSize, size, {0, 8}, {0, 8});
    // The pivot is the centre, so `at` is the offset from the anchor to the button's middle; a
    // button anchored at a right edge needs half its width added to its margin.
    place(button->gameObject(), anchor, {0.5f, 0.5f}, size, at);
    return button;
}

// A round button with an icon and no caption, placed by its centre.
ui::Button* iconButton(const decorate::DecorationArt& art, GameObject& parent, const std::string& name,
                       const std::string& colour, const std::string& icon, Vec2 anchor, float size, Vec2 at) {
    // The icon takes 56 percent of the face, so the 100-unit back button carries a 56-unit arrow.
    // The caption height is zero because the caption passed below is empty.
    uikit::RoundButtonLook look{.size = {size, size}, .face = size, .icon = size * 0.56f, .captionHeight = 0};
    ui::Button* button =
        uikit::roundButton(parent, name, art.picture("Images/ui/button_round_" + colour, {160, 160}),
                           art.picture(icon, {90, 90}), "", look);
    place(button->gameObject(), anchor, {0.5f, 0.5f}, {size, size}, at);
    return button;
}

// A full-screen shade that takes every tap meant for what is behind it.
ui::Image* shade(GameObject& parent) {
    ui::Image* dim = solid(parent, "Dim", kDim);
    ui::rectTransformOf(dim->gameObject()).stretchToParent();
    // Without this the shade would only darken the picture, and taps would go on to the house
    // interface behind it.
    dim->setRaycastTarget(true);
    return dim;
}

// Every press on the phone clicks, on the phone's sound object (at the sound volume).
void click(PhoneSettings& phone) {
    // Looked up by name on each press, so the child that buildPhone calls "Sound" must keep that
    // name and stay directly under the phone's root. If the child, its source or its clip is
    // missing, the press is silent but still does its work.
    GameObject* o = phone.gameObject().find("Sound");
    auto* source = o ? o->getComponent<engine::AudioSource>() : nullptr;
    if (source && source->clip()) source->PlayOneShot(source->clip());
}

// Adds a listener that first plays the click and then runs `fn` with the live PhoneSettings. The
// Ref is tested at the time of the press, so a press after the settings object is gone does
// nothing. `fn` is copied into the listener, so it must not capture references to a builder's
// locals.
template <class Fn> void onClick(ui::Button* button, engine::Ref<PhoneSettings> phone, Fn fn) {
    button->onClick.addListener([phone, fn] {
        if (PhoneSettings* p = phone.get()) {
            click(*p);
            fn(*p);
        }
    });
}

// --- the home screen

struct App {
    // The name of the holder object; `colour` completes the name of a button picture and `icon` is
    // a whole picture path.
    const char* name;
    const char* colour;
    const char* icon;
    const char* caption;
    // The PhoneSettings method that opens the app, kept as a member pointer so the four tiles can
    // share one loop.
    void (PhoneSettings::*open)();
};

GameObject* buildHome(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& screen,
                      PhoneSettings& phone) {
    // Created before the pages, which therefore draw over it when they are shown.
    GameObject* home = ui::createUiObject(scene, "Icons", &screen);
    ui::rectTransformOf(*home).stretchToParent();
    // The wallpaper: a few faint paw prints walking up the screen.
    const Vec2 prints[] = {{-250, -1180}, {-170, -1080}, {-60, -1150},
                           {40, -1050},   {170, -1110},  {260, -1000}};
    // The count must match the `prints` array. The positions are measured from the middle of the
    // screen's top edge, so more negative y values lie lower.
    for (int i = 0; i < 6; ++i) {
        ui::Image* print =
            uikit::picture(art, *home, "Print" + std::to_string(i), "Images/icons/paw", {60, 60});
        place(print->gameObject(), {0.5f, 1}, {0.5f, 0.5f}, {70, 70}, prints[i]);
        print->setColor(Color{1, 1, 1, 0.22f});
    }
    // This clock is given both a time and a date label, while the one in the status bar gets a
    // time label alone. The "12:00" passed here is just the label's starting text.
    auto* clock = home->addComponent<PhoneClock>();
    GameObject* bigTime = ui::createUiObject(scene, "Time", home);
    band(*bigTime, 90, 170);
    clock->time = uikit::label(*bigTime, "Text", "12:00", 150, kInk);
    GameObject* date = ui::createUiObject(scene, "Date", home);
    band(*date, 270, 60);
    clock->date = uikit::label(*date, "Text", "", 42, kSoftInk);

    const App apps[] = {
        {"SettingsApp", "blue", "Images/icons/gear", "设置", &PhoneSettings::showSettings},
        {"LitterBookApp", "green", "Images/icons/shovel", "猫砂图鉴", &PhoneSettings::showPicBook},
        {"StoryBookApp", "pink", "Images/icons/book", "回忆相册", &PhoneSettings::showStoryBook},
        {"SlotsApp", "orange", "Images/icons/house", "存档", &PhoneSettings::showLoadSlots},
    };
    // Spacing of the two-column grid, measured between tile centres. Columns fall at -165 and 165,
    // and rows at -520 and -870 below the top edge. Each holder is 270 by 290, so 60 units stay
    // free between neighbours both ways.
    constexpr float kTile = 210, kColumnGap = 330, kRowGap = 350, kFirstRow = -520;
    engine::Ref<PhoneSettings> self = &phone;
    for (int i = 0; i < 4; ++i) {
        const App& app = apps[i];
        // The index gives the cell: for i = 3, 3 % 2 = 1 selects the right column at 165 and 3 / 2
        // = 1 the second row at -520 - 350 = -870. The division must stay an integer one, or the
        // tiles of one row would end up at different heights.
        GameObject* holder = ui::createUiObject(scene, app.name, home);
        place(*holder, {0.5f, 1}, {0.5f, 0.5f}, {kTile + 60, kTile + 80},
              {(i % 2 == 0 ? -0.5f : 0.5f) * kColumnGap, kFirstRow - (i / 2) * kRowGap});
        ui::Image* face = uikit::picture(art, *holder, "Face", std::string("Images/ui/button_") + app.colour,
                                         {int(kTile), int(kTile)}, {.sliced = true});
        face->setRaycastTarget(true);
        // The 210-unit face hangs from the holder's top and the 60-unit caption stands on its
        // bottom, leaving 290 - 210 - 60 = 20 units between them.
        place(face->gameObject(), {0.5f, 1}, {0.5f, 1}, {kTile, kTile}, {0, 0});
        ui::Image* glyph = uikit::picture(art, face->gameObject(), "Icon", app.icon, {120, 120});
        place(glyph->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {124, 124}, {0, 6});
        GameObject* caption = ui::createUiObject(scene, "Caption", holder);
        place(*caption, {0.5f, 0}, {0.5f, 0}, {kTile + 60, 60}, {0, 0});
        uikit::label(*caption, "Text", app.caption, 40, kInk);
        // The button belongs to the holder, while the face below it receives the taps and shows
        // the button's state.
        auto* button = holder->addComponent<ui::Button>();
        button->setTargetGraphic(face);
        // Copied out because `app` refers to the local array, which is gone by the time the
        // listener runs.
        auto open = app.open;
        onClick(button, self, [open](PhoneSettings& p) { (p.*open)(); });
    }
    GameObject* hint = ui::createUiObject(scene, "Hint", home);
    // Ends at 1270 + 60 = 1330, just inside the 1350-high screen.
    band(*hint, 1270, 60);
    uikit::label(*hint, "Text", "点一下图标打开", 34, kSoftInk);
    return home;
}

// --- pages

// A page over the home screen with its title and a back arrow; returns the page.
GameObject* page(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& screen,
                 const std::string& name, const std::string& title, PhoneSettings& phone) {
    ui::Image* paper = solid(screen, name, kPage);
    // Stops taps on empty parts of the page from reaching the app icons that lie behind it.
    paper->setRaycastTarget(true);
    GameObject* p = &paper->gameObject();
    ui::rectTransformOf(*p).stretchToParent();
    GameObject* bar = ui::createUiObject(scene, "TitleBar", p);
    // Starts at 60 so that the 56-unit status bar, which is drawn over the pages, does not cover
    // the title.
    band(*bar, 60, 120);
    uikit::label(*bar, "Title", title, 56, kInk);
    ui::Button* back =
        iconButton(art, *bar, "BackButton", "orange", "Images/icons/arrow", {0, 0.5f}, 100, {80, 0});
    // The arrow points right in the icon set; back points left.
    if (auto* icon = back->gameObject().find("Face/Icon")) icon->transform().setLocalScale({-1, 1, 1});
    onClick(back, &phone, [](PhoneSettings& s) { s.showHome(); });
    // Pages are built hidden, leaving the home screen as the one in view until PhoneSettings opens
    // a page.
    p->SetActive(false);
    return p;
}

// One band of text, 30 units in from each side of its parent. The text object is returned so that
// callers can keep the lines whose content changes later, such as the message lines; fixed
// headings ignore it.
ui::Text* line(engine::Scene& scene, GameObject& parent, const std::string& name, float top, float height,
               float size, Color color, const std::string& s = "") {
    GameObject* o = ui::createUiObject(scene, name, &parent);
    band(*o, top, height, 30);
    return uikit::label(*o, "Text", s, size, color);
}

// Builds caption, slider and percentage side by side and returns the slider. The percentage label
// comes back through `percent`, which is written unconditionally and so must not be null.
ui::Slider* volumeRow(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& parent,
                      const std::string& name, const std::string& caption, float top, ui::Text** percent) {
    GameObject* row = ui::createUiObject(scene, name, &parent);
    // The row is 732 - 2 * 44 = 644 wide inside a card. The caption takes 120 on the left and the
    // percentage ends 130 from the right edge, so the track's insets of 140 keep it clear of both
    // and leave it 364 wide.
    band(*row, top, 110, 44);
    GameObject* label = ui::createUiObject(scene, "Label", row);
    place(*label, {0, 0.5f}, {0, 0.5f}, {120, 80}, {0, 0});
    uikit::label(*label, "Text", caption, 44, kInk, ui::TextAnchor::MiddleLeft);
    GameObject* value = ui::createUiObject(scene, "Percent", row);
    place(*value, {1, 0.5f}, {1, 0.5f}, {120, 80}, {-10, 0});
    *percent = uikit::label(*value, "Text", "100%", 38, kSoftInk, ui::TextAnchor::MiddleRight);

    ui::Image* track =
        uikit::picture(art, *row, "Slider", "Images/ui/bar_track", {200, 40}, {.sliced = true});
    track->setRaycastTarget(true);
    auto& trackRect = ui::rectTransformOf(track->gameObject());
    trackRect.setAnchors({0, 0.5f}, {1, 0.5f});
    trackRect.setPivot({0.5f, 0.5f});
    trackRect.setOffsetMin({140, -30});
    trackRect.setOffsetMax({-140, 30});
    // The fill is cut from a whole bar rather than stretched, so its rounded ends keep their shape.
    ui::Image* fill = uikit::picture(art, track->gameObject(), "Fill", "Images/ui/progress_fill", {200, 40});
    // The fill covers the whole track; its fill amount, not its width, decides how much of it is
    // visible.
    ui::rectTransformOf(fill->gameObject()).stretchToParent();
    fill->setType(ui::ImageType::Filled);
    fill->setFillMethod(engine::FillMethod::Horizontal);
    GameObject* slideArea = ui::createUiObject(scene, "HandleArea", &track->gameObject());
    ui::rectTransformOf(*slideArea).stretchToParent();
    ui::Image* handle = uikit::picture(art, *slideArea, "Handle", "Images/ui/button_round_yellow", {90, 90});
    auto& handleRect = ui::rectTransformOf(handle->gameObject());
    // Anchored to the full height of its area, so the size delta's 24 is added to the 60-unit
    // track and makes the handle 84 tall, while 80 is its actual width.
    handleRect.setAnchors({0, 0}, {0, 1});
    handleRect.setSizeDelta({80, 24});
    auto* slider = track->gameObject().addComponent<ui::Slider>();
    engine::Ref<ui::Image> fillRef = fill;
    // The slider is given the handle but not the fill, so this listener is what makes the coloured
    // bar follow the value.
    slider->onValueChanged.addListener([fillRef](float v) {
        if (ui::Image* f = fillRef.get()) f->setFillAmount(v);
    });
    slider->setHandleRect(&handleRect);
    slider->setTargetGraphic(handle);
    slider->setMinValue(0);
    slider->setMaxValue(1);
    // Sets the starting value without running the listeners, so building the row does not count as
    // a change of volume.
    slider->setValueWithoutNotify(1);
    return slider;
}

// Lays out three cards, for volume, gift codes and community links, and stores the controls that
// PhoneSettings reads or writes. The cards span 210 to 550, 580 to 910 and 950 to 1290 on the
// 1350-high screen, so making one taller means moving those below it.
void buildSettingsPage(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& screen,
                       PhoneSettings& phone, PhoneParts& parts) {
    GameObject* p = page(scene, art, screen, "settings", "设置", phone);
    phone.settings = p;
    engine::Ref<PhoneSettings> self = &phone;

    GameObject* sound = card(art, *p, "Volume", 210, 340);
    line(scene, *sound, "Heading", 24, 60, 36, kSoftInk, "声音");
    ui::Text* musicPercent = nullptr;
    ui::Text* soundPercent = nullptr;
    // The rows are 110 high and take up 95 to 205 and 210 to 320 inside the 340-high card.
    phone.slider = volumeRow(scene, art, *sound, "Music", "音乐", 95, &musicPercent);
    phone.slider1 = volumeRow(scene, art, *sound, "Sound", "音效", 210, &soundPercent);
    phone.musicPercent = musicPercent;
    phone.soundPercent = soundPercent;
    // The sliders and the code field are handed out through PhoneParts as well, so code outside
    // this builder can reach the same objects.
    parts.music = phone.slider;
    parts.sound = phone.slider1;

    GameObject* codes = card(art, *p, "Code", 580, 330);
    line(scene, *codes, "Heading", 24, 60, 36, kSoftInk, "兑换码");
    ui::Image* box =
        uikit::picture(art, *codes, "Input", "Images/ui/panel_small", {200, 110}, {.sliced = true});
    box->setRaycastTarget(true);
    box->setColor(Color::rgba8(255, 246, 236));
    // The box is 732 - 300 = 432 wide and covers x from 30 to 462. The redeem button, centred 140
    // from the right edge and 220 wide, covers 482 to 702, leaving a gap of 20. Both are centred
    // 150 below the card's top.
    place(box->gameObject(), {0, 1}, {0, 1}, {kCardWidth - 300, 110}, {30, -95});
    GameObject* typed = ui::createUiObject(scene, "Text", &box->gameObject());
    auto& typedRect = ui::rectTransformOf(*typed);
    typedRect.stretchToParent();
    typedRect.setOffsetMin({30, 0});
    typedRect.setOffsetMax({-20, 0});
    auto* typedText = typed->addComponent<ui::Text>("");
    typedText->setFontSize(44);
    typedText->setColor(kInk);
    typedText->setAlignment(ui::TextAnchor::MiddleLeft);
    // Presses should land on the box, which carries the input field, and not on the text lying
    // over it; the placeholder is set up the same way.
    typedText->setRaycastTarget(false);
    GameObject* hint = ui::createUiObject(scene, "Placeholder", &box->gameObject());
    auto& hintRect = ui::rectTransformOf(*hint);
    hintRect.stretchToParent();
    hintRect.setOffsetMin({30, 0});
    auto* hintText = hint->addComponent<ui::Text>("输入兑换码");
    hintText->setFontSize(40);
    hintText->setColor(Color::rgba8(196, 172, 156));
    hintText->setAlignment(ui::TextAnchor::MiddleLeft);
    hintText->setRaycastTarget(false);
    auto* field = box->gameObject().addComponent<ui::InputField>();
    field->setTextComponent(typedText);
    field->setPlaceholder(hintText);
    field->setCharacterLimit(phone::kMaxCodeLength);
    field->setTargetGraphic(box);
    phone.inputField = field;
    parts.code = field;
    ui::Button* redeem =
        pillButton(art, *codes, "RedeemButton", "green", "兑换", {1, 1}, {220, 110}, {-30 - 110, -150});
    onClick(redeem, self, [](PhoneSettings& s) { s.checkCode(); });
    // Kept by PhoneSettings for messages about the code. It starts at 225, below the box, which
    // ends at 95 + 110 = 205.
    phone.codeMessage = line(scene, *codes, "Message", 225, 80, 38, kSoftInk);

    GameObject* community = card(art, *p, "Community", 950, 340);
    line(scene, *community, "Heading", 24, 60, 36, kSoftInk, "玩家社区");
    ui::Button* group = pillButton(art, *community, "GroupButton", "blue", "加入玩家群", {0.5f, 1},
                                   {300, 110}, {-165, -150}, 42);
    ui::Button* makers = pillButton(art, *community, "MakersButton", "pink", "关注我们", {0.5f, 1},
                                    {300, 110}, {165, -150}, 42);
    onClick(group, self, [](PhoneSettings& s) { s.OnJoinButtonClick(); });
    onClick(makers, self, [](PhoneSettings& s) { s.OnJoinXHSButtonClick(); });
    // The number is copied into the caption once, while the page is built, so a later change to
    // GROUP_NUMBER would not show here.
    line(scene, *community, "GroupNumber", 215, 50, 34, kSoftInk, "玩家群号：" + phone.GROUP_NUMBER);
    phone.linkMessage = line(scene, *community, "Message", 270, 50, 34, kSoftInk);
}

// One slot of the list: its time on the left, "正在玩" on the right for the slot in play.
std::shared_ptr<GameObject> slotTemplate(const decorate::DecorationArt& art) {
    // Built outside the scene as a pattern for the list's rows; the shared pointer kept in
    // phone.slotTemplate is what keeps it alive.
    std::shared_ptr<GameObject> t = GameObject::createTemplate("Slot");
    ui::rectTransformOf(*t).setSizeDelta({kCardWidth, 150});
    ui::Image* face = uikit::addImage(*t, art.picture("Images/ui/panel_small", {200, 110}),
                                      {.sliced = true, .raycast = true});
    face->setColor(kCard);
    uikit::makeButton(*face);
    uikit::picture(art, *t, "Icon", "Images/icons/house", {80, 80});
    place(*t->find("Icon"), {0, 0.5f}, {0, 0.5f}, {80, 80}, {30, 0});
    GameObject* label = uikit::uiChild(*t, "Label");
    // Both text lines begin at 130, clear of the icon, which ends at 30 + 80 = 110. In the
    // 150-high row the label gets 150 - 82 - 18 = 50 units and the summary beneath it 150 - 42 -
    // 72 = 36.
    uikit::stretch(*label, {130, 82}, {-150, -18});
    ui::Text* labelText = uikit::addText(*label, "", 36, kInk, ui::TextAnchor::MiddleLeft);
    GameObject* summary = uikit::uiChild(*t, "Summary");
    uikit::stretch(*summary, {130, 42}, {-150, -72});
    uikit::addText(*summary, "", 28, kSoftInk, ui::TextAnchor::MiddleLeft);
    GameObject* current = uikit::box(*t, "Current", {1, 0.5f}, {1, 0.5f}, {150, 60}, {-24, 0});
    uikit::addText(*current, "正在玩", 34, kCurrent, ui::TextAnchor::MiddleRight);
    // Only the label is handed over directly. The summary and the "Current" mark are left as named
    // children, so keep those names stable.
    auto* load = t->addComponent<loadButton>();
    load->text = labelText;
    // The template is not under the phone's root, so the layer call at the end of buildPhone does
    // not reach it.
    layers::putOnLayer(*t, layers::kUI);
    return t;
}

// Builds the page with an empty scrolling list; no rows are created here. PhoneSettings receives
// the list's content object as the parent for rows, along with the row template.
void buildSlotsPage(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& screen,
                    PhoneSettings& phone) {
    GameObject* p = page(scene, art, screen, "loadSlots", "存档", phone);
    phone.loadSlots = p;
    line(scene, *p, "Hint", 190, 60, 34, kSoftInk, "点一下存档，回到那时的小屋");
    constexpr float kListTop = 260, kListBottom = 110;
    GameObject* viewport = ui::createUiObject(scene, "List", p);
    auto& viewRect = ui::rectTransformOf(*viewport);
    // The visible list is 792 - 60 = 732 wide, exactly one slot, and 1350 - 260 - 110 = 980 high.
    // With 150-unit rows and gaps of 18, five rows and most of a sixth fit before scrolling is
    // needed.
    viewRect.setAnchors({0, 0}, {1, 1});
    viewRect.setOffsetMin({30, kListBottom});
    viewRect.setOffsetMax({-30, -kListTop});
    auto* viewImage = viewport->addComponent<ui::Image>();
    viewImage->setSprite(engine::Sprite::solid({4, 4}));
    // Fully transparent: it gives the list area a graphic without painting over the page.
    viewImage->setColor(Color{1, 1, 1, 0});
    viewport->addComponent<ui::RectMask2D>();
    GameObject* content = ui::createUiObject(scene, "content", viewport);
    auto& contentRect = ui::rectTransformOf(*content);
    // Pinned to the viewport's top edge with its pivot there, so the content grows downwards as
    // rows are added. Its height starts at zero and is then set by the size fitter from the layout
    // group's preferred height.
    contentRect.setAnchors({0, 1}, {1, 1});
    contentRect.setPivot({0.5f, 1});
    contentRect.setSizeDelta({0, 0});
    auto* column = content->addComponent<ui::VerticalLayoutGroup>();
    column->setSpacing(18);
    column->setChildAlignment(ui::TextAnchor::UpperCenter);
    // Rows keep the size set in slotTemplate; the layout group just positions them.
    column->setChildControlSize(false, false);
    column->setChildForceExpand(false, false);
    content->addComponent<ui::ContentSizeFitter>()->setVerticalFit(ui::FitMode::PreferredSize);
    auto* scroll = viewport->addComponent<ui::ScrollRect>();
    scroll->setContent(&contentRect);
    scroll->setViewport(&viewRect);
    scroll->setHorizontal(false);
    scroll->setMovementType(ui::MovementType::Clamped);
    phone.buttonParent = content;
    phone.slotTemplate = slotTemplate(art);
    GameObject* message = ui::createUiObject(scene, "Message", p);
    // Fills 20 to 110 above the page's bottom, exactly the strip that kListBottom keeps free under
    // the list.
    place(*message, {0.5f, 0}, {0.5f, 0}, {kCardWidth, 90}, {0, 20});
    phone.slotsMessage = uikit::label(*message, "Text", "", 36, kSoftInk);
}

void buildStoryPage(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& screen,
                    PhoneSettings& phone) {
    GameObject* p = page(scene, art, screen, "StoryPicBook", "回忆相册", phone);
    phone.StoryPicBook = p;
    // Shown until the story book itself is in the house: the app is there, its pages are not yet.
    GameObject* cats = card(art, *p, "StoryPicBookCats", 260, 520);
    ui::Image* book = uikit::picture(art, *cats, "Icon", "Images/icons/book", {160, 160});
    place(book->gameObject(), {0.5f, 1}, {0.5f, 1}, {170, 170}, {0, -60});
    line(scene, *cats, "Title", 260, 70, 46, kInk, "小樱的故事");
    line(scene, *cats, "Hint", 350, 60, 36, kSoftInk, "故事还在整理中，敬请期待");
    phone.StoryPicBookCats = cats;
}

void buildConfirm(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& root,
                  PhoneSettings& phone) {
    // Placed under the phone's root and not under the screen, so the 800-wide card is not clipped
    // by the 792-wide screen's mask.
    GameObject* confirm = ui::createUiObject(scene, "Confirm", &root);
    ui::rectTransformOf(*confirm).stretchToParent();
    // Unlike the shade behind the phone, this one has no button: it blocks taps on the phone but
    // does not dismiss the question.
    shade(*confirm);
    ui::Image* box =
        uikit::picture(art, *confirm, "Card", "Images/ui/panel_peach", {512, 512}, {.sliced = true});
    box->setRaycastTarget(true);
    place(box->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 560}, {0, 40});
    GameObject& b = box->gameObject();
    GameObject* title = ui::createUiObject(scene, "Title", &b);
    band(*title, 60, 90, 40);
    phone.confirmTitle = uikit::label(*title, "Text", "", 58, kInk);
    GameObject* hint = ui::createUiObject(scene, "Hint", &b);
    band(*hint, 160, 175, 60);
    phone.confirmHint = uikit::label(*hint, "Text", "", 38, kSoftInk);
    engine::Ref<PhoneSettings> self = &phone;
    // Going back to a slot is a green 读取; emptying the bag, which cannot be undone, a red 清空.
    ui::Button* yes =
        pillButton(art, b, "YesButton", "green", "读取", {0.5f, 0}, {300, 130}, {-170, 120}, 50);
    // Occupies the same spot as YesButton, so at most one of the two may be visible at a time.
    // PhoneSettings gets both objects below so that it can switch them.
    ui::Button* wipe =
        pillButton(art, b, "WipeButton", "red", "清空", {0.5f, 0}, {300, 130}, {-170, 120}, 50);
    ui::Button* no = pillButton(art, b, "NoButton", "grey", "取消", {0.5f, 0}, {300, 130}, {170, 120}, 50);
    phone.confirmYes = &yes->gameObject();
    phone.confirmWipe = &wipe->gameObject();
    // Both accepting buttons call the same method, so what gets carried out depends on the state
    // PhoneSettings holds and not on which button was pressed.
    onClick(yes, self, [](PhoneSettings& s) { s.confirmAccepted(); });
    onClick(wipe, self, [](PhoneSettings& s) { s.confirmAccepted(); });
    onClick(no, self, [](PhoneSettings& s) { s.confirmCancelled(); });
    confirm->SetActive(false);
    phone.confirm = confirm;
}

// The phone comes up from below, as if taken out of a pocket: a quarter of a second on real time.
void comeUp(engine::Ref<ui::RectTransform> body) {
    ui::RectTransform* r = body.get();
    if (!r) return;
    auto& tweens = engine::TweenManager::of(r->engine());
    // Reopening the phone during an unfinished rise would otherwise leave two tweens setting the
    // position in turn.
    tweens.killTweensOf(*r);
    // Jump to the start before the tween is created, so that it rises from -300 to 20 on every
    // opening, wherever the case was left.
    r->setAnchoredPosition({0, kBodyY - kComeUpFrom});
    tweens
        .to<float>(
            [body] {
                // The tween may still be running when the case is destroyed, so getter and setter
                // both go through the Ref; the getter then reports the resting height and the
                // setter does nothing.
                ui::RectTransform* b = body.get();
                return b ? b->anchoredPosition().y : kBodyY;
            },
            [body](float y) {
                if (ui::RectTransform* b = body.get()) b->setAnchoredPosition({0, y});
            },
            kBodyY, kComeUpSeconds)
        .setEase(engine::Ease::OutCubic)
        .setUpdate(true)
        .setTarget(r);
}

} // namespace

// Creates the whole phone, hidden, and returns handles to its parts. It reaches no game system
// itself; the close button, the shade and the home button have no listeners until connectPhone
// adds them.
PhoneParts buildPhone(engine::Scene& scene, const decorate::DecorationArt& art,
                      const house_scene::HouseInterface& houseUi) {
    PhoneParts parts;
    GameObject* canvas = houseUi.canvas.get();
    // Without a canvas the parts stay empty, and connectPhone then returns early because it finds
    // no settings.
    if (!canvas) return parts;
    GameObject* root = ui::createUiObject(scene, "Phone", canvas);
    ui::rectTransformOf(*root).stretchToParent();
    root->addComponent<PhoneController>();
    auto* phone = root->addComponent<PhoneSettings>();
    parts.root = root;
    parts.settings = phone;
    // click() finds this object by its name.
    GameObject* sound = ui::createUiObject(scene, "Sound", root);
    sound->addComponent<phoneSound>();
    auto* clickSource = sound->addComponent<engine::AudioSource>(art.sound("Sounds/click"));
    // Keeps the clip from sounding by itself whenever the phone is activated.
    clickSource->setPlayOnAwake(false);
    // A tap beside the phone puts it away, as on the close button.
    ui::Image* dim = shade(*root);
    auto* away = dim->gameObject().addComponent<ui::Button>();
    away->setTargetGraphic(dim);
    // The shade should not change its tint when pressed, since it covers the whole view.
    away->setTransition(ui::Transition::None);

    ui::Image* body = uikit::picture(art, *root, "Body", "Images/ui/panel", {512, 512}, {.sliced = true});
    body->setColor(kBody);
    // Taps on the case must stop here, or they would reach the shade behind it and put the phone
    // away.
    body->setRaycastTarget(true);
    place(body->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, kBodySize, {0, kBodyY});
    GameObject& b = body->gameObject();
    ui::Image* speaker = solid(b, "Speaker", Color::rgba8(70, 54, 76));
    // Half of the 110-unit strip above the screen, so the speaker slot sits in its middle at -55.
    place(speaker->gameObject(), {0.5f, 1}, {0.5f, 0.5f}, {160, 18}, {0, -kScreenTop / 2});
    ui::Image* screen = solid(b, "Screen", kHome);
    auto& screenRect = ui::rectTransformOf(screen->gameObject());
    screenRect.setAnchors({0, 0}, {1, 1});
    screenRect.setOffsetMin({kScreenSide, kScreenBottom});
    screenRect.setOffsetMax({-kScreenSide, -kScreenTop});
    // Cuts off whatever reaches beyond the screen's edges, so pages cannot draw over the case.
    screen->gameObject().addComponent<ui::RectMask2D>();
    GameObject& s = screen->gameObject();

    GameObject* status = ui::createUiObject(scene, "StatusBar", &s);
    band(*status, 0, 56, 26);
    auto* statusClock = status->addComponent<PhoneClock>();
    statusClock->time = uikit::label(*status, "Time", "12:00", 32, kSoftInk, ui::TextAnchor::MiddleLeft);
    ui::Image* paw = uikit::picture(art, *status, "Paw", "Images/icons/paw", {40, 40});
    place(paw->gameObject(), {1, 0.5f}, {1, 0.5f}, {38, 38}, {0, 0});

    // The icons come first and the pages after them, so an opened page covers the icons. The
    // status bar was created earlier still and has to be moved to the end afterwards.
    phone->Icons = buildHome(scene, art, s, *phone);
    buildSettingsPage(scene, art, s, *phone, parts);
    buildStoryPage(scene, art, s, *phone);
    buildSlotsPage(scene, art, s, *phone);
    status->setAsLastSibling(); // the status bar shows over every page

    // The home bar under the screen: back to the home screen from a page, away from the home screen.
    ui::Image* homeBar = solid(b, "HomeBar", Color::rgba8(214, 196, 220));
    homeBar->setRaycastTarget(true);
    place(homeBar->gameObject(), {0.5f, 0}, {0.5f, 0.5f}, {260, 22}, {0, kScreenBottom / 2});
    GameObject* homeTouch = ui::createUiObject(scene, "HomeButton", &b);
    // An invisible touch area of 360 by 110 around the thin 260 by 22 bar, with the same centre 70
    // above the case's bottom, so a finger need not hit the bar exactly.
    place(*homeTouch, {0.5f, 0}, {0.5f, 0.5f}, {360, 110}, {0, kScreenBottom / 2});
    auto* homeTouchImage = homeTouch->addComponent<ui::Image>();
    homeTouchImage->setSprite(engine::Sprite::solid({4, 4}));
    homeTouchImage->setColor(Color{1, 1, 1, 0});
    auto* homeButton = homeTouch->addComponent<ui::Button>();
    // Press feedback goes to the visible bar, because the button's own image is transparent.
    homeButton->setTargetGraphic(homeBar);

    // Centred 20 units in from the case's top right corner. With a size of 120 it sticks out 60 -
    // 20 = 40 units past both edges, which works because it belongs to the case and not to the
    // masked screen.
    parts.closeButton =
        iconButton(art, b, "CloseButton", "red", "Images/icons/close", {1, 1}, 120, {-20, -20});
    // Built after the case so that the dialog appears over the entire phone, close button
    // included.
    buildConfirm(scene, art, *root, *phone);

    // Done once the tree is complete, so the objects created above are already there to receive
    // the layer.
    layers::putOnLayer(*root, layers::kUI);
    root->SetActive(false);
    return parts;
}

// Joins the built phone to the house's systems. Call it once per phone, as every call adds its
// listeners again and a second one would make each press act twice. Without settings or a
// GameManager nothing is connected.
void connectPhone(PhoneParts& parts, const PhoneHouse& house, const house_scene::HouseInterface& houseUi) {
    PhoneSettings* phone = parts.settings.get();
    GameManager* gm = house.gm;
    if (!phone || !gm) return;
    gm->phone = parts.root;
    engine::Ref<PhoneSettings> self = phone;
    // Stays empty if the case is not found; comeUp then returns without animating.
    engine::Ref<ui::RectTransform> body;
    if (GameObject* root = parts.root.get())
        if (GameObject* b = root->find("Body")) body = &ui::rectTransformOf(*b);
    // The phone is reset before it rises, so the previous state is not what comes into view.
    gm->resetPhoneHome = [self, body] {
        if (PhoneSettings* p = self.get()) p->Reset();
        comeUp(body);
    };
    gm->phoneSettingsOpen = [self] {
        PhoneSettings* p = self.get();
        return p && p->settingsVisited();
    };
    engine::Ref<GameManager> gmRef = gm;
    // One action for both the close button and the tap beside the phone; the closing itself is
    // left to GameManager.
    auto close = [gmRef] {
        if (GameManager* g = gmRef.get()) g->phoneClose();
    };
    if (auto* button = parts.closeButton.get()) button->onClick.addListener(close);
    if (GameObject* root = parts.root.get()) {
        if (auto* dim = root->find("Dim"))
            if (auto* b = dim->getComponent<engine::ui::Button>()) b->onClick.addListener(close);
        // The home bar: back to the home screen from a page, the phone away from the home screen.
        if (auto* home = root->find("Body/HomeButton"))
            if (auto* b = home->getComponent<engine::ui::Button>())
                b->onClick.addListener([gmRef, self] {
                    PhoneSettings* p = self.get();
                    // If the settings object is gone, control falls to the other branch and the
                    // phone is closed, just as from the home screen.
                    if (p && !p->onHomeScreen()) {
                        p->showHome();
                    } else if (GameManager* g = gmRef.get()) {
                        g->phoneClose();
                    }
                });
    }
    if (auto* button = houseUi.phoneButton.get())
        button->onClick.addListener([gmRef] {
            if (GameManager* g = gmRef.get()) g->phoneOpen();
        });

    phone->ShitPicBook = house.litterBookPanel;
    phone->links.persistence = gm->dataPersistenceManager;
    engine::Ref<FishCoinController> purse = house.fishCoins;
    // Takes the coin controller through a Ref, so PhoneSettings can add coins without knowing that
    // class. If the controller is gone, the call does nothing.
    phone->links.addFishCoins = [purse](int32_t n) {
        if (FishCoinController* c = purse.get()) c->Add(n);
    };
    phone->links.saveGame = [gmRef] {
        GameManager* g = gmRef.get();
        DataPersistenceManager* d = g ? g->dataPersistenceManager.get() : nullptr;
        // True only when both the GameManager and its persistence manager still exist and SaveGame
        // itself reports success.
        return d && d->SaveGame();
    };
    phone->links.fillTestInventory = [gmRef] {
        if (GameManager* g = gmRef.get()) g->testData();
    };
    phone->links.emptyInventory = [gmRef] {
        if (GameManager* g = gmRef.get()) {
            // Clear first, then rebuild the furniture buttons, so that they are made from the
            // emptied inventory. The reload callback is optional and may be unset.
            g->clearData();
            if (g->reloadFurnitureButtons) g->reloadFurnitureButtons();
        }
    };
    engine::Ref<ShitPicBook> book = house.litterBook;
    engine::Ref<GameObject> bookPanel = house.litterBookPanel;
    phone->links.openLitterBook = [book, bookPanel] {
        // The panel is needed for anything to happen, the book is not: without it the panel still
        // opens but its content is not refreshed.
        GameObject* panel = bookPanel.get();
        if (!panel) return;
        panel->SetActive(true);
        panel->setAsLastSibling(); // over the phone
        if (ShitPicBook* b = book.get()) b->updateShitbook();
    };
    if (StoryPicBook* story = house.storyBook.get()) {
        // The house's book takes the stand-in page's place.
        if (GameObject* standIn = phone->StoryPicBook.get()) standIn->scene()->destroy(*standIn);
        phone->StoryPicBook = &story->gameObject();
        phone->StoryPicBookCats = story->cats;
        phone->StoryPicBookStories = story->stories;
        engine::Ref<StoryPicBook> storyRef = story;
        phone->links.openStoryBook = [storyRef] {
            if (StoryPicBook* b = storyRef.get()) b->open();
        };
    }
}

} // namespace game::phone_scene

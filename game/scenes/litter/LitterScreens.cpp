// The litter screens: the scoop button over the house, the cleaning game's own interface with
// its results card, and the litter picture book. Warm browns on cream, as the house's interface.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/litter/CleanShit.h"
#include "game/litter/ShitPicBook.h"
#include "game/litter/shitButton.h"
#include "game/scenes/litter/LitterBuild.h"
#include "game/widgets/UiKit.h"

namespace game::litter_scene {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
using uikit::kInk;
using uikit::kSoftInk;
} // namespace

// `size` is used twice: cut to whole pixels for the art that is asked for, and as it is for the
// rectangle. The object is returned and not its Image, so callers fetch the component when they
// want to change it.
GameObject* picture(const decorate::DecorationArt& art, GameObject& parent, const std::string& name,
                    const std::string& path, Vec2 size, bool sliced) {
    ui::Image* img =
        uikit::image(parent, name, art.picture(path, {int(size.x), int(size.y)}), {.sliced = sliced});
    uikit::place(img->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0});
    return &img->gameObject();
}

// The text starts in kInk; callers that want white or the softer ink recolour it afterwards.
ui::Text* textBox(GameObject& parent, const std::string& name, const std::string& words, int size, Vec2 at,
                  Vec2 box) {
    ui::Text* t = uikit::label(parent, name, words, float(size), kInk);
    uikit::place(t->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, box, at);
    return t;
}

// `anchor` is also the pivot, so `at` is the distance between matching corners: {1, 1} with {-40,
// -60} puts the pill's top right corner 40 left of and 60 below the parent's.
ui::Button* pill(const decorate::DecorationArt& art, GameObject& parent, const std::string& name,
                 const std::string& colour, const std::string& caption, Vec2 anchor, Vec2 at, Vec2 size) {
    ui::Button* b =
        uikit::textButton(parent, name, art.picture("Images/ui/button_" + colour, {int(size.x), int(size.y)}),
                          caption, 44, size);
    uikit::place(b->gameObject(), anchor, anchor, size, at);
    return b;
}

// The pieces are only built and returned here; buildLitter adds the timer and the press. The 270
// high box holds the 190 face at its top and the 70 caption at its bottom, with 10 between them.
ScoopButton buildScoopButton(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& mainUI) {
    ScoopButton out;
    GameObject* o = ui::createUiObject(scene, "ScoopButton", &mainUI);
    uikit::place(*o, {1, 0}, {1, 0}, {250, 270}, {-22, 292});
    GameObject* face = picture(art, *o, "Face", "Images/ui/button_round_green", {190, 190});
    // picture() centres what it makes, so this second placing moves the face to the top of the
    // box.
    uikit::place(*face, {0.5f, 1}, {0.5f, 1}, {190, 190}, {0, 0});
    auto* faceImage = face->getComponent<ui::Image>();
    faceImage->setRaycastTarget(true);
    GameObject* icon = picture(art, *face, "Icon", "Images/icons/shovel", {110, 110});
    uikit::place(*icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {110, 110}, {0, 6});
    // The time still to wait, as a shadow that shrinks clockwise over the face.
    GameObject* shade = picture(art, *face, "Wait", "Images/litter/timer_disc", {176, 176});
    // Made after the icon, so the shadow lies over the icon as well as the face. At 176 on a face
    // of 190 it leaves a rim of 7 uncovered.
    auto* fill = shade->getComponent<ui::Image>();
    // The fill amount counts only for a Filled image. It is not set here: the timer gets this
    // image as its `fill`.
    fill->setType(ui::ImageType::Filled);
    fill->setFillMethod(engine::FillMethod::Radial360);
    fill->setColor(Color::rgba8(90, 70, 60, 120));
    GameObject* caption = picture(art, *o, "Label", "Images/ui/panel_small", {250, 70}, true);
    uikit::place(*caption, {0.5f, 0}, {0.5f, 0}, {250, 70}, {0, 0});
    // Empty until the timer, which receives it as timeText, writes to it.
    ui::Text* label = textBox(*caption, "Text", "", 34, {0, 0}, {236, 64});
    // The button sits on the outer box while its target graphic is the round face, so it is the
    // face that shows the pressed state.
    auto* b = o->addComponent<ui::Button>();
    b->setTargetGraphic(faceImage);
    out.button = b;
    out.fill = fill;
    out.label = label;
    return out;
}

namespace {

// One result of the card: the clump's picture, its name and the "新!" badge.
void resultSlot(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& card, int k,
                CleanShit& cleaning) {
    // `k` runs from 0 to 2 and picks both the place on the card and the fields of `cleaning` that
    // are filled.
    GameObject* slot = ui::createUiObject(scene, "result" + std::to_string(k), &card);
    // The slots stand at x = -280, 0 and 280. Being 260 wide they leave gaps of 20 and span 820 of
    // the panel's 960.
    uikit::place(*slot, {0.5f, 0.5f}, {0.5f, 0.5f}, {260, 330}, {(k - 1) * 280.0f, 10});
    GameObject* frame = picture(art, *slot, "Frame", "Images/litter/tile", {220, 220}, true);
    uikit::place(*frame, {0.5f, 1}, {0.5f, 1}, {220, 220}, {0, 0});
    // The image starts with the same art as its frame, and `cleaning` receives it as a resultImage
    // field. Preserving the aspect keeps a picture of another shape from being stretched to 180 x
    // 166.
    auto* img = picture(art, *frame, "Picture", "Images/litter/tile", {180, 166})->getComponent<ui::Image>();
    img->setPreserveAspect(true);
    ui::Text* name = textBox(*slot, "Name", "", 34, {0, -128}, {270, 80});
    name->setColor(kInk);
    GameObject* badge = picture(art, *slot, "new", "Images/litter/badge_new", {100, 100});
    // Anchored at the slot's top right corner but held by its own centre, so the badge straddles
    // the frame's corner: its centre is 96 right of the slot's middle, 14 inside the frame's edge.
    uikit::place(*badge, {1, 1}, {0.5f, 0.5f}, {100, 100}, {-34, -14});
    ui::Text* words = textBox(*badge, "Text", "新!", 36, {0, 2}, {100, 100});
    words->setColor(Color::white());
    // The game has separate fields for each result instead of an array, so the index is turned
    // into names here. The default branch is the third slot.
    switch (k) {
    case 0:
        cleaning.result0 = slot, cleaning.new0 = badge, cleaning.resultImage0 = img,
        cleaning.resultName0 = name;
        break;
    case 1:
        cleaning.result1 = slot, cleaning.new1 = badge, cleaning.resultImage1 = img,
        cleaning.resultName1 = name;
        break;
    default:
        cleaning.result2 = slot, cleaning.new2 = badge, cleaning.resultImage2 = img,
        cleaning.resultName2 = name;
        break;
    }
}

} // namespace

// Besides returning the pieces that need listeners, this fills the fields through which `cleaning`
// shows its hint, close button and results. No listeners are added here; buildLitter does that.
CleaningScreen buildCleaningScreen(engine::Scene& scene, const decorate::DecorationArt& art,
                                   GameObject& canvas, CleanShit& cleaning) {
    CleaningScreen out;
    GameObject* root = ui::createUiObject(scene, "ChanshiUI", &canvas);
    ui::rectTransformOf(*root).stretchToParent();
    out.root = root;

    GameObject* title = picture(art, *root, "Title", "Images/ui/ribbon", {560, 140}, true);
    uikit::place(*title, {0.5f, 1}, {0.5f, 1}, {560, 140}, {0, -60});
    ui::Text* t = textBox(*title, "Text", "铲屎时间", 56, {0, 8}, {560, 120});
    t->setColor(Color::white());

    GameObject* hint = picture(art, *root, "Hint", "Images/ui/panel_small", {860, 120}, true);
    uikit::place(*hint, {0.5f, 1}, {0.5f, 1}, {860, 120}, {0, -230});
    textBox(*hint, "Text", "按住铲子，左右敲打猫砂团，把沙子抖干净", 38, {0, 0}, {840, 110});
    out.hint = hint;
    cleaning.hint = hint;

    out.close = pill(art, *root, "CloseButton", "red", "离开", {1, 1}, {-40, -60}, {200, 110});
    // The game gets the button's object, so it can show or hide it, while the Button itself goes
    // back to the caller for its press.
    cleaning.closeButton = &out.close->gameObject();
    out.book = pill(art, *root, "BookButton", "purple", "图鉴", {0, 1}, {40, -60}, {200, 110});

    // The results card: a dimmed screen and a card; a tap anywhere on it goes back to the house.
    GameObject* card = picture(art, *root, "ResultCard", "Images/ui/panel", {1080, 1920});
    // Stretching replaces the 1080 x 1920 given above, so the dimmed area follows the canvas on
    // other screen shapes.
    ui::rectTransformOf(*card).stretchToParent();
    auto* dim = card->getComponent<ui::Image>();
    // Without a sprite the image is a plain rectangle in its colour; the panel art named above
    // served only to make the object.
    dim->setSprite(nullptr);
    dim->setColor(Color::rgba8(60, 40, 30, 110));
    // The image has to be a raycast target for the button below to receive taps over the whole
    // screen.
    dim->setRaycastTarget(true);
    out.card = card->addComponent<ui::Button>();
    out.card->setTargetGraphic(dim);
    GameObject* panel = picture(art, *card, "Panel", "Images/ui/panel", {960, 820}, true);
    uikit::place(*panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {960, 820}, {0, 60});
    GameObject* ribbon = picture(art, *panel, "Ribbon", "Images/ui/ribbon", {620, 140}, true);
    // Anchored to the panel's top edge by its own centre, so half of the ribbon's 140 stands above
    // the panel and half overlaps it.
    uikit::place(*ribbon, {0.5f, 1}, {0.5f, 0.5f}, {620, 140}, {0, 0});
    ui::Text* heading = textBox(*ribbon, "Text", "铲得真干净！", 54, {0, 8}, {620, 120});
    heading->setColor(Color::white());
    // The count must agree with the switch in resultSlot, which gives every index from 2 upwards
    // the third set of fields.
    for (int k = 0; k < 3; ++k)
        resultSlot(scene, art, *panel, k, cleaning);
    GameObject* reward = picture(art, *panel, "Reward", "Images/ui/panel_small", {440, 110}, true);
    uikit::place(*reward, {0.5f, 0}, {0.5f, 0}, {440, 110}, {0, 120});
    GameObject* coin = picture(art, *reward, "Icon", "Images/icons/fish_coin", {84, 84});
    uikit::place(*coin, {0, 0.5f}, {0, 0.5f}, {84, 84}, {40, 0});
    // The amount comes from the game's own constant, so the caption changes with it. The text is
    // moved 40 to the right to make room for the coin.
    textBox(*reward, "Text", "小鱼干 +" + std::to_string(CleanShit::kFishCoinsPerScoop), 44, {40, 0},
            {300, 100});
    ui::Text* more = textBox(*panel, "Continue", "轻点任意处回家", 32, {0, 0}, {600, 60});
    uikit::place(more->gameObject(), {0.5f, 0}, {0.5f, 0}, {600, 60}, {0, 40});
    more->setColor(kSoftInk);
    // Hidden separately from the root, so that entering the cleaning game does not show results at
    // once.
    card->SetActive(false);
    cleaning.resultCard = card;

    // Hidden until enterView in connectLitter switches it on; leaveView hides it again.
    root->SetActive(false);
    return out;
}

// Returns a book that still lacks its litter manager and its name and description lookups;
// buildLitter sets them before the book can be opened.
ShitPicBook* buildBook(engine::Scene& scene, const decorate::DecorationArt& art, GameObject& canvas) {
    GameObject* root = picture(art, canvas, "LitterBook", "Images/ui/panel", {1080, 1920});
    ui::rectTransformOf(*root).stretchToParent();
    auto* dim = root->getComponent<ui::Image>();
    dim->setSprite(nullptr);
    dim->setColor(Color::rgba8(60, 40, 30, 120));
    dim->setRaycastTarget(true); // the book takes every tap over the screen behind it
    // The component sits on the overlay's root, so switching its object on or off shows or hides
    // the whole book.
    auto* book = root->addComponent<ShitPicBook>();

    GameObject* panel = picture(art, *root, "Panel", "Images/ui/panel", {1000, 1200}, true);
    uikit::place(*panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 1200}, {0, -20});
    GameObject* ribbon = picture(art, *panel, "Ribbon", "Images/ui/ribbon", {600, 140}, true);
    uikit::place(*ribbon, {0.5f, 1}, {0.5f, 0.5f}, {600, 140}, {0, 0});
    ui::Text* heading = textBox(*ribbon, "Text", "猫砂图鉴", 54, {0, 8}, {600, 120});
    heading->setColor(Color::white());
    ui::Text* sub = textBox(*panel, "Subtitle", "铲屎时遇到的新花样都会收进这里", 34, {0, 0}, {900, 60});
    uikit::place(sub->gameObject(), {0.5f, 1}, {0.5f, 1}, {900, 60}, {0, -90});
    sub->setColor(kSoftInk);

    GameObject* grid = ui::createUiObject(scene, "Tiles", panel);
    uikit::place(*grid, {0.5f, 1}, {0.5f, 1}, {900, 760}, {0, -170});
    auto* layout = grid->addComponent<ui::GridLayoutGroup>();
    layout->setCellSize({140, 140});
    layout->setSpacing({12, 12});
    layout->setConstraint(ui::GridConstraint::FixedColumnCount);
    // Six columns fill the width exactly: 6 * 140 + 5 * 12 = 900. Five rows take 5 * 140 + 4 * 12
    // = 748 of the 760 height, so the area holds 30 tiles, and it does not scroll.
    layout->setConstraintCount(6);
    book->buttonRoot = grid;

    // The tile template: the kind's picture on a tile, a "?" cover while locked.
    std::shared_ptr<GameObject> tile = GameObject::createTemplate("shitButton");
    ui::rectTransformOf(*tile).setSizeDelta({140, 140});
    auto* frame = tile->addComponent<ui::Image>(art.picture("Images/litter/tile", {150, 150}));
    frame->setType(ui::ImageType::Sliced);
    auto* tileComponent = tile->addComponent<shitButton>();
    auto* press = tile->addComponent<ui::Button>();
    press->setTargetGraphic(frame);
    // No listener is added to the template's button here; the tile's own component gets the button
    // instead.
    tileComponent->button = press;
    GameObject* pic = tile->createChild("image");
    // A picture of 116 x 108 in a tile of 140 leaves margins of 12 at the sides and 16 above and
    // below.
    uikit::place(*pic, {0.5f, 0.5f}, {0.5f, 0.5f}, {116, 108}, {0, 0});
    auto* picImage = pic->addComponent<ui::Image>();
    picImage->setPreserveAspect(true);
    // The picture must not take taps, so that they land on the frame, which is the button's target
    // graphic.
    picImage->setRaycastTarget(false);
    tileComponent->image = picImage;
    GameObject* mask = tile->createChild("mask");
    // Made after the picture and as large as the tile, so it hides the picture while it is active.
    ui::rectTransformOf(*mask).stretchToParent();
    auto* cover = mask->addComponent<ui::Image>(art.picture("Images/litter/tile_locked", {150, 150}));
    cover->setType(ui::ImageType::Sliced);
    // Like the picture, the cover lets taps through to the frame, so a locked tile can still be
    // pressed.
    cover->setRaycastTarget(false);
    tileComponent->mask = mask;
    book->shitButton = tile;

    ui::Button* close = pill(art, *panel, "CloseButton", "orange", "合上", {0.5f, 0}, {0, 50}, {300, 110});
    // Used by both listeners below, for the book's close button and for the card of one kind.
    engine::Ref<ShitPicBook> self = book;
    close->onClick.addListener([self] {
        if (auto* b = self.get()) b->ShitPicBookClose();
    });

    // The card of one kind: picture, name, description; a tap on it closes it.
    GameObject* card = picture(art, *root, "Discribe", "Images/ui/panel", {1080, 1920});
    // The card is a child of the book's root and is made after the panel, so it covers the tiles
    // and hides together with the book.
    ui::rectTransformOf(*card).stretchToParent();
    auto* cardDim = card->getComponent<ui::Image>();
    cardDim->setSprite(nullptr);
    cardDim->setColor(Color::rgba8(60, 40, 30, 90));
    // Takes every tap while the card is open, so the tiles and the close button behind it cannot
    // be pressed.
    cardDim->setRaycastTarget(true);
    auto* cardPress = card->addComponent<ui::Button>();
    cardPress->setTargetGraphic(cardDim);
    cardPress->onClick.addListener([self] {
        if (auto* b = self.get()) b->ShitPicBookDiscribeClose();
    });
    GameObject* bg1 = picture(art, *card, "Background1", "Images/ui/panel", {820, 591}, true);
    // Held by its upper edge, 420 above the centre, so a change in height moves only the lower
    // edge. At 591 high that edge is 171 below the centre.
    uikit::place(*bg1, {0.5f, 0.5f}, {0.5f, 1}, {820, 591}, {0, 420});
    GameObject* bg = picture(art, *bg1, "Background", "Images/ui/panel_small", {740, 95}, true);
    // Hangs from the bottom of the outer background, so it moves along when that one grows: 50
    // more in height puts both 50 lower.
    uikit::place(*bg, {0.5f, 0}, {0.5f, 0}, {740, 95}, {0, 40});
    GameObject* cardPic = picture(art, *bg1, "Picture", "Images/litter/tile", {260, 240});
    uikit::place(*cardPic, {0.5f, 1}, {0.5f, 1}, {260, 240}, {0, -40});
    cardPic->getComponent<ui::Image>()->setPreserveAspect(true);
    ui::Text* cardName = textBox(*bg1, "Name", "", 48, {0, 0}, {740, 70});
    // Starts 16 below the picture, which ends 40 + 240 = 280 under the top edge, and ends at 366.
    // The description's background begins at 591 - 135 = 456.
    uikit::place(cardName->gameObject(), {0.5f, 1}, {0.5f, 1}, {740, 70}, {0, -296});
    ui::Text* cardText = textBox(*bg, "Text", "", 36, {0, 0}, {660, 80});
    auto& textRect = ui::rectTransformOf(cardText->gameObject());
    // Replaces the 660 x 80 box given above, so the text follows the background's size. On 740 x
    // 95 the offsets below leave it 672 x 79.
    textRect.stretchToParent();
    textRect.setOffsetMin({34, 8}); // clear of the background's rim
    textRect.setOffsetMax({-34, -8});
    cardText->setColor(kSoftInk);
    book->discribe = card;
    book->discribeNameText = cardName;
    book->discribeText = cardText;
    book->discribeImage = cardPic->getComponent<ui::Image>();
    // The book gets both rectangles as well as the text; the anchors chosen above keep the pieces
    // together if either is resized.
    book->shoppingDiscribeBG = &ui::rectTransformOf(*bg);
    book->shoppingDiscribeBG1 = &ui::rectTransformOf(*bg1);
    // Hidden on its own, so that the book opens on its tiles and not on this card.
    card->SetActive(false);

    root->SetActive(false);
    return book;
}

} // namespace game::litter_scene

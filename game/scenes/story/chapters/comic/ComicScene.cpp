/*
 * Builds the objects of a comic chapter and links them to the controllers that run it. A caller
 * makes the page, hangs panels and bubbles on it, builds the dialogue box and the mask, and passes
 * them to wireChapter, which stores them in the chapter controller and lays the tap area over what
 * exists by then. Animations share one path: states get curves and events, a controller collects
 * them, trigger transitions join them, finish() closes the set-up, and an Animator plays the
 * result. The functions keep no state between calls; the links live in the components they create.
 */
#include "game/scenes/story/chapters/comic/ComicScene.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8Text.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/scenes/story/chapters/ChapterPage.h"
#include "game/story/comic/ComicChapterController.h"
#include "game/story/comic/ComicPageDrag.h"
#include "game/story/comic/Dear31ErasureDemo.h"
#include "game/story/comic/ImageErasure.h"
#include "game/story/comic/deadLeaf.h"
#include "game/story/comic/plant.h"

#include <cmath>
#include <memory>

namespace game::story_scene {

namespace ui = engine::ui;
using engine::AnimatedProperty;
using engine::AnimatorController;
using engine::AnimatorState;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr float kScreenH = 1920;
constexpr Color kPaper = Color::rgba8(255, 250, 240);
const std::string kArt = "Images/story/comic/";

// Curve keys and event times are fractions of the state, from 0 to 1, and this duration turns them
// into seconds: an event at 1 in a 0.35 s state comes as the state ends.
AnimatorState state(std::string name, float seconds) {
    AnimatorState st;
    st.name = std::move(name);
    st.duration = seconds;
    return st;
}

// Appends rather than replaces, so one state can move several properties at once, as the leaf's
// fall does with four. Each key is a time and a value, listed in rising order of time.
void curve(AnimatorState& st, AnimatedProperty p, std::vector<std::pair<float, float>> keys,
           engine::Ease ease = engine::Ease::Linear) {
    engine::AnimatorCurve c;
    c.property = p;
    c.keys = std::move(keys);
    c.ease = ease;
    st.curves.push_back(std::move(c));
}

// States and triggers are matched by their text, so the names must equal those given to state()
// and controller(). Sharing the default trigger lets a single name step through a whole chain of
// states.
void onTrigger(AnimatorController& c, std::string from, std::string to, std::string trigger = "a") {
    engine::AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions.push_back({std::move(trigger), engine::AnimatorConditionMode::If, 0});
    c.transitions.push_back(std::move(t));
}

// The controller comes back without transitions. Callers list the state to begin in first, add
// transitions with onTrigger, then call finish().
std::shared_ptr<AnimatorController> controller(Screen&, std::string name, std::vector<AnimatorState> states,
                                               std::vector<std::string> triggers) {
    auto c = std::make_shared<AnimatorController>();
    c->name = std::move(name);
    for (auto& t : triggers)
        c->parameters.push_back({t, engine::AnimatorParameterType::Trigger});
    c->states = std::move(states);
    return c;
}

// Belongs after the last onTrigger, when states, parameters and transitions are all in place.
void finish(Screen& s, AnimatorController& c) {
    c.finalize(s.scene->engine().log());
}

// For callers that need the Image itself, to bind its alpha to an Animator or to change whether it
// takes touches.
ui::Image* image(Screen& s, GameObject& parent, const std::string& name, const std::string& path, Vec2 size,
                 Vec2 at) {
    GameObject* o = picture(s, parent, name, path, size, at);
    return o->getComponent<ui::Image>();
}
} // namespace

ComicPage comicPage(Screen& s, float startY, float endY) {
    ComicPage p;
    // One screen plus the distance the page travels. With startY 0 and endY 3000 the page is 4920
    // high; an endY below startY still leaves a full screen.
    float h = std::max(0.0f, endY - startY) + kScreenH;
    p.page = ui::createUiObject(*s.scene, "Page", s.canvas);
    auto& r = ui::rectTransformOf(*p.page);
    r.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot sits (960 - startY) below the page's top, so standing at startY puts the top at
    // 960, the upper edge of a 1920-high canvas. For startY 0 and height 4920 it is 1 - 960 /
    // 4920, about 0.8. The page's y then equals the reading position: at y the point y below the
    // pivot is in the middle of the screen, and at endY the page's bottom meets the screen's
    // bottom.
    r.setPivot({0.5f, 1.0f - (kScreenH / 2 - startY) / h});
    r.setSizeDelta({1080, h});
    r.setAnchoredPosition({0, startY});
    auto* paper = p.page->addComponent<ui::Image>();
    paper->setSprite(engine::Sprite::solid({4, 4}));
    paper->setColor(kPaper); // takes the touches between the panels, so the whole page drags
    p.drag = p.page->addComponent<ComicPageDrag>();
    return p;
}

GameObject* pagePanel(Screen& s, GameObject& page, const std::string& name, const std::string& path,
                      Vec2 size, float readingY, float dx) {
    // Made at the origin first; placeOnPage then gives it its real position from readingY and dx.
    GameObject* o = picture(s, page, name, path, size, {});
    placeOnPage(*o, size, readingY, dx);
    return o;
}

GameObject* speechBubble(Screen& s, GameObject& parent, const std::string& name, const std::string& text,
                         float maxWidth, Vec2 at, bool tailLeft) {
    // Sized to its words: one line while they fit in maxWidth, else as many lines as they need.
    constexpr float kFont = 40, kLine = 58, kPadX = 70, kBody = 60, kTail = 44;
    // Counts code points, not bytes, since a Chinese character takes three bytes in UTF-8. Empty
    // text counts as one character, so the bubble keeps a usable size and nothing divides by zero.
    float chars = std::max(1.0f, float(ui::toUtf32(text).size()));
    // Each character is taken as a square of the font size. Twelve characters with maxWidth 400
    // need 480 units against 330 available, so two lines; perLine is then 6, the width 310 and the
    // height 2 * 58 + 60 + 44 = 220. The inner max keeps the divisor at one character or more when
    // maxWidth is very small.
    int lines = std::max(1, int(std::ceil(chars * kFont / std::max(kFont, maxWidth - kPadX))));
    float perLine = std::ceil(chars / float(lines)); // lines of even length, not one long and one short
    float width = perLine * kFont + kPadX;
    Vec2 size{width, lines * kLine + kBody + kTail};
    GameObject* o = picture(s, parent, name, kArt + (tailLeft ? "speech_left" : "speech_right"), size, at);
    o->getComponent<ui::Image>()->setType(ui::ImageType::Sliced);
    // The tail takes the bubble's lowest part; the words sit in the body above it.
    label(s, *o, "Words", text, int(kFont), {width - kPadX + 20, lines * kLine + 20}, {0, kTail / 2});
    return o;
}

// Returns the text, not the strip, so the caller can change the words; the strip is the text's
// parent object.
ui::Text* hintStrip(Screen& s, GameObject& parent, const std::string& name, const std::string& text,
                    Vec2 size, Vec2 at) {
    GameObject* strip = picture(s, parent, name, kArt + "hint_strip", size, at);
    strip->getComponent<ui::Image>()->setType(ui::ImageType::Sliced);
    return label(s, *strip, "Text", text, 38, {size.x - 40, size.y}, {0, 0}, kInk);
}

// Builds a chain idle, line0, line1 and so on to done, where each "a" moves one link. With no
// lines the chain is idle to done. The state's number travels in the showLine event, so the order
// of states and the order of dialogue->lines must stay the same.
engine::Animator* dialogueBox(Screen& s, const std::vector<DialogueLine>& lines) {
    GameObject* box = panel(s, *s.canvas, "Dialogue", {1010, 330}, {});
    place(*box, {0.5f, 0}, {1010, 330}, {0, 215});
    auto* group = box->addComponent<ui::CanvasGroup>();
    // Hidden from the start, because the Animator is disabled below and cannot apply idle's zero
    // alpha until it is enabled.
    group->setAlpha(0);
    group->setBlocksRaycasts(false); // taps go to the tap area or the page, never stop at the box
    picture(s, *box, "Portrait", kArt + "portrait_xiaoying", {200, 200}, {-375, 0});
    ui::Text* speaker = label(s, *box, "Speaker", "", 40, {700, 56}, {110, 100}, kSoftInk);
    speaker->setAlignment(ui::TextAnchor::MiddleLeft);
    ui::Text* words = label(s, *box, "Line", "", 44, {700, 160}, {110, -10});
    words->setAlignment(ui::TextAnchor::UpperLeft);
    words->setLineSpacing(1.1f);
    ui::Text* hint = label(s, *box, "TapHint", "点击屏幕继续 ▼", 30, {320, 44}, {290, -112}, kSoftInk);

    auto* dialogue = box->addComponent<ComicDialogue>();
    dialogue->lines = lines;
    dialogue->speakerText = speaker;
    dialogue->lineText = words;
    dialogue->tapHint = &hint->gameObject();

    std::vector<AnimatorState> states;
    AnimatorState idle = state("idle", 0.1f);
    curve(idle, AnimatedProperty::Alpha, {{0, 0}, {1, 0}});
    states.push_back(idle);
    for (size_t i = 0; i < lines.size(); ++i) {
        AnimatorState line = state("line" + std::to_string(i), 0.35f);
        // Only the first line fades in from nothing; later ones start at 0.55, so the box dips and
        // recovers instead of vanishing between lines.
        curve(line, AnimatedProperty::Alpha, {{0, i == 0 ? 0.0f : 0.55f}, {1, 1}}, engine::Ease::OutQuad);
        line.events.push_back({0, "showLine", int(i)});
        // A line that waits for the player gets no event at its end, so the dialogue stays there
        // until something else moves it on.
        if (!lines[i].waitsForPlayer) line.events.push_back({1, "dialogBegin", {}});
        states.push_back(line);
    }
    AnimatorState done = state("done", 0.4f);
    curve(done, AnimatedProperty::Alpha, {{0, 1}, {1, 0}});
    done.events.push_back({0, "dialogEnd", {}});
    states.push_back(done);
    auto c = controller(s, "dialogue", std::move(states), {"a"});
    std::string from = "idle";
    for (size_t i = 0; i < lines.size(); ++i) {
        onTrigger(*c, from, "line" + std::to_string(i));
        from = "line" + std::to_string(i);
    }
    // Here from names the last line's state, or idle when there were no lines.
    onTrigger(*c, from, "done");
    finish(s, *c);
    auto* anim = box->addComponent<engine::Animator>(c);
    // Bound to the group rather than to one graphic, so the portrait, the texts and the box fade
    // together.
    anim->bindAlpha(*group);
    // Runs on unscaled time, so changing or stopping the game's time scale does not hold up the
    // dialogue.
    anim->setUnscaledTime(true);
    anim->setEnabled(false);
    dialogue->animator = anim;
    return anim;
}

GameObject* screenTapArea(Screen& s, ComicChapterController& chapter) {
    GameObject* o = ui::createUiObject(*s.scene, "ScreenButton", s.canvas);
    ui::rectTransformOf(*o).stretchToParent();
    auto* img = o->addComponent<ui::Image>();
    img->setSprite(engine::Sprite::solid({4, 4}));
    // Fully transparent: the image shows nothing and is there to give the button a graphic as
    // large as the screen.
    img->setColor(Color::rgba8(0, 0, 0, 0));
    auto* b = o->addComponent<ui::Button>();
    b->setTargetGraphic(img);
    // The listener holds a Ref and tests it on each click, so a tap with no chapter behind it does
    // nothing.
    engine::Ref<ComicChapterController> target = &chapter;
    b->onClick.addListener([target] {
        if (target) target->clickToTalk();
    });
    o->SetActive(false);
    return o;
}

// The Animator stays enabled, unlike the dialogue's, so the opening fade needs no call; closing
// needs the "close" trigger.
engine::Animator* screenMask(Screen& s) {
    GameObject* o = ui::createUiObject(*s.scene, "ScreenMask", s.canvas);
    ui::rectTransformOf(*o).stretchToParent();
    auto* img = o->addComponent<ui::Image>();
    img->setSprite(engine::Sprite::solid({4, 4}));
    img->setColor(Color::rgba8(253, 240, 222));
    // The mask covers the whole screen even when faded out, so it must let touches through to the
    // page below.
    img->setRaycastTarget(false);
    AnimatorState open = state("open", 0.6f);
    curve(open, AnimatedProperty::Alpha, {{0, 1}, {1, 0}}, engine::Ease::OutQuad);
    AnimatorState close = state("close", 1.0f);
    curve(close, AnimatedProperty::Alpha, {{0, 0}, {1, 1}}, engine::Ease::InOutQuad);
    auto c = controller(s, "mask", {open, close}, {"close"});
    onTrigger(*c, "", "close", "close");
    finish(s, *c);
    auto* anim = o->addComponent<engine::Animator>(c);
    anim->bindAlpha(*img);
    anim->setUnscaledTime(true);
    return anim;
}

namespace {
// One controller serves every leaf of a windowsill; each leaf has its own Animator to play it. The
// leaf stays opaque for 0.6 of the fall, 0.48 s, then fades out by 0.8 s, when the "leave" event
// comes.
std::shared_ptr<AnimatorController> leafFall(Screen& s) {
    AnimatorState still = state("still", 1);
    AnimatorState fall = state("fall", 0.8f);
    curve(fall, AnimatedProperty::PositionY, {{0, 0}, {1, -260}}, engine::Ease::InQuad);
    curve(fall, AnimatedProperty::PositionX, {{0, 0}, {0.5f, 30}, {1, -20}}, engine::Ease::InOutQuad);
    curve(fall, AnimatedProperty::Rotation, {{0, 0}, {1, 80}});
    curve(fall, AnimatedProperty::Alpha, {{0, 1}, {0.6f, 1}, {1, 0}});
    fall.events.push_back({1, "leave", {}});
    auto c = controller(s, "deadLeaf", {still, fall}, {"a"});
    onTrigger(*c, "still", "fall");
    finish(s, *c);
    return c;
}

std::shared_ptr<AnimatorController> plantPerk(Screen& s) {
    AnimatorState waiting = state("waiting", 1);
    curve(waiting, AnimatedProperty::Alpha, {{0, 0}, {1, 0}});
    AnimatorState perk = state("perk", 0.7f);
    curve(perk, AnimatedProperty::Alpha, {{0, 0}, {0.4f, 1}, {1, 1}});
    curve(perk, AnimatedProperty::Scale, {{0, 0.5f}, {0.6f, 1.15f}, {1, 1}}, engine::Ease::OutQuad);
    auto c = controller(s, "plant", {waiting, perk}, {"a"});
    onTrigger(*c, "waiting", "perk");
    finish(s, *c);
    return c;
}

// Where a plant's dead leaves hang, as offsets from the pot's middle (the stems are drawn there).
constexpr Vec2 kLeafSpots[] = {{-62, 40}, {58, 78}, {-40, 128}, {50, 10}};
} // namespace

std::vector<plant*> windowsillPlants(Screen& s, GameObject& panel, int plantsCount, int leavesPerPlant,
                                     float width) {
    GameObject* group = ui::createUiObject(*s.scene, "Plants", &panel);
    // The pots stand on the sill (the panel's middle), the leaves hanging from their stems.
    place(*group, {0.5f, 0.5f}, {width, 400}, {0, 160});
    group->addComponent<plants>();
    auto fall = leafFall(s);
    auto perk = plantPerk(s);
    std::vector<plant*> made;
    // Limited to the number of spots, so no two leaves of one plant hang in the same place; zero
    // or less still gives one leaf.
    int leaves = std::clamp(leavesPerPlant, 1, int(std::size(kLeafSpots)));
    for (int i = 0; i < plantsCount; ++i) {
        // Spreads the pots evenly, 130 in from both ends: three plants on a width of 900 stand at
        // -320, 0 and 320. A single plant takes the middle, which also avoids dividing by zero.
        float x = plantsCount > 1 ? -width / 2 + 130 + i * (width - 260) / float(plantsCount - 1) : 0;
        GameObject* pot = picture(s, *group, "Plant" + std::to_string(i + 1),
                                  kArt + "plant_" + std::to_string(i % 3), {240, 330}, {x, 0});
        auto* p = pot->addComponent<plant>();
        // Set on each plant, not just the final one, so whichever is finished last can move the
        // dialogue on.
        p->last = true;
        ui::Image* bloom = image(s, *pot, "Bloom", kArt + "bloom", {150, 150}, {0, 150});
        auto* bloomAnim = bloom->gameObject().addComponent<engine::Animator>(perk);
        bloomAnim->bindAlpha(*bloom);
        p->animator = bloomAnim;
        for (int j = 0; j < leaves; ++j) {
            // Starting one spot further for each plant makes neighbours look different: with two
            // leaves, the first plant uses spots 0 and 1, the second 1 and 2.
            Vec2 spot = kLeafSpots[(j + i) % std::size(kLeafSpots)];
            GameObject* leaf = ui::createUiObject(*s.scene, "Leaf" + std::to_string(j + 1), pot);
            place(*leaf, {0.5f, 0.5f}, {110, 110}, spot);
            // The art is a child of the leaf because the fall's position curves start at 0, 0.
            // Played on the leaf object itself they would pull it from its spot to the pot's
            // middle.
            ui::Image* art = image(s, *leaf, "Art", kArt + "dead_leaf", {90, 90}, {});
            art->setRaycastTarget(true);
            auto* anim = art->gameObject().addComponent<engine::Animator>(fall);
            anim->bindAlpha(*art);
            auto* dl = leaf->addComponent<deadLeaf>();
            dl->animator = anim;
            // Leaf and plant know each other: the leaf points to its plant, and the plant lists
            // the leaf's outer object, not the art.
            dl->m_plant = p;
            p->leaves.push_back(leaf);
        }
        made.push_back(p);
    }
    return made;
}

Dear31ErasureDemo* dustyPhoto(Screen& s, GameObject& panel, const std::string& photo, Vec2 size, Vec2 at,
                              ui::Text* progressText) {
    // The frame is 60 larger than the photo each way, which leaves a border of 30 around the
    // centred board.
    GameObject* frame = picture(s, panel, "PhotoFrame", kArt + "photo_frame", {size.x + 60, size.y + 60}, at);
    frame->getComponent<ui::Image>()->setType(ui::ImageType::Sliced);
    GameObject* boardObject = ui::createUiObject(*s.scene, "Board", frame);
    place(*boardObject, {0.5f, 0.5f}, size, {});
    auto* boardImage = boardObject->addComponent<ui::Image>();
    boardImage->setSprite(engine::Sprite::solid({4, 4}));
    boardImage->setColor(Color::rgba8(236, 226, 208));
    boardImage->setRaycastTarget(false);
    auto* board = boardObject->addComponent<ImageErasure>();
    // The set-up lives beside the frame, so it can be found by name in scripts and tests.
    GameObject* setup = s.scene->createGameObject("PhotoSetup");
    auto* demo = setup->addComponent<Dear31ErasureDemo>();
    demo->maskImg = s.art->picture(photo, {int(size.x), int(size.y)});
    demo->board = board;
    demo->progressText = progressText;
    return demo;
}

// Call it once per chapter, after the page, dialogue and mask exist, since it creates the tap area
// itself. The page must come from comicPage, because its drag is used without a test; endButton
// may be null.
void wireChapter(Screen& s, ComicChapterController& chapter, ComicPage& page, engine::Animator* dialogue,
                 engine::Animator* mask, GameObject* endButton) {
    chapter.transform = &ui::rectTransformOf(*page.page);
    chapter.pageDrag = page.drag;
    page.drag->chapter = &chapter;
    chapter.animator = dialogue;
    chapter.maskAnimator = mask;
    chapter.endbutton = endButton;
    chapter.screenButton = screenTapArea(s, chapter);
    backToHouseButton(s); // above the tap area: the way home is open at every moment
    // Looked up by name after backToHouseButton has run; if nothing is found, houseWay keeps its
    // earlier value.
    if (GameObject* way = s.scene->find("BackToHouse")) chapter.houseWay = way->getComponent<loadNextScene>();
    if (endButton) endButton->SetActive(false);
}

} // namespace game::story_scene

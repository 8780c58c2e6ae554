/*
 * Builds the garden's controls on the house's main UI and ties them to the minigames, in two
 * passes. The first creates the buttons, the farm bar with its seeds, the hint and the toast; the
 * second runs once the pond and the farm exist and sets their callbacks. Entering or leaving farm
 * mode goes through one callback that swaps the house's buttons for the bar and moves the camera.
 * Closures that touch engine objects hold Refs and check them when called, so a destroyed target
 * is skipped. Messages go two ways: the toast fades by itself, the hint stays until replaced.
 */
#include "game/scenes/garden/GardenInterface.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cats/MouseController.h"
#include "game/cats/ScreenFollower.h"
#include "game/core/GameLayers.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/house/view/CameraDrag.h"
#include "game/manager/GameManager.h"
#include "game/minigames/MinigameData.h"
#include "game/minigames/MinigameHost.h"
#include "game/minigames/farming/Chop.h"
#include "game/minigames/farming/FarmMode.h"
#include "game/minigames/farming/branch.h"
#include "game/minigames/farming/farmLand.h"
#include "game/minigames/farming/seedButton.h"
#include "game/minigames/fishing/Fishing.h"
#include "game/scenes/garden/Garden.h"
#include "game/scenes/house/HouseInterface.h"
#include "game/widgets/UiKit.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game::garden {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The camera may go this far down in the plain house view too, so the whole
// lawn can be seen.
constexpr float kLowestCameraY = -4;

// The key builds the picture names, so carrot stands for seed_carrot, hand_carrot and crop_carrot
// under Images/minigames; the caption is what the player reads.
struct Seed {
    const char* key;
    const char* caption;
};
constexpr Seed kSeeds[] = {
    {"carrot", "胡萝卜"}, {"tomato", "番茄"}, {"sunflower", "向日葵"}, {"zishu", "紫薯"}};

using uikit::place;

// A round button with an icon and a caption under it, as the house's own
// buttons are (a little wider, for the longer captions).
ui::Button* roundButton(const decorate::DecorationArt& art, GameObject& parent, const std::string& name,
                        const std::string& colour, const std::string& icon, const std::string& caption) {
    engine::SpritePtr face = art.picture("Images/ui/button_round_" + colour, {160, 160});
    engine::SpritePtr glyph = art.picture(icon, {90, 90});
    return uikit::roundButton(parent, name, face, glyph, caption, {.icon = 96, .captionWidth = 200});
}

} // namespace

GardenInterface buildGardenInterface(engine::Scene& scene, const house_scene::HouseInterface& houseUi,
                                     const decorate::DecorationArt& art, const minigames::MinigameData& data,
                                     Garden& g) {
    GardenInterface out;
    GameObject* mainUI = houseUi.mainUI.get();
    // Without a main UI nothing is built: out comes back with its defaults and g's interface
    // references stay unset, which the connecting step allows for.
    if (!mainUI) return out;
    if (ui::Button* b = houseUi.decorateButton.get()) out.houseButtons = b->gameObject().parent();

    // 农场: over the left end of the house's row of buttons (the scoop button has
    // the right).
    ui::Button* farmButton =
        roundButton(art, *mainUI, "FarmButton", "green", "Images/minigames/crop_sunflower", "农场");
    place(farmButton->gameObject(), {0, 0}, {0, 0}, {176, 210}, {40, 300});
    g.farmButton = farmButton;

    // The farm's bar: the seed bag, 种子袋 and 返回.
    ui::Image* bar =
        uikit::picture(art, *mainUI, "FarmBar", "Images/ui/panel_peach", {1080, 330}, {.sliced = true});
    GameObject* barObject = &bar->gameObject();
    place(*barObject, {0.5f, 0}, {0.5f, 0}, {1060, 330}, {0, 10});
    bar->setRaycastTarget(true); // taps on the bar never reach the farm behind it
    g.farmBar = barObject;

    GameObject* bag = ui::createUiObject(scene, "SeedBag", barObject);
    place(*bag, {0, 0.5f}, {0, 0.5f}, {700, 290}, {24, 0});
    auto* bagGroup = bag->addComponent<ui::CanvasGroup>();
    auto* bagAni = bag->addComponent<engine::Animator>(data.controller("seedBag"));
    bagAni->bindAlpha(*bagGroup);
    engine::Ref<ui::CanvasGroup> groupRef(bagGroup);
    // In state out the bag is open for use. In any other state its seeds neither catch taps nor
    // react, so a bag that has faded away cannot be pressed.
    bagAni->onStateEntered([groupRef](const std::string& state) {
        if (ui::CanvasGroup* grp = groupRef.get()) {
            grp->setBlocksRaycasts(state == "out");
            grp->setInteractable(state == "out");
        }
    });
    // Sets the closed look by hand for the time before the animator reports a state.
    bagGroup->setAlpha(0);
    bagGroup->setBlocksRaycasts(false);
    g.seedBag = bag;
    out.seedBagAni = bagAni;

    // Pairs each picture a seed may be shown as with the picture of its crop. The list is shared
    // because cropFor is handed on to the farm and outlives this function.
    auto crops = std::make_shared<std::vector<std::pair<engine::SpritePtr, engine::SpritePtr>>>();
    for (size_t i = 0; i < std::size(kSeeds); ++i) {
        const Seed& seed = kSeeds[i];
        GameObject* slot = ui::createUiObject(scene, std::string("Seed_") + seed.key, bag);
        // Slots are 160 wide and 164 apart: the fourth starts at 4 + 492 = 496 and ends at 656 of
        // the bag's 700. A fifth seed would not fit without a wider bag.
        place(*slot, {0, 0.5f}, {0, 0.5f}, {160, 260}, {4 + 164 * float(i), 0});
        ui::Image* packet = uikit::picture(art, *slot, "Packet",
                                           std::string("Images/minigames/seed_") + seed.key, {150, 180});
        place(packet->gameObject(), {0.5f, 1}, {0.5f, 1}, {150, 180}, {0, 0});
        packet->setRaycastTarget(true);
        GameObject* caption = ui::createUiObject(scene, "Caption", slot);
        place(*caption, {0.5f, 0}, {0.5f, 0}, {170, 60}, {0, 4});
        uikit::label(*caption, "Text", seed.caption, 34);
        auto* button = slot->addComponent<ui::Button>();
        button->setTargetGraphic(packet);
        auto* sb = slot->addComponent<minigames::seedButton>();
        sb->pointer = g.pointer;
        sb->image = packet;
        std::string hand = std::string("Images/minigames/hand_") + seed.key;
        if (art.has(hand)) sb->inHand = art.picture(hand, {});
        g.seeds.push_back(sb);
        engine::SpritePtr crop = art.picture(std::string("Images/minigames/crop_") + seed.key, {130, 160});
        crops->emplace_back(packet->sprite(), crop);
        // A held seed may show its packet or, where the art has one, its in-hand picture, so both
        // lead to the same crop.
        if (sb->inHand) crops->emplace_back(sb->inHand, crop);
    }
    out.cropFor = [crops](const engine::SpritePtr& seed) -> engine::SpritePtr {
        // Pictures are matched by sprite pointer, not by name. A picture that is not listed gets
        // the first seed's crop, the carrot.
        for (auto& [packet, crop] : *crops)
            if (packet == seed) return crop;
        return crops->empty() ? seed : crops->front().second;
    };

    ui::Button* bagButton = roundButton(art, *barObject, "BagButton", "yellow", "Images/icons/bag", "种子袋");
    place(bagButton->gameObject(), {1, 0.5f}, {1, 0.5f}, {176, 210}, {-200, 0});
    g.bagButton = bagButton;
    ui::Button* close = roundButton(art, *barObject, "CloseButton", "orange", "Images/icons/house", "返回");
    place(close->gameObject(), {1, 0.5f}, {1, 0.5f}, {176, 210}, {-20, 0});
    g.closeButton = close;
    barObject->SetActive(false);

    // The hint at the top of the farm, and the feedback line over the buttons.
    ui::Image* hint =
        uikit::picture(art, *mainUI, "FarmHint", "Images/ui/panel_small", {960, 100}, {.sliced = true});
    place(hint->gameObject(), {0.5f, 1}, {0.5f, 1}, {1000, 104},
          {0, -380}); // under the top bars and the small print
    g.hint = uikit::label(hint->gameObject(), "Text", "", 40);
    hint->gameObject().SetActive(false);

    ui::Image* toast =
        uikit::picture(art, *mainUI, "GardenToast", "Images/ui/panel_small", {760, 110}, {.sliced = true});
    place(toast->gameObject(), {0.5f, 0}, {0.5f, 0}, {800, 110},
          {0, 1240}); // over the house, clear of the garden
    auto* toastGroup = toast->gameObject().addComponent<ui::CanvasGroup>();
    toastGroup->setAlpha(0);
    // The toast is hidden by alpha and not by SetActive, so its panel still lies over a strip of
    // the screen; without this it could swallow taps there.
    toastGroup->setBlocksRaycasts(false);
    g.toast = uikit::label(toast->gameObject(), "Text", "", 42);
    engine::Ref<ui::Text> toastText = g.toast;
    engine::Ref<ui::CanvasGroup> toastRef(toastGroup);
    out.say = [toastText, toastRef](const std::string& line) {
        ui::Text* t = toastText.get();
        ui::CanvasGroup* grp = toastRef.get();
        if (!t || !grp) return;
        t->setText(line);
        auto& tweens = engine::TweenManager::of(t->engine());
        // A line said while the last one is still up must stop that one's fade first, or the old
        // tween would go on pulling the alpha to 0 under the new text. Each line stands for 1.8
        // seconds and is gone after 2.4.
        tweens.killTweensOf(*grp);
        grp->setAlpha(1);
        tweens.fade(*grp, 0, 0.6f).setDelay(1.8f).setUpdate(true);
    };
    layers::putOnLayer(*farmButton->gameObject().parent(), layers::kUI);
    return out;
}

void connectGardenInterface(GardenInterface& out, Garden& g, GameManager* gm, CameraDrag* pan,
                            engine::Vec3 farmView) {
    // say is empty when there was no main UI, and calling an empty std::function throws, so a
    // do-nothing one takes its place.
    auto say = out.say ? out.say : [](const std::string&) {};
    engine::Ref<ui::Text> hint = g.hint;
    auto setHint = [hint](const std::string& line) {
        if (ui::Text* t = hint.get()) t->setText(line);
    };
    if (minigames::Fishing* spot = g.fishing.get()) {
        spot->onCast = [say] { say("浮漂动了别急，出现「！」时再点鱼竿"); };
        spot->onCaught = [say] { say("钓到啦！一条漂亮的锦鲤"); };
        spot->onMissed = [say] { say("鱼儿溜走了，再抛一次竿吧"); };
    }
    if (minigames::farmLand* land = g.land.get()) {
        // The hint tells the player what is going on or comes next, while the toast reports
        // something finished: only plant and filled use both. A name not listed here changes
        // nothing.
        land->onAction = [say, setHint](const std::string& what) {
            if (what == "dig") {
                setHint("嘿咻嘿咻，正在挖土……");
            } else if (what == "dug") {
                setHint("挖好了！从种子袋选一颗种子，点挖好的土种下");
            } else if (what == "plant") {
                say("种下啦！");
                setHint("点种过的土可以把它填平，点空田地再挖一块");
            } else if (what == "fill") {
                setHint("正在填土……");
            } else if (what == "filled") {
                say("填平了，这块地可以重新挖");
                setHint("点一块田地，再点铲子挖土；点大树摇一摇");
            }
        };
    }
    if (minigames::Chop* tree = g.tree.get(); tree && tree->branch)
        if (auto* b = tree->branch->getComponent<minigames::branch>())
            b->onPicked = [say] { say("捡到一根树枝，放进背包了"); };

    engine::Ref<minigames::FarmMode> mode = g.farmMode;
    engine::Ref<minigames::farmLand> land = g.land;
    engine::Ref<CameraDrag> camera(pan);
    if (pan) {
        // This can only lower the limit: a minY of -2 becomes -4, one of -6 stays.
        pan->minY = std::min(pan->minY, kLowestCameraY);
        // In farm mode the pan keeps the farm and the tree in view as well as the house.
        auto house = pan->keepInView;
        std::shared_ptr<const minigames::MinigameHost> host = g.host;
        // Wraps the function that was there and asks the state on each call, so the pan follows
        // the mode without being told. Outside farm mode the old rectangle comes back unchanged.
        pan->keepInView = [house, host] {
            engine::Rect r = house ? house() : engine::Rect{-8, -12.5f, 21, 12.5f};
            if (!host || host->currentState() != "farm") return r;
            const engine::Rect garden{-8, -12.5f, 21, 12.5f};
            // The smallest rectangle around both. A house of {-5, -2, 10, 14} reaches x 5 and y
            // 12, so the result is {-8, -12.5, 21, 24.5}: x from -8 to 13, y from -12.5 to 12.
            float x0 = std::min(r.x, garden.x), y0 = std::min(r.y, garden.y);
            float x1 = std::max(r.xMax(), garden.xMax()), y1 = std::max(r.yMax(), garden.yMax());
            return engine::Rect{x0, y0, x1 - x0, y1 - y0};
        };
    }
    // What entering must remember for leaving sits behind shared pointers, because the captures of
    // the lambda below are const. Leaving reads what the last entry stored, so entries and exits
    // are expected to alternate.
    auto cameraBefore = std::make_shared<engine::Vec3>();
    engine::Ref<GameObject> houseButtons = out.houseButtons, farmBar = g.farmBar, hintBox;
    if (ui::Text* t = g.hint.get()) hintBox = t->gameObject().parent();
    engine::Ref<GameObject> farmButton;
    if (ui::Button* b = g.farmButton.get()) farmButton = &b->gameObject();
    if (minigames::FarmMode* m = mode.get()) {
        // Other round buttons over the house's row (the scoop button) step aside in
        // farm mode too, and come back as they were.
        auto asideWasShown = std::make_shared<bool>(false);
        m->onFarmMode = [=](bool farming) {
            for (auto& [o, on] : {std::pair{houseButtons, !farming}, std::pair{farmButton, !farming},
                                  std::pair{farmBar, farming}, std::pair{hintBox, farming}})
                if (GameObject* obj = o.get()) obj->SetActive(on);
            GameObject* row = houseButtons.get();
            GameObject* mainUI = row ? row->parent() : nullptr;
            if (GameObject* aside = mainUI ? mainUI->find("ScoopButton") : nullptr) {
                // Read before the SetActive below changes it. A scoop button that was hidden
                // before farm mode therefore stays hidden after it.
                if (farming) *asideWasShown = aside->activeSelf();
                aside->SetActive(!farming && *asideWasShown);
            }
            if (farming) {
                setHint("点一块田地，再点铲子挖土；点大树摇一摇");
                if (minigames::FarmMode* fm = mode.get()) fm->FarmingAppear();
            }
            if (CameraDrag* c = camera.get()) {
                // Keeps where the camera was heading, not where it was, and has to come before the
                // target is overwritten.
                if (farming) *cameraBefore = c->targetPosition;
                engine::Vec3 to =
                    farming ? engine::Vec3{farmView.x, farmView.y, c->targetPosition.z} : *cameraBefore;
                // The target stays within the pan's own limits. The farm view's y of -3.8 gets
                // past the lower one because minY was brought down to -4 or less above; with a
                // higher limit the camera would stop short of the farm.
                c->targetPosition = {std::clamp(to.x, c->minX, c->maxX), std::clamp(to.y, c->minY, c->maxY),
                                     to.z};
            }
        };
    }
    // The buttons go through the game manager's switches, as the mode is the
    // manager's.
    engine::Ref<GameManager> manager(gm);
    if (ui::Button* b = g.farmButton.get())
        b->onClick.addListener([manager, mode] {
            if (GameManager* m = manager.get())
                m->farmfarm();
            else if (minigames::FarmMode* f = mode.get())
                f->farmfarm();
        });
    if (ui::Button* b = g.closeButton.get())
        b->onClick.addListener([manager, mode] {
            if (GameManager* m = manager.get())
                m->farmClose();
            else if (minigames::FarmMode* f = mode.get())
                f->farmClose();
        });
    if (ui::Button* b = g.bagButton.get())
        b->onClick.addListener([mode] {
            minigames::FarmMode* m = mode.get();
            if (!m || !m->FarmingAni) return;
            // Any state but in counts as open, so a press then closes the bag.
            if (m->FarmingAni->isInState("in"))
                m->FarmingAppear();
            else
                m->FarmingDisappear();
        });
    for (auto& seedRef : g.seeds) {
        minigames::seedButton* sb = seedRef.get();
        auto* button = sb ? sb->gameObject().getComponent<ui::Button>() : nullptr;
        if (!button) continue;
        engine::Ref<minigames::seedButton> seed(sb);
        button->onClick.addListener([seed, land, setHint] {
            minigames::seedButton* s = seed.get();
            minigames::farmLand* l = land.get();
            if (!s || !l) return;
            // The same seed again puts it away: a phone has no second button to do
            // that.
            MouseController* p = l->pointer.get();
            // The pointer may carry the packet's picture or the in-hand one, so both are compared.
            // The return keeps this press from also reaching seedButtonPressed; a different seed
            // fails the test and goes on to it.
            if (l->holdingSeed() && p && s->image &&
                (p->plant == s->image->sprite() || (s->inHand && p->plant == s->inHand))) {
                l->dropSeed();
                setHint("种子收起来了");
                return;
            }
            s->seedButtonPressed();
            setHint("点一块挖好的土种下；再点这颗种子收起");
        });
    }
}

} // namespace game::garden

/*
 * Wires the shopkeeper's dialogue into the house. buildTutorial makes one canvas whose root object
 * carries a `scene2`, and hands it the widgets and callbacks it drives. Buttons press the dialogue
 * on, animation events reach it through small components, and the bag answers by setting textIndex
 * and pressing. The root starts hidden; once the save is loaded, the `loaded` callback shows
 * either the tutorial or the house. Button handlers hold engine::Ref handles and test them, so a
 * press after the target is gone does nothing. The litter list and the two offer flags are
 * shared_ptr state, because several closures outliving the build must see the same values.
 */
#include "game/scenes/story/TutorialScene.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/storage/StorageModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameLayers.h"
#include "game/economy/FishCoinController.h"
#include "game/economy/bagManager.h"
#include "game/economy/itemButton.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/litter/CleanShit.h"
#include "game/litter/LitterKinds.h"
#include "game/manager/GameManager.h"
#include "game/scenes/house/HouseBuilder.h"
#include "game/scenes/house/HouseInterface.h"
#include "game/scenes/litter/LitterScene.h"
#include "game/scenes/story/StoryMoves.h"
#include "game/scenes/story/StoryScreen.h"
#include "game/story/MainMenu.h"
#include "game/story/OpeningCutscene.h"
#include "game/story/contract.h"
#include "game/story/contract1.h"
#include "game/story/scene2.h"
#include "game/widgets/UiKit.h"

#include <algorithm>
#include <vector>

namespace game::tutorial_scene {

namespace {

namespace ui = engine::ui;
using engine::AnimatedProperty;
using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;
using namespace story_scene;

// Over the house's interface and its storey selector.
constexpr int kCanvasOrder = 40;
// The slots fill a grid four wide and two high. Changing this number also means changing the grid
// size and the cell positions in addSellBag, which are worked out for two rows.
constexpr int kBagSlots = 8;
// Where the job seeker (later the scooper) stands on the box, opposite the shopkeeper.
constexpr Vec2 kSeekerAt{250, -20}, kSeekerSize{350, 500};

// Matches the whole name exactly. The bag's contents and the first-litter offer both rest on this
// test, so an item counts as litter in both places or in neither.
bool isLitter(const std::string& name) {
    return std::any_of(litter::kLitterPictures.begin(), litter::kLitterPictures.end(),
                       [&](std::string_view kind) { return kind == name; });
}

GameObject* stretched(GameObject& parent, const std::string& name) {
    GameObject* o = uikit::uiChild(parent, name);
    uikit::stretch(*o);
    return o;
}

// Passes null through, and also gives null for an object without an Image, so callers that
// dereference the result must know the object has one.
ui::Image* imageOf(GameObject* o) {
    return o ? o->getComponent<ui::Image>() : nullptr;
}

// The box the lines are written in, with the whole box as the button that goes on.
struct DialogBox {
    // These are plain pointers used just while building; buildTutorial copies them into the
    // dialogue's own fields.
    GameObject* root = nullptr;
    ui::Text* text = nullptr;
    ui::Text* speaker = nullptr;
    GameObject* button = nullptr;
    GameObject* tag = nullptr;
};

// Builds the box with an empty text; buildTutorial writes the opening line once the other parts
// exist. The dialogue is needed here because the next button calls straight into it.
DialogBox dialogBox(Screen& s, GameObject& parent, scene2& dialogue) {
    DialogBox d;
    d.root = panel(s, parent, "DialogBox", {1000, 380}, {0, -530});
    d.text = label(s, *d.root, "Text", "", 46, {880, 250}, {0, 10});
    d.text->setAlignment(ui::TextAnchor::UpperLeft);
    // A name plate on the box's top edge: who is speaking.
    GameObject* plate = panel(s, *d.root, "Speaker", {260, 80}, {-330, 185}, "Images/ui/panel_peach");
    d.speaker = label(s, *plate, "Name", "店长", 40, {240, 70}, {0, 0});
    // Added after the text and the name plate, so it lies over both and a tap on either still
    // lands on the button.
    d.button = stretched(*d.root, "NextButton");
    auto* hit = d.button->addComponent<ui::Image>();
    // Fully transparent, yet the Image must be there: it is the surface that catches the tap.
    hit->setColor(Color{1, 1, 1, 0});
    auto* b = d.button->addComponent<ui::Button>();
    // There is nothing visible to tint, so the button's own colour changes are switched off.
    b->setTransition(ui::Transition::None);
    engine::Ref<scene2> ref = &dialogue;
    b->onClick.addListener([ref] {
        if (scene2* d = ref.get()) d->dialogButtonPressed();
    });
    // The marker that says a tap goes on: a small arrow and a word, bottom right.
    d.tag = ui::createUiObject(*s.scene, "Tag", d.root);
    place(*d.tag, {1, 0}, {260, 70}, {-150, 50});
    label(s, *d.tag, "Caption", "点击继续", 34, {180, 60}, {-30, 0}, kSoftInk);
    GameObject* arrow = picture(s, *d.tag, "Arrow", "Images/icons/arrow", {48, 48}, {90, 0});
    arrow->transform().setLocalRotation(-90); // the arrow points down, at the next line
    Moves bob;
    bob.idle({curve(AnimatedProperty::Scale, {{0, 1}, {0.5f, 1.12f}, {1, 1}}, Ease::InOutSine)}, {}, 1);
    // Set on the state that idle has just added, and before attach hands the moves to the
    // animator. Without it the arrow would swell once and stop.
    bob.controller->states.back().loop = true;
    bob.attach(*arrow, s.scene->engine().log());
    return d;
}

// A row of two choices above the box.
GameObject* choiceRow(Screen& s, GameObject& parent, const std::string& name, const std::string& yes,
                      std::function<void()> onYes, const std::string& no, std::function<void()> onNo) {
    // The row is 150 high at -820, so it covers -895 to -745 and stays clear of the box, whose
    // lower edge is at -530 - 190 = -720. The two buttons, 420 wide at -230 and 230, leave a gap
    // of 40 between them.
    GameObject* row = ui::createUiObject(*s.scene, name, &parent);
    place(*row, {0.5f, 0.5f}, {1000, 150}, {0, -820});
    button(s, *row, "YesButton", yes, "orange", {420, 130}, {-230, 0}, std::move(onYes));
    button(s, *row, "NoButton", no, "grey", {420, 130}, {230, 0}, std::move(onNo));
    // Hidden until the dialogue, which keeps the returned row, wants an answer.
    row->SetActive(false);
    return row;
}

// The contract: a scroll that unrolls, then the panel with the terms, the name field and 签名.
void addContract(Screen& s, GameObject& root, scene2& dialogue) {
    // Builds two separate objects at the same spot: the scroll, which plays its unrolling and
    // reports the end, and the sheet with the name field. The dialogue gets the scroll as
    // contractGO and the sheet's animator as contract, so the two fields lead to different
    // objects.
    engine::Log& log = s.scene->engine().log();
    GameObject* scroll = picture(s, root, "ContractScroll", "Images/story/contract", {760, 900}, {0, 260});
    Moves unroll;
    // The scroll starts at a twentieth of its height rather than at nothing, and the event sits on
    // the last key, so it fires when the scroll is fully open.
    unroll.idle({curve(AnimatedProperty::ScaleY, {{0, 0.05f}, {1, 1}}, Ease::OutCubic)}, {event(1, "appear")},
                0.7f);
    engine::Animator* unrolling = unroll.attach(*scroll, log);
    // Stands between the animator and the dialogue: it receives the event's name and knows both
    // the dialogue and, from the end of this function, the sheet.
    auto* relay = scroll->addComponent<contract1>();
    relay->m_scene2 = &dialogue;
    engine::Ref<contract1> relayRef = relay;
    unrolling->addEventHandler("appear", [relayRef](const engine::AnimatorEvent& e) {
        if (contract1* r = relayRef.get()) r->onAnimationEvent(e.function);
    });
    scroll->SetActive(false);
    dialogue.contractGO = scroll;

    GameObject* sheet = panel(s, root, "ContractPanel", {860, 1000}, {0, 260}, "Images/story/contract");
    auto* group = sheet->addComponent<ui::CanvasGroup>();
    label(s, *sheet, "Title", "工作合约", 64, {700, 100}, {0, 340});
    auto* terms = label(s, *sheet, "Terms",
                        "一、乙方自愿成为猫咪小屋的铲屎官。\n二、乙方要照顾好小屋里的每一只猫咪。\n"
                        "三、猫塔建到九层，即可申请退休。",
                        40, {720, 300}, {0, 130});
    terms->setAlignment(ui::TextAnchor::UpperLeft);
    label(s, *sheet, "SignHere", "乙方签名：", 42, {640, 60}, {0, -70});
    GameObject* field = panel(s, *sheet, "NameField", {640, 120}, {0, -160}, "Images/ui/panel_small");
    // The typed text and the hint share one rectangle, because the input field shows them in the
    // same place.
    ui::Text* typed = label(s, *field, "Text", "", 48, {580, 100}, {0, 0});
    ui::Text* hint = label(s, *field, "Placeholder", "点这里写下你的名字", 42, {580, 100}, {0, 0}, kSoftInk);
    auto* input = field->addComponent<ui::InputField>();
    input->setTextComponent(typed);
    input->setPlaceholder(hint);
    // The limit belongs to scene2, so the field and the code that reads the name work with one
    // number.
    input->setCharacterLimit(scene2::kNameLimit);
    dialogue.nameInput = input;
    engine::Ref<scene2> ref = &dialogue;
    // The button only passes the press on. Whether the name will do, and when the sheet leaves, is
    // up to confirmName.
    button(s, *sheet, "ConfirmButton", "签名", "green", {360, 130}, {0, -350}, [ref] {
        if (scene2* d = ref.get()) d->confirmName();
    });
    auto* panelComponent = sheet->addComponent<contract>();
    Moves leave;
    // The sheet rests in an idle state without curves and plays the half-second fade and shrink
    // when "leave" is triggered. Its last key raises the event handled below, and that spelling
    // must match the handler's exactly.
    leave.idle().on("leave", 0.5f,
                    {curve(AnimatedProperty::Alpha, {{0, 1}, {1, 0}}, Ease::Linear),
                     curve(AnimatedProperty::Scale, {{0, 1}, {1, 0.6f}}, Ease::InCubic)},
                    {event(1, "disappare")});
    engine::Animator* leaving = leave.attach(*sheet, log);
    // The alpha curve acts on this group, which fades the sheet with its labels, field and button
    // as one.
    leaving->bindAlpha(*group);
    engine::Ref<contract> panelRef = panelComponent;
    leaving->addEventHandler("disappare", [panelRef](const engine::AnimatorEvent&) {
        if (contract* c = panelRef.get()) c->disappare();
    });
    sheet->SetActive(false);
    // Filled in only now, as the sheet did not exist when the relay was made. Both objects are
    // hidden by this point, so no event can arrive before the link is set.
    relay->contract = sheet;
    dialogue.contract = leaving;
}

// The puff of the transformation: it swells and fades over the scooper, then goes.
GameObject* addSmoke(Screen& s, GameObject& root) {
    // Centred on kSeekerAt, the same point as the job seeker and the scooper, so the puff covers
    // the swap from one to the other.
    GameObject* smoke = picture(s, root, "Smoke", "Images/story/smoke", {560, 560}, kSeekerAt);
    auto* group = smoke->addComponent<ui::CanvasGroup>();
    Moves puff;
    // The puff grows from 0.4 to 1.5 times its size but keeps at least 0.9 of its opacity until
    // 0.6 of the way, then clears quickly. It is therefore thick during the part in which the
    // figures can change.
    puff.idle({curve(AnimatedProperty::Scale, {{0, 0.4f}, {1, 1.5f}}, Ease::OutCubic),
               curve(AnimatedProperty::Alpha, {{0, 1}, {0.6f, 0.9f}, {1, 0}}, Ease::Linear)},
              {event(1, "done")}, 0.9f);
    engine::Animator* ani = puff.attach(*smoke, s.scene->engine().log());
    ani->bindAlpha(*group);
    engine::Ref<GameObject> ref = smoke;
    ani->addEventHandler("done", [ref](const engine::AnimatorEvent&) {
        // The smoke is switched off and not destroyed, so the dialogue's pointer to it stays good.
        if (GameObject* o = ref.get()) o->SetActive(false);
    });
    smoke->SetActive(false);
    return smoke;
}

// The bag the shopkeeper looks into: the player's litter, one slot per kind, picked by a tap.
struct SellBag {
    GameObject* root = nullptr;
    bagManager* bag = nullptr;
    // Entry i is the item shown in slot i. It is shared because this struct is copied into the
    // fillBag closure while the soldSlot closure holds the list by itself; with a plain vector
    // each would have its own copy and sales would look up stale names.
    std::shared_ptr<std::vector<std::string>> names = std::make_shared<std::vector<std::string>>();
    ui::Text* empty = nullptr;
    ui::Button* sellButton = nullptr;
};

// Makes the slots and buttons once, without any items in them; fillSellBag later decides which
// slots show and what they hold.
SellBag addSellBag(Screen& s, GameObject& root) {
    SellBag b;
    b.root = panel(s, root, "SellBag", {900, 700}, {0, 200});
    label(s, *b.root, "Title", "选出要卖给店长的东西", 50, {800, 80}, {0, 280});
    GameObject* grid = ui::createUiObject(*s.scene, "Slots", b.root);
    // Cells are 180 wide with gaps of 16, a step of 196. The last gap is taken off, which gives
    // 768 by 376.
    place(*grid, {0.5f, 0.5f}, {4 * 196 - 16, 2 * 196 - 16}, {0, 20});
    b.bag = b.root->addComponent<bagManager>(); // hiding the bag hides all of it
    b.bag->spriteWhite = s.art->picture("Images/ui/panel_small", {256, 256});
    b.bag->spriteEmpty = b.bag->spriteWhite;
    for (int i = 0; i < kBagSlots; ++i) {
        // Slots run left to right, then down. Slot 5 is column 1, row 1, and lands at -294 + 196 =
        // -98 across and 98 - 196 = -98 up.
        int col = i % 4, row = i / 4;
        GameObject* cell = panel(s, *grid, std::to_string(i), {180, 180},
                                 {-294 + col * 196.0f, 98 - row * 196.0f}, "Images/ui/panel_small");
        auto* slot = cell->addComponent<itemButton>();
        slot->bg = imageOf(cell);
        // Lies over the whole cell, clear at first. It must not be a raycast target, or it would
        // take the taps meant for the cell's button beneath it.
        GameObject* hi = panel(s, *cell, "Highlight", {180, 180}, {0, 0}, "Images/ui/panel_small");
        imageOf(hi)->setColor(Color{1, 1, 1, 0});
        imageOf(hi)->setRaycastTarget(false);
        slot->m_image = imageOf(hi);
        GameObject* icon = picture(s, *cell, "Icon", "Images/ui/panel_small", {130, 130}, {0, 8});
        slot->icon = imageOf(icon);
        slot->m_text = label(s, *cell, "Count", "", 34, {150, 44}, {10, -62});
        slot->m_text->setAlignment(ui::TextAnchor::LowerRight);
        auto* click = cell->addComponent<ui::Button>();
        click->setTargetGraphic(slot->bg.get());
        slot->button = click;
        engine::Ref<itemButton> slotRef = slot;
        click->onClick.addListener([slotRef] {
            if (itemButton* x = slotRef.get()) x->sendID();
        });
        // The order of this list is the slot number that fillSellBag uses to look up a name, so
        // cells must be added in index order.
        b.bag->itemButtons.push_back(slot);
    }
    b.empty = label(s, *b.root, "Empty", "还没有可以卖的东西", 42, {760, 80}, {0, 20}, kSoftInk);
    engine::Ref<bagManager> bagRef = b.bag;
    b.sellButton = button(s, *b.root, "SellButton", "出售", "orange", {320, 120}, {-180, -280}, [bagRef] {
        bagManager* bag = bagRef.get();
        if (!bag) return;
        // With nothing picked the press does nothing. Otherwise preSell is called once, however
        // many slots are selected, and it works on the bag as a whole.
        for (auto& slot : bag->itemButtons)
            if (itemButton* x = slot.get(); x && x->m_selected) {
                bag->preSell();
                return;
            }
    });
    button(s, *b.root, "CancelButton", "算了", "grey", {320, 120}, {180, -280}, [bagRef] {
        if (bagManager* bag = bagRef.get()) bag->notSell();
    });
    b.root->SetActive(false);
    return b;
}

// Refills the bag's slots from the inventory's litter, in inventory order.
void fillSellBag(const SellBag& b, GameManager& gm, const decorate::DecorationArt& art) {
    // The list is emptied in place, never replaced, because the sale callback holds the same one.
    b.names->clear();
    for (size_t i = 0; i < gm.inventory.itemsData.size(); ++i)
        if (isLitter(gm.inventory.itemsData[i])) b.names->push_back(gm.inventory.itemsData[i]);
    // The bag is reset before the slots are dressed; the other way round, the reset could undo the
    // pictures and states set below.
    b.bag->resetButtons();
    for (size_t i = 0; i < b.bag->itemButtons.size(); ++i) {
        itemButton* slot = b.bag->itemButtons[i].get();
        if (!slot) continue;
        // With three kinds of litter, slots 0 to 2 are shown and 3 to 7 are hidden. A hidden slot
        // keeps its old picture, which is replaced when the slot is next filled.
        bool filled = i < b.names->size();
        slot->gameObject().SetActive(filled);
        if (!filled) continue;
        const std::string& name = (*b.names)[i];
        if (auto* icon = slot->icon.get()) {
            icon->setSprite(art.picture(std::string(litter::kClumpPictureFolder) + name, {130, 130}));
            icon->setColor(Color{1, 1, 1, 1});
        }
        // The number is the whole stack of that kind, which is also what a sale takes away.
        if (auto* count = slot->m_text.get()) count->setText(std::to_string(gm.inventory.itemCount(name)));
        if (auto* bg = slot->bg.get()) bg->setSprite(b.bag->spriteWhite);
        if (auto* click = slot->button.get()) click->setInteractable(true);
    }
    b.empty->gameObject().SetActive(b.names->empty());
}

// The tutorial and the house exclude each other: one call turns one on and the other off, and
// keeps skipTutorial in step. Missing objects are passed over.
void showTutorial(GameManager& gm, bool on) {
    gm.skipTutorial = !on;
    if (auto* d = gm.dialogUIGO.get()) d->SetActive(on);
    if (auto* g = gm.mainGame.get()) g->SetActive(!on);
    if (auto* u = gm.mainUIGO.get()) u->SetActive(!on);
}

} // namespace

TutorialParts buildTutorial(engine::Scene& scene, std::shared_ptr<const decorate::DecorationArt> art,
                            house::House& house, const house_scene::HouseInterface& houseUi,
                            const TutorialOptions& options) {
    TutorialParts parts;
    GameManager* gm = house.gm.get();
    // Without a manager nothing is built and the returned handles are all empty, which
    // showDialogueAgain tolerates.
    if (!gm) return parts;
    Screen s;
    s.scene = &scene;
    s.art = art;
    s.canvas = ui::createUiObject(scene, "TutorialCanvas");
    s.canvas->addComponent<ui::Canvas>()->setSortingOrder(kCanvasOrder);

    // The dialogue's own object holds the whole tutorial and the counter.
    GameObject* root = stretched(*s.canvas, "Tutorial");
    auto* dialogue = root->addComponent<scene2>();
    parts.dialogue = dialogue;
    parts.root = root;

    GameObject* shop = picture(s, *root, "Shop", "Images/scene/shop/room", {1080, 1920}, {0, 0});
    imageOf(shop)->setRaycastTarget(true); // the house under it is not touched yet
    dialogue->shop = shop;
    DialogBox box = dialogBox(s, *root, *dialogue);
    dialogue->dialogUI = box.root;
    dialogue->dialogText = box.text;
    dialogue->speakerName = box.speaker;
    dialogue->dialogButton = box.button;
    dialogue->tag = box.tag;
    // The speakers stand on the box and go with it; the one who speaks is in full colour.
    GameObject* speakers = ui::createUiObject(scene, "Speakers", box.root);
    // Anchored to the middle of the box's top edge and lifted by half its height of 600, so its
    // lower edge rests on the box. The box's top is at -340, so the figures have the space from
    // there up to 260.
    place(*speakers, {0.5f, 1}, {1000, 600}, {0, 300});
    speakers->setSiblingIndex(0); // behind the box's own text
    GameObject* keeper = picture(s, *speakers, "OldMan", "Images/story/keeper", {520, 560}, {-240, 0});
    dialogue->oldMan = imageOf(keeper);
    GameObject* seeker = picture(s, *speakers, "Player", "Images/story/job_seeker", kSeekerSize, kSeekerAt);
    seeker->SetActive(false);
    dialogue->player = imageOf(seeker);
    GameObject* scooper = picture(s, *speakers, "ShitCleaner", "Images/story/scooper", {380, 540}, kSeekerAt);
    // The scooper shares the job seeker's place, and both start hidden, leaving the shopkeeper
    // alone until the dialogue brings them in.
    scooper->SetActive(false);
    dialogue->shitCleaner = imageOf(scooper);
    // Made after the figures and under the same parent, so it is drawn over them.
    dialogue->smoke = addSmoke(s, *speakers);
    box.text->setText("欢迎光临！你就是来应聘的年轻人吧？");
    addContract(s, *root, *dialogue);

    engine::Ref<scene2> ref = dialogue;
    SellBag sellBag = addSellBag(s, *root);
    parts.bag = sellBag.bag;
    dialogue->bagUI = sellBag.root;
    dialogue->dialogUI1 = choiceRow(
        s, *root, "CounterRow", "我要卖东西",
        [ref] {
            if (scene2* d = ref.get()) d->sell();
        },
        "不用了",
        [ref] {
            if (scene2* d = ref.get()) {
                // The index has to be set before the press, since the press acts on the line it
                // finds there. Declining thus jumps to the closing line instead of going on from
                // the current one.
                d->textIndex = scene2::kClose;
                d->dialogButtonPressed();
            }
        });
    engine::Ref<bagManager> bagRef = sellBag.bag;
    dialogue->dialogUI2 = choiceRow(
        s, *root, "OfferRow", "成交！",
        [bagRef] {
            if (bagManager* b = bagRef.get()) b->sell();
        },
        "不卖了",
        [bagRef] {
            if (bagManager* b = bagRef.get()) b->notSell();
        });

    // The bag drives the dialogue; a sale takes the litter sold out of the inventory and pays once.
    bagManager* bag = sellBag.bag;
    // The bag knows the dialogue only as a function taking a line number. The number is converted
    // because textIndex is a float, and the press then brings that line up.
    bag->m_scene2 = [ref](int line) {
        if (scene2* d = ref.get()) {
            d->textIndex = float(line);
            d->dialogButtonPressed();
        }
    };
    bag->fishCoins = options.fishCoins;
    engine::Ref<GameManager> gmRef = gm;
    auto names = sellBag.names;
    // Turns a sold slot back into an item name and removes the full count: a slot showing 5 loses
    // all 5. The list itself is left alone, so the other slot numbers stay right when one sale
    // covers several slots. Out-of-range numbers are ignored.
    bag->soldSlot = [gmRef, names](int slot) {
        GameManager* g = gmRef.get();
        if (!g || slot < 0 || size_t(slot) >= names->size()) return;
        const std::string& name = (*names)[size_t(slot)];
        g->inventory.loseItemBackground(name, g->inventory.itemCount(name));
    };
    engine::Ref<DataPersistenceManager> persistence = house.persistence;
    // Kept apart from soldSlot, so that the save can follow the whole sale and not each slot of
    // it.
    bag->afterSale = [persistence] {
        if (DataPersistenceManager* p = persistence.get()) p->SaveGame();
    };
    // Run by the dialogue, so the bag shows what the inventory holds at that moment and not what
    // it held when the scene was built. The copy of sellBag carries plain pointers; the bag hangs
    // under the dialogue's own object, so the two belong to one tree.
    dialogue->fillBag = [sellBag, gmRef, art] {
        if (GameManager* g = gmRef.get()) fillSellBag(sellBag, *g, *art);
    };

    // The house and its interface come in at the goal.
    dialogue->gameScene = gm->mainGame;
    dialogue->gameUI = gm->mainUIGO;
    dialogue->aiya = root->addComponent<engine::AudioSource>(art->sound("Sounds/click"));
    dialogue->aiya->setPlayOnAwake(false);

    // The pointing hand over 商店 once the shopkeeper has said where to find him; opening the shop
    // puts it away.
    if (ui::Button* shopButton = houseUi.shopButton.get()) {
        // The hand is a child of the shop button, so it follows the button and disappears with the
        // house's interface. Without a shop button there is no hand, parts.hand stays empty and
        // showHand is never set, so callers must test showHand first.
        GameObject* hand =
            picture(s, shopButton->gameObject(), "Hand", "Images/icons/arrow", {90, 90}, {0, 150});
        // Turned a quarter so that the arrow, 150 above the button, points down at it.
        hand->transform().setLocalRotation(-90);
        Moves bob;
        bob.idle({curve(AnimatedProperty::Scale, {{0, 1}, {0.5f, 1.2f}, {1, 1}}, Ease::InOutSine)}, {}, 0.8f);
        bob.controller->states.back().loop = true;
        bob.attach(*hand, scene.engine().log());
        hand->SetActive(false);
        parts.hand = hand;
        engine::Ref<GameObject> handRef = hand;
        dialogue->showHand = [handRef](bool on) {
            if (GameObject* h = handRef.get()) h->SetActive(on);
        };
        shopButton->onClick.addListener([handRef] {
            if (GameObject* h = handRef.get()) h->SetActive(false);
        });
    }

    // The progress stage decides whether the tutorial shows; its end moves the stage on and saves.
    auto* progress = scene.createGameObject("OpeningCutscene")->addComponent<OpeningCutscene>();
    progress->dataPersistenceManager = house.persistence;
    parts.progress = progress;
    const bool skip = options.skipTutorial;
    engine::Ref<DataPersistenceManager> reader = house.persistence;
    // Runs when the progress stage is known, after this function has wired everything. The
    // tutorial needs all of these at once: no skip option, the stage at Start, a save read from a
    // file, and the due key at 1. If the key is 0, for example, the player goes straight to the
    // house even at Start.
    progress->loaded = [gmRef, ref, skip, reader](GlobalVars::GameProgress stage) {
        // A new game comes from the menu, which writes its first slot; a house opened on a data
        // folder without any save (a developer's --scene mainScene) goes straight in.
        const DataPersistenceManager* p = reader.get();
        auto* storage = p ? engine::StorageModule::of(p->engine()) : nullptr;
        // Missing storage counts as not started, which leads to the house.
        const bool started = storage && storage->settings().getInt(kTutorialDueKey) == 1;
        const bool due =
            !skip && stage == GlobalVars::GameProgress::Start && p && p->loadedFromFile() && started;
        // Without the tutorial the shopkeeper starts where it ends: at his counter.
        if (scene2* d = ref.get(); d && !due) d->skipTutorial();
        // Visibility changes last, when the dialogue has already been moved to its resting line if
        // the tutorial is not due.
        if (GameManager* g = gmRef.get()) showTutorial(*g, due);
    };
    engine::Ref<OpeningCutscene> progressRef = progress;
    dialogue->finished = [progressRef] {
        OpeningCutscene* p = progressRef.get();
        if (!p) return;
        if (auto* storage = engine::StorageModule::of(p->engine())) {
            // The due key is cleared and written out before the stage moves on, so the tutorial is
            // no longer due even if the later save does not go through.
            storage->settings().setInt(kTutorialDueKey, 0);
            storage->settings().save();
        }
        p->LeaveCutScene();
    };
    gm->dialogUI = dialogue;
    gm->dialogUIGO = root;
    gm->skipTutorial = true; // until the save says the tutorial is due
    root->SetActive(false);

    // The first scoop that brings litter home: the hand points at 商店 again, and in the shop the
    // shopkeeper offers to buy the litter.
    auto litterCame = std::make_shared<bool>(false);
    gm->inventory.addListener([litterCame](const InventoryChange& c) {
        // Only gains count, so selling or using up litter does not set the flag.
        if (c.delta > 0 && isLitter(c.name)) *litterCame = true;
    });
    auto offered = std::make_shared<bool>(false);
    if (options.litter)
        if (CleanShit* cleaning = options.litter->cleaning.get()) {
            // The handler already in place is kept and called first, then the hint is added.
            // Replacing it outright would drop whatever leaving the litter view did before.
            auto leave = cleaning->links.leaveView;
            cleaning->links.leaveView = [leave, litterCame, offered, ref] {
                if (leave) leave();
                scene2* d = ref.get();
                // The hand waits until the player leaves the litter view, and shows only if litter
                // has come in, no offer has been made and the dialogue rests at kDone. It does not
                // interrupt a dialogue that is still under way.
                if (d && *litterCame && !*offered && d->textIndex == scene2::kDone && d->showHand)
                    d->showHand(true);
            };
        }
    if (ui::Button* shopButton = houseUi.shopButton.get())
        shopButton->onClick.addListener([litterCame, offered, ref] {
            scene2* d = ref.get();
            // The same conditions guard the offer, so an early visit to the shop does not use it
            // up: a press before any litter has come leaves `offered` false.
            if (!d || !*litterCame || *offered || d->textIndex != scene2::kDone) return;
            *offered = true;
            d->openCounter(scene2::kSellHint);
        });
    // Done once the tree is complete, with every widget already under the canvas. The hand is not
    // part of it, as it hangs on the shop button.
    layers::putOnLayer(*s.canvas, layers::kUI);
    return parts;
}

void showDialogueAgain(const TutorialParts& parts) {
    // An empty handle, as when no manager was found, makes this do nothing.
    if (scene2* d = parts.dialogue.get()) d->showAndPress();
}

} // namespace game::tutorial_scene

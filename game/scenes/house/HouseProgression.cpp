#include "game/scenes/house/HouseProgression.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/storage/StorageModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdSettings.h"
#include "game/ads/LocalRewardedAdSdk.h"
#include "game/ads/RewardAdButton.h"
#include "game/cats/CatCoats.h"
#include "game/cats/CatManager.h"
#include "game/cats/CatNames.h"
#include "game/cats/CatStoreys.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/GameLayers.h"
#include "game/core/IDataPersistence.h"
#include "game/core/NewGameRecord.h"
#include "game/economy/FishCoinController.h"
#include "game/economy/ShopManager.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/house/view/CameraDrag.h"
#include "game/manager/GameManager.h"
#include "game/progression/DeveloperExperienceKeys.h"
#include "game/progression/ExperienceUI.h"
#include "game/progression/PlayerExperience.h"
#include "game/scenes/MainScene.h"
#include "game/widgets/UiKit.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace game::house_scene {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Where the house camera starts (the builder of the house scene puts it there).
constexpr float kStartCameraY = 6.5f;

// The camera height that shows `storey` at the top of the view: the start view shows the ground
// floor and the first storey, each higher storey one storey's height further up.
float cameraYFor(int storey) {
    return kStartCameraY + float(std::max(storey - 1, 0)) * FloorsManager::kStoreyHeight;
}

// A storey that comes with a level is a room, as the first two are: plain walls and the default
// floorboard (they are the house's, not taken from the player's things).
void furnishNewStorey(FurnitureManager* fm, int storey) {
    if (!fm || storey < 0) return;
    for (size_t k = 0; k < kNewStoreySlots.size(); ++k)
        if (!kNewStoreySlots[k].empty()) fm->showInSlot(storey, int(k), std::string(kNewStoreySlots[k]));
}

// Keeps a grown house whole:
//   - once the house is rebuilt, a storey the loaded save holds no slots for at all (added for
//     the level or the cats of a save written before it existed) gets the look of a new storey,
//     as it would have had when it came; the count is taken at load, since a save written
//     meanwhile already lists every storey;
//   - the camera's pan reaches the top storey, however many there are.
class GrownHouse final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(GrownHouse)
public:
    engine::Ref<FurnitureManager> furniture;
    engine::Ref<FloorsManager> floors;
    engine::Ref<CameraDrag> pan;
    std::optional<size_t> savedSlots;

    void LoadData(GameData& data) override {
        savedSlots = data.wallpaperNames ? data.wallpaperNames->size() : 0;
    }
    void SaveData(GameData&) override {}
    void Update() override {
        FurnitureManager* m = furniture.get();
        FloorsManager* f = floors.get();
        if (!f) return;
        if (CameraDrag* p = pan.get()) p->maxY = std::max(p->maxY, cameraYFor(f->storeyCount() - 1));
        if (!savedSlots || !m || !m->restored()) return;
        for (int storey = 0; storey < f->storeyCount(); ++storey)
            if (size_t(storey) * kNewStoreySlots.size() >= *savedSlots) furnishNewStorey(m, storey);
        savedSlots.reset();
    }
};

LevelUpHouse houseFor(MainSceneParts& parts, std::shared_ptr<const decorate::DecorationArt> art) {
    engine::Ref<CatManager> cats = parts.cats;
    engine::Ref<FloorsManager> floors = parts.house.floors;
    engine::Ref<FurnitureManager> furniture = parts.house.fm;
    LevelUpHouse h;
    h.nextCatName = [cats]() -> std::optional<std::string> {
        CatManager* c = cats.get();
        return c ? c->returnCatName() : std::nullopt;
    };
    h.addCat = [cats, furniture](const std::string& name) {
        NewCatResult r;
        CatManager* c = cats.get();
        if (!c) return r;
        int storeysBefore = c->newStoreys();
        r.added = c->addCat(name) != nullptr;
        r.newStorey = c->newStoreys() > storeysBefore;
        r.storey = catstoreys::storeyOfCat(int(c->catNames.size()) - 1);
        if (FloorsManager* f = c->floorsManager.get()) r.storey = std::min(r.storey, f->storeyCount() - 1);
        if (r.newStorey) furnishNewStorey(furniture.get(), r.storey);
        return r;
    };
    h.addStorey = [floors, furniture] {
        FloorsManager* f = floors.get();
        int storey = f && f->createFloor() ? f->storeyCount() - 1 : -1;
        furnishNewStorey(furniture.get(), storey);
        return storey;
    };
    engine::Ref<CameraDrag> pan;
    if (engine::Camera* camera = parts.house.camera.get())
        pan = camera->gameObject().getComponent<CameraDrag>();
    engine::Ref<GameManager> gm = parts.house.gm;
    h.lookAtStorey = [pan, gm](int storey) {
        CameraDrag* p = pan.get();
        // Only over the house itself: the shop and the other screens frame the camera their way.
        if (!p || (gm && gm->state != "normal")) return;
        float y = cameraYFor(storey);
        p->maxY = std::max(p->maxY, y);
        p->targetPosition.y = std::clamp(y, p->minY, p->maxY);
    };
    h.catPicture = [art](const std::string& name) -> engine::SpritePtr {
        std::string path = catPicturePath(name);
        return art->has(path) ? art->picture(path, {}) : nullptr;
    };
    return h;
}

std::vector<std::string> catSkins() {
    std::vector<std::string> skins{std::string(catnames::kFirstCat)};
    for (auto& e : catnames::kDrawable)
        skins.emplace_back(e.name);
    return skins;
}

struct AdButtonLook {
    const char* name;
    const char* caption;
    Vec2 anchor, at; // the pill's corner sits at the anchor's corner
};

// A pill with a video icon, what the video gives, and the views left today.
std::pair<ui::Button*, ui::Text*> addAdButton(const decorate::DecorationArt& art, GameObject& parent,
                                              const AdButtonLook& look) {
    GameObject* o = uikit::box(parent, look.name, look.anchor, look.anchor, {400, 124}, look.at);
    ui::Image* face = uikit::addImage(*o, art.picture("Images/ui/button_yellow", {400, 124}),
                                      {.sliced = true, .raycast = true, .standIn = std::nullopt});
    ui::Button* button = uikit::makeButton(*face);
    GameObject* icon = uikit::box(*o, "Icon", {0, 0.5f}, {0, 0.5f}, {92, 92}, {20, 4});
    uikit::addImage(*icon, art.picture("Images/icons/video", {92, 92}), {.standIn = std::nullopt});
    auto text = [&](const std::string& name, const std::string& value, float size, float y, float height) {
        GameObject* g = uikit::box(*o, name, {0, 0.5f}, {0, 0.5f}, {270, height}, {120, y});
        return uikit::addText(*g, value, size);
    };
    text("Caption", look.caption, 40, 18, 56);
    ui::Text* remaining = text("Remaining", "", 28, -30, 40);
    layers::putOnLayer(*o, layers::kUI);
    return {button, remaining};
}

} // namespace

HouseProgression addProgression(engine::Scene& scene, MainSceneParts& parts,
                                std::shared_ptr<const decorate::DecorationArt> sharedArt,
                                const HouseProgressionOptions& options) {
    HouseProgression out;
    house::House& h = parts.house;
    const decorate::DecorationArt& art = *sharedArt;

    auto* xp = scene.createGameObject("PlayerExperience")->addComponent<PlayerExperience>();
    out.experience = xp;
    xp->gameObject().addComponent<DeveloperExperienceKeys>()->experience = xp;
    engine::Ref<PlayerExperience> xpRef = xp;
    // The storey that level 7 brought is rebuilt with the house.
    if (FurnitureManager* fm = h.fm.get()) {
        fm->currentLevel = [xpRef] {
            PlayerExperience* e = xpRef.get();
            return e ? e->currentLevel : 1;
        };
        auto* grown = xp->gameObject().addComponent<GrownHouse>();
        grown->furniture = fm;
        grown->floors = h.floors;
        if (engine::Camera* camera = h.camera.get())
            grown->pan = camera->gameObject().getComponent<CameraDrag>();
    }

    LevelWidgetsOptions lw;
    lw.picture = [sharedArt](const std::string& path, engine::PixelSize standIn) {
        return sharedArt->picture(path, standIn);
    };
    lw.barParent = parts.ui.mainUI.get();
    lw.catSkins = catSkins();
    lw.house = houseFor(parts, sharedArt);
    lw.experience = xp;
    out.levels = buildLevelWidgets(scene, lw);
    // The shop is drawn over the house: the cats stay out of it, also a cat a purchase brings.
    if (ShopManager* shop = parts.economy.shop.get()) {
        engine::Ref<CatManager> catsRef = parts.cats;
        shop->links.viewChanged = [framing = shop->links.viewChanged, catsRef](bool open) {
            if (framing) framing(open);
            if (CatManager* c = catsRef.get()) open ? c->hideCats() : c->showCats();
        };
    }
    // A purchase brings price / 10 experience.
    if (ShopManager* shop = parts.economy.shop.get())
        shop->links.experienceEarned = [xpRef](int32_t points) {
            if (PlayerExperience* e = xpRef.get()) e->AddExperience(points);
        };

    // Rewarded video: the local provider unless the platform gives one.
    ads::LocalAdPlayerOptions po;
    po.picture = lw.picture;
    ads::LocalAdPlayer* player = ads::buildLocalAdPlayer(scene, po);
    out.adPlayer = player;
    out.sdk = options.sdk;
    if (!out.sdk) {
        std::string fillText;
        if (auto* storage = engine::StorageModule::of(scene.engine()))
            fillText = ads::settingText(storage->settings(), "LocalAdFill", "ok");
        auto fill = ads::LocalRewardedAdSdk::parseFill(fillText);
        if (!fill)
            scene.engine().log().warning("Ads: \"LocalAdFill\" = \"" + fillText +
                                         "\" is not ok, fail or silent; ok is used");
        out.sdk = std::make_shared<ads::LocalRewardedAdSdk>(player,
                                                            fill.value_or(ads::LocalRewardedAdSdk::Fill::Ok));
    }
    // 100 fish coins under the house's clock; a new stock in the shop, above its tip line.
    if (GameObject* mainUI = parts.ui.mainUI.get())
        std::tie(out.adButton, out.adRemaining) =
            addAdButton(art, *mainUI, {"AdButton", "看视频 +100", {1, 1}, {-36, -166}});
    ShopManager* shop = parts.economy.shop.get();
    if (GameObject* shopUI = parts.economy.shopUI.get(); shop && shopUI)
        std::tie(out.shopAdButton, out.shopAdRemaining) =
            addAdButton(art, *shopUI, {"AdButton", "看视频换一批", {1, 0}, {-36, 230}});
    GameObject* adObject = scene.createGameObject("RewardAdButton");
    adObject->SetActive(false); // wired first, so Awake sees the buttons
    auto* ad = adObject->addComponent<RewardAdButton>();
    ad->playButton1 = out.adButton;
    ad->maxViewsPerDayRemain = out.adRemaining;
    ad->playButton2 = out.shopAdButton;
    ad->maxViewsPerDayRemain2 = out.shopAdRemaining;
    if (shop) {
        engine::Ref<ShopManager> shopRef = shop;
        ad->redrawShop = [shopRef] {
            if (ShopManager* m = shopRef.get()) m->Reset(); // the three-hour timer runs on
        };
    }
    ad->sdk = out.sdk;
    engine::Ref<DataPersistenceManager> persistence = h.persistence;
    engine::Ref<FishCoinController> purse = parts.economy.fishCoins;
    ad->payFishCoins = options.payFishCoins ? options.payFishCoins : [purse](int coins) {
        // The counter adds them with its sound and its rising "+100".
        if (FishCoinController* p = purse.get()) p->Add(coins);
    };
    if (!purse && !options.payFishCoins)
        scene.engine().log().warning("Ads: no fish-coin counter; videos pay nothing");
    ad->saveGame = [persistence] {
        if (DataPersistenceManager* p = persistence.get()) p->SaveGame();
    };
    adObject->SetActive(true);
    out.ads = ad;
    return out;
}

} // namespace game::house_scene

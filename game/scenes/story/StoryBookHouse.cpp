// The story book wired into the house: ownership and pictures from the furniture manager, names
// from the catalogue, the shop's purchases to the pop-up photo, the diary behind 日记 (on the right,
// under the video button) and the house saved before the diary leaves it for a chapter.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameLayers.h"
#include "game/economy/ShopManager.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/view/CameraDrag.h"
#include "game/house/view/CameraZoomController.h"
#include "game/scenes/house/HouseBuilder.h"
#include "game/scenes/house/HouseInterface.h"
#include "game/scenes/story/DiaryScreen.h"
#include "game/scenes/story/StoryBook.h"
#include "game/scenes/story/StoryBookKit.h"
#include "game/story/DiaryController.h"
#include "game/story/OverlayWatch.h"
#include "game/story/StoryManager.h"

namespace game::story_scene {

namespace ui = engine::ui;
using engine::GameObject;
using namespace kit;

namespace {

// Over the house screen and the storey selector, under the pop-up photo.
constexpr int kBookCanvasOrder = 40;

bool placedInHouse(const FurnitureManager& fm, const std::string& name) {
    auto named = [&](const engine::GameObject& o) { return !o.isDestroying() && o.name() == name; };
    for (auto& e : fm.furnitureSizesOnFloor)
        if (auto* piece = dynamic_cast<furnitureSize*>(e.get()); piece && named(piece->gameObject()))
            return true;
    for (auto& piece : fm.furnitureSizesOnWall)
        if (piece && named(piece->gameObject())) return true;
    return false;
}

std::string mainPictureOf(const std::string& name) {
    const FurnitureItem* e =
        FurnitureLibrary::isLoaded() ? FurnitureLibrary::returnFurnitureItem(name) : nullptr;
    return e && !e->picName0.empty() ? e->picName0 : name;
}

StoryPicBook::Links houseLinks(const house::House& house) {
    engine::Ref<FurnitureManager> fm = house.fm;
    StoryPicBook::Links links;
    // The furniture manager's answer, and a piece set down since the house last saved its records.
    links.owns = [fm](const std::string& name) {
        FurnitureManager* f = fm.get();
        return f && (f->checkItem(name) || placedInHouse(*f, name));
    };
    links.furniturePicture = [fm](const std::string& name) -> engine::SpritePtr {
        FurnitureManager* f = fm.get();
        return f ? f->spriteNamed(mainPictureOf(name)) : nullptr;
    };
    links.furnitureName = [](const std::string& name) {
        return FurnitureLibrary::isLoaded() ? FurnitureLibrary::returnNameCN(name) : std::string();
    };
    return links;
}

// While the diary or the book is up the house holds still; when both are gone the camera gets
// back the pan and zoom it had (the phone, under the book, keeps its own hold).
void holdCameraUnder(GameObject& canvas, const house::House& house,
                     std::vector<engine::Ref<GameObject>> screens) {
    auto* watch = canvas.addComponent<OverlayWatch>();
    watch->screens = std::move(screens);
    engine::Ref<engine::Camera> camera = house.camera;
    auto held = std::make_shared<std::pair<bool, bool>>(true, true);
    watch->changed = [camera, held](bool shown) {
        engine::Camera* cam = camera.get();
        if (!cam) return;
        auto* pan = cam->gameObject().getComponent<CameraDrag>();
        auto* zoom = cam->gameObject().getComponent<CameraZoomController>();
        if (shown) {
            *held = {pan && pan->enabled(), zoom && zoom->enabled()};
            if (pan) pan->setEnabled(false);
            if (zoom) zoom->setEnabled(false);
        } else {
            if (pan) pan->setEnabled(held->first);
            if (zoom) zoom->setEnabled(held->second);
        }
    };
}

} // namespace

StoryBookParts buildStoryBook(engine::Scene& scene, const decorate::DecorationArt& art, house::House& house,
                              const house_scene::HouseInterface& hud, ShopManager* shop) {
    Kit k{scene, art};
    StoryBookParts parts;
    StoryManager* photo = buildStoryPhoto(scene, art);
    parts.photo = photo;

    GameObject* canvas = ui::createUiObject(scene, "StoryBookCanvas");
    canvas->addComponent<ui::Canvas>()->setSortingOrder(kBookCanvasOrder);
    StoryPicBook* book = buildStoryPicBook(scene, art, *canvas, houseLinks(house), photo);
    parts.book = book;
    DiaryController* diary = buildDiary(scene, art, *canvas, book);
    parts.diary = diary;
    // The book opened from the diary lies over it: the diary's screen is built first.
    book->gameObject().setAsLastSibling();
    diary->animator = closingMask(k, *canvas, 1.2f);
    engine::Ref<DataPersistenceManager> persistence = house.persistence;
    diary->saveBeforeLeaving = [persistence] {
        if (DataPersistenceManager* p = persistence.get()) p->SaveGame();
    };
    layers::putOnLayer(*canvas, layers::kUI);
    holdCameraUnder(*canvas, house, {&book->gameObject(), &diary->gameObject()});
    if (shop) {
        engine::Ref<StoryManager> photoRef = photo;
        shop->links.storyCheck = [photoRef](const std::string& name) {
            if (StoryManager* m = photoRef.get()) m->check(name);
        };
    }

    if (GameObject* mainUI = hud.mainUI.get()) {
        engine::Ref<DiaryController> diaryRef = diary;
        ui::Button* open =
            round(k, *mainUI, "DiaryButton", "日记", "purple", "Images/icons/book", [diaryRef] {
                if (DiaryController* d = diaryRef.get()) d->gameObject().SetActive(true);
            });
        place(open->gameObject(), {1, 1}, {1, 1}, {176, 210}, {-44, -300});
        layers::putOnLayer(open->gameObject(), layers::kUI);
        parts.diaryButton = open;
    }
    return parts;
}

} // namespace game::story_scene

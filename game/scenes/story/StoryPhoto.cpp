// The pop-up photo of a story piece: a veil over the house, a card with a ribbon, the photo and
// the piece's line, and 收进相册 to close it. It pops in with a little overshoot and fades away.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameLayers.h"
#include "game/house/decorate/DecorationArt.h"
#include "game/scenes/story/StoryBook.h"
#include "game/scenes/story/StoryBookKit.h"
#include "game/scenes/story/StoryPictures.h"
#include "game/story/StoryLibrary.h"
#include "game/story/StoryManager.h"

namespace game::story_scene {

namespace ui = engine::ui;
using engine::AnimatedProperty;
using engine::Color;
using engine::GameObject;
using namespace kit;

namespace {
// Over the house, its panels and the shop; under the level-up panel, which a purchase may bring at
// the same moment and which is closed first.
constexpr int kPhotoCanvasOrder = 90;
// The photo is drawn at twice the interface's density; on the pop-up it is shown this much larger
// than on a page of the picture book.
constexpr float kPhotoZoom = 1.7f;
} // namespace

StoryManager* buildStoryPhoto(engine::Scene& scene, const decorate::DecorationArt& art) {
    Kit k{scene, art};
    GameObject* canvas = ui::createUiObject(scene, "StoryPhotoCanvas");
    canvas->addComponent<ui::Canvas>()->setSortingOrder(kPhotoCanvasOrder);
    auto* manager = child(k, *canvas, "StoryManager")->addComponent<StoryManager>();
    manager->storyPics = storyPictures(art, scene.engine().log());

    GameObject* root = veil(k, *canvas, "StoryPhoto", 0.55f);
    auto* group = root->addComponent<ui::CanvasGroup>();
    group->setAlpha(0);

    ui::Image* card = picture(k, *root, "Card", "Images/ui/panel", {900, 1080}, true);
    card->setRaycastTarget(true);
    place(card->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 1080}, {0, 40});
    GameObject& c = card->gameObject();
    ui::Image* ribbon = picture(k, c, "Ribbon", "Images/ui/ribbon", {620, 140}, true);
    place(ribbon->gameObject(), {0.5f, 1}, {0.5f, 0.5f}, {620, 140}, {0, 0});
    ui::Text* heading = label(k, ribbon->gameObject(), "Text", "找回了一段回忆", 52, Color::white());
    heading->setFontStyle(ui::FontStyle::Bold);
    ui::rectTransformOf(heading->gameObject()).setOffsetMin({0, 14});

    GameObject* holder = child(k, c, "PhotoHolder");
    place(*holder, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, -380});
    holder->transform().setLocalScale({kPhotoZoom, kPhotoZoom, 1});
    GameObject* photo = child(k, *holder, "Photo");
    place(*photo, {0.5f, 0.5f}, {0.5f, 0.5f}, {420, 315}, {0, 0});
    auto* photoImage = photo->addComponent<ui::Image>();
    photoImage->setRaycastTarget(false);

    GameObject* captionBox = child(k, c, "Caption");
    place(*captionBox, {0.5f, 0}, {0.5f, 0}, {780, 200}, {0, 190});
    ui::Text* caption = label(k, *captionBox, "Text", "", 40);
    caption->setLineSpacing(1.15f);

    engine::Ref<StoryManager> self = manager;
    ui::Button* close = pill(k, c, "CloseButton", "收进相册", "green", {380, 120}, [self] {
        if (StoryManager* m = self.get()) m->photoDisappear();
    });
    place(close->gameObject(), {0.5f, 0}, {0.5f, 0}, {380, 120}, {0, 50});

    Moves moves;
    moves.idle()
        .on("appear", 0.45f,
            {curve(AnimatedProperty::Alpha, {{0, 0}, {0.5f, 1}, {1, 1}}, engine::Ease::Linear),
             curve(AnimatedProperty::Scale, {{0, 0.7f}, {1, 1}}, engine::Ease::OutBack)},
            {}, "shown")
        .hold("shown")
        .on("disappear", 0.3f,
            {curve(AnimatedProperty::Alpha, {{0, 1}, {1, 0}}, engine::Ease::Linear),
             curve(AnimatedProperty::Scale, {{0, 1}, {1, 0.92f}}, engine::Ease::InQuad)},
            {event(1, "photoHidden")});
    engine::Animator* animator = moves.attach(c, scene.engine().log());
    animator->bindAlpha(*group);
    // A soft pop as the photo comes in.
    auto* pop = c.addComponent<engine::AudioSource>(art.sound("Sounds/pop"));
    pop->setPlayOnAwake(false);
    engine::Ref<engine::AudioSource> popSound = pop;
    animator->onStateEntered([popSound](const std::string& state) {
        if (engine::AudioSource* a = popSound.get(); a && state == "appear") a->PlayOneShot(a->clip());
    });
    engine::Ref<GameObject> popup = root;
    animator->addEventHandler("photoHidden", [popup](const engine::AnimatorEvent&) {
        if (GameObject* p = popup.get()) p->SetActive(false);
    });

    manager->photoAppearAnimator = animator;
    manager->photo = photoImage;
    manager->popup = root;
    manager->caption = caption;
    root->SetActive(false);
    layers::putOnLayer(*canvas, layers::kUI);
    return manager;
}

} // namespace game::story_scene

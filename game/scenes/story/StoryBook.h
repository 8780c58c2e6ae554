// The story book in the house: the pop-up photo of a story piece bought in the shop, the story
// picture book (opened from the phone, and from the diary) and the diary with its chapter entries,
// opened by 日记 on the right of the house screen.
//
// The phone opens the picture book with `StoryPicBook::open()` on `StoryBookParts::book`; a phone
// of its own canvas may also build a second book with buildStoryPicBook().
#pragma once

#include "engine/core/Ref.h"
#include "game/story/StoryPicBook.h"

namespace engine {
class GameObject;
class Scene;
namespace ui {
class Button;
}
} // namespace engine

namespace game {
class DiaryController;
class ShopManager;
class StoryManager;
} // namespace game
namespace game::decorate {
class DecorationArt;
}
namespace game::house {
struct House;
}
namespace game::house_scene {
struct HouseInterface;
}

namespace game::story_scene {

struct StoryBookParts {
    engine::Ref<StoryManager> photo; // the pop-up photo and the story pictures
    engine::Ref<StoryPicBook> book;
    engine::Ref<DiaryController> diary;
    engine::Ref<engine::ui::Button> diaryButton; // 日记 on the house screen
};

// The pop-up photo on a canvas of its own over every screen of the house but the level-up panel,
// with every story picture this build has in its `storyPics`.
StoryManager* buildStoryPhoto(engine::Scene& scene, const decorate::DecorationArt& art);

// The story picture book under `parent` (a full-screen parent: the book covers it), hidden until
// StoryPicBook::open(). `photos` lends the story pictures.
StoryPicBook* buildStoryPicBook(engine::Scene& scene, const decorate::DecorationArt& art,
                                engine::GameObject& parent, StoryPicBook::Links links, StoryManager* photos);

// All of the story book in the house scene, wired to the house (ownership, furniture pictures,
// saving) and to the purchases of `shop` (optional).
StoryBookParts buildStoryBook(engine::Scene& scene, const decorate::DecorationArt& art, house::House& house,
                              const house_scene::HouseInterface& ui, ShopManager* shop);

} // namespace game::story_scene

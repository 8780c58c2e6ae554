// The diary's screen: six entries, one per story chapter, 回忆相册 (the story picture book) and
// 合上; the screen mask that closes over everything before a chapter opens; and a short line for
// a chapter this build does not have yet.
#pragma once

#include <string>

namespace engine {
class GameObject;
class Scene;
} // namespace engine
namespace game {
class DiaryController;
class StoryPicBook;
} // namespace game
namespace game::decorate {
class DecorationArt;
}

namespace game::story_scene {

struct DiaryEntry {
    int chapter;         // DiaryController::loadScene's index
    const char* ordinal; // as the chapter's own page names it
    const char* title;   // what the entry is called in the diary
};

// In the order the diary shows them.
inline constexpr DiaryEntry kDiaryEntries[] = {
    {1, "第一章", "小樱醒来"}, {2, "第二章", "彩虹与时钟"}, {3, "第三章", "一张诊断书"},
    {4, "第四章", "上紧发条"}, {5, "第五章", "门铃响了"},   {7, "第七章", "未读消息"},
};

// The diary under `canvas` (full screen), hidden until opened; `book` is opened by 回忆相册.
DiaryController* buildDiary(engine::Scene& scene, const decorate::DecorationArt& art,
                            engine::GameObject& canvas, StoryPicBook* book);

} // namespace game::story_scene

// The story chapters' scenes, opened from the diary by name. Each chapter's scene is built by
// its own function in its own folder (chapterNN/StoryNNScene.cpp); a chapter not yet drawn shows
// a "coming soon" page (ChapterPage.h) with the way back to the house.
#pragma once

namespace engine {
class Scene;
struct LaunchOptions;
} // namespace engine

namespace game {

inline constexpr const char* kStory01SceneName = "Story_01";
inline constexpr const char* kStory02SceneName = "Story_02";
inline constexpr const char* kStory03SceneName = "Story_03";
inline constexpr const char* kStory04SceneName = "Story_04";
inline constexpr const char* kStory05SceneName = "Story_05";
inline constexpr const char* kStory07SceneName = "Story_07";

void buildStory01Scene(engine::Scene& scene, const engine::LaunchOptions& options);
void buildStory02Scene(engine::Scene& scene, const engine::LaunchOptions& options);
void buildStory03Scene(engine::Scene& scene, const engine::LaunchOptions& options);
void buildStory04Scene(engine::Scene& scene, const engine::LaunchOptions& options);
void buildStory05Scene(engine::Scene& scene, const engine::LaunchOptions& options);
void buildStory07Scene(engine::Scene& scene, const engine::LaunchOptions& options);

} // namespace game

// The generator's picture and sound sets, each writing into an AssetWriter. Every function is
// deterministic: what it draws depends only on the names and data it is given.
#pragma once

#include "AssetWriter.h"

#include <string>

namespace artgen {

// Panels, buttons, tabs, icons, bars, cursors: Images/ui, Images/icons, Images/cursor.
void drawInterfaceArt(AssetWriter& out);
// One icon per furniture sub-type: Images/icons/category/<type1>.
void drawCategoryIcons(AssetWriter& out);
// The demo scene: floor cells, a cat bed, a lamp and its glow, the background pattern: Images/scene.
void drawSceneArt(AssetWriter& out);
// The house's roof (Images/scene/roof): its pivot is the origin of the storey above the top one, so
// its eaves rest on the top storey's walls.
Canvas roofPicture(Pivot* pivot);
// The furniture shop: its room, frames, plinths, counter, shopkeeper and sold-out tag: Images/scene/shop.
void drawShopArt(AssetWriter& out);
// The scooping game: tray, clumps of every litter kind, grains, shovel, book tiles: Images/litter.
void drawLitterArt(AssetWriter& out);
// The garden's pond and farm, their fish, tools, crops and tree: Images/minigames.
void drawMinigameArt(AssetWriter& out);
// Cat placeholders in several coats: Images/cats.
void drawCatArt(AssetWriter& out);
// The density of the cat pictures (drawn finer than furniture, shown smaller).
extern const float kCatPixelsPerUnit;
// One cat placeholder ("orange", "grey", "black", "white", "calico", "siamese"; unknown: orange).
Canvas catPicture(const std::string& coat, Pivot* pivot);
// The level-up rays and new storey (Images/ui/levelup_*) and the rewarded ad's video frames
// (Videos/advert/000 .. kAdvertFrames - 1, played at 10 frames a second).
inline constexpr int kAdvertFrames = 40;
void drawRewardArt(AssetWriter& out);
// The screens before the house: menu, loading screen, job-hunting cut-in: Images/story.
void drawStoryArt(AssetWriter& out);
// The story book: the fourteen story photos, 小樱's portrait, the diary entries' pictures:
// Images/story/diary.
void drawStoryBookArt(AssetWriter& out);
// Story chapters 3 and 4: their panels, the photo, plants, clock and the comic's bubbles and strips:
// Images/story/comic, Images/story/chapter03, Images/story/chapter04.
void drawComicChapterArt(AssetWriter& out);
// The shopkeeper's tutorial: his portrait, the scooper, the contract and the smoke: Images/story.
void drawTutorialArt(AssetWriter& out);
// The job-hunting page: the flat at dawn, the phone, the cat house's door, its bubble: Images/story/jobhunt.
void drawJobHuntArt(AssetWriter& out);
// The comic pages' shared pieces (Images/story/comic) and the introductory story's panels
// The comic pages' shared pieces (Images/story/page) and the introductory story's panels
// (Images/story/intro).
void drawIntroStoryArt(AssetWriter& out);
// Chapter 1's panels (Images/story/ch01).
void drawChapter01Art(AssetWriter& out);
// Chapter 2's panels (Images/story/ch02).
void drawChapter02Art(AssetWriter& out);
// Chapters 5 and 7 of the diary: the letter and the dream: Images/story/chapter05, Images/story/chapter07.
void drawLetterAndDreamArt(AssetWriter& out);
// The cat panels' portraits, state icons and dishes, and the tail game's pictures: Images/cats,
// Images/Cat/CatInfo, Images/Food, Images/tail.
void drawCatCareArt(AssetWriter& out);
// The quests' and the book's pictures: Images/icons/quest, Images/icons/notebook, Images/items,
// Images/achievements, Images/ui/achievement_*.
void drawQuestArt(AssetWriter& out);
// Sound effects (Sounds/...) and the background-music loop (Music/...).
void synthesiseSounds(AssetWriter& out);

} // namespace artgen

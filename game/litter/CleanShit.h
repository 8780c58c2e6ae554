// The cleaning game: the litter tray opened by the scoop button. Three clumps appear, each of a
// litter kind drawn by weight (and kept in the save as soon as it is drawn, so leaving and coming
// back shows the same ones); the player holds the shovel and strikes the clumps until every
// grain of sand has fallen off. Then the results show once, 100 fish coins are paid, kinds never
// seen before unlock in the litter picture book and give their litter-shaped carpet, and the
// scoop timer starts again.
//
//   state        how it got there                      what the player sees
//   closed       start; close(); 4 s after results     the house
//   open         chanshiGame()                          the tray, the shovel swings in
//   shaking      shitAppear() (end of the swing)        three clumps; hold the shovel, strike
//   results      the last clump's last grain fell       the card: three kinds, "新!" badges, +100
//   closing      4 s later, or a tap on the card        back in the house
// The close button leaves from open or shaking without reward: the drawn kinds, the timer and the
// purse stay as they are. Once the results show, the close button hides and only the card leads
// out, so nothing can pay twice or close twice.
//
// The shovel, frame by frame:
//   frame  pointer                                   shovel
//   0      down over a collider tagged "shovel"      held: distance = shovel - pointer; a scrape sound
//   1..k   held, moves                               follows the pointer, kept in its box
//   k+1    up                                        let go where it is
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/litter/CleaningLinks.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace game {

class CatShit;
class ChanshiTimer;
class ShitManager;
class shovel;

class CleanShit final : public engine::Component {
    ENGINE_COMPONENT(CleanShit)
public:
    static constexpr int32_t kFishCoinsPerScoop = 100;
    static constexpr float kClosingSeconds = 4;
    // The shovel's box, in its parent's units: it reaches every clump and never leaves the tray.
    static constexpr float kShovelHalfWidth = 2.375527f;
    static constexpr float kShovelTop = 1.2253997f;

    CleaningLinks links;
    engine::Ref<engine::GameObject> mainUI;      // the house's own interface, hidden while here
    engine::Ref<engine::GameObject> closeButton; // leaves without reward
    engine::Ref<engine::GameObject> result;      // the sparkle shown where a clump became clean
    engine::Ref<engine::GameObject> resultCard;  // holds the three results
    engine::Ref<engine::GameObject> result0, result1, result2;
    engine::Ref<engine::GameObject> new0, new1, new2;
    engine::Ref<engine::ui::Image> resultImage0, resultImage1, resultImage2;
    engine::Ref<engine::ui::Text> resultName0, resultName1, resultName2;
    engine::Ref<engine::GameObject> hint; // "hold the shovel" line, hidden once it is held
    int32_t m_id = 0;                     // the house object "shit{m_id}" a scoop clears, if any
    int32_t shitNum = 3;                  // clumps a scoop makes
    int32_t m_shitNum = 0;                // clumps cleaned so far
    std::vector<engine::Ref<CatShit>> CatShits;
    std::vector<int32_t> shitRates;              // weight of each litter kind, index = kind
    std::shared_ptr<engine::GameObject> catshit; // the clump template
    engine::Ref<engine::GameObject> catshitParent;
    std::vector<engine::Vec3> clumpPositions{{-1.55f, 0, 0}, {0, 0.12f, 0}, {1.55f, 0, 0}};
    engine::Ref<ShitManager> shitManager;
    engine::Ref<ChanshiTimer> chanshiTimer;
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> cleanShitSound0, cleanShitSound1, rewardSound;
    engine::Vec3 distance{};
    bool move = false;
    engine::Ref<engine::GameObject> shovel;       // its transform is moved; its object is tagged "shovel"
    engine::Ref<engine::GameObject> chanshiLight; // the tray's night lamp
    engine::Vec3 viewCentre{};                    // world point the camera looks at while here
    float viewHalfHeight = 5;                     // the camera's orthographic size while here
    bool chanshiFinish = false;

    // The scoop button's action (the house's mode becomes "chanshi").
    void chanshiGame();
    // Fresh visit: results hidden, nothing cleaned, sand of an earlier visit swept away.
    void Reset();
    // Clumps appear (end of the shovel's swing); draws the kinds still missing, then saves.
    void shitAppear();
    // One draw by weight; -1 without a positive weight.
    int32_t returnQuality();
    // Unlocks kind m_index in the book; true (and one carpet into the inventory) when it was new.
    bool UpdateShitPics(int32_t m_index);
    // The last clump is clean: results, reward, timer.
    void resultAppare();
    // The close button: leave without reward.
    void close();
    // The results card was tapped: leave now instead of after the wait.
    void skipWait();

    bool isOpen() const { return open_; }
    // The grains knocked loose this visit (they lie in the tray until the next visit).
    size_t looseGrainCount() const;

    // Called by a clump once, when its last grain has gone.
    void clumpCleaned(CatShit& clump);
    // Called by a clump for each grain it sheds.
    void grainLoosened(engine::GameObject& grain);

    void Start() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

private:
    void followPointer();
    void fadeCleanClumps();
    void clampShovel();
    void finishScoop();
    void leave();
    void destroyClumps();
    void showResult(int k, int32_t kind, bool isNew);
    std::vector<int32_t> usableRates() const;

    bool open_ = false;
    bool resultsShown_ = false;
    bool closingPending_ = false;
    std::vector<engine::Ref<engine::GameObject>> looseGrains_;
};

} // namespace game

// The phone's pages: the home screen of app icons and, one at a time over it, the settings
// (music and sound volume, the code box, the community links), the litter and story picture
// books and the list of save slots. It keeps the two volumes in the save record.
//
// Volumes are the engine's music and sound group volumes, so every source follows at once,
// also those made later (a coin's sound, the next scene's music). A slider moved applies its
// value in the same frame; the values reach the file with the next save, and closing the
// phone after the settings page was opened saves (the game manager asks settingsVisited()).
//
// The code box (checkCode, bound to its confirm button), after the text is tidied (GiftCodes.h):
//   gift word granted            coins through the purse, the game saved, the box emptied
//   gift word already taken      a kind message, the box emptied, nothing saved
//   version not comparable       nothing granted or stored, the text stays, an error logged
//   "zerox"                      asks first; only 清空 empties the inventory and saves
//   anything else / too long     "兑换码不对哦", the box emptied, nothing saved
//
// A slot button asks before it opens its slot. Pressing 读取 reads the file first: a slot that
// is gone or cannot be read is logged, said on the page and left alone (the list is read again),
// and the house keeps playing; a good one becomes "SavedFileName" and the scene reloads with it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/IDataPersistence.h"
#include "game/phone/PhoneLinks.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class InputField;
class Slider;
class Text;
} // namespace engine::ui

namespace game {

class PhoneSettings final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(PhoneSettings)
public:
    // --- pages (scene settings)
    engine::Ref<engine::GameObject> Icons, settings, loadSlots, ShitPicBook, StoryPicBook;
    engine::Ref<engine::GameObject> StoryPicBookCats, StoryPicBookStories;

    // --- settings page
    engine::Ref<engine::ui::Slider> slider, slider1; // music, sound
    engine::Ref<engine::ui::Text> musicPercent, soundPercent;
    float bgmVolume = 1, soundVolume = 1;
    engine::Ref<engine::ui::InputField> inputField;
    engine::Ref<engine::ui::Text> codeMessage; // what the last code did, in a word
    std::string codeVersion;

    // --- community links: stored settings of these keys, else the defaults
    std::string GROUP_KEY = "cathouse-players";
    std::string GROUP_NUMBER = "826473195";
    std::string groupLinkKey = "CommunityGroupLink", makersLinkKey = "MakersPageLink";
    std::string defaultGroupLink = "https://cathouse.example/community?group=cathouse-players";
    std::string defaultMakersLink = "https://cathouse.example/makers";
    engine::Ref<engine::ui::Text> linkMessage;

    // --- save slots
    std::shared_ptr<engine::GameObject> slotTemplate; // carries a loadButton; "Label", "Current"
    engine::Ref<engine::GameObject> buttonParent;
    std::vector<engine::Ref<engine::GameObject>> saveSlots;
    engine::Ref<engine::ui::Text> slotsMessage;

    // --- the question asked before a wipe or a slot change
    engine::Ref<engine::GameObject> confirm;
    engine::Ref<engine::ui::Text> confirmTitle, confirmHint;
    engine::Ref<engine::GameObject> confirmYes, confirmWipe; // 读取 (green), 清空 (red)

    phone::PhoneLinks links;

    void Awake() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    // Home screen, every page hidden; the story book opens on its cat list.
    void Reset();
    void showSettings();
    void showPicBook();
    void showStoryBook();
    void showLoadSlots();
    // Back to the home screen from a page.
    void showHome();
    // The home screen shows with no page, book or question over it.
    bool onHomeScreen() const;
    void checkCode();
    void OnSliderValueChanged(float value);
    void OnSliderValueChanged1(float value);
    void OnJoinButtonClick() { JoinQQGroup(); }
    void JoinQQGroup();
    void OnJoinXHSButtonClick() { JoinXHSGroup(); }
    void JoinXHSGroup();

    // A slot button was pressed: asks whether to open it.
    void chooseSlot(const std::string& fileName);
    // Answers to the question on screen.
    void confirmAccepted();
    void confirmCancelled();

    // Whether the settings page was opened since the phone last opened (its close then saves).
    bool settingsVisited() const { return settingsVisited_; }
    // Buttons of the slot list, newest first (tests read them).
    const std::vector<std::string>& listedSlots() const { return listed_; }

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

private:
    void hidePages();
    void applyMusic(float value);
    void applySound(float value);
    void say(engine::Ref<engine::ui::Text>& line, const std::string& text);
    // A message line: green when `good`, else brown.
    void tell(engine::Ref<engine::ui::Text>& line, const std::string& text, bool good = false);
    // `wipe`: the answer cannot be undone (the red 清空 rather than the green 读取).
    void ask(const std::string& title, const std::string& hint, bool wipe, std::function<void()> yes);
    void grant(int32_t coins, const std::string& what);
    void wipeInventory();
    void openSlot(const std::string& fileName);
    // The record of a slot file, or null when it cannot be read (nothing is logged).
    std::shared_ptr<GameData> peekSlot(const std::filesystem::path& file) const;
    static uintmax_t fileSize(const std::filesystem::path& file);
    // Slots whose line under the time is still to be read; a parse takes about a millisecond.
    static constexpr int kSummariesPerFrame = 3;
    struct PendingSummary {
        std::string slot;
        engine::Ref<engine::ui::Text> text;
    };
    std::vector<PendingSummary> pendingSummaries_;
    struct KnownSummary {
        uintmax_t bytes = 0;
        std::string text;
    };
    std::map<std::string, KnownSummary> summaries_;
    std::string link(const std::string& key, const std::string& fallback) const;
    void openLink(const std::string& url, const std::string& what);
    bool settingsVisited_ = false;
    std::function<void()> pending_;
    std::vector<std::string> listed_;
};

} // namespace game

// The story picture book: a list of the cats that have a diary (`cats`), and one cat's diary laid
// out as pages of pieces (`stories`), alternating the left and the right template, starting on the
// left. Each time a cat's diary is laid out, every piece is worked out again from what the player
// owns (`links.owns`, the furniture manager's answer): owned, the story picture, the furniture and
// the line are shown in full; not owned, both pictures are faint black silhouettes and the line is
// invisible, and a piece's hint (when it has one) names the furniture to look for. The book
// stores nothing.
//
// Open it with open() (the phone's story-book icon does): the cat list comes first. The cat buttons
// call clickShit(cat) directly, so a "clickShit" message from the litter picture book's tiles never
// reaches this book; keep the two books in separate hierarchies all the same.
//
// The created pieces are kept between cats and openings: laying out a cat creates or destroys only
// the difference to that cat's number of pieces.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Text;
}
} // namespace engine

namespace game {

class StoryManager;
class storyButton;

class StoryPicBook final : public engine::Component {
    ENGINE_COMPONENT(StoryPicBook)
public:
    // The larger side of a furniture picture on a page, canvas units.
    static constexpr float kItemSide = 240;

    // What the book asks of the house (the scene builder wires these).
    struct Links {
        std::function<bool(const std::string&)> owns; // the furniture manager's checkItem
        std::function<engine::SpritePtr(const std::string&)> furniturePicture; // the sprite store
        std::function<std::string(const std::string&)> furnitureName; // the catalogue's name, for hints
    } links;

    // --- scene settings
    engine::Ref<engine::GameObject> cats;                         // the panel listing the cats
    engine::Ref<engine::GameObject> stories;                      // the panel with one cat's pieces
    std::shared_ptr<engine::GameObject> storyPieceL, storyPieceR; // piece templates
    engine::Ref<engine::GameObject> storyPieceRoot;
    engine::Ref<StoryManager> storyManager; // for its storyPics
    // Optional: the diary's heading on `stories` ("小樱的日记"), and its count of pieces found.
    engine::Ref<engine::ui::Text> storiesTitle, storiesCount;
    // Optional: a count label per cat in `cats`, refreshed whenever the book opens.
    std::vector<std::pair<std::string, engine::Ref<engine::ui::Text>>> catCounts;

    // --- state
    std::vector<engine::Ref<storyButton>> storyButtons; // in page order

    // Shows the book on its cat list and refreshes it (what the phone's icon calls).
    void open();
    // The routine the phone starts when it shows the book: one frame later, the cat list's counts.
    void updateStorybook();
    // Lays out `m_name`'s pieces and shows them.
    void clickShit(const std::string& m_name);
    // From one cat's diary back to the cat list.
    void backToCats();
    engine::SpritePtr returnStoryPic(const std::string& m_name) const;
    void StoryPicBookClose();

    // How many of `cat`'s pieces the player owns now.
    int unlockedCount(const std::string& cat) const;
    bool isOwned(const std::string& itemName) const;

    void remapRefs(const engine::RefRemap& map) override;

private:
    engine::Coroutine refreshNextFrame();
    void refreshCatCounts();
    void layOut(storyButton& piece, int32_t id, const std::string& cat);
};

} // namespace game

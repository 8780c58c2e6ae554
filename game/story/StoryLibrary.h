// The fixed table of story pieces: the memories of the cat 小樱, fourteen pieces in her diary, each
// tied to one piece of furniture of the catalogue. Owning that furniture unlocks the piece; nothing
// about pieces is stored. Every look-up compares texts exactly and takes the first match in table
// order; a name or number that belongs to no piece gives the empty text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct storyInfo {
    storyInfo(std::string catName, int32_t ID, std::string storyText, std::string storyPicName,
              std::string itemName)
        : catName(std::move(catName))
        , ID(ID)
        , storyText(std::move(storyText))
        , storyPicName(std::move(storyPicName))
        , itemName(std::move(itemName)) {}

    std::string catName;      // whose diary holds the piece
    int32_t ID = 0;           // 1, 2, ... within that cat's diary
    std::string storyText;    // the line shown on the page
    std::string storyPicName; // the story picture's sprite name
    std::string itemName;     // the furniture (catalogue key) that unlocks the piece
};

class StoryLibrary {
public:
    // Built on first use, never changed.
    static const std::vector<storyInfo>& storyLibrary();

    static int32_t returnNum(const std::string& cat);
    static std::string returnText(int32_t id, const std::string& cat);
    static std::string returnPicName(int32_t id, const std::string& cat);
    static std::string returnItemName(int32_t id, const std::string& cat);
    // Whether furniture `picName` unlocks any piece.
    static bool check(const std::string& picName);
    static std::string furnitureToPhoto(const std::string& furniturename);

    // The cats that have a diary, in table order, each once.
    static std::vector<std::string> catNames();
};

} // namespace game

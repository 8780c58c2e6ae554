// Which coat each cat wears in the drawn cat pictures ("Images/cats/cat_<coat>"): chosen by
// what the name says where it says something (乌鸦 is black, 橘座 orange), by a stable hash of
// the name otherwise, so a cat always looks the same.
#pragma once

#include <string>
#include <string_view>

namespace game {

// "orange", "black", "white", "grey", "calico" or "siamese".
std::string_view catCoat(std::string_view catName);
// The resource path of that coat's picture.
std::string catPicturePath(std::string_view catName);

} // namespace game

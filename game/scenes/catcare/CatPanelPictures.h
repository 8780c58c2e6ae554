// Where the cat panels find their pictures: a cat's portrait by its coat, a dish on its plate.
#pragma once

#include "game/cats/care/CatPortrait.h"

#include <memory>
#include <string>

namespace game::decorate {
class DecorationArt;
}

namespace game::catpanels {

// "Images/cats/portrait_<coat>" of the cat's coat (CatCoats.h).
std::string portraitPath(const std::string& catName);
// Pictures by resource path from `art`; null for a picture the build does not have.
PictureLookup picturesOf(std::shared_ptr<const decorate::DecorationArt> art);
// Makes `portrait` draw cats by their coats and dishes from "Images/Food/".
void dressPortrait(engine::GameObject& portrait, std::shared_ptr<const decorate::DecorationArt> art);
// The skeleton of the panels' cats, with a skin for every cat the game knows.
std::shared_ptr<engine::SkeletonData> panelSkeleton(engine::Log& log);

} // namespace game::catpanels

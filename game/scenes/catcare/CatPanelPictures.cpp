/*
 * Turns cat and dish names into resource paths and gives the panels' portraits functions that load
 * them. The skeleton's skins are made from cat names, and a portrait passes a skin's name back
 * through portraitPath to find its picture.
 */
#include "game/scenes/catcare/CatPanelPictures.h"

#include "engine/anim/SkeletonData.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "game/cats/CatCoats.h"
#include "game/cats/CatNames.h"
#include "game/cats/care/DishPictures.h"
#include "game/cats/care/PanelCatSkeleton.h"
#include "game/house/decorate/DecorationArt.h"

namespace game::catpanels {

std::string portraitPath(const std::string& catName) {
    return "Images/cats/portrait_" + std::string(catCoat(catName));
}

// The returned function shares ownership of `art`, so it may outlive the caller. A null `art`
// gives null for every path.
PictureLookup picturesOf(std::shared_ptr<const decorate::DecorationArt> art) {
    return [art](const std::string& path) -> engine::SpritePtr {
        return art && art->has(path) ? art->picture(path, {}) : nullptr;
    };
}

// Needs a CatPortrait already on the object; without one it does nothing.
void dressPortrait(engine::GameObject& portrait, std::shared_ptr<const decorate::DecorationArt> art) {
    auto* figure = portrait.getComponent<CatPortrait>();
    if (!figure) return;
    PictureLookup pictures = picturesOf(art);
    figure->skinPicture = [pictures](const std::string& skin) { return pictures(portraitPath(skin)); };
    figure->attachmentPicture = [pictures](const std::string& attachment) {
        return pictures("Images/Food/dish_" + std::string(dishOfAttachment(attachment)));
    };
}

std::shared_ptr<engine::SkeletonData> panelSkeleton(engine::Log& log) {
    std::vector<std::string> names = catnames::initialNames();
    // The first cat goes to the front of the local list, ahead of the initial names.
    names.insert(names.begin(), std::string(catnames::kFirstCat));
    names.push_back("小樱"); // a story cat with a record of its own
    return panelCatSkeleton(names, log);
}

} // namespace game::catpanels

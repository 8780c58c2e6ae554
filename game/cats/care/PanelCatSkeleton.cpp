#include "game/cats/care/PanelCatSkeleton.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/cats/care/DishPictures.h"

#include <algorithm>

namespace game {

std::shared_ptr<engine::SkeletonData> panelCatSkeleton(const std::vector<std::string>& catNames,
                                                       engine::Log& log) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "panelCat";
    data->slots = {std::string(kPlateSlot)};
    // Lengths are what reads well on a portrait: a slow hungry sway, a quick happy bounce, an
    // eating nod of a little over a second before the cat settles.
    data->animations = {
        {std::string(kHungryLook), 1.6f, true, {}},
        {std::string(kHappyLook), 1.2f, true, {}},
        {std::string(kEating), 1.4f, false, {}},
        {std::string(kContentLoop), 2.4f, true, {}},
    };
    for (const std::string& name : catNames)
        if (!name.empty() && std::find(data->skins.begin(), data->skins.end(), name) == data->skins.end())
            data->skins.push_back(name);
    data->finalize(log);
    return data;
}

void wearCatSkin(engine::SkeletonAnimation& figure, const std::string& catName) {
    const engine::SkeletonData* data = figure.skeletonData();
    if (data && data->hasSkin(catName)) {
        figure.SetSkin(catName);
        return;
    }
    figure.engine().log().warning("Cat panel: no portrait skin \"" + catName + "\"; it is drawn plain");
    figure.SetSkin("default");
}

} // namespace game

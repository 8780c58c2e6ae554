/*
 * Builds one inactive cat from parts that refer to each other: a drawn figure, a parent for the
 * probes, a hidden menu, a sort record and a controller. The children are made first because the
 * record and the controller store pointers to them. The probes themselves are not created here;
 * the controller only receives their settings and the point to copy. The caller owns the result.
 */
#include "game/cats/CatTemplate.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/render/standins/SkeletonFigureRenderer.h"
#include "game/cats/CatController.h"
#include "game/cats/CatSkeleton.h"
#include "game/cats/StateType.h"
#include "game/house/furniture/SortLayerObject.h"
#include "game/house/placement/HouseTags.h"

namespace game {

std::unique_ptr<engine::GameObject> makeCatTemplate(const CatTemplateSettings& settings, engine::Log& log) {
    auto cat = engine::GameObject::createTemplate("cat");
    cat->SetActive(false);

    engine::GameObject* front = cat->createChild("front");
    // The null case is settled here because the skin loop below dereferences the skeleton.
    auto skeleton = settings.skeleton ? settings.skeleton : builtInCatSkeleton(log);
    auto* animation = front->addComponent<engine::SkeletonAnimation>(skeleton);
    animation->setStartingAnimation(std::string(poseAnimation(StateType::Idle)), true);
    auto* figure = front->addComponent<engine::SkeletonFigureRenderer>();
    figure->setSize(settings.figureSize);
    // Both the callback and the picture it returns for a skin may be empty; such a skin simply
    // gets no picture set.
    if (settings.skinPicture)
        for (const std::string& skin : skeleton->skins)
            if (engine::SpritePtr picture = settings.skinPicture(skin)) figure->setSkinPicture(skin, picture);

    engine::GameObject* eyes = cat->createChild("eyes");
    engine::GameObject* menu = cat->createChild("catMenu");
    menu->SetActive(false);

    auto* record = cat->addComponent<SortLayerObject>();
    record->itemType = std::string(tags::kCatItemType);
    record->skeletonAnimation = animation;

    auto* controller = cat->addComponent<CatController>();
    controller->skeletonAnimationFront = animation;
    controller->eyeTransforms = eyes;
    controller->catMenu = menu;
    controller->sortLayerObject = record;
    controller->pointCat = engine::GameObject::createTemplate("eye");
    controller->globalState = settings.globalState;
    // The probe settings are copied value by value, so changing them later does not alter this
    // template.
    controller->widthNum = settings.probes.widthNum;
    controller->heightNum = settings.probes.heightNum;
    controller->gridNum = settings.probes.gridNum;
    controller->width = settings.probes.width;
    controller->height = settings.probes.height;
    controller->m_eyeScale = settings.probes.eyeScale;
    return cat;
}

} // namespace game

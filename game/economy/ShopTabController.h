// One tab of the tabbed shop: its goods sorted by `order` (equal orders keep their list order),
// laid out at Start in rows of `rowItemCount` cards copied from the templates. A selected tab
// shows its "active" child and its content; selecting one unselects its sibling tabs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Shop.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class ShopController;

class ShopTabController final : public engine::Component {
    ENGINE_COMPONENT(ShopTabController)
public:
    std::string id;
    double rowItemCount = 5;
    std::shared_ptr<engine::GameObject> rowTemplate, itemTemplate;
    engine::Ref<engine::GameObject> tabContentGO; // rows go under its first child
    bool initActive = false;
    std::vector<ShopItem>* items = nullptr; // the shop record's list; empty: asked of `shop`
    engine::Ref<ShopController> shop;

    void Start() override;
    void OnClick();
    void GenerateGuid();
    bool selected() const;
    size_t rowCount() const { return rows_; }

private:
    void show(bool selected);
    size_t rows_ = 0;
};

} // namespace game

// A page-snapping list on the 1080 x 1920 reference screen: a scroll view one cell wide at the
// screen's centre, a viewport filling it and a content row of `pages` cells 300 x 400 with 20
// between them (a page is 320 pixels of scroll). The view spans x 390..690, y 760..1160.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/widgets/ScrollRectDragChecker.h"
#include "game/widgets/ScrollViewMoreSlide.h"

#include <string>

namespace phonetest {

namespace ui = engine::ui;

struct PageList {
    static constexpr float kY = 960;

    engine::TestGame game;
    ui::ScrollRect* scroll = nullptr;
    game::ScrollViewMoreSlide* pages = nullptr;
    game::ScrollRectDragChecker* checker = nullptr;

    explicit PageList(int pageCount, float leftMargin = 0) {
        game.load([&](engine::Scene& s) {
            auto* canvas = ui::createUiObject(s, "Canvas");
            canvas->addComponent<ui::Canvas>();
            auto* view = ui::createUiObject(s, "Pages", canvas);
            ui::rectTransformOf(*view).setSizeDelta({300, 400});
            view->addComponent<ui::Image>()->setColor(engine::Color::rgba8(240, 230, 210));
            auto* viewport = ui::createUiObject(s, "Viewport", view);
            ui::rectTransformOf(*viewport).stretchToParent();
            auto* content = ui::createUiObject(s, "Content", viewport);
            auto& rect = ui::rectTransformOf(*content);
            rect.setAnchors({0, 0}, {0, 1});
            rect.setPivot({0, 0.5f});
            rect.setSizeDelta({300, 0});
            auto* grid = content->addComponent<ui::GridLayoutGroup>();
            grid->setCellSize({300, 400});
            grid->setSpacing({20, 0});
            grid->setPadding({leftMargin, 0, 0, 0});
            grid->setConstraint(ui::GridConstraint::FixedRowCount);
            grid->setConstraintCount(1);
            for (int i = 0; i < pageCount; ++i)
                ui::createUiObject(s, "Page" + std::to_string(i + 1), content)->addComponent<ui::Image>();
            scroll = view->addComponent<ui::ScrollRect>();
            scroll->setContent(&rect);
            scroll->setViewport(&ui::rectTransformOf(*viewport));
            scroll->setVertical(false);
            pages = view->addComponent<game::ScrollViewMoreSlide>();
            checker = view->addComponent<game::ScrollRectDragChecker>();
        });
        game.step();
    }

    float position() const { return scroll->horizontalNormalizedPosition(); }

    // A swipe by the finger: down at x, past the drag threshold (20 px toward `to`, where the
    // drag begins), to `to` and up there; then the snap's time.
    void swipe(float from, float to) {
        float dir = to < from ? -1.0f : 1.0f;
        game.press({from, kY});
        game.move({from + 20 * dir, kY});
        game.move({to, kY});
        game.release({to, kY});
        game.stepSeconds(0.6);
    }
};

} // namespace phonetest

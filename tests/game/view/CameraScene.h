// A small scene for the camera: the main camera (orthographic size 5 at (0, 0, -10)) with the
// pan (rectangle x -3..3, y -2..2) and the zoom (sizes 2..10), an interface panel along the
// bottom of the screen (y 0..300, on the "UI" layer) and a horizontal list near the top
// (x 240..840, y 1500..1700) whose drag watcher the pan reads. The camera carries a hub that
// answers nothing but holds the flags the pan reads (a piece dragged, a wallpaper selected).
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/house/hub/HouseHub.h"
#include "game/house/view/CameraDrag.h"
#include "game/house/view/CameraZoomController.h"
#include "game/widgets/ScrollRectDragChecker.h"

#include <string>

namespace view_test {

namespace ui = engine::ui;

// A hub with no house behind it: only its flags matter to the camera.
class FlagsHub : public game::HouseHub {
    ENGINE_COMPONENT(FlagsHub)
public:
    void setImage(engine::ui::Image&, const std::string&) override {}
    void checkImage(const std::string&) override {}
    void houseDIYAppear() override {}
    void houseDIYDisappear() override {}
    void furnitureFlit() override {}
    void furnitureFlitCancel() override {}
    void furnitureDisappear() override {}
    void furnitureFloatUIAppear() override {}
    void furnitureFloatUIAppearFinished() override {}
    // False and null are the neutral answers: nothing was put down and no puff was made.
    bool putDownSelection() override { return false; }
    void beginEditing(game::furnitureSize&) override {}
    void keepSlotsUnselectedThisFrame() override {}
    void updateQuest() override {}
    engine::GameObject* puffAt(engine::Vec3, engine::GameObject* = nullptr,
                               const std::shared_ptr<engine::GameObject>& = nullptr) override {
        return nullptr;
    }
    // Says no even over the panel. A pan that stays still there must have found the interface by
    // other means than the hub.
    bool IsPointerOverUIObject() override { return false; }
    engine::Camera* mainCamera() override { return nullptr; }
};

// Switches for single tests. With listOnInterfaceLayer off, the list keeps its default layer, so
// that only its drag watcher can hold the pan; maxOrthoSize moves the upper limit of the zoom.
struct CameraSceneOptions {
    bool listOnInterfaceLayer = true;
    float maxOrthoSize = 10;
};

// Builds the scene in its constructor and runs one frame, so the components have started and the
// layout is in place before a test sends its first input. The pointers belong to the scene inside
// game and are valid only as long as it is.
struct CameraScene {
    engine::TestGame game;
    engine::Camera* camera = nullptr;
    game::CameraDrag* pan = nullptr;
    game::CameraZoomController* zoom = nullptr;
    game::ScrollRectDragChecker* listWatcher = nullptr;
    FlagsHub* hub = nullptr;

    // Screen pixels with y counted from the bottom, on a screen of 1080 x 1920. kOnPanel lies
    // halfway up the 300-pixel panel and kOnList well inside the list, so changing the layout
    // below means checking these points again.
    static constexpr engine::Vec2 kCentre{540, 960};
    static constexpr engine::Vec2 kOnPanel{540, 150};
    static constexpr engine::Vec2 kOnList{700, 1600};

    explicit CameraScene(CameraSceneOptions options = {}) {
        game.load([&](engine::Scene& s) {
            auto* cameraObject = s.createGameObject("Main Camera");
            cameraObject->setTag("MainCamera");
            cameraObject->transform().setPosition({0, 0, -10});
            camera = cameraObject->addComponent<engine::Camera>();
            camera->setOrthographicSize(5);
            hub = cameraObject->addComponent<FlagsHub>();
            pan = cameraObject->addComponent<game::CameraDrag>();
            pan->minX = -3;
            pan->maxX = 3;
            pan->minY = -2;
            pan->maxY = 2;
            zoom = cameraObject->addComponent<game::CameraZoomController>();
            zoom->minOrthoSize = 2;
            zoom->maxOrthoSize = options.maxOrthoSize;

            const int uiLayer = s.engine().layers().nameToLayer("UI");
            auto* canvas = ui::createUiObject(s, "Canvas");
            canvas->addComponent<ui::Canvas>();
            auto* panel = ui::createUiObject(s, "Panel", canvas);
            auto& panelRect = ui::rectTransformOf(*panel);
            // The anchors span the full width, so a width delta of 0 means as wide as the canvas.
            // With the pivot on the bottom edge, the height of 300 grows upward from y 0.
            panelRect.setAnchors({0, 0}, {1, 0});
            panelRect.setPivot({0.5f, 0});
            panelRect.setSizeDelta({0, 300});
            panel->addComponent<ui::Image>();
            panel->setLayer(uiLayer);

            auto* list = ui::createUiObject(s, "List", canvas);
            auto& listRect = ui::rectTransformOf(*list);
            // Anchored to the middle of the bottom edge: 540 plus and minus 300 gives x 240..840,
            // and 1600 plus and minus 100 gives y 1500..1700.
            listRect.setAnchors({0.5f, 0}, {0.5f, 0});
            listRect.setSizeDelta({600, 200});
            listRect.setAnchoredPosition({0, 1600});
            list->addComponent<ui::Image>();
            auto* viewport = ui::createUiObject(s, "Viewport", list);
            ui::rectTransformOf(*viewport).stretchToParent();
            auto* content = ui::createUiObject(s, "Content", viewport);
            auto& contentRect = ui::rectTransformOf(*content);
            // Fixed to the viewport's left edge and stretched to its height, so the height delta
            // stays 0 and only the width is given.
            contentRect.setAnchors({0, 0}, {0, 1});
            contentRect.setPivot({0, 0.5f});
            // Wider than the 600-pixel viewport by 1400, so the list really has somewhere to
            // scroll. The six cells of 300 take 1800 of the width.
            contentRect.setSizeDelta({2000, 0});
            for (int i = 0; i < 6; ++i)
                ui::createUiObject(s, "Item" + std::to_string(i), content)->addComponent<ui::Image>();
            content->addComponent<ui::GridLayoutGroup>()->setCellSize({300, 200});
            auto* scroll = list->addComponent<ui::ScrollRect>();
            scroll->setContent(&contentRect);
            scroll->setViewport(&ui::rectTransformOf(*viewport));
            // Horizontal only, so a sideways drag scrolls the list while the same movement would
            // otherwise pan the house.
            scroll->setVertical(false);
            listWatcher = list->addComponent<game::ScrollRectDragChecker>();
            // The layer is set object by object, and the items get theirs in the next loop. A
            // press on the list can land on an item, so an item left on another layer would not
            // count as interface.
            if (options.listOnInterfaceLayer)
                for (engine::GameObject* o : {list, viewport, content})
                    o->setLayer(uiLayer);
            if (options.listOnInterfaceLayer)
                for (size_t i = 0; i < content->childCount(); ++i)
                    content->child(i)->setLayer(uiLayer);
            // The pan reads isDragging through this pointer; without it a drag on a list outside
            // the interface layer would also move the camera.
            pan->scrollRectDragChecker = listWatcher;
        });
        game.step();
    }

    engine::Vec3 position() const { return camera->transform().position(); }
    float size() const { return camera->orthographicSize(); }

    // Two fingers down at a and b (one frame), as a phone reports them: the first finger is also
    // the pointer.
    void fingersDown(engine::Vec2 a, engine::Vec2 b) {
        // The pointer and both touches are queued before the single step, so the pan and the zoom
        // meet the two fingers in the same frame. With a step in between, the first finger would
        // be alone for a frame and could start a pan.
        game.engine().input().pushPointerDown(a);
        game.touch(0, engine::TouchPhase::Began, a);
        game.touch(1, engine::TouchPhase::Began, b);
        game.step();
    }
    // Expects fingersDown before it, with the same finger numbers: a stays finger 0 and the
    // pointer, b stays finger 1.
    void fingersMove(engine::Vec2 a, engine::Vec2 b) {
        game.engine().input().pushPointerMove(a);
        game.touch(0, engine::TouchPhase::Moved, a);
        game.touch(1, engine::TouchPhase::Moved, b);
        game.step();
    }
    // Both fingers lift in one frame, so no frame is left with one finger down that could pass for
    // a pan.
    void fingersUp(engine::Vec2 a, engine::Vec2 b) {
        game.engine().input().pushPointerUp(a);
        game.touch(0, engine::TouchPhase::Ended, a);
        game.touch(1, engine::TouchPhase::Ended, b);
        game.step();
    }
};

} // namespace view_test

// What chapters 3 and 4 share: a comic page the player drags up within fixed limits, with two
// stops where the story waits, a dialogue played by an animator (trigger "a"; its events
// "dialogBegin" and "dialogEnd"), a full-screen tap that moves the dialogue on, and the way back
// to the house through a screen mask.
//
// The page (its local y is the reading position) moves only through onPageDrag, which the page's
// ComicPageDrag calls with each drag movement in canvas units:
//   1. the movement is added; x stays 0 (the page moves only vertically)
//   2. below bottomY (the page's top)            the page stands at bottomY
//   3. above firstStopY while switch0 is false   it stands at firstStopY and the drag handler is
//                                                switched off until the chapter releases the stop
//   4. above secondStopY while switch1 is false  it stands at secondStopY and dragable is false
//   5. above endY (the page's last panel)        it stands at endY
// While dragable is false, drags do nothing.
//
// The controller sits on the page object, so messages sent upwards from the page's panels (a
// plant whose leaves are gone sends "clickToTalk") reach it. It answers the messages
// "clickToTalk", "dialogBegin" and "dialogEnd", and takes its animator's events of those names.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/story/comic/ComicPageDrag.h"
#include "game/story/loadNextScene.h"

#include <string>

namespace game {

class ComicChapterController : public engine::Component {
public:
    // The page positions of the stops (the page's local y).
    static constexpr float kBottomY = -2959.0f;
    static constexpr float kFirstStopY = -2378.149f;
    static constexpr float kSecondStopY = -755.92f;
    // Seconds between the mask's "close" and the change of scene.
    static constexpr float kCloseDelay = 1.5f;

    engine::Ref<engine::ui::RectTransform> transform; // the page; found at creation
    bool dragable = true;
    bool switch0 = false; // the first stop has been released
    bool switch1 = false; // the second stop has been released
    float bottomY = kBottomY;
    float firstStopY = kFirstStopY;
    float secondStopY = kSecondStopY;
    float endY = 1500; // the last reading position, set by the scene

    engine::Ref<ComicPageDrag> pageDrag;
    engine::Ref<engine::Animator> animator;     // the dialogue (trigger "a")
    engine::Ref<engine::Animator> maskAnimator; // the screen mask ("close")
    engine::Ref<engine::GameObject> screenButton;
    engine::Ref<engine::GameObject> endbutton;
    // The way to the house ("mainScene"); the scene may share one with its other house buttons.
    engine::Ref<loadNextScene> houseWay;

    void Awake() override;
    void Start() override;
    void remapRefs(const engine::RefRemap& map) override;

    // The page drag handler's movement, in canvas units (rules in the header comment).
    void onPageDrag(engine::Vec2 delta);
    float pageY() const;

    // Dialogue: the animation shows a line and calls dialogBegin (the tap area appears); a tap
    // (or a message) calls clickToTalk (the tap area goes, "a" moves on); the last line calls
    // dialogEnd (the end button appears).
    void dialogBegin();
    virtual void clickToTalk();
    virtual void dialogEnd();
    // The end button: "close" on the mask, then the house after kCloseDelay. Later presses do
    // nothing.
    void closeScene();
    bool closing() const { return closing_; }
    // Moves the page to `y` (within its limits) over `seconds`, easing out; drags wait meanwhile.
    void glideTo(float y, float seconds);
    bool gliding() const { return glideSeconds_ > 0; }

    void LateUpdate() override;

protected:
    // Puts the page at `y` (x 0).
    void setPageY(float y);
    // Releases a stop: the drag handler comes back / drags count again.
    void releaseFirstStop();
    void releaseSecondStop();

private:
    bool closing_ = false;
    float glideFrom_ = 0, glideTo_ = 0, glideSeconds_ = 0, glideElapsed_ = 0;
};

} // namespace game

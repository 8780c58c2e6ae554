// Day and night in the fixture house: the device clock drives the main light, the lamps of
// placed pieces and the storey lights; a tap switches a lamp; the manual toggle takes over.
#include "ViewTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/house/storeys/LightManager.h"
#include "game/manager/GameManager.h"
#include "game/time/timeManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

using engine::Color;
using engine::GameObject;
using view_test::LitHouse;

namespace {

// This is red 127, green 136 and blue 179 out of 255. The tests compare it with ==, so the manager
// has to arrive at exactly this colour, with no tolerance.
const Color kNightTint = Color::rgba8(0x7F, 0x88, 0xB3);

Color mainColor(LitHouse& h) {
    return h.lights().mainLight->color();
}

// One flag per storey, in the order of floorManagers. It reads activeSelf(), the light's own
// switch, so a hidden parent would not change the answer.
std::vector<bool> storeyLights(LitHouse& h) {
    std::vector<bool> on;
    for (auto& storey : h.house.floors->floorManagers)
        on.push_back(storey->m_light->activeSelf());
    return on;
}

// ASSERT_TRUE needs a function that returns void. When it fails it leaves only this helper, and
// the calling test runs on.
void tapPiece(LitHouse& h, game::furnitureSize* piece) {
    ASSERT_TRUE(h.game->tapWorld(piece->transform().position().xy()));
}

} // namespace

// At dusk lamp a is already on and b still off. At dawn a is on and b already off. Each switch
// therefore meets one lamp that must change and one that must stay as it is.
TEST(Lighting, AtSixInTheEveningEveryLampComesOnAndAtSixInTheMorningTheyGoOff) {
    LitHouse h("2024-05-01T17:59:50");
    auto* a = h.place(view_test::kFloorLamp, 1, 1);
    auto* b = h.place(view_test::kOtherFloorLamp, 5, 5);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(mainColor(h), Color::white());
    EXPECT_FALSE(h.lampOf(a)->activeSelf());
    EXPECT_FALSE(h.lampOf(b)->activeSelf());
    EXPECT_THAT(storeyLights(h), testing::Each(false));

    // By day the player switches lamp a on and leaves b off.
    tapPiece(h, a);
    EXPECT_TRUE(h.lampOf(a)->activeSelf());

    h.game->stepSeconds(5); // 17:59:55..59: still day
    EXPECT_TRUE(h.lights().isDay);
    EXPECT_FALSE(h.lampOf(b)->activeSelf());

    // The fixture's 0.2 s of start-up and the frames spent placing pieces count too, so ten more
    // seconds from 17:59:50 end shortly after 18:00:00.
    h.game->stepSeconds(5); // 18:00 passes
    EXPECT_FALSE(h.lights().isDay);
    EXPECT_EQ(mainColor(h), kNightTint);
    EXPECT_TRUE(h.lampOf(a)->activeSelf());
    EXPECT_TRUE(h.lampOf(b)->activeSelf());
    // lightOn keeps one flag per registered lamp, so a and b each have an entry here, whether the
    // lamp was lit by hand or by the clock.
    EXPECT_THAT(h.lights().lightOn, testing::ElementsAre(true, true));
    EXPECT_THAT(storeyLights(h), testing::Each(true));

    // At night the player switches b off; the morning switches everything off.
    tapPiece(h, b);
    EXPECT_FALSE(h.lampOf(b)->activeSelf());
    // Jumping the clock saves stepping through twelve hours. Two seconds lead to 05:59:57, still
    // night, and five more to 06:00:02, so the change falls inside the second step.
    h.game->setClock("2024-05-02T05:59:55");
    h.game->stepSeconds(2);
    EXPECT_FALSE(h.lights().isDay);
    EXPECT_TRUE(h.lampOf(a)->activeSelf());
    h.game->stepSeconds(5); // 06:00 passes
    EXPECT_TRUE(h.lights().isDay);
    EXPECT_EQ(mainColor(h), Color::white());
    EXPECT_FALSE(h.lampOf(a)->activeSelf());
    EXPECT_FALSE(h.lampOf(b)->activeSelf());
    EXPECT_THAT(h.lights().lightOn, testing::ElementsAre(false, false));
    EXPECT_THAT(storeyLights(h), testing::Each(false));
    EXPECT_TRUE(h.game->logged("isDay"));
    EXPECT_THAT(h.game->errors(), testing::IsEmpty());
}

TEST(Lighting, TheNightTintIsExactAndABadTintGivesWhite) {
    LitHouse h("2024-05-01T22:00:00");
    EXPECT_EQ(mainColor(h), kNightTint);
    EXPECT_EQ(h.lights().nightColor(), kNightTint);
    // The tint is kept as text and nightColor() reads it at the call, so the new value counts
    // without a frame in between. Text that is no colour yields white instead of an error.
    h.lights().daylight = "not a colour";
    EXPECT_EQ(h.lights().nightColor(), Color::white());
}

// Starting at 23:30 means 18:00 is never crossed in this test. The night look has to come from
// start-up, and the lamp's glow from the single frame that place() runs.
TEST(Lighting, AHouseOpenedAtNightIsLitAndALampPlacedAtNightGlowsAtOnce) {
    LitHouse h("2024-05-01T23:30:00");
    EXPECT_FALSE(h.lights().isDay);
    EXPECT_THAT(storeyLights(h), testing::Each(true));
    auto* lamp = h.place(view_test::kFloorLamp, 2, 2);
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(h.lampOf(lamp)->activeSelf());
    // isMeantOn() asks the manager's own record, which is kept apart from the light object's
    // active flag. Both must agree after placing.
    EXPECT_TRUE(h.lights().isMeantOn(*h.lampOf(lamp)));
}

TEST(Lighting, ALampPlacedByDayStaysOff) {
    LitHouse h("2024-05-01T10:00:00");
    auto* lamp = h.place(view_test::kFloorLamp, 2, 2);
    ASSERT_TRUE(lamp);
    EXPECT_FALSE(h.lampOf(lamp)->activeSelf());
    EXPECT_FALSE(h.lights().isMeantOn(*h.lampOf(lamp)));
}

TEST(Lighting, ATapSwitchesALampInNormalModeOnlyWithItsSound) {
    LitHouse h("2024-05-01T12:00:00");
    auto* lamp = h.place(view_test::kFloorLamp, 3, 3);
    ASSERT_TRUE(lamp);
    GameObject* light = h.lampOf(lamp);

    tapPiece(h, lamp);
    EXPECT_TRUE(light->activeSelf());
    EXPECT_TRUE(h.lights().isMeantOn(*light));
    // m_light holds the lamp that was tapped last.
    EXPECT_EQ(h.lights().m_light.get(), light);
    // The count runs on from the start of the game, so the second tap makes it 2. It must still be
    // 2 after the taps in the other modes.
    EXPECT_EQ(h.switchSounds(), 1);
    tapPiece(h, lamp);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(h.switchSounds(), 2);

    // The lamp is off at this point, so a tap that switched it by mistake would show as a lit lamp
    // and as a third sound.
    h.house.gm->state = "furniture"; // decoration mode: a tap selects, it does not switch
    tapPiece(h, lamp);
    EXPECT_FALSE(light->activeSelf());
    h.house.gm->state = "chanshi";
    tapPiece(h, lamp);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(h.switchSounds(), 2);
}

// At 20:00 the lamp is already lit, so a tap on the table that reached it by mistake would turn it
// off.
TEST(Lighting, ATapOnAPieceWithoutALampChangesNothingAndIsSilent) {
    LitHouse h("2024-05-01T20:00:00");
    auto* lamp = h.place(view_test::kFloorLamp, 1, 1);
    auto* table = h.place(view_test::kTable, 5, 4);
    ASSERT_TRUE(lamp && table);
    tapPiece(h, table);
    EXPECT_TRUE(h.lampOf(lamp)->activeSelf());
    EXPECT_EQ(h.switchSounds(), 0);
    h.game->tap({1000, 1850}); // far from everything
    EXPECT_EQ(h.switchSounds(), 0);
}

TEST(Lighting, APanThatStartsOnALampDoesNotSwitchIt) {
    LitHouse h("2024-05-01T12:00:00");
    auto* lamp = h.place(view_test::kFloorLamp, 3, 3);
    ASSERT_TRUE(lamp);
    auto start = h.game->worldToScreen(lamp->transform().position().xy());
    ASSERT_TRUE(start);
    // The finger goes down exactly on the lamp and travels 200 px in 0.3 s, so only the movement
    // sets this apart from a tap that would switch it.
    h.game->drag(*start, *start + engine::Vec2{200, 0}, 0.3);
    EXPECT_FALSE(h.lampOf(lamp)->activeSelf());
    EXPECT_EQ(h.switchSounds(), 0);
}

TEST(Lighting, ATapOnTheInterfaceOverALampDoesNotSwitchIt) {
    LitHouse h("2024-05-01T12:00:00");
    auto* lamp = h.place(view_test::kFloorLamp, 3, 3);
    ASSERT_TRUE(lamp);
    // Bring the lamp under the panel along the bottom of the screen (300 px high).
    engine::Camera* camera = h.house.camera.get();
    auto screen = h.game->worldToScreen(lamp->transform().position().xy());
    ASSERT_TRUE(screen);
    engine::Vec3 p = camera->transform().position();
    // Raising the camera lowers the lamp on the screen. With the lamp at y = 960, for example, the
    // camera climbs by 810 px worth of world units and the lamp ends at y = 150, the middle of the
    // panel.
    p.y += (screen->y - 150) * camera->worldUnitsPerPixel();
    camera->transform().setPosition(p);
    // The camera has moved, so the earlier screen point is stale and the lamp must be projected
    // again before the tap.
    screen = h.game->worldToScreen(lamp->transform().position().xy());
    ASSERT_TRUE(screen);
    ASSERT_LT(screen->y, 300);
    h.game->tap(*screen);
    EXPECT_FALSE(h.lampOf(lamp)->activeSelf());
}

TEST(Lighting, DestroyedLampsAreSkippedAndDropped) {
    LitHouse h("2024-05-01T17:59:58");
    auto* a = h.place(view_test::kFloorLamp, 1, 1);
    auto* b = h.place(view_test::kOtherFloorLamp, 5, 5);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(h.lights().registeredCount(), 2u);
    // Lamp b's light object goes behind the register's back.
    engine::Destroy(h.lampOf(b));
    h.game->stepSeconds(3); // 18:00: the switch meets the dead light, skips and drops it
    EXPECT_FALSE(h.lights().isDay);
    EXPECT_EQ(h.lights().registeredCount(), 1u);
    EXPECT_TRUE(h.lampOf(a)->activeSelf());

    // Emptying the storey takes lamp a with it; dawn, a toggle and the cleaning game find nothing.
    h.house.fm->cleanFurnitures(0);
    h.game->step();
    EXPECT_EQ(h.lights().registeredCount(), 0u);
    // The flags must shrink together with the register, or a later lamp would be paired with an
    // old entry.
    EXPECT_TRUE(h.lights().lightOn.empty());
    h.game->setClock("2024-05-02T06:00:00");
    h.game->step();
    EXPECT_TRUE(h.lights().isDay);
    // With no lamps left these calls have nothing to show. The check is the empty error list at
    // the end.
    h.lights().switchLampsOff();
    h.lights().restoreLamps();
    h.lights().shiftDayNight();
    EXPECT_THAT(h.game->errors(), testing::IsEmpty());
}

TEST(Lighting, AfterTheManualToggleTheClockNoLongerSwitches) {
    LitHouse h("2024-05-01T12:00:00");
    auto* lamp = h.place(view_test::kFloorLamp, 2, 2);
    ASSERT_TRUE(lamp);
    // The toggle does two things: it flips the look and it sets dayOrNightShift, which from then
    // on keeps the clock from switching the lights.
    h.lights().shiftDayNight();
    EXPECT_TRUE(h.lights().dayOrNightShift);
    EXPECT_FALSE(h.lights().isDay);
    EXPECT_EQ(mainColor(h), kNightTint);
    EXPECT_TRUE(h.lampOf(lamp)->activeSelf());
    h.game->stepSeconds(1); // midday: the frame check leaves the toggled look alone
    EXPECT_EQ(mainColor(h), kNightTint);

    // Toggling back restores the day look but does not hand control back to the clock. At 18:00:01
    // the clock therefore says night while the lights still say day.
    h.lights().shiftDayNight(); // back to day by hand
    h.game->setClock("2024-05-01T17:59:59");
    h.game->stepSeconds(2); // 18:00: neither the frame check nor the clock's event switches now
    EXPECT_FALSE(h.clock->IsDay);
    EXPECT_TRUE(h.lights().isDay);
    EXPECT_EQ(mainColor(h), Color::white());
    EXPECT_FALSE(h.lampOf(lamp)->activeSelf());

    h.clock->ToggleTimeOfDay(); // the clock's own toggle is not heard either
    EXPECT_EQ(mainColor(h), Color::white());
    // A storey added now keeps the toggled look rather than the clock's.
    h.house.floors->createFloor();
    EXPECT_THAT(storeyLights(h), testing::Each(false));
}

TEST(Lighting, TheClocksEventAlsoSwitchesTheShopDisplayLamps) {
    LitHouse h("2024-05-01T17:59:59");
    GameObject* shopLamp = h.game->scene().createGameObject("shop lamp");
    shopLamp->SetActive(false);
    // lightsInshop and lightOnInshop run in parallel, so a lamp added by hand needs a flag at the
    // same position in the second list.
    h.lights().lightsInshop.emplace_back(shopLamp);
    h.lights().lightOnInshop.push_back(false);
    h.game->stepSeconds(2);
    EXPECT_TRUE(shopLamp->activeSelf());
    EXPECT_THAT(h.lights().lightOnInshop, testing::ElementsAre(true));

    h.game->setClock("2024-05-02T09:00:00");
    // No frame runs between setting the clock and this call, so the lamp can only go off because
    // the call itself looks at the hour.
    h.lights().dayOrNightShop(); // the shop opening applies the hour's look to its display
    EXPECT_FALSE(shopLamp->activeSelf());
    EXPECT_THAT(h.lights().lightOnInshop, testing::ElementsAre(false));
}

TEST(Lighting, AStoreyAddedAtNightIsLitAndOneAddedByDayIsNot) {
    LitHouse night("2024-05-01T21:00:00");
    night.house.floors->createFloor();
    // ElementsAre fixes the length as well as the values: three storeys after createFloor(), so
    // the new one is surely among those checked.
    EXPECT_THAT(storeyLights(night), testing::ElementsAre(true, true, true));

    LitHouse day("2024-05-01T09:00:00");
    day.house.floors->createFloor();
    EXPECT_THAT(storeyLights(day), testing::ElementsAre(false, false, false));
}

TEST(Lighting, TheCleaningGameHidesLampsAndBringsBackThoseMeantOn) {
    LitHouse h("2024-05-01T21:00:00");
    auto* a = h.place(view_test::kFloorLamp, 1, 1);
    auto* b = h.place(view_test::kOtherFloorLamp, 5, 5);
    ASSERT_TRUE(a && b);
    tapPiece(h, b); // b off by hand
    // Hiding the lamps must leave the record of which are meant on untouched. If it were cleared,
    // a would stay dark afterwards; if restoring lit everything, b would come on against the
    // player's choice.
    h.lights().switchLampsOff();
    EXPECT_FALSE(h.lampOf(a)->activeSelf());
    h.lights().restoreLamps();
    EXPECT_TRUE(h.lampOf(a)->activeSelf());
    EXPECT_FALSE(h.lampOf(b)->activeSelf());
}

TEST(Lighting, AddsALightLikeTheMainOne) {
    // At night the main light is tinted, so a copied colour can be told from plain white.
    LitHouse h("2024-05-01T21:00:00");
    GameObject* added = h.lights().Add2DLightAtPosition(2, 3);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->name(), "2D Light");
    EXPECT_EQ(added->transform().position(), engine::Vec3(2, 3, 0));
    auto* light = added->getComponent<engine::Light2D>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->lightType(), engine::LightType::Global);
    EXPECT_EQ(light->color(), kNightTint);
}

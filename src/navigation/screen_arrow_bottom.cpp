// The bottom arrow applies the back-navigation table (navigation/back_navigation.h) while the
// screen is black.
#include "navigation/screen_arrow_bottom.h"

#include <optional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "navigation/back_navigation.h"
#include "navigation/navigation_support.h"
#include "services/audio_manager.h"

using namespace back_navigation;

void ScreenArrow_Bottom::Work_015() {
    const std::optional<std::string>& position = game::Controller().nowPosition;
    if (!position) return;
    // The row lies in the static table, so it stays valid when Apply overwrites the position it
    // was found by.
    if (const Row* row = FindRow(*position)) Apply(*row);
}

void ScreenArrow_Bottom::Apply(const back_navigation::Row& row) {
    GameManager& gm = game::Controller();
    if (row.newPosition) gm.nowPosition = row.newPosition;
    else gm.nowPosition.reset();

    const Background& b = row.background;
    switch (b.kind) {
    case Background::Kind::Reset: GameManager::ResetBackGround(gm.backGround_Cabin[b.index]); break;
    case Background::Kind::Place:
        gm.backGround_Cabin[b.index]->SetLocalPosition(b.position);
        gm.backGround_Cabin[b.index]->SetLocalScale(b.scale);
        break;
    // CameraBack(4) becomes a move of -4 screens sideways and 0 up.
    case Background::Kind::CameraBack: gm.CameraMove(float(-b.screens), 0); break;
    }

    if (row.effectsAt == EffectsAt::BeforeColliders) RunEffects(row);
    // CameraZoom can disable the clicked object's collider on the way in; enabling it here lets
    // the object be clicked again. The CameraBack rows list no colliders.
    for (int i : row.colliders) GameManager::ColliderOn(cabinObjects[i]);
    if (row.effectsAt == EffectsAt::AfterColliders) RunEffects(row);

    switch (row.arrows) {
    case Arrows::Middle: gm.ScreenArrowMiddle(); break;
    case Arrows::Bottom: gm.ScreenArrowBottom(); break;
    case Arrows::None: gm.ScreenArrowNone(); break;
    }
    // "Gift Box" needs this late slot: CatchPigeon sets its own position and arrow mode None, and
    // the row's Middle mode, if applied afterwards, would bring the arrows back during the scene.
    if (row.effectsAt == EffectsAt::AfterArrows) RunEffects(row);
}

void ScreenArrow_Bottom::RunEffects(const back_navigation::Row& row) {
    for (const Step& step : row.effects) {
        switch (step.effect) {
        case Effect::CatchMouse: CatchMouse(); break;
        case Effect::FillStockings: FillStockings(); break;
        case Effect::SpiderLeaves:
            // The climb ends by hiding GoatSpider, so leaving the statue again starts nothing
            // while it stays hidden.
            if (cabinObjects[GoatSpider]->ActiveSelf()) StartRoutine("GoatStatueSpider", GoatStatueSpider());
            break;
        case Effect::PigeonCaught:
            // CatchPigeon hides PerchedPigeon partway through, which keeps a later visit from
            // replaying the scene.
            if (cabinObjects[PerchedPigeon]->ActiveSelf()) StartRoutine("CatchPigeon", CatchPigeon());
            break;
        case Effect::Opaque: GameManager::TransparencyOn(cabinObjects[step.object], false); break;
        case Effect::OpaqueWithCollider: GameManager::TransparencyOn(cabinObjects[step.object], true); break;
        }
    }
}

void ScreenArrow_Bottom::CatchMouse() {
    // Hiding TrapBaited below makes this test fail next time, so the sound and the clock change
    // are not repeated.
    if (!cabinObjects[LooseMouse]->ActiveSelf() || !cabinObjects[TrapBaited]->ActiveSelf()) return;
    game::PlaySound(kMouseCaughtSound);
    GameManager::ActiveOff(cabinObjects[TrapBaited]);
    GameManager::ActiveOn(cabinObjects[TrapCaught]);
    game::Controller().ChangeClock(kMouseCaughtClock);
}

// Both "Fireplace" and "Socks" run this on leaving. Whichever comes first with the conditions met
// hides KnifeMask, and the other then returns at the test.
void ScreenArrow_Bottom::FillStockings() {
    if (!cabinObjects[KnifeMask]->ActiveSelf() || !cabinObjects[CrossOnSanta]->ActiveSelf()) return;
    GameManager::ActiveOff(cabinObjects[KnifeMask]);
    GameManager::ActiveOn(cabinObjects[StuffedStockings]);
}

// The spider climbs out of sight above the goat statue.
Routine ScreenArrow_Bottom::GoatStatueSpider() {
    constexpr float kClimb = 525, kClimbTime = 1.3f;
    StartRoutine(GameManager::Move(cabinObjects[GoatSpider], 0, kClimb, kClimbTime));
    co_await Seconds(kClimbTime);
    GameManager::ActiveOff(cabinObjects[GoatSpider]);
}

// The pigeon flies up to the lintel, the spider drops onto it and climbs back with it wrapped, and
// a cocoon is lowered into view. For about 6.1 s the position "ChtachPigeon", at which nothing
// reacts, and arrow mode None keep the player where they are.
Routine ScreenArrow_Bottom::CatchPigeon() {
    constexpr float kPigeonTime = 1.42f;  // seconds of the pigeon's flight
    // The waits below are 1.02, 0.4, 1.65 and 3 s, 6.07 s in all; a change to any of these times
    // changes how long the player is held.
    constexpr float kSpiderDrop = -805, kSpiderTime = 0.4f, kBoxDelay = 1.25f, kBoxTime = 3;
    GameManager& gm = game::Controller();
    gm.nowPosition = "ChtachPigeon";
    gm.ScreenArrowNone();
    StartRoutine(GameManager::Move(cabinObjects[PerchedPigeon], -668.5f, 485, kPigeonTime));
    game::PlaySound(kPigeonSound);
    // The wait is 1.42 - 0.4 = 1.02 s, which leaves exactly the length of the spider's drop before
    // the flight ends.
    co_await Seconds(kPigeonTime - kSpiderTime);  // the spider meets the pigeon as it lands

    GameManager::ActiveOn(cabinObjects[CatchSpider]);
    StartRoutine(GameManager::Move(cabinObjects[CatchSpider], 0, kSpiderDrop, kSpiderTime));
    co_await Seconds(kSpiderTime);

    GameManager::ActiveOn(cabinObjects[WrappedPigeon]);
    GameManager::ActiveOff(cabinObjects[PerchedPigeon]);
    StartRoutine(GameManager::Move(cabinObjects[CatchSpider], 0, -kSpiderDrop, kSpiderTime));
    co_await Seconds(kSpiderTime + kBoxDelay);

    // The cocoon is placed before it is shown, so it does not appear for a moment at its old
    // position.
    cabinObjects[Cocoon]->SetLocalPosition({0, 1180, -2});
    GameManager::ActiveOn(cabinObjects[Cocoon]);
    StartRoutine(GameManager::Move_SmoothStep(cabinObjects[Cocoon], 0, -700, kBoxTime));
    co_await Seconds(kBoxTime);

    // The controller is looked up again after the waits, so the closing writes go to the one in
    // place now.
    GameManager& after = game::Controller();
    // These two calls release the player: "ChtachPigeon" has no row in the table, so the bottom
    // arrow could not lead out of it.
    after.nowPosition.reset();
    after.ScreenArrowMiddle();
}

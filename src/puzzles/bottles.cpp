/*
 * Plays the pouring puzzle by reading its state from the scene on each click and changing what is
 * shown. OnPointerClick finds the lifted bottle by its height, then lifts, puts down, pours or
 * changes the selection. A pour swaps one level object for another in both bottles, handing the
 * old level's height and scale to the new one, and GlassBottleWater then animates from there to
 * its own rest values.
 */
#include "puzzles/bottles.h"

#include "core/support.h"
#include "platform/log.h"
#include "platform/scene_object.h"

void GlassBottlePuzzle::OnFirstFrame() { game::NullIfEmpty(nowPosition); }

int GlassBottlePuzzle::Capacity(int bottle) {
    switch (bottle) {
        case 0: return 3;
        case 1: return 8;
        case 2: return 5;
        default: return 0;
    }
}

const ObjectList* GlassBottlePuzzle::Levels(int bottle) const {
    switch (bottle) {
        case 0: return &waters3;
        case 1: return &waters8;
        case 2: return &waters5;
        default: return nullptr;
    }
}

int GlassBottlePuzzle::ReturnSelectBottlesNumber() const {
    int lifted = -1;
    // The comparison is exact, so bottlePosY must hold precisely the resting heights; a bottle off
    // by a fraction would count as lifted. If several differ, the last one wins.
    for (int i = 0; i < bottles.size(); ++i)
        if (bottles[i]->LocalPosition().y != bottlePosY[i]) lifted = i;
    return lifted;
}

int GlassBottlePuzzle::ReturnWaterNumber(int bottle) const {
    const ObjectList* levels = Levels(bottle);
    if (!levels) return 0;
    int amount = 0;
    for (int i = 0; i < levels->size(); ++i)
        if ((*levels)[i]->ActiveSelf()) amount = i;
    return amount;
}

bool GlassBottlePuzzle::AlreadyFull() const {
    const ObjectList* levels = Levels(bottleNumber);
    // The list includes the empty level, so the 5-measure bottle has six entries and is full when
    // 5 + 1 equals 6.
    return levels && ReturnWaterNumber(bottleNumber) + 1 == levels->size();
}

void GlassBottlePuzzle::ChangeWaterPosSchale(GameObject& oldLevel, GameObject& newLevel) {
    Vec3 p = newLevel.LocalPosition();
    p.y = oldLevel.LocalPosition().y;
    newLevel.SetLocalPosition(p);
    Vec3 s = newLevel.LocalScale();
    s.y = oldLevel.LocalScale().y;
    newLevel.SetLocalScale(s);
}

void GlassBottlePuzzle::Lift(GameObject& bottle) const {
    Vec3 p = bottle.LocalPosition();
    p.y += bottleUpY;
    bottle.SetLocalPosition(p);
}

void GlassBottlePuzzle::PutDown(GameObject& bottle) const {
    Vec3 p = bottle.LocalPosition();
    p.y -= bottleUpY;
    bottle.SetLocalPosition(p);
}

void GlassBottlePuzzle::OnPointerClick() {
    if (game::Controller().nowPosition != nowPosition) return;
    // Level 4 of the 8-measure bottle is the solution, so showing it also freezes the bottles.
    if (!bottles[1]->ActiveSelf() || waters8[4]->ActiveSelf()) return;
    GameObject& clicked = Object();
    const int lifted = ReturnSelectBottlesNumber();
    if (lifted == -1) {
        Debug::Log("선택된 유리병이 없어서 그냥 들기");
        game::PlaySound(selectSfxNumber);
        Lift(clicked);
        return;
    }
    GameObject& source = *bottles[lifted];
    if (&source == &clicked) {
        Debug::Log("선택된 유리병이 자기 자신이여서 다시 내려놓기");
        game::PlaySound(selectSfxNumber);
        PutDown(clicked);
        return;
    }
    Debug::Log("선택된 유리병이 다른 병이다!");
    const bool sourceHoldsWater = ReturnWaterNumber(lifted) != 0;
    // With nothing to pour or no room for it, the click moves the selection to the clicked bottle
    // instead.
    if (sourceHoldsWater && !AlreadyFull()) {
        Debug::Log("물 옮기기");
        game::PlaySound(waterSfxNumber);
        // Must come before PutDown, because MovingWater looks the source up again by its raised
        // height.
        MovingWater();
        PutDown(source);
        return;
    }
    Debug::Log(sourceHoldsWater ? "옮겨야 하는 유리병이 가득차 있으니 이전꺼 내려놓고 새로운거 들기"
                                : "선택된 유리병이 비어 있으니 원래 선택된 거 내려 놓고 새로 선택된거 들기");
    game::PlaySound(selectSfxNumber);
    PutDown(source);
    Lift(clicked);
}

void GlassBottlePuzzle::MovingWater() {
    const int from = ReturnSelectBottlesNumber();
    // Needs a lifted bottle: with none, from would be -1 and Levels would return null.
    const ObjectList& sourceLevels = *Levels(from);
    const ObjectList* targetLevels = Levels(bottleNumber);
    if (!targetLevels) throw ContentError("bottleNumber " + std::to_string(bottleNumber) + " is no bottle");
    const int a = ReturnWaterNumber(from);
    const int level = ReturnWaterNumber(bottleNumber);
    const int space = Capacity(bottleNumber) - level;
    // By default the whole amount moves. Pouring 8 into the empty 5-measure bottle exceeds its
    // space of 5, so 3 stay behind and the target ends on its last level, 5.
    int sourceAfter = 0, targetAfter = level + a;
    if (a > space) {
        sourceAfter = a - space;
        targetAfter = targetLevels->size() - 1;
    }
    auto pour = [](const ObjectList& levels, int before, int after) {
        GameObject& oldLevel = *levels[before];
        GameObject& newLevel = *levels[after];
        oldLevel.Hide();
        // Done before Show, since OnShown takes the level's current height and scale as the start
        // of its animation.
        ChangeWaterPosSchale(oldLevel, newLevel);
        newLevel.Show();
    };
    // The caller has checked that the source holds water and the target has room, so both bottles
    // change to a different level.
    pour(sourceLevels, a, sourceAfter);
    pour(*targetLevels, level, targetAfter);
}

void GlassBottleWater::OnShown() {
    GameObject& level = Object();
    const Vec3 p = level.LocalPosition();
    const Vec3 s = level.LocalScale();
    if (p.y == targetPosY || s.y == targetScaleY) return;
    // Move and ScaleChange take differences, so a level at y 10 with targetPosY 25 is moved by 15.
    StartRoutine(GameManager::Move(level, 0, targetPosY - p.y, waterTime));
    StartRoutine(GameManager::ScaleChange(level, 0, targetScaleY - s.y, waterTime));
}

#include "puzzles/bells.h"

#include "core/support.h"

using game::Controller;
using game::PlaySound;

void Bell::OnFirstFrame() { game::NullIfEmpty(nowPosition); }

void Bell::AfterLoad() {
    if (clearOnObject->ActiveSelf() && !clear->ActiveSelf())
        for (auto& lamp : level) lamp->Show();
}

int Bell::LampsLit() const {
    int n = 0;
    for (const auto& lamp : level) n += lamp->ActiveSelf() ? 1 : 0;
    return n;
}

void Bell::OnPointerClick() {
    if (nowPosition != Controller().nowPosition) return;
    if (clearOnObject->ActiveSelf() && clear->ActiveSelf()) {
        const int n = LampsLit();
        if (answers[n] != bellNumber) {
            StartRoutine(BellRings());
            for (auto& lamp : level) lamp->Hide();
            if (bellNumber == answers[0]) level[0]->Show();
            return;
        }
        level[n]->Show();
        if (n + 1 == level.size()) {
            StartRoutine(Clear());
            return;
        }
    }
    StartRoutine(BellRings());
}

// Out and back in three parts; the bell cannot be rung again until it hangs still.
Routine Bell::BellRings() {
    Ref<GameObject> self(Object());
    const float t = ringsrotateTime / 3;
    const Quat rest = Object().LocalRotation();
    Object().SetColliderEnabled(false);
    PlaySound(sfxNumber);
    RoutineHandle turn;
    for (float k : {1.0f, -1.5f, 0.5f}) {
        turn = StartRoutine(GameManager::Rotate(self, 0, 0, k * rotateZ, t));
        co_await Seconds(t);
    }
    StopRoutine(turn);
    Object().SetLocalRotation(rest);  // the three parts add up to nothing; no float dust stays behind
    Object().SetColliderEnabled(true);
}

void Bell::SwingAll(float k, float time) {
    for (auto& bell : bells) StartRoutine(GameManager::Rotate(bell, 0, 0, k * rotateZ, time));
}

Routine Bell::Clear() {
    GameManager& gm = Controller();
    const float u = ringsrotateTime / 2.75f;
    auto chord = [] {
        for (int n : kChord) PlaySound(n);
    };
    clear->Hide();
    gm.ScreenArrowNone();
    for (auto& bell : bells) GameManager::ColliderOff(bell);
    // Hiding and showing a bell ends a swing still running on it. The bell ringing the peal is left
    // alone: the peal runs on it, and hiding it would cut the peal short.
    for (auto& bell : bells)
        if (&*bell != &Object()) {
            bell->Hide();
            bell->Show();
        }
    for (auto& bell : bells) bell->SetLocalEuler({0, 0, 0});
    for (float k : {2.0f, -4.0f, 4.0f, -4.0f}) {
        SwingAll(k, u);
        chord();
        co_await Seconds(u);
    }
    for (float k : {3.0f, -1.0f}) {
        SwingAll(k, u);
        co_await Seconds(u);
    }
    for (auto& bell : bells) bell->SetLocalEuler({0, 0, 0});
    co_await Seconds(doorMoveDelayTime);
    StartRoutine(GameManager::Move(door, doorMoveX, 0, doorMoveTime));
    PlaySound(doorSFXNumber);
    co_await Seconds(doorMoveTime);
    for (auto& bell : bells) GameManager::ColliderOn(bell);
    door->Hide();
    gm.ScreenArrowBottom();
}

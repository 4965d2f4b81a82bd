// The shell game with the three stockings on the mantel. The dead finger pokes out of the right
// stocking, the stockings swap places ten times, and the player must pick the right one: four rounds,
// each faster, a candle lit for each round begun; a miss puts the candles out and shuffles again.
// The right stocking carries `answer`, so it stays right wherever it ends up; the progress is the
// number of candles lit.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "behaviours/actions.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "services/data_manager.h"

class SocksPuzzle final : public Component, public FollowsSavedFlags {
public:
    std::optional<std::string> nowPosition;
    bool answer = false;          // this is the right stocking
    Ref<GameObject> finger;       // shown while the game is open
    float fingerX = 0, fingerY = 0, fingerZ = 0, fingerTime = 0;  // its poke out and back
    ObjectList socks;             // the three stockings
    SceneList<float> mixTime;     // one swap's seconds in rounds 1 to 4
    ObjectList level;             // the candles of rounds 1 to 4
    Ref<GameObject> knife, knifeMask;

    static constexpr int kSwaps = 10, kSwapSound = 33;

    template <class F> void Declare(F& f) {
        f("nowPosition", nowPosition).TestsPosition();
        f("answer", answer);
        f("finger", finger);
        f("fingerX", fingerX); f("fingerY", fingerY); f("fingerZ", fingerZ); f("fingerTime", fingerTime);
        f("socks", socks).NeedsCollider().Exactly(3, "the swaps pick two of three stockings");
        f("mixTime", mixTime).Exactly(4, "one swap time per round");
        f("level", level).Exactly(4, "one candle per round");
        f("knife", knife);
        f("knifeMask", knifeMask);
    }

    void OnFirstFrame() override;
    void OnPointerClick() override;
    // Won before the save (the mask over the knife shows): every candle burns again.
    void AfterLoad() override;

    int ReturnLevel() const;

private:
    void Fail();
    void SocksColliderOn() const { ColliderOnEach(socks); }
    void SocksColliderOff() const { ColliderOffEach(socks); }
    void Clear();
    Routine Finger();
    Routine Mix(float speed);
    void StartRound(int round);
    float Place(const GameObject& sock) const;

    std::array<float, 3> places_{};  // the three stockings' x at rest, whichever hangs where
};

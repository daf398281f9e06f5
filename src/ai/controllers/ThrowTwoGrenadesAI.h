#pragma once
#include <array>

#include "ai/controllers/GrenadeThrowerAI.h"

// Throws two grenades in sequence: the first at 0.925 s (fuse 2.15 s), the second, while the thrower
// lives, at 2.925 s (fuse 4.15 s). The thrower holds his fire for the whole turn.
class ThrowTwoGrenadesAI : public GrenadeThrowerAI {
public:
    static constexpr float kSecondThrowStart = 2.f;
    static constexpr float kSecondRelease = 2.925f;
    // The second event waits this many frames past any turn until its throw really starts.
    static constexpr int32_t kHeldBackFrames = 1000;

    // Two entries each: first throw, second throw.
    ThrowTwoGrenadesAI(Character& dude, const std::array<GridCell*, 2>& targetCells,
                       const std::array<GridCell*, 2>& doorsToOpen,
                       const std::array<GridCell*, 2>& cellsLeaningInto,
                       const std::array<float, 2>& anglesToRotateTo, bool isFlash);

    bool isFlash = false;
    GridCell* targetCell2 = nullptr;
    // The planning tool's door for the second target; only the first door is opened (the first throw's
    // blast or the thrower's path opens the way on).
    GridCell* doorToOpen2 = nullptr;
    GridCell* cellLeaningInto2 = nullptr;
    float angleRotatingTo2 = 0;
    // A copy of the first grenade, made for the second throw; it stays in the scene for playback.
    engine::Ref<Grenade> myGrenade2;
    bool grenadeSpawned2 = false;
    engine::Vector3 startPos2{0, 0, 0};
    engine::Vector3 endPos2{0, 0, 0};
    float timeToGoOff2 = kFuse + 2.f;
    RecEventThrowGrenade* throwEvent2 = nullptr;
    bool grenadeWentOff1 = false;
    bool grenadeWentOff2 = false;
    bool startedThrowingGrenade2 = false;

    void beginRound() override;
    void nextFrameTick() override;
    // The blast of the current grenade; the animation and the action are left as they are.
    void explode() { blast(); }

private:
    void releaseSecondWhenDue();
};

#pragma once
#include "campaign/IRefreshable.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class PlayerCharacter;

// A soldier card with a 3D soldier: watches the soldier record it shows and plays the check-out
// animations when the player tries on gear or a gun. Only one preview starts a check-out at a time.
class RurozSoldierPreview : public engine::Component, public IRefreshable {
public:
    enum class CheckOut { None, Gear, Rifle, Shotgun };

    // The soldier shown, 1..4 of the selected squad.
    int soldierID = 1;
    engine::Ref<PlayerCharacter> soldierMan;
    // The check-out this preview plays, None once it has played.
    CheckOut playing = CheckOut::None;

    void Refresh() override;
    void startCheckingOutGear();
    void startCheckingOutRifle();
    void startCheckingOutShotgun();
    // The shared flag: a preview is playing a check-out.
    static bool checkOutStarted();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartCheckOut(CheckOut kind);
    void Watch(bool on);
    float checkOutTime_ = 0.f;
    bool watching_ = false;
};

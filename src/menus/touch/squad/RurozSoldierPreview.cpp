#include "menus/touch/squad/RurozSoldierPreview.h"

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/time/Time.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "shell/PlayerValues.h"

namespace {
// Only one preview plays a check-out at a time: trying on an item shows on one soldier, not on every card.
bool& CheckOutRunning() {
    static bool running = false;
    return running;
}
const engine::ResetRegistration kReset{"RurozSoldierPreview.checkOut", engine::ResetScope::Process,
                                       [] { CheckOutRunning() = false; }};
// How long the soldier turns to show what he tried on, and how far.
constexpr float kCheckOutSeconds = 1.2f;
constexpr float kCheckOutTurn = 360.f;
}  // namespace

bool RurozSoldierPreview::checkOutStarted() {
    return CheckOutRunning();
}

void RurozSoldierPreview::Start() {
    Watch(true);
    Refresh();
    started_ = true;
}

void RurozSoldierPreview::OnDestroy() {
    Watch(false);
    if (playing != CheckOut::None) CheckOutRunning() = false;
}

// Registers with the record of the squad selected now, leaving the one registered before: after a squad
// change the card follows the soldier of the squad shown.
void RurozSoldierPreview::Watch(bool on) {
    link_.Follow(this, soldierID, on);
}

bool RurozSoldierPreview::ShowsRecruits() const {
    return creationMode && RurozSquadCreationData::squadIndex != -1 &&
           !RurozSquadCreationData::replacementMode;
}

void RurozSoldierPreview::SpawnSoldierModel() {
    RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance();
    if (!meshes) return;
    const int squad = PlayerValues::CurrentlySelectedSquadIndex();
    const bool recruits = ShowsRecruits();
    meshes->ChangeSquad(squad, recruits, false);
    soldierMan = engine::Ref<PlayerCharacter>(meshes->GetSoldier(soldierID));
    if (!recruits) return;
    meshes->RefreshGun(soldierID - 1, creationGunName);
    meshes->RefreshGear(squad, true);
}

void RurozSoldierPreview::OnEnable() {
    // A recruitment card waits for the wizard's own refresh.
    if (!started_ || creationMode) return;
    SpawnSoldierModel();
    // What was equipped since the models were dressed shows now.
    if (RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance(); meshes && soldierMan)
        meshes->RefreshFromRecords(PlayerValues::CurrentlySelectedSquadIndex());
    Refresh();
}

void RurozSoldierPreview::Refresh() {
    SpawnSoldierModel();
    Watch(true);
    if (RurozSaveDataSquaddie* record = RurozData::Instance()->GetSquaddie(soldierID)) ShowFigures(*record);
}

void RurozSoldierPreview::StartCheckOut(CheckOut kind) {
    if (CheckOutRunning() || !soldierMan) return;
    CheckOutRunning() = true;
    playing = kind;
    checkOutTime_ = 0.f;
}

void RurozSoldierPreview::startCheckingOutGear() {
    StartCheckOut(CheckOut::Gear);
}
void RurozSoldierPreview::startCheckingOutRifle() {
    StartCheckOut(CheckOut::Rifle);
}
void RurozSoldierPreview::startCheckingOutShotgun() {
    StartCheckOut(CheckOut::Shotgun);
}

void RurozSoldierPreview::Update() {
    if (playing == CheckOut::None) return;
    const float dt = engine::Time::deltaTime();
    checkOutTime_ += dt;
    if (soldierMan)
        soldierMan->gameObject()->transform().Rotate({0, kCheckOutTurn * dt / kCheckOutSeconds, 0});
    if (checkOutTime_ < kCheckOutSeconds && soldierMan) return;
    playing = CheckOut::None;
    CheckOutRunning() = false;
}

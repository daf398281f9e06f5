/*
 * Runs the choice of entry doors from opening to the soldiers standing in their stacks. Update
 * opens the screen once through AfterUav; button ids then arrive at ButtonPressed, which changes
 * the door assignments or a door's entry type and redraws the panel from that state. Soldiers are
 * known by their index in the squad and doors by their index in the level's insertion points, with
 * -1 for no door. endDoorSelection closes the screen, after placing the soldiers in breach order
 * unless the mission is an extraction.
 */
#include "planning/DoorEntryManager.h"

#include <algorithm>
#include <cctype>

#include "ai/EnemyCharacter.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataInventory.h"
#include "combat/CharacterInfo.h"
#include "combat/PlayerCharacter.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "grid/GridCell.h"
#include "mission/BattleView.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"
#include "mission/LevelManager.h"
#include "mission/PlayerSpawnPoint.h"
#include "planning/ZedezuingReorderer.h"
#include "shell/LocStrings.h"
#include "shell/ZiruvOrava.h"

using EntryType = DoorEntryManager::EntryType;
using InsertionPoint = GameManager::InsertionPoint;

namespace {

// Null until there is a battle with a level. The list belongs to the level, and the pointers
// doorAt hands out point into it, so they hold only while it isn't resized.
std::vector<InsertionPoint>* insertionPoints() {
    GameManager* battle = GameManager::m.get();
    LevelManager* level = battle ? battle->levelManager.get() : nullptr;
    return level ? &level->insertionPoints : nullptr;
}

// Null for any index outside the list, including the -1 of a soldier without a door, so callers
// test the pointer and not the index.
InsertionPoint* doorAt(int32_t d) {
    std::vector<InsertionPoint>* doors = insertionPoints();
    return doors && d >= 0 && size_t(d) < doors->size() ? &(*doors)[size_t(d)] : nullptr;
}

std::string upper(std::string text) {
    // toupper is undefined for negative values, which a plain char may hold, hence the cast. The
    // text is changed byte by byte.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string loc(const char* key) {
    return LocStrings::strings[key];
}

// The soldier index at the end of a button id ("word,index"); -1 when there is none.
int32_t indexAfterComma(const std::string& id) {
    const size_t comma = id.rfind(',');
    if (comma == std::string::npos || comma + 1 >= id.size()) return -1;
    // stoi throws on text that is no number and on one too large for an int; both count as no
    // index. "DoorButton,2" gives 2.
    try {
        return std::stoi(id.substr(comma + 1));
    } catch (...) {
        return -1;
    }
}

}  // namespace

engine::Ref<DoorEntryManager> DoorEntryManager::current;

namespace {
const engine::ResetRegistration kReset{"Door selection screen", engine::ResetScope::Scene,
                                       [] { DoorEntryManager::current.reset(); }};
}  // namespace

void DoorEntryManager::Awake() {
    current = this;
    BattleView::Get().registerDoorEntryManager(*this);
}

void DoorEntryManager::OnDestroy() {
    // Another screen may have woken since and taken over the reference; only its present owner
    // clears it.
    if (current.get() == this) current.reset();
    BattleView::Get().unregisterDoorEntryManager(*this);
}

void DoorEntryManager::Update() {
    // The HUD may have woken after this screen.
    if (BattleView& view = BattleView::Get(); !view.doorEntryManager()) view.registerDoorEntryManager(*this);
    GameManager* battle = GameManager::m.get();
    // Only once the mission's set-up has placed the squad.
    if (!opened && battle && battle->started() && !battle->playerCharacters.empty() &&
        battle->state == GameManager::GameState::SelectingDoors)
        AfterUav();
}

// Door 0 is A, door 2 is C. The index isn't checked here.
std::string DoorEntryManager::letter(int32_t door) {
    return std::string(1, char('A' + door));
}

int32_t DoorEntryManager::doorCount() const {
    std::vector<InsertionPoint>* doors = insertionPoints();
    return doors ? int32_t(doors->size()) : 0;
}

int32_t DoorEntryManager::slotsAt(int32_t door) const {
    const InsertionPoint* ip = doorAt(door);
    return ip ? int32_t(ip->spawnPoints.size()) : 0;
}

int32_t DoorEntryManager::soldiersAt(int32_t door) const {
    return int32_t(std::count(doorAssignments.begin(), doorAssignments.end(), door));
}

bool DoorEntryManager::allAssigned() const {
    return std::none_of(doorAssignments.begin(), doorAssignments.end(), [](int32_t d) { return d < 0; });
}

void DoorEntryManager::AfterUav() {
    GameManager* battle = GameManager::m.get();
    if (!battle) return;
    // Set before anything else can return, so Update doesn't open the screen again on the next
    // frame.
    opened = true;
    if (!reorderer) reorderer = gameObject()->GetComponent<ZedezuingReorderer>();
    if (!reorderer) reorderer = gameObject()->AddComponent<ZedezuingReorderer>();
    reorderer->doorEntryManager = this;
    if (GameManager::doingExtraction()) {
        // The soldiers already stand inside the level; only the breach order is set up.
        selecting = true;
        // endDoorSelection refuses unless selecting is set, hence the line above. In an extraction
        // it skips the assignment check and the placement, then moves the battle on to
        // SelectingSoldier.
        endDoorSelection();
        reorderer->Init();
        return;
    }
    doorAssignments = {-1, -1, -1, -1};
    doorIconNames.clear();
    for (int32_t d = 0; d < doorCount(); ++d)
        doorIconNames.push_back("<color=black>" + letter(d) + "</color>");
    // One entry per door, like the icon names above; refreshPanel fills these in once a door is
    // shown.
    otherDoorLetters.assign(size_t(doorCount()), "");
    otherDoorCircleAlpha.assign(size_t(doorCount()), 0.4f);
    nextDoorButtonShown = doorCount() > 1;
    doorButtonsShown = true;
    Initialize();
    reorderer->Init();
    selecting = true;
    // The stored key is written before the pop-up is made, so the welcome isn't repeated while the
    // key exists.
    if (GameManager::doingBombDefusal() && !ZiruvOrava::HasKey("BombWelcome")) {
        ZiruvOrava::SetInt("BombWelcome", 1);
        BattleView::Get().makePopUp(
            "WELCOME TO BOMB DEFUSAL",
            "In this game mode, you win by defusing all the bombs\nin the area. Bomb(s) are hidden "
            "somewhere on the\nmission and will be revealed as doors open. You have\na limited time "
            "to defuse the bombs before game\nover. Use your time wisely.");
    }
}

// Runs its body once. DisplayDoor calls it on every redraw, and without the guard each redraw
// would wipe the assignments and entry types.
void DoorEntryManager::Initialize() {
    if (initialized) return;
    initialized = true;
    GameManager* battle = GameManager::m.get();
    // A copy of the battle's list, taken once. A soldier's place in it is the index used by
    // doorAssignments, the names and the portrait buttons.
    squad = battle ? battle->playerCharacters : std::vector<engine::Ref<PlayerCharacter>>{};
    for (size_t i = 0; i < squad.size() && i < size_t(kSoldiers); ++i) {
        const PlayerCharacter* pc = squad[i].get();
        // A missing soldier or one without info keeps empty names; the others keep their index.
        if (!pc || !pc->record.myInfo) continue;
        lastNames[i] = upper(pc->record.myInfo->lastName);
        specNames[i] = "<color=#fe9600ff>" + pc->record.myInfo->mySpecializationString() + "</color>";
    }
    doorAssignments = {-1, -1, -1, -1};
    entryTypes.assign(size_t(doorCount()), EntryType::Regular);
    // Every door's stored type is the one the panel shows, whether or not its panel is ever opened.
    for (int32_t d = 0; d < doorCount(); ++d) {
        settleDisallowedRegular(d);
        storeEntryType(d);
    }
    // Two doors with 2 and 1 slots give 3: assignAt would turn the fourth soldier away,
    // allAssigned would stay false and endDoorSelection would keep refusing.
    int32_t total = 0;
    for (int32_t d = 0; d < doorCount(); ++d) total += slotsAt(d);
    if (total < kSoldiers)
        engine::Log::Error("the level's entry doors have " + std::to_string(total) +
                           " stack slots for four soldiers; door selection cannot be completed");
    RurozSaveDataInventory* inventory = RurozData::Instance()->CreateInventoryObject();
    // Without an inventory both counts are 0, so neither picks nor charges can be chosen. From
    // here on the screen keeps its own counts.
    lockPickQuantity = inventory ? inventory->HasItem("conLockpick") : 0;
    zedezuChargeQuantity = inventory ? inventory->HasItem("conZedezuCharge") : 0;
    rewriteQuantities();
}

// The texts are stored, not computed on reading, so this must follow each change of the two
// counts.
void DoorEntryManager::rewriteQuantities() {
    zedezuChargeQtyText = loc("quantityAbbreviation") + ": " + std::to_string(zedezuChargeQuantity);
    lockPickQtyText = loc("quantityAbbreviation") + ": " + std::to_string(lockPickQuantity);
}

void DoorEntryManager::settleDisallowedRegular(int32_t door) {
    const InsertionPoint* ip = doorAt(door);
    if (!ip || size_t(door) >= entryTypes.size()) return;
    if (!ip->allowNormalZedezu && entryTypes[size_t(door)] == EntryType::Regular) {
        // Neither type uses up an item, so the counts stay as they are. As the type is no longer
        // Regular afterwards, the per-frame calls from refreshPanel don't repeat the warning.
        entryTypes[size_t(door)] = EntryType::Shotgun;
        if (!ip->allowShotgunZedezu)
            engine::Log::Warning(
                "entry door \"" + ip->name +
                "\" allows neither the regular nor the shotgun entry; it is breached by shotgun");
    }
}

void DoorEntryManager::storeEntryType(int32_t door) {
    if (InsertionPoint* ip = doorAt(door); ip && size_t(door) < entryTypes.size())
        ip->entryType = entryTypes[size_t(door)];
}

// Changes the shown door's type and moves the items with it. It checks neither stock nor the
// door's rules; OpenDoorType does that before calling.
void DoorEntryManager::changeDoorType(EntryType t) {
    if (currentDoorId < 0 || size_t(currentDoorId) >= entryTypes.size()) return;
    EntryType& type = entryTypes[size_t(currentDoorId)];
    if (type == t) return;
    // The old type's item goes back before the new one is taken: with 1 pick and 2 charges left,
    // going from Pick to Charge leaves 2 picks and 1 charge.
    if (type == EntryType::Pick) ++lockPickQuantity;
    if (type == EntryType::Charge) ++zedezuChargeQuantity;
    type = t;
    if (t == EntryType::Pick) --lockPickQuantity;
    if (t == EntryType::Charge) --zedezuChargeQuantity;
    rewriteQuantities();
}

// Maps a button id to an entry type and applies it if the door allows it and, for charges and
// picks, if one is left. A refused press changes no type, but the panel is still refreshed.
void DoorEntryManager::OpenDoorType(const std::string& id) {
    const InsertionPoint* ip = doorAt(currentDoorId);
    if (!ip || size_t(currentDoorId) >= entryTypes.size()) return;
    const EntryType now = entryTypes[size_t(currentDoorId)];
    if (id == "ZedezuOpenButton") {
        if (ip->allowExplosiveZedezu && now != EntryType::Charge && zedezuChargeQuantity > 0)
            changeDoorType(EntryType::Charge);
    } else if (id == "RegularOpenButton") {
        if (ip->allowNormalZedezu) changeDoorType(EntryType::Regular);
    } else if (id == "PickOpenButton") {
        if (ip->allowLockpickZedezu && now != EntryType::Pick && lockPickQuantity > 0)
            changeDoorType(EntryType::Pick);
    } else if (id == "ShotgunOpenButton") {
        if (ip->allowShotgunZedezu) changeDoorType(EntryType::Shotgun);
    }
    refreshPanel();
    storeEntryType(currentDoorId);
}

void DoorEntryManager::DisplayDoor(int32_t d) {
    if (!doorAt(d)) {
        engine::Log::Warning("door selection was asked to show door " + std::to_string(d) + " of " +
                             std::to_string(doorCount()));
        return;
    }
    isActive = true;
    // Has to come before refreshPanel, which indexes entryTypes by door; Initialize gives that
    // list its size.
    Initialize();
    currentDoorId = d;
    std::string title = loc("doorBreadCrumb");
    // 7 is the length of "{index}". A translation without the placeholder is shown as it stands.
    if (size_t at = title.find("{index}"); at != std::string::npos) title.replace(at, 7, letter(d));
    doorName = title;
    for (size_t i = 0; i < size_t(kSoldiers); ++i) {
        const bool none = doorAssignments[i] < 0;
        currentDoor[i] = none ? "" : letter(doorAssignments[i]);
        crossShown[i] = none;
        positionNotYetSet[i] = none ? upper(loc("positionNotSet")) : "";
    }
    doorButtonsShown = false;
    // The names are emptied but the list keeps its length, which Hide relies on to write the
    // letters back.
    for (std::string& name : doorIconNames) name.clear();
    BattleView::Get().showSquadTabs(false);
    BattleView::Get().hideBombBars();
    refreshPanel();
}

void DoorEntryManager::Hide() {
    isActive = false;
    doorName.clear();
    doorButtonsShown = true;
    for (int32_t d = 0; d < int32_t(doorIconNames.size()); ++d)
        doorIconNames[size_t(d)] = "<color=black>" + letter(d) + "</color>";
    BattleView::Get().showSquadTabs(true);
    BattleView::Get().hideAppropriateBombStuff();
}

// Derives everything shown for the current door from its insertion point and entry type. It runs
// each frame while the panel is open, so it must stay repeatable without side effects on the item
// counts.
void DoorEntryManager::refreshPanel() {
    const InsertionPoint* ip = doorAt(currentDoorId);
    if (!ip) return;
    settleDisallowedRegular(currentDoorId);
    storeEntryType(currentDoorId);
    normalXOut = !ip->allowNormalZedezu;
    explosiveXOut = !ip->allowExplosiveZedezu;
    shotgunXOut = !ip->allowShotgunZedezu;
    lockpickXOut = !ip->allowLockpickZedezu;
    // The rows follow the values of EntryType (Charge 0, Pick 1, Regular 2, Shotgun 3), as do the
    // button and border colours below. Reordering the enum means reordering these.
    static const char* const kTexts[4][2] = {{"explosive", "explosiveProCon"},
                                             {"pickLock", "pickLockProCon"},
                                             {"normal", "normalProCon"},
                                             {"shotgun", "shotgunProCon"}};
    const EntryType chosen = entryTypes[size_t(currentDoorId)];
    const auto& texts = kTexts[size_t(chosen)];
    methodHeader = upper(loc(texts[0]));
    methodDesc = loc(texts[1]);
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1}, orange{0.957f, 0.5f, 0.004f, 1};
    for (size_t t = 0; t < typeButtonColors.size(); ++t) {
        const bool on = t == size_t(chosen);
        typeButtonColors[t] = on ? engine::Color::white() : grey;
        typeBorderColors[t] = on ? orange : grey;
    }
    otherDoorLetters.resize(size_t(doorCount()));
    otherDoorCircleAlpha.resize(size_t(doorCount()));
    for (int32_t d = 0; d < doorCount(); ++d) {
        const bool current = d == currentDoorId;
        otherDoorLetters[size_t(d)] =
            std::string(current ? "<color=#d4641d>" : "<color=#bebebe>") + letter(d) + "</color>";
        otherDoorCircleAlpha[size_t(d)] = current ? 1 : 0.4f;
    }
}

void DoorEntryManager::LateUpdate() {
    if (!isActive) return;
    refreshPanel();
}

// Gives a soldier a door, or none with -1, which needs no free slot. The index must already lie
// within 0 to 3.
void DoorEntryManager::assignAt(int32_t soldier, int32_t door) {
    // Leaving early here keeps a soldier who already stands at a full door from being counted
    // against himself and warned about.
    if (doorAssignments[size_t(soldier)] == door) return;
    if (door >= 0 && soldiersAt(door) >= slotsAt(door)) {
        engine::Log::Warning("entry door " + letter(door) + " has " + std::to_string(slotsAt(door)) +
                             " stack slots, all taken; soldier " + std::to_string(soldier) +
                             " stays where he was");
        return;
    }
    doorAssignments[size_t(soldier)] = door;
}

void DoorEntryManager::ButtonPressed(const std::string& id) {
    // Assignments and entry types stay fixed while a breach is being resolved.
    if (ZedezuingReorderer::resolving) return;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (id.rfind("DoorButton,", 0) == 0) {
        const int32_t d = indexAfterComma(id);
        if (!doorAt(d)) return;
        ZiruvOrava::SetInt("PressedDoorButton", 1);
        BattleView::Get().showOverlayCamera(false);
        lookAtDoor(d);
        DisplayDoor(d);
        BattleView::Get().setQuitButtonText(upper(loc("back")));
    } else if (id == "NextDoorButton") {
        if (doorCount() == 0) return;
        // After the last door comes the first: with 3 doors, 2 leads to 0.
        const int32_t d = currentDoorId + 1 < doorCount() ? currentDoorId + 1 : 0;
        lookAtDoor(d);
        DisplayDoor(d);
    } else if (id == "ZedezuOpenButton" || id == "RegularOpenButton" || id == "PickOpenButton" ||
               id == "ShotgunOpenButton") {
        OpenDoorType(id);
    } else {
        // Any remaining id is taken as a soldier's button if it ends in a comma and an index from
        // 0 to 3. Others are logged and return before the button sound.
        const int32_t soldier = indexAfterComma(id);
        if (soldier < 0 || soldier >= kSoldiers) {
            engine::Log::Warning("door selection ignores the button \"" + id + "\"");
            return;
        }
        // Works as a switch: a soldier already at the shown door is taken off it, while one at
        // another door or at none is moved here if a slot is free.
        assignAt(soldier, doorAssignments[size_t(soldier)] == currentDoorId ? -1 : currentDoorId);
        DisplayDoor(currentDoorId);
    }
    BattleView::Get().playButtonSound();
}

void DoorEntryManager::lookAtDoor(int32_t d) {
    const InsertionPoint* ip = doorAt(d);
    if (!ip || !ip->cameraPoint) {
        // Only the camera stays where it is; the callers still go on to show the door's panel.
        engine::Log::Warning("entry door " + letter(d) + " has no camera point; the view stays");
        return;
    }
    BattleView::Get().toggleOutsideDoor(&*ip->cameraPoint, true);
}

void DoorEntryManager::cycleSoldierDoor(int32_t soldier) {
    if (ZedezuingReorderer::resolving || soldier < 0 || soldier >= kSoldiers) return;
    // A reference, so writing to it changes the assignment itself.
    int32_t& door = doorAssignments[size_t(soldier)];
    // Starts after the present door, and -1 + 1 starts at door 0. With 3 doors and door 1 full, a
    // soldier at 0 steps to 2, then to none.
    for (int32_t next = door + 1; next < doorCount(); ++next)
        if (soldiersAt(next) < slotsAt(next)) {
            door = next;
            if (isActive) DisplayDoor(currentDoorId);
            return;
        }
    door = -1;
    if (isActive) DisplayDoor(currentDoorId);
}

int32_t DoorEntryManager::AssignSpawnPoints() {
    GameManager* battle = GameManager::m.get();
    std::vector<InsertionPoint>* doors = insertionPoints();
    // Checked before anything is touched, so a return here leaves the stacks as they were.
    if (!battle || !doors || !reorderer || reorderer->reversePortraitLocations.size() != size_t(kSoldiers))
        return -1;
    // The stacks are laid afresh: a slot keeps no soldier from the waiting stack, or the first turn would
    // take him for the breacher of a door he does not stand at.
    for (InsertionPoint& ip : *doors)
        for (const engine::Ref<PlayerSpawnPoint>& slot : ip.spawnPoints)
            if (slot) slot->spawnedCharacter.reset();
    // For each door, the next stack slot to fill; at the end it is the number of soldiers placed
    // there.
    std::vector<int32_t> counter(doors->size(), 0);
    // The last entry is placed first and so stands foremost. With the order {2, 0, 3, 1} and
    // soldiers 0, 1 and 3 at door A, soldier 1 gets slot 0, soldier 3 slot 1 and soldier 0 slot 2.
    for (int32_t slot = kSoldiers - 1; slot >= 0; --slot) {
        // Used as an index without a check, so the reorderer's entries must be soldier indices
        // from 0 to 3.
        const int32_t s = reorderer->reversePortraitLocations[size_t(slot)];
        const int32_t d = doorAssignments[size_t(s)];
        PlayerCharacter* pc = size_t(s) < squad.size() ? squad[size_t(s)].get() : nullptr;
        InsertionPoint* ip = doorAt(d);
        if (!pc || !ip) continue;
        const int32_t k = counter[size_t(d)];
        PlayerSpawnPoint* point =
            size_t(k) < ip->spawnPoints.size() ? ip->spawnPoints[size_t(k)].get() : nullptr;
        if (!point) {
            engine::Log::Error("entry door " + letter(d) + " has no stack slot " + std::to_string(k));
            continue;
        }
        point->PlaceInWorld(*pc, nullptr, true);
        if (pc->record.myInfo) pc->look.portraitNum = pc->record.myInfo->portrait;
        pc->place.placeInStack = k;
        // Points into the level's own list, so that list must not be resized while the soldier
        // keeps it.
        pc->place.insertionPoint = ip;
        pc->takeStackPose(k);
        pc->recalculateVisibleCells();
        pc->place.entryDoor = ip->DoorGridCell();
        if (ip->startsOpen && pc->place.entryDoor) pc->place.entryDoor->openDoor(false, 0, pc);
        ++counter[size_t(d)];
    }
    for (const engine::Ref<EnemyCharacter>& e : battle->enemyCharacters)
        if (e && !e->look.isHidden) e->definitelyShowMe();
    if (GameManager::doingBombDefusal())
        for (const engine::Ref<Bomb>& b : battle->bombs)
            if (b && !b->isHidden) b->definitelyShowMe();
    Hide();
    // Hide has just turned the door buttons back on for a closed panel; with the soldiers placed
    // they must go, so the order of these two matters.
    doorButtonsShown = false;
    if (!squad.empty() && squad.front())
        engine::AudioController::Play(squad.front()->look.voiceType + "Stackup", 0.7f, 0.5f);
    // Only a strictly larger count replaces the best: counts of {1, 3} give door 1, and {2, 2}
    // give door 0.
    int32_t best = -1;
    for (size_t d = 0; d < counter.size(); ++d)
        if (counter[d] > 0 && (best < 0 || counter[d] > counter[size_t(best)])) best = int32_t(d);
    BattleView::Get().UpdateSoldierHealthOverlays();
    return best;
}

bool DoorEntryManager::endDoorSelection() {
    GameManager* battle = GameManager::m.get();
    if (!battle || !selecting || ZedezuingReorderer::resolving) return false;
    if (!GameManager::doingExtraction()) {
        if (!allAssigned()) return false;
        const int32_t door = AssignSpawnPoints();
        // With -1 the battle keeps the insertion point it had, while the cutscene is still told
        // that there is none.
        if (door >= 0) battle->selectedInsertionPoint = door;
        BattleView::Get().setCutsceneDoor(door);
    }
    // From here a second press returns false at the top, so the soldiers aren't placed twice.
    selecting = false;
    BattleView::Get().endDoorSelection();
    if (reorderer) reorderer->saveZedezuingLocations();
    battle->betweenTurnCountdown = 2;
    battle->state = GameManager::GameState::SelectingSoldier;
    return true;
}

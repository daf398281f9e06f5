/*
 * Carries out the squad's door entries and the blast that two of the entry kinds cause. The first
 * function goes through the level's entry doors, finds the soldier in each door's front slot and
 * acts on the door's entry type. Charge and shotgun entries go on to the second function, which
 * opens the door, makes the noise and hurts enemies by distance. What playback has to show later
 * is queued along the way as recording events and ticker cues.
 */
#include <cmath>
#include <memory>

#include "ai/EnemyCharacter.h"
#include "campaign/AchievementManager.h"
#include "combat/AccuracyModifier.h"
#include "combat/EquipmentBonuses.h"
#include "combat/PlayerCharacter.h"
#include "combat/TemporaryBlindness.h"
#include "combat/TemporaryFriendlyFire.h"
#include "combat/TemporaryFuzziness.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/LevelManager.h"
#include "mission/PlaybackShow.h"
#include "mission/PlayerSpawnPoint.h"
#include "mission/RecEventBecomeConfused.h"
#include "mission/RecEventGrenadeDamage.h"
#include "mission/RecEventZedezuChargeEffect.h"
#include "mission/Room.h"
#include "mission/ShownPoints.h"

// Does nothing without a level and a grid. Several doors can be entered in one call, each with its
// own breacher.
void GameManager::applyDoorEntries() {
    LevelManager* level = levelManager.get();
    GridManager* grid = GridManager::gridManager.get();
    if (!level || !grid) return;
    using EntryType = DoorEntryManager::EntryType;
    for (InsertionPoint& door : level->insertionPoints) {
        // Only a door whose first slot holds a soldier is entered; he is the breacher.
        PlayerSpawnPoint* first = door.spawnPoints.empty() ? nullptr : door.spawnPoints.front().get();
        auto* breacher = first ? dynamic_cast<PlayerCharacter*>(first->spawnedCharacter.get()) : nullptr;
        GridCell* cell = door.DoorGridCell();
        if (!breacher || !cell) continue;
        // Reported before the switch, so a regular entry counts here too.
        AchievementManager::entryChosen(int(door.entryType));
        switch (door.entryType) {
            case EntryType::Charge:
                ++numZedezuingChargesUsed;
                // The charge point only places the recorded effect. Without one the charge is
                // still used up and the blast still hurts, since distances are measured from the
                // door cell.
                if (engine::Object* point = door.zedezuChargePoint.get())
                    GameRecording::AddEvent(std::make_unique<RecEventZedezuChargeEffect>(point->transform()));
                zedezuChargeEffects(*cell, *breacher, 5, 10, 50, 36);
                break;
            case EntryType::Pick:
                // A pick only marks the cell: no blast, no noise, and the door is not opened here.
                cell->lockPicked = true;
                ++numLockpicksUsed;
                break;
            case EntryType::Shotgun:
                // Smaller rings than the charge's: an enemy 3 away is in the charge's inner ring
                // (up to 5) but in the shotgun's outer one (2 to 4).
                zedezuChargeEffects(*cell, *breacher, 2, 4, 40, 12);
                break;
            case EntryType::Regular:
                break;
        }
    }
}

void GameManager::zedezuChargeEffects(GridCell& door, PlayerCharacter& breacher, float innerEffectRadius,
                                      float outerEffectRadius, float outerBaseDamage, float volume) {
    door.openDoor(true, 0, &breacher);
    propogateSound(door, volume, false);
    const std::vector<Room*> rooms = door.ConnectedRooms();
    // Only the first connected room is hit. With none, the door still opens and the noise still
    // spreads, but nobody is hurt.
    Room* room = rooms.empty() ? nullptr : rooms.front();
    engine::Random& random = engine::Random::Game();
    const float modifier = EquipmentBonuses::ZedezuChargeDamageModifier(breacher);
    const engine::Vector3 origin = door.position();
    int32_t kills = 0;
    // Nothing called in this loop may add to or remove from enemyCharacters, as that would
    // invalidate the iteration. The list's order also fixes which enemy gets which random draw.
    for (const engine::Ref<EnemyCharacter>& ref : enemyCharacters) {
        EnemyCharacter* e = ref.get();
        GridCell* cell = e && e->isAlive() ? e->MyGridCell() : nullptr;
        // The blast fills the room: walls inside it shield nobody.
        if (!cell || !room || cell->MyRoom() != room) continue;
        const float d = GridCell::LinearDistanceBetweenCells(*cell, door);
        // Both limits are inclusive. The breacher's isZedezuer bonus and the status effects belong
        // to the outer ring alone.
        if (d <= innerEffectRadius) {
            const int32_t damage = engine::Mathf::RoundToInt(float(random.Range(300, 551)) * modifier);
            // Shown at once, over him: the blast's inner kills show their number as a critical hit.
            PlaybackShow::add(PlaybackShow::Cue::Ticker, "crit", ShownPoints::tickerPoint(*e)).amount =
                damage;
            e->takeDamage(damage, Character::damageType::zedezu, origin, &breacher);
        } else if (d <= outerEffectRadius) {
            // For a charge's 50 and a breacher with the bonus: 75, then with a modifier of 1 a
            // final roll between 60 and 90.
            int32_t base = engine::Mathf::RoundToInt((breacher.isZedezuer() ? 1.5f : 1.0f) * outerBaseDamage);
            base = engine::Mathf::RoundToInt(float(base) * modifier);
            const int32_t damage = engine::Mathf::RoundToInt(random.Range(0.8f, 1.2f) * float(base));
            e->takeDamage(damage, Character::damageType::zedezu, origin, &breacher);
            GameRecording::AddEvent(std::make_unique<RecEventGrenadeDamage>(*e, damage, false));
            if (!e->isDead()) {
                e->addStatusEffect(std::make_shared<AccuracyModifier>(*e, -15, 3.5f));
                e->addStatusEffect(std::make_shared<EvasionModifier>(*e, -15, 3.5f));
                e->addStatusEffect(std::make_shared<ReactionModifier>(*e, -15, 3.5f));
                e->addStatusEffect(std::make_shared<TemporaryFuzziness>(*e, 20.f, 30.f, 3.5f));
                e->addStatusEffect(std::make_shared<TemporaryBlindness>(*e, random.Range(0.2f, 2.0f)));
                e->addStatusEffect(std::make_shared<TemporaryFriendlyFire>(*e, random.Range(0.0f, 2.0f)));
                e->isAlerted = true;
                GameRecording::AddEvent(std::make_unique<RecEventBecomeConfused>(*e, true));
            }
        } else {
            continue;
        }
        if (e->isDead()) {
            ++breacher.life.numKills;
            ++kills;
        }
    }
    // Reported for shotgun blasts as well, and also when the count is zero.
    AchievementManager::zedezuCharge(kills);
}

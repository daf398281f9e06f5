#pragma once
#include <cstdint>
#include <vector>

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Material;
class Object;
class Renderer;
}  // namespace engine
class GameManager;
class GridCell;
class PlayerCharacter;

// A defusal bomb standing on one or more cells. The grid reads whether it is still hidden and where it
// stands; the timer and the defusal come with the battle.
class Bomb : public engine::Component {
public:
    bool isHidden = true;
    // Seconds of defusal work left (simulation) and the value the timer shows (playback).
    float timeLeftToDefuse = 0.0f;
    float visualTimeLeftToDefuse = 0.0f;
    std::vector<GridCell*> myGridCells;

    // Reveals the bomb: outside playback a hidden bomb records its reveal, which playback shows; the bomb's
    // cells count one more observer either way.
    void showMe();
    // The same, shown at once in any state (the UAV sweep, the door assignment, the breach cutscenes).
    void definitelyShowMe();
    // Hidden again: its pin goes, its renderers are switched off, and playback stops showing it.
    void hideMe();
    // The numbered map pin, when one was made; the pins stay hidden in this game (showMyPin does nothing).
    engine::Ref<engine::Object> myPin;
    // The text the pin shows: the bomb's number counted from 1; empty until set-up numbers the bomb.
    std::string myPinNumber;
    // Set-up numbers the bomb's pin (`number` counted from 0). The marker overlay makes the pin for every
    // numbered bomb that has none, writes the number on it and leaves it switched off.
    void spawnMyPin(int32_t number);
    void hideMyPin();
    void showMyPin() {}
    // Every renderer of the bomb's model, gathered when it takes its place.
    std::vector<engine::Ref<engine::Renderer>> myRenderers;
    void setMyRenderers();
    // The UAV look: the renderers wear `uavMaterials` (on) or their own materials again (off). Nothing in
    // the game switches it.
    void toggleUAVMode(bool enable, const std::vector<std::shared_ptr<engine::Material>>& uavMaterials);
    // Marks the bomb exploded. Nothing in the game calls it: the loss by the mission's timer is the battle's.
    void explode() { myState = BombState::exploded; }
    // Taking its place once set-up has placed every bomb: the second wave's threshold, its cells made
    // impassable (raised to half cover, and marked as bomb cells, where they were lower), then hidden.
    void startInBattle();
    // The existing side neighbours of every bomb cell that are passable or doors (a cell next to two bomb
    // cells is listed twice).
    std::vector<GridCell*> adjacentCells() const;

    enum class BombState : int32_t { active = 0, exploded = 1, defused = 2 };
    static constexpr int32_t numEnemySpawnWaves = 2;
    // Extra defusal speed for every defuser after the first.
    static constexpr float additionalGuyRateMod = 0.1f;
    float timeToDefuseTotal = 5.0f;
    BombState myState = BombState::active;
    bool hasStartedDefusal = false;
    // The remaining defusal time at or below which the second wave comes.
    float timeToTrigger2ndWave = 0;
    int32_t numWavesSpawned = 0;

    // One simulation tick: the battle's soldiers defusing next to the bomb take time off it, or it slowly
    // regains time while nobody does.
    void runFrameTick(GameManager& battle);
    // A side neighbour of a bomb cell (never once defused).
    bool isCellAdjacent(const GridCell& cell) const;
    bool isntDefused() const { return myState == BombState::active; }
    // One tick of defusal work by the defusers; true when the bomb is defused by it.
    bool defuse(GameManager& battle, const std::vector<PlayerCharacter*>& guysDefusing);
    void enemiesSpawnAndMove(GameManager& battle, const std::vector<PlayerCharacter*>& guysDefusing);
    void becomeDefused(GameManager& battle, PlayerCharacter& defuser);

private:
    void placeBlocker(GridCell& cell);
    // The renderers' own materials while the UAV look is on.
    std::vector<std::vector<std::shared_ptr<engine::Material>>> allMaterials_;
};

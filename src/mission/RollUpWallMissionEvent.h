#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "mission/MissionEvent.h"

class EnemyCharacter;
class GridCell;

// A wall that rolls up once started: its model rises towards `finalPosition` over
// `timeToFinishRollingUp`, and when it is more than half up its cells (corner (wallX, wallZ) included,
// (wallX2, wallZ2) excluded) become open floor and the enemies behind it show themselves. Object lists
// are stored as paths under the level manager's object.
class RollUpWallMissionEvent : public MissionEvent {
public:
    int32_t wallX = 0, wallZ = 0, wallX2 = 0, wallZ2 = 0;
    float timeToFinishRollingUp = 1;
    float timeLeftToRollUp = 1;
    engine::Ref<engine::Object> movingObject;
    engine::Vector3 initialPosition{0, 0, 0};
    engine::Vector3 finalPosition{0, 0, 0};
    std::vector<engine::Ref<engine::Object>> objectsToHide;
    float yToHideAt = 1;
    std::vector<engine::Ref<engine::Object>> objectsToHideAtReveal;
    std::vector<GridCell*> cellsToChange;
    std::vector<engine::Ref<EnemyCharacter>> enemiesToReveal;
    bool gainsFullKnowledge = false;
    std::vector<engine::Ref<Zone>> zonesToAlertEnemies;
    // The turn-start look: the activeness of both object lists and the model's local position.
    std::vector<bool> objectActive, objectActiveAtReveal;
    engine::Vector3 objectPos{0, 0, 0};
    bool madePassable = false;

    std::string movingObjectName;
    std::vector<std::string> objectsToHideNames, objectsToHideAtRevealNames, zonesToAlertEnemiesNames;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        MissionEvent::VisitFields(s, visit);
        visit("wallX", s.wallX);
        visit("wallZ", s.wallZ);
        visit("wallX2", s.wallX2);
        visit("wallZ2", s.wallZ2);
        visit("timeToFinishRollingUp", s.timeToFinishRollingUp);
        visit("timeLeftToRollUp", s.timeLeftToRollUp);
        visit("movingObject", s.movingObjectName);
        visit("finalPosition", s.finalPosition);
        visit("objectsToHide", s.objectsToHideNames);
        visit("yToHideAt", s.yToHideAt);
        visit("objectsToHideAtReveal", s.objectsToHideAtRevealNames);
        visit("gainsFullKnowledge", s.gainsFullKnowledge);
        visit("zonesToAlertEnemies", s.zonesToAlertEnemiesNames);
    }

    void eventStarted(GameManager& battle) override;
    void eventRunningFrameTick(GameManager& battle) override;
    void recordTurnStartState() override;
    void restoreTurnStartState() override;
    void resolve(const engine::Object& root) override;

private:
    void setCellsToChange();
    void makeCellsPassable(GameManager& battle);
};

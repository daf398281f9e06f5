#pragma once
#include "mission/MissionEvent.h"

// Alerts the living enemies (or only those standing in its zones) once, the moment it starts.
class AlertAllEnemiesMissionEvent : public MissionEvent {
public:
    // The alerted learn everything about the soldiers they are told of.
    bool gainsFullKnowledge = false;
    bool onlyAlertsEnemiesInSpecifiedZones = false;
    std::vector<engine::Ref<Zone>> zonesToAlertEnemies;
    std::vector<std::string> zonesToAlertEnemiesNames;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        MissionEvent::VisitFields(s, visit);
        visit("gainsFullKnowledge", s.gainsFullKnowledge);
        visit("onlyAlertsEnemiesInSpecifiedZones", s.onlyAlertsEnemiesInSpecifiedZones);
        visit("zonesToAlertEnemies", s.zonesToAlertEnemiesNames);
    }

    void eventStarted(GameManager& battle) override;
    void resolve(const engine::Object& root) override;
};

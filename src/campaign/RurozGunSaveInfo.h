#pragma once
#include <cstdint>
#include <string>

#include "combat/equipment/Gun.h"
#include "engine/core/FieldReader.h"

// One custom gun: a base gun of the catalogue with its own number, name, stats, fitted parts and colours.
// Part ids are internal attachment ids of the "Attachments" catalogue; colours are packed 0xRRGGBB, 0 or
// below meaning the part's default colour.
class RurozGunSaveInfo {
public:
    int32_t gunIndex = 0;
    std::string customName = "Custom Gun";
    int32_t accuracy = 0;
    float weight = 0.f;
    float range = 50.f;
    float noise = 0.f;
    float damage = 0.f;
    float fireDelay = 0.f;
    std::string baseGunId;
    std::string originalGunId;
    int32_t baseGunColor = 0;
    std::string suppId;
    int32_t suppColor = 0;
    std::string triggerId;
    int32_t triggerColor = 0;
    std::string gripId;
    int32_t gripColor = 0;
    std::string sightsId;
    int32_t sightsColor = 0;
    std::string irId;
    int32_t irColor = 0;
    std::string lightId;
    int32_t lightColor = 0;
    std::string gasId;
    int32_t gasColor = 0;
    Gun::gunType myType = Gun::assault;

    // The localised names of the fitted parts (suppressor, trigger, grip, sights, IR device, light, gas
    // system), joined by ", ".
    std::string attachmentsListed() const;

    // Reads an authored gun record (a catalogue gun's included parts).
    static void ReadFields(RurozGunSaveInfo& gun, const engine::FieldReader& f);
};

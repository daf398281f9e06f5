#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/FieldTable.h"

// The stored form of one soldier, the 35 members under "Squad<squad>Soldier<soldier>" in the settings
// store. Both holders of a soldier (the battle's CharacterInfo and the menus' RurozSaveDataSquaddie)
// go through it, so they write the same text and read it the same way.
//
// Text: a JSON object, numbers as integers, the flags as 1 or 0, an empty text as null (the readers
// take "" as well). Reading: a member that is missing or unreadable is logged with the record's key and
// the member's name and keeps its value; the rest of the record loads. Levels and experience are
// bounded to what the level table can hold, so no later sum over them can overflow.
struct SoldierRecord {
    std::string firstName;
    std::string lastName;
    int32_t spec = 0;
    int32_t skillPoints = 0;
    int32_t experience = 0;
    int32_t level = 1;
    int32_t mugshot = 0;
    int32_t patchID = -1;
    int32_t patchID2 = -1;
    int32_t healthLv = 0;
    int32_t speedLv = 0;
    int32_t accuracyLv = 0;
    int32_t specialLv = 0;
    int32_t evasionLv = 0;
    int32_t reactionLv = 0;
    int32_t lifetimeKills = 0;
    int32_t lifetimeAssists = 0;
    int32_t lifetimeDamageTaken = 0;
    int32_t lifetimeSpecialActions = 0;
    bool hasSecondSlot = false;
    bool isDead = false;
    std::string gun;
    int32_t gunID = 0;
    std::string invSlot0;
    std::string invSlot1;
    std::string uniform;
    std::string alternateUniform;
    std::string vest;
    std::string helmet;
    std::string alternateHelmet;
    std::string facegear;
    std::string alternateFacegear;
    int32_t uniformColor = 0;
    int32_t vestColor = 0;
    int32_t helmetColor = 0;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        using engine::IfMissing;
        using engine::KeepIfMissing;
        visit("FirstName", s.firstName);
        visit("LastName", s.lastName);
        visit("Spec", s.spec);
        visit("SkillPoints", s.skillPoints);
        visit("Experience", s.experience);
        visit("Level", s.level);
        visit("Mugshot", s.mugshot);
        visit("PatchID", s.patchID, IfMissing{-1});
        visit("PatchID2", s.patchID2, KeepIfMissing{});
        visit("HealthLv", s.healthLv);
        visit("SpeedLv", s.speedLv);
        visit("AccuracyLv", s.accuracyLv);
        visit("SpecialLv", s.specialLv);
        visit("EvasionLv", s.evasionLv);
        visit("ReactionLv", s.reactionLv);
        visit("LifetimeKills", s.lifetimeKills);
        visit("LifetimeAssists", s.lifetimeAssists);
        visit("LifetimeDamageTaken", s.lifetimeDamageTaken);
        visit("LifetimeSpecialActions", s.lifetimeSpecialActions);
        visit("HasSecondSlot", s.hasSecondSlot, KeepIfMissing{});
        visit("isDead", s.isDead, IfMissing{false});
        visit("Gun", s.gun, IfMissing{"gunSOPMOD1"});
        visit("GunID", s.gunID);
        visit("InvSlot0", s.invSlot0);
        visit("InvSlot1", s.invSlot1);
        visit("Uniform", s.uniform);
        visit("AlternateUniform", s.alternateUniform, KeepIfMissing{});
        visit("Vest", s.vest);
        visit("Helmet", s.helmet);
        visit("AlternateHelmet", s.alternateHelmet, KeepIfMissing{});
        visit("Facegear", s.facegear, KeepIfMissing{});
        visit("AlternateFacegear", s.alternateFacegear, KeepIfMissing{});
        visit("UniformColor", s.uniformColor, IfMissing{-1});
        visit("VestColor", s.vestColor, IfMissing{-1});
        visit("HelmetColor", s.helmetColor, IfMissing{-1});
    }

    // The two directions of a holder's member list (PairWithRecord): each holder names its members' places
    // in the record once, and the same list copies them in and out. Enumerations are stored as integers.
    static constexpr auto kStore = [](const auto& mine, auto& stored) {
        stored = static_cast<std::decay_t<decltype(stored)>>(mine);
    };
    static constexpr auto kRestore = [](auto& mine, const auto& stored) {
        mine = static_cast<std::decay_t<decltype(mine)>>(stored);
    };

    std::string Encode() const;
    // Reads the stored text `text` of the record under `key` over this one (which holds the values a
    // missing optional member keeps). False, logged and nothing changed when the text is not a JSON
    // object.
    bool Decode(std::string_view text, const std::string& key);
};

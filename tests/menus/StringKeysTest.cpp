#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ResetRegistry.h"
#include "shell/LocStrings.h"

namespace {

// Every text key the recruitment, skill point and perk panels read has a text in the string tables (a
// missing key reads as an empty text on screen).
TEST(StringKeys, EveryKeyTheSquadPanelsReadHasAText) {
    engine::ResetRegistry::ResetAll();
    LocStrings::Init();
    const std::vector<std::string> plain = {
        // Class names.
        "FireteamLeader", "WeaponsSergeant", "Zedezuer", "Medic", "DirectAction", "Intelligence",
        // Recruitment headings and prompts.
        "noClassSelected", "mustEnterName", "perk1", "perk2", "ok",
        // Rating names of the skill points panel; the weapons sergeant's special rating has a short name.
        "reaction", "accuracy", "speed", "health", "evasion", "proficiencyShort"};
    // Keys that come with a description under the same key + "Desc": the recruitment's perks and class
    // attributes, and the perk panel's perks of every tier.
    const std::vector<std::string> described = {
        "drawFire",      "moraleBoost", "leadership",        "suppressingFire",
        "surprise",      "proficiency", "throwAndGo",        "catch",
        "explosives",    "stabilize",   "regeneration",      "firstAid",
        "sprint",        "firstShot",   "intimidation",      "doorWedge",
        "ghost",         "intuition",   "closeKnit",         "suppressingDamage",
        "fragPro",       "medpackPlus", "underPressure",     "lookout",
        "assistingFire", "stronghold",  "flasher",           "innocuous",
        "killstreak",    "xpBoost",     "suppressionExpert", "hardShelled",
        "survivor",      "dodgeThis",   "peripheralVision",  "drawFirePro",
        "coverBuster",   "coverPro",    "stabilizePro",      "loneGunman",
        "sneaky"};
    ASSERT_TRUE(LocStrings::strings["noSuchKeyInAnyTable"].empty()) << "a missing key must read as empty";
    for (const std::string& key : plain) EXPECT_FALSE(LocStrings::strings[key].empty()) << key;
    for (const std::string& key : described) {
        EXPECT_FALSE(LocStrings::strings[key].empty()) << key;
        EXPECT_FALSE(LocStrings::strings[key + "Desc"].empty()) << key << "Desc";
    }
    engine::ResetRegistry::ResetAll();
}

}  // namespace

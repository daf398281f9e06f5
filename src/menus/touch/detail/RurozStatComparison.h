#pragma once
#include <string>

// The numbers of the detail panel's stat comparison: the value texts, bar fills and summary marks of an
// entry against what a soldier has now. Pure functions, so each rule can be checked on its own.
class RurozStatComparison {
public:
    RurozStatComparison() = delete;

    // One comparison line of a gun: its slot, value text and the bars of the new and the old value.
    struct Line {
        int slot = -1;  // -1: the key makes no line
        std::string text;
        float newBar = 0.f;
        float oldBar = 0.f;
    };
    // "accuracy", "noise", "rateOfFire" or "range" of the shown gun (n) against the soldier's (o).
    static Line GunLine(const std::string& key, float n, float o);
    // "DAMAGE: " and the shown gun's power, with the change against the soldier's when comparing.
    static std::string DamageLabel(float n, float o, bool comparing);
    // The summary mark of a gun stat: "+" and "-" follow the value, the colour the gain for the soldier.
    static std::string GunMark(const std::string& key, float d);
    static std::string GearMark(const std::string& key, float d);
    // The mark of a gun part stat, where "+" always means better for the soldier.
    static std::string PartMark(const std::string& key, float d);

    // The health line of a helmet or vest: the soldier's hit points with what he wears (old) and with the
    // entry in place of the piece of its kind (new); patch 2 adds 5 %.
    struct Pair {
        float oldValue = 0.f;
        float newValue = 0.f;
    };
    static Pair GearHealth(int baseHealth, bool hasVest, int vestHealth, bool hasHelmet, int helmetHealth,
                           bool entryIsVest, bool entryIsHelmet, int entryHealth, bool patch2);
    // The speed line: the movement distance, where a soldier without a vest counts 2.5 for it.
    static Pair GearSpeed(float baseSpeed, bool hasVest, float vestSpeed, bool hasHelmet, float helmetSpeed,
                          bool entryIsVest, bool entryIsHelmet, float entrySpeed);

    // Two decimals with thousands grouping, in the user's culture.
    static std::string TwoDecimals(float value);
    // The shortest decimal form with up to seven significant digits.
    static std::string Shortest(float value);
    static float Clamp01(float value);
};

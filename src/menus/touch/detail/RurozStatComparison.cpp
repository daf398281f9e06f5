/*
 * Turns pairs of stat values into the texts, bar fills and coloured marks of the detail panel.
 * Nothing is stored between calls; the number texts depend on the current culture. GunLine and
 * DamageLabel take both values, the mark functions take a difference already worked out, and the
 * two Gear functions return totals for the caller to format.
 */
#include "menus/touch/detail/RurozStatComparison.h"

#include <cmath>

#include "engine/math/Culture.h"
#include "engine/math/Mathf.h"
#include "engine/math/Numbers.h"

using engine::Mathf;

std::string RurozStatComparison::TwoDecimals(float value) {
    return engine::Numbers::Format(value, "N2", engine::Culture::Current());
}

std::string RurozStatComparison::Shortest(float value) {
    return engine::Numbers::Format(value, "G7", engine::Culture::Current());
}

float RurozStatComparison::Clamp01(float value) {
    return Mathf::Clamp01(value);
}

// Slot 2 is not given out here. The sign is put in front of an absolute value, so the text never
// carries two signs.
RurozStatComparison::Line RurozStatComparison::GunLine(const std::string& key, float n, float o) {
    Line line;
    std::string sign = n - o < 0.f ? "-" : "+";
    if (key == "accuracy") {
        line.slot = 0;
        line.text = sign + TwoDecimals(std::fabs(n - o));
        // Accuracy bars are not clamped: a part may push a gun past the scale.
        line.newBar = (n + 30.f) / 120.f;
        // The scale runs from -30 (empty) to 90 (full): 60 gives 90 / 120 = 0.75, and 120 gives
        // 1.25.
        line.oldBar = (o + 30.f) / 120.f;
    } else if (key == "noise") {
        line.slot = 1;
        // Noise is shown times 12 and rounded before its sign is chosen, so a tiny drop reads
        // "+0.00" rather than "-0.00". From 1 to 1.5 the text is "+6.00".
        float d = float(Mathf::RoundHalfToEven(double((n - o) * 12.f) * 100.0) / 100.0);
        line.text = (d < 0.f ? "-" : "+") + TwoDecimals(std::fabs(d));
        line.newBar = Clamp01(n / 3.f);
        line.oldBar = Clamp01(o / 3.f);
    } else if (key == "rateOfFire") {
        line.slot = 3;
        line.text = sign + TwoDecimals(std::fabs(n - o)) + " sec/shot";
        // Less time between shots fills more of the bar: 0.38 gives 0.8, and 1.9 or more gives an
        // empty bar.
        line.newBar = 1.f - Clamp01(n / 1.9f);
        line.oldBar = 1.f - Clamp01(o / 1.9f);
    } else if (key == "range") {
        line.slot = 4;
        line.text = sign + TwoDecimals(std::fabs(n - o)) + " m";
        line.newBar = Clamp01(n / 60.f);
        line.oldBar = Clamp01(o / 60.f);
    }
    return line;
}

std::string RurozStatComparison::DamageLabel(float n, float o, bool comparing) {
    if (!comparing) return "DAMAGE: " + Shortest(n);
    float d = n - o;
    // A negative difference brings its own minus sign; only the gain below needs a "+" added.
    if (d < 0.f) return "DAMAGE: " + Shortest(n) + " <color=red>(" + TwoDecimals(d) + ")</color>";
    if (d > 0.f) return "DAMAGE: " + Shortest(n) + " <color=green>(+" + TwoDecimals(d) + ")</color>";
    return "DAMAGE: " + TwoDecimals(n);
}

namespace {

std::string Mark(const std::string& tag, bool good, bool up) {
    return std::string("<color=") + (good ? "green" : "red") + ">" + tag + (up ? "+" : "-") + "</color>";
}

}  // namespace

std::string RurozStatComparison::GunMark(const std::string& key, float d) {
    std::string tag;
    bool higherIsBetter = true;
    if (key == "accuracy") tag = "ACC";
    if (key == "power" || key == "damage") tag = "DMG";
    if (key == "range") tag = "RNG";
    if (key == "noise") tag = "NOI", higherIsBetter = false;
    if (key == "rateOfFire") tag = "ROF", higherIsBetter = false;
    if (tag.empty()) return "";
    if (d == 0.f) return tag + "=";
    // The colour is green when the direction of change matches the better direction. Noise with d
    // = -0.5 gives a green "NOI-", while range with the same d gives a red "RNG-".
    return Mark(tag, (d > 0.f) == higherIsBetter, d > 0.f);
}

std::string RurozStatComparison::GearMark(const std::string& key, float d) {
    std::string tag = key == "speed" ? "SPEED" : key == "health" ? "HEALTH" : "";
    if (tag.empty()) return "";
    if (d == 0.f) return tag + "=";
    return Mark(tag, d > 0.f, d > 0.f);
}

std::string RurozStatComparison::PartMark(const std::string& key, float d) {
    if (key == "accuracy") {
        // A gain below one whole point counts as no change, but any loss is marked: 0.5 gives
        // "ACC=", -0.5 a red "ACC-".
        if (d >= 1.f) return Mark("ACC", true, true);
        return d < 0.f ? Mark("ACC", false, false) : "ACC=";
    }
    if (key == "power" || key == "damage") return d == 0.f ? "DMG=" : Mark("DMG", d > 0.f, d > 0.f);
    // Less noise and a shorter time between shots are the gains; their marks say so with "+".
    if (key == "noise") return d == 0.f ? "NOI=" : Mark("NOI", d < 0.f, d < 0.f);
    // The sign is turned round compared with GunMark: d = -0.2 gives a green "ROF+" here and a
    // green "ROF-" there.
    if (key == "rateOfFire") return d == 0.f ? "ROF=" : Mark("ROF", d < 0.f, d < 0.f);
    return "";
}

RurozStatComparison::Pair RurozStatComparison::GearHealth(int baseHealth, bool hasVest, int vestHealth,
                                                          bool hasHelmet, int helmetHealth, bool entryIsVest,
                                                          bool entryIsHelmet, int entryHealth, bool patch2) {
    int vest = hasVest ? vestHealth : 0;
    int helmet = hasHelmet ? helmetHealth : 0;
    float oldValue = float(baseHealth + vest + helmet);
    // Only the piece of the entry's own kind is left out. With base 100, vest 30 and helmet 10, a
    // vest of 50 changes 140 into 160, or 147 into 168 with patch 2.
    float newValue =
        float(baseHealth + (entryIsVest ? 0 : vest) + (entryIsHelmet ? 0 : helmet) + entryHealth);
    if (patch2) {
        oldValue = Mathf::Round(oldValue * 1.05f);
        newValue = Mathf::Round(newValue * 1.05f);
    }
    return {oldValue, newValue};
}

RurozStatComparison::Pair RurozStatComparison::GearSpeed(float baseSpeed, bool hasVest, float vestSpeed,
                                                         bool hasHelmet, float helmetSpeed, bool entryIsVest,
                                                         bool entryIsHelmet, float entrySpeed) {
    // The 2.5 stands in for a missing vest, so an entry vest replaces it while an entry helmet
    // leaves it in. With base 5 and nothing worn, a vest of 2 changes 7.5 into 7.
    float vest = hasVest ? vestSpeed : 2.5f;
    float helmet = hasHelmet ? helmetSpeed : 0.f;
    return {baseSpeed + vest + helmet,
            baseSpeed + (entryIsVest ? 0.f : vest) + (entryIsHelmet ? 0.f : helmet) + entrySpeed};
}

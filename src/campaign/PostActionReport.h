#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
}

// The older two-column end-of-mission summary. Nothing in the game sets its figures or shows it; Init
// fills its labels from them, in the toolkit's inline colour codes.
class PostActionReport : public engine::Component {
public:
    static int32_t roundsUsed;
    static float timeTaken;  // seconds
    static int32_t wounded;
    static int32_t criticallyWounded;
    static int32_t intelligenceFound;
    static int32_t equipmentUpkeep;
    static float diffBonus;  // percent
    static int32_t totalSilver;
    static int32_t totalXp;

    static constexpr const char* colorWhite = "[ffffff]";
    static constexpr const char* colorRed = "[ff0000]";
    static constexpr const char* colorGreen = "[00ff00]";

    engine::Ref<engine::Label> leftText, rightText, totalSilverLabel, totalXpLabel;

    void Init();
    // The figures column: one line per figure.
    static std::string FiguresText();
    static void ResetFigures();
};

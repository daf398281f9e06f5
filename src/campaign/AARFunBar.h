#pragma once
#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Widget.h"

namespace engine {
struct UiSpriteData;
}

// The report's experience bar: the experience held before the mission as a plain bar in `levelFill`, and
// the experience gained after it shaded from `leftFill` to `rightFill`. Its shape is eight vertices (two
// quads) rebuilt by Draw; the widget draws those quads.
class AARFunBar : public engine::Widget {
public:
    struct Vertex {
        engine::Vector2 position;
        engine::Color color;
    };

    float maxWidth = 163.6652f;
    float barHeight = 16;
    float percentageFilled = 0;
    float percentageLeveled = 0;
    engine::Color leftFill{0.3f, 0.9f, 0.2f, 1}, rightFill{0.7f, 1.0f, 0.3f, 1},
        levelFill{0.85f, 0.85f, 0.85f, 1};
    int lastLevel = -1;

    // The quads of the bar: vertices 0..3 the held part, 4..7 the gained part; triangles (0, 1, 2),
    // (0, 2, 3), (4, 5, 6), (4, 6, 7).
    std::array<Vertex, 8> vertices{};
    bool hasMesh = false;

    // Lifetime experience before and now. True when the level of `newExperience` rose above the last
    // level the bar has seen (the first call only records that level).
    bool SetXpBar(int prevExperience, int newExperience);
    void Draw();

    void PrepareGeometry() override;
    void Fill(engine::UiQuadWriter& out) const override;

protected:
    void Awake() override;

private:
    const engine::UiSpriteData* white_ = nullptr;
};

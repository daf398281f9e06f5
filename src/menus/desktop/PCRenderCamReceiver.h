#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class Sprite;
}

// A window onto the pieces' picture inside a framed sprite: the window's texture coordinates follow its
// centre and height every frame, its width following the inside of the frame's shape.
class PCRenderCamReceiver : public engine::Component {
public:
    engine::Ref<engine::Sprite> slicedSprite;
    engine::Vector2 sourceCenter{0.5f, 0.5f};
    float scale = 0.25f;
    float aspectRatio = 1;
    // One coordinate per corner, in the order (-x,-y), (-x,+y), (+x,-y), (+x,+y).
    std::array<engine::Vector2, 4> uvs{};

    void ProcessUVs(std::array<engine::Vector2, 4>& out) const;

protected:
    void Awake() override;
    void Update() override;
};

#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// Remaps a quad's texture coordinates on start to one cell of a texture sheet: with the defaults the lower
// left third of a three-by-three sheet, moved by `bottomLeft`. A mesh of fewer than four UVs is left as it
// is, with a line.
class UVMagic : public engine::Component {
public:
    engine::Vector2 uv1{0, 0.33f};
    engine::Vector2 uv2{0.33f, 0};
    engine::Vector2 uv3{0, 0};
    engine::Vector2 uv4{0.33f, 0.33f};
    engine::Vector2 bottomLeft{0, 0};

protected:
    void Start() override;
};

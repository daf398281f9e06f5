#pragma once
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class Material;
class MeshFilter;
class MeshRenderer;
class Sprite;
}  // namespace engine

// A window onto the pieces' picture inside a framed sprite: a quad (the child "Yeah!") covering the
// frame's inside shows `funMaterial`'s texture, its texture coordinates following the window's centre and
// height every frame, its width following the inside of the frame's shape. Without a material the quad's
// renderer stays off.
class PCRenderCamReceiver : public engine::Component {
public:
    engine::Ref<engine::Sprite> slicedSprite;
    engine::Ref<engine::MeshRenderer> funRenderer;
    engine::Ref<engine::MeshFilter> funFilter;
    std::shared_ptr<engine::Material> funMaterial;
    engine::Vector2 sourceCenter{0.5f, 0.5f};
    float scale = 0.25f;
    float aspectRatio = 1;
    // One coordinate per corner, in the order (-x,-y), (-x,+y), (+x,-y), (+x,+y).
    std::array<engine::Vector2, 4> uvs{};

    void ProcessUVs(std::array<engine::Vector2, 4>& out) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PutUVs();
};

#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot, Directional, Point };

// A light source. The backend lights the scene with the first enabled directional light (shining
// along the object's forward) plus the ambient colour of RenderSettings; point and spot lights are
// kept as state for the game and not drawn.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;

    // The first enabled directional light on an active object, or nullptr.
    static Light* mainDirectional();

    Light() = default;
    Light(const Light& other) = default;
    ~Light() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Light>(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Light*> lights_;

public:
    // The authored fields (see engine/core/FieldTable.h).
    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("type", s.type);
        visit("color", s.color);
        visit("intensity", s.intensity);
        visit("range", s.range);
        visit("spotAngle", s.spotAngle);
    }
};

}  // namespace engine

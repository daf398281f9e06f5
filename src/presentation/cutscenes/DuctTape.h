#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
}  // namespace engine

// The tape a charge entry lays on the door: a ribbon grown for `timeToRun` seconds from the two edge points
// sampled once a frame while the tape object moves.
class DuctTape : public engine::Component {
public:
    std::shared_ptr<engine::Material> material;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::Object> topPoint, bottomPoint;
    float timeToRun = 0.5f;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("timeToRun", s.timeToRun);
    }
    bool initialized = false;
    float startTime = 0;
    std::vector<engine::Vector3> topPoints, bottomPoints;

    // Starts a new ribbon (an earlier one goes).
    void Initialize();
    // The ribbon's object, none before the first start or once destroyed.
    engine::Object* ribbon() const;
    void DestroyRibbon();
    // The ribbon mesh of the samples so far: two vertices a sample, two triangles between samples.
    static std::shared_ptr<engine::Mesh> BuildRibbon(const std::vector<engine::Vector3>& top,
                                                     const std::vector<engine::Vector3>& bottom);

protected:
    void Update() override;
};

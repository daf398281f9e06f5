#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

// A fly-by camera for level editing: G starts it, and it glides to its end point on real time. The game
// itself has no editor, so it switches itself off unless `editorMode` is set.
class FallowbyFlybyCam : public engine::Component {
public:
    static inline bool editorMode = false;
    engine::Ref<engine::Camera> myCamera;
    engine::Ref<engine::Object> endPoint;
    float moveSpeed = 5, rotateSpeed = 5;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("moveSpeed", s.moveSpeed);
        visit("rotateSpeed", s.rotateSpeed);
    }

    void StartPlaying();
    // Hides the over-shoulder objects.
    static void Suckit();

protected:
    void Start() override;
    void Update() override;
};

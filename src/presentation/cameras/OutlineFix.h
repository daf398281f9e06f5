#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "presentation/cutscenes/IToggleShader.h"

// On a character's renderer whose second material is the outline: widens the outline's depth offset with
// the tactical camera's distance from the level's centre line, and switches it off for cutscenes.
class OutlineFix : public engine::Component, public IToggleShader {
public:
    float minZOffset = 0.4f, maxZOffset = 1.4f;
    engine::Ref<engine::Object> mainCamera;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("minZOffset", s.minZOffset);
        visit("maxZOffset", s.maxZOffset);
    }

    void ToggleEnabled(bool enable) override;
    // The character's defeat: only the first material stays, and the fix stops.
    void DisableOverlay();
    // The offset for a camera at this world position.
    float OffsetFor(engine::Vector3 cameraPosition) const;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool registered_ = false;
};

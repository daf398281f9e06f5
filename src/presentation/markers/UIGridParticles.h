#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class ParticlePlacer;

// The planning tools' cell markers (cells a soldier may move to, cells he would see), drawn as particles
// of one fixed set rather than an object each. The tools keep the indices Set returns and hide them when
// their choice changes, is confirmed or is cancelled.
class UIGridParticles : public engine::Component {
public:
    // The value is also the marker's picture in the particle atlas.
    enum UICellType : int32_t { AllowedMoveCell = 0, ContainsEnemyCell = 1, AllowedViewCell = 4 };
    static constexpr int kPictures = 8;
    static constexpr int kMarkers = 600;
    // A marker's width in world units: a dot on its cell that leaves the floor around it seen.
    static constexpr float kMarkerSize = 0.45f;

    static inline engine::Ref<UIGridParticles> mInstance;
    engine::Ref<ParticlePlacer> placer;

    // The scene's instance, made (with its particle set) when there is none.
    static UIGridParticles* Instance();
    // The marker's slot, or -1 when every slot is taken (nothing is drawn then).
    int32_t Set(UICellType aType, engine::Vector3 aPosition);
    // -1 is ignored.
    void Hide(int32_t aIndex);

protected:
    void OnEnable() override;
};

#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Texture;
}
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
    // A marker's picture spans this many world units; what it draws is smaller, clear around.
    static constexpr float kMarkerSize = 1.3f;
    // The pictures side by side, each this many pixels square: 0 (and 1) a light disc with a dark rim
    // about 0.45 units across, 4 the view marker, the rest clear.
    static constexpr int kPicturePixels = 128;
    static std::shared_ptr<engine::Texture> MakeAtlas();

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

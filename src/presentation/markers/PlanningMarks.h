#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "mission/BattleView.h"

namespace engine {
class Object;
}
class OverlayElement;

// What the open planning tool marks on the battle: the end cell's cover and mode icons, the target and
// heal icons (taken hidden from the overlay's pools at set-up, their sprites switched on while shown), the
// grenades over their picked cells with their fuse labels, the blast ring, and the wedge tool's door icons.
// It lives on the overlay manager's object; the battle reaches it through its view.
class PlanningMarks : public engine::Component {
public:
    using Mark = BattleView::PlanningMark;
    static constexpr int kHealthIcons = 4, kGrenades = 2;
    static constexpr int kRingSegments = 48;

    // The scene's marks, made on the overlay's object when there are none.
    static PlanningMarks* Instance();

    void spawnIcons();
    void show(Mark mark, std::optional<engine::Vector3> at, int index, float size);
    void showWedgeOffers(const std::vector<engine::Vector3>& doors, int chosen);
    // Gives the tutorial director's ghost (a wanted facing) and goal ring (a wanted cell) their looks,
    // once; the director moves them.
    static void dressTutorialMarks(engine::Object* ghost, engine::Object* ring);

private:
    OverlayElement* icon(Mark mark, int index) const;
    void showIcon(OverlayElement* icon, std::optional<engine::Vector3> at);
    void showGrenade(int index, std::optional<engine::Vector3> at, float fuseSeconds);
    void showRing(std::optional<engine::Vector3> at, float across);
    void showFootSquare(std::optional<engine::Vector3> at);

    std::array<engine::Ref<OverlayElement>, 5> icons_;  // full and half cover, bomb, extraction, target
    std::array<engine::Ref<OverlayElement>, kHealthIcons> healthIcons_;
    struct Grenade {
        engine::Ref<engine::Object> body;
        engine::Ref<OverlayElement> fuse;
        float fuseSeconds = -1;
    };
    std::array<Grenade, kGrenades> grenades_;
    engine::Ref<engine::Object> ring_, footSquare_;
    float ringAcross_ = 0;
    std::vector<engine::Ref<OverlayElement>> wedgeIcons_;
};

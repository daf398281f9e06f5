#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// Keeps a part of the page area (the pages, their decorative lines, the page cover) right of the side
// menu's edge on any screen: laid out for a 16:9 canvas, it moves right and shrinks a little on a narrower
// one (4:3 gives a canvas 1280 units wide), so that the page's left side never lies under the edge.
class PCPageAreaFit : public engine::Component {
public:
    // The page area's place and scale on a canvas `canvasWidth` units wide.
    static void Fit(float canvasWidth, float& x, float& scale);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vector3 base_;  // this object's place on the canvas it was laid out for
};

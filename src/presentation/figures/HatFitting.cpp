/*
 * Picks a rotation, position and scale from fixed tables and writes them to a worn hat or pair of
 * sunglasses. FitHat matches words in the headwear's id, then the table for that hat picks a row
 * by portrait and, for caps and boonie hats, by face gear. The first matching row wins, so the
 * order of the checks matters. Values are set outright, not added, so fitting a piece twice gives
 * the same result.
 */
#include "presentation/figures/HatFitting.h"

#include <initializer_list>

#include "engine/core/Object.h"

using engine::Vector3;

namespace {

struct Fit {
    Vector3 euler{0, 0, 0};
    Vector3 at{0, 0, 0};
    Vector3 scale{1, 1, 1};
};

constexpr Fit kPlain{};

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

bool OneOf(int p, std::initializer_list<int> set) {
    for (int v : set)
        if (v == p) return true;
    return false;
}

void Apply(engine::Object& o, const Fit& fit) {
    o.transform().setLocalEulerAngles(fit.euler);
    o.transform().setLocalPosition(fit.at);
    o.transform().setLocalScale(fit.scale);
}

// Portrait 3 with goggles takes the tilted first row; portrait 5 with goggles is in the excluded
// set and falls through to its own head's row. The gas mask is checked before the heads' rows, so
// it beats the portrait.
Fit BallCap(const std::string& face, int p) {
    if (Contains(face, "Goggles") && !OneOf(p, {0, 2, 5, 7, 11, 12, 14, 15}))
        return {{0, 1.268f, 6.49f}, {}, {1, 1, 1}};
    if (Contains(face, "GasMask")) return {{0, 0, 14.5f}, {-0.0171f, 0.032f, -0.00034f}, {1, 1.1f, 1}};
    if (OneOf(p, {2, 5, 7, 11, 12, 14, 15}))
        return {{}, {-0.0195405f, -0.006022986f, 0.002241748f}, {1, 1.1f, 1.1f}};
    if (p == 0) return {{}, {-0.01709412f, 0.0005389396f, 0.001429832f}, {1, 1, 1}};
    if (p == 1) return {{}, {-0.02680128f, -0.02529182f, 0.002665818f}, {1, 1.05f, 1.1f}};
    return kPlain;
}

Fit BoonieHat(const std::string& face, int p) {
    if (Contains(face, "GasMask")) return {{0, 0, 13.6f}, {-0.017f, -0.0053f, 0.0011f}, {1, 1.05f, 1.05f}};
    if (OneOf(p, {1, 2, 7, 11, 12, 14, 15}))
        return {{0, 0, 4.265875f}, {-0.01893612f, -0.01208565f, 0.005061372f}, {1.05f, 1, 1.078f}};
    return kPlain;
}

Fit Skully(int p) {
    if (p == 0) return {{}, {-0.0159985f, 0.001991681f, -0.0008608637f}, {1, 1, 1.026f}};
    if (p == 1) return {{0, 0, 358.14f}, {-0.02501795f, -0.0245853f, 0.005139725f}, {1, 1.085f, 1.128f}};
    if (p == 2) return {{}, {-0.01992868f, -0.0176644f, 0.00499195f}, {1, 1.13f, 1.06f}};
    return kPlain;
}

}  // namespace

void HatFitting::FitHat(engine::Object& helmet, const std::string& helmetId, const std::string& faceGearId,
                        int portrait) {
    // An id that matches none of the three leaves the piece's transform as it was, whereas a match
    // without a special row resets it to the plain fit.
    if (Contains(helmetId, "Blueprint_HeadGear_BallCap")) Apply(helmet, BallCap(faceGearId, portrait));
    if (Contains(helmetId, "Blueprint_HeadGear_BoonieHat")) Apply(helmet, BoonieHat(faceGearId, portrait));
    if (Contains(helmetId, "Skully")) Apply(helmet, Skully(portrait));
}

void HatFitting::FitSunglasses(engine::Object& glasses, int portrait) {
    if (portrait == 0) return Apply(glasses, {{}, {-0.01204068f, 0, 0.001287433f}, {1, 1, 1}});
    if (portrait == 13) return Apply(glasses, {{}, {-0.01420433f, 0, 0}, {1, 1, 1}});
    Apply(glasses, kPlain);
}

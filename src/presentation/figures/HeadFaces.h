#pragma once
#include <array>
#include <cstdint>
#include <string>

class Character;

namespace engine {
class Object;
}

// The soldier's head: the model of his portrait ("Heads/" + one of the 16 head names) with its meshes on
// the figure, and which of its parts (scalp hair, beard, neck, accessories) show under the worn headwear
// and face gear.
class HeadFaces {
public:
    static constexpr int32_t kHeadCount = 16;
    static const std::array<std::string, kHeadCount>& headBlueprints();
    // Heads as separate models on the figure; without them the face renderer takes a face material.
    static bool useNewHeads;

    // Wears the head of `portraitID` (a portrait outside 0 to 15 takes the first head, with a warning).
    static void SetFaceTexture(Character& c, int32_t portraitID);
    static void ToggleFacialFeatures(Character& c);
    static void hideMyBeard(Character& c);

    // The procedural head model of that name, registered with the templates on first use.
    static const engine::Object* LoadHead(const std::string& name);
};

#pragma once
#include <memory>
#include <string>

namespace engine {
class Material;
}

// The map art of a mission panel, "MapImages/ART_" + level: a material of that path when content has one,
// otherwise a plan of the level drawn from its grid (content/Levels/<level>/grid.txt), walls dark, floors
// light and doors orange, in the part of the texture the panel shows. Each panel draws its own. The
// training building's picture ("OFF_BLD_03") is drawn from TutorialLand2, the level it is played in.
class MissionMapArt {
public:
    MissionMapArt() = delete;

    // The panel shows this share of the texture's width and height, from its lower left corner.
    static constexpr float kShownWidth = 0.6445313f;
    static constexpr float kShownHeight = 0.7617188f;
    static constexpr int kTextureSize = 256;

    // None when there is neither a material of that path nor a grid for its level.
    static std::shared_ptr<engine::Material> Load(const std::string& resource);
};

#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

// A data asset pairing source and replacement textures; nothing reads it.
class SubstanceMap {
public:
    struct TexturePair {
        std::shared_ptr<engine::Texture> srcTexture;
        std::shared_ptr<engine::Texture> dstTexture;
    };
    std::vector<TexturePair> texturePairs;
    std::string lastSubstanceArchivePath;
};

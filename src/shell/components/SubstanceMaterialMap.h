#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

// A data asset pairing source and replacement materials; nothing reads it.
class SubstanceMaterialMap {
public:
    struct MaterialPair {
        std::shared_ptr<engine::Material> src;
        std::shared_ptr<engine::Material> dst;
    };
    std::vector<MaterialPair> materialPairs;
    std::string lastSubstanceArchivePath;
};

#include "menus/touch/missions/MissionMapArt.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/data/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/Texture.h"

namespace {

constexpr const char* kPrefix = "MapImages/ART_";

// The rows of the grid's text form ("rows:" and one line of cells each, the first line the far side).
std::vector<std::string> GridRows(const std::string& level) {
    std::vector<std::string> rows;
    std::optional<std::string> text = engine::Resources::LoadText("Levels/" + level + "/grid.txt");
    if (!text) return rows;
    std::istringstream in(*text);
    std::string line;
    bool inRows = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!inRows) {
            inRows = line == "rows:";
            continue;
        }
        if (line.empty() || line.starts_with("//")) break;
        rows.push_back(line);
    }
    return rows;
}

engine::Color32 CellColor(char c) {
    switch (c) {
        case '#':
            return {24, 31, 40, 255};
        case 'D':
            return {217, 130, 43, 255};
        case '.':
            return {120, 134, 146, 255};
        default:  // floor with something on it: cover, spawn marks
            return {150, 162, 172, 255};
    }
}

std::shared_ptr<engine::Material> Draw(const std::string& resource, const std::vector<std::string>& rows) {
    size_t columns = 0;
    for (const std::string& row : rows) columns = std::max(columns, row.size());
    if (rows.empty() || columns == 0) return nullptr;
    constexpr int size = MissionMapArt::kTextureSize;
    const int areaW = int(float(size) * MissionMapArt::kShownWidth);
    const int areaH = int(float(size) * MissionMapArt::kShownHeight);
    const int cell = std::max(1, std::min(areaW / int(columns), areaH / int(rows.size())));
    const int left = (areaW - cell * int(columns)) / 2, bottom = (areaH - cell * int(rows.size())) / 2;

    auto texture = std::make_shared<engine::Texture>(size, size, engine::Color32(12, 17, 24, 255));
    texture->name = resource;
    for (size_t r = 0; r < rows.size(); ++r) {
        // The first row is the far side: the top of the picture (texture row 0 is the bottom).
        const int y0 = bottom + cell * int(rows.size() - 1 - r);
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const engine::Color32 color = CellColor(rows[r][c]);
            for (int dy = 0; dy < cell; ++dy)
                for (int dx = 0; dx < cell; ++dx)
                    texture->SetPixel(left + cell * int(c) + dx, y0 + dy, color);
        }
    }
    texture->Apply();
    auto material = std::make_shared<engine::Material>("Unlit");
    material->name = resource;
    material->setMainTexture(texture);
    return material;
}

}  // namespace

std::shared_ptr<engine::Material> MissionMapArt::Load(const std::string& resource) {
    // The material library answers any path, with a placeholder for a missing one: ask for real ones only.
    if (engine::Resources::Exists(resource + ".json")) return engine::Materials::Load(resource);
    static const std::string prefix = kPrefix;
    if (!resource.starts_with(prefix)) return nullptr;
    std::string level = resource.substr(prefix.size());
    // The tutorial page's picture names the training building, which is played as TutorialLand2.
    if (level == "OFF_BLD_03") level = "TutorialLand2";
    return Draw(resource, GridRows(level));
}

// Builds a level grid from a colour image, one pixel per cell, and writes it in the stored level grid form.
//
//   grid_from_image <image.png> [--name NAME] [--out FILE] [--print] [--height X,Z=H]... [--passable
//   X,Z=0|1]...
//
// Pixel colours: white floor, green half cover, red wall, yellow closed door, blue penetrable cover, black
// wall, magenta open door, cyan three-quarter cover; any other colour is floor. The image's top row is the
// grid's highest row. --height and --passable edit single cells afterwards (the editor's painting); --print
// also writes the one-line digit form of the level.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "engine/render/Texture.h"
#include "grid/GridManager.h"
#include "grid/GridText.h"

namespace {

int usage() {
    std::fputs(
        "usage: grid_from_image <image.png> [--name NAME] [--out FILE] [--print] [--height X,Z=H]... "
        "[--passable X,Z=0|1]...\n",
        stderr);
    return 2;
}

// "X,Z=V" into its three parts.
bool parseEdit(const std::string& text, int& x, int& z, float& value) {
    size_t comma = text.find(','), equals = text.find('=');
    if (comma == std::string::npos || equals == std::string::npos || equals < comma) return false;
    return engine::Numbers::TryParseInt(text.substr(0, comma), x) &&
           engine::Numbers::TryParseInt(text.substr(comma + 1, equals - comma - 1), z) &&
           engine::Numbers::TryParseFloat(text.substr(equals + 1), value);
}

struct Edit {
    bool height;
    int x, z;
    float value;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string image = argv[1], name, out;
    bool print = false;
    std::vector<Edit> edits;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--print") {
            print = true;
        } else if (arg == "--name" || arg == "--out") {
            const char* v = value();
            if (!v) return usage();
            (arg == "--name" ? name : out) = v;
        } else if (arg == "--height" || arg == "--passable") {
            const char* v = value();
            Edit e{arg == "--height", 0, 0, 0};
            if (!v || !parseEdit(v, e.x, e.z, e.value)) {
                std::fprintf(stderr, "grid_from_image: %s needs X,Z=VALUE\n", arg.c_str());
                return 2;
            }
            edits.push_back(e);
        } else {
            return usage();
        }
    }

    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(image.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        std::fprintf(stderr, "grid_from_image: cannot read %s: %s\n", image.c_str(), stbi_failure_reason());
        return 1;
    }
    engine::Texture texture(width, height);
    texture.name = name.empty() ? "Grid" : name;
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = pixels + (size_t(row) * size_t(width) + size_t(x)) * 4;
            // The file's first row is the top of the image, the grid's highest row.
            texture.SetPixel(x, height - 1 - row, engine::Color32(p[0], p[1], p[2], p[3]));
        }
    stbi_image_free(pixels);

    engine::Log::SetEchoToStderr(false);
    GridManager* manager = engine::Object::Create("Level")->AddComponent<GridManager>();
    manager->GenerateGridFromTexture2D(texture);
    if (!manager->hasGrid()) {
        std::fprintf(stderr, "grid_from_image: no grid built from %s\n", image.c_str());
        return 1;
    }
    if (!name.empty()) manager->grids[0].name = name;
    for (const Edit& e : edits) {
        GridCell* cell = manager->getCell(e.x, e.z);
        if (!cell) {
            std::fprintf(stderr, "grid_from_image: no cell (%d,%d) in a %d x %d grid\n", e.x, e.z, width,
                         height);
            return 1;
        }
        if (e.height)
            cell->SetHeight(e.value);
        else
            cell->SetPassable(e.value != 0);
    }

    std::string error;
    std::optional<std::string> text = GridText::Format(manager->grid(), error);
    if (!text) {
        std::fprintf(stderr, "grid_from_image: %s\n", error.c_str());
        return 1;
    }
    if (print) std::printf("%s\n", manager->levelString().c_str());
    if (out.empty()) {
        std::fputs(text->c_str(), stdout);
        return 0;
    }
    std::ofstream file(out, std::ios::binary);
    file << *text;
    if (!file) {
        std::fprintf(stderr, "grid_from_image: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

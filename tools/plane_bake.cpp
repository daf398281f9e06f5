// Bakes a subdivided unit plane with painted vertex colours into a mesh document:
//   plane_bake WIDTH HEIGHT OUT.json
// The four corners are painted (red, green, blue, white) on a 2 x 2 plane, which is then refreshed to
// WIDTH x HEIGHT vertices, so the colours come out resampled across it.
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Numbers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "shell/components/PlaneGenerator.h"

int main(int argc, char** argv) {
    int32_t width = 0, height = 0;
    if (argc != 4 || !engine::Numbers::TryParseInt(argv[1], width) ||
        !engine::Numbers::TryParseInt(argv[2], height) || width < 2 || height < 2 || width > 256 ||
        height > 256) {
        std::fprintf(stderr, "usage: plane_bake WIDTH HEIGHT OUT.json (2 to 256 vertices a side)\n");
        return 2;
    }
    engine::Object* plane = engine::Object::Create("Plane");
    plane->AddComponent<engine::BoxCollider>();
    auto* generator = plane->AddComponent<PlaneGenerator>();
    generator->RefreshMesh(2, 2);
    auto* filter = plane->GetComponent<engine::MeshFilter>();
    filter->sharedMesh->setColors({engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1),
                                   engine::Color(0, 0, 1, 1), engine::Color(1, 1, 1, 1)});
    generator->RefreshMesh(width, height);
    std::ofstream out(argv[3], std::ios::binary);
    out << PlaneGenerator::ToBakedText(*filter->sharedMesh);
    if (!out) {
        std::fprintf(stderr, "plane_bake: cannot write %s\n", argv[3]);
        return 1;
    }
    std::printf("%s: %s\n", argv[3], filter->sharedMesh->name.c_str());
    return 0;
}

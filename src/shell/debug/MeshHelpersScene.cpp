/*
 * Builds a scene with one object for each mesh helper: a plane read from baked text, a quad whose
 * texture coordinates are remapped, and a cube whose vertices are counted. The builder makes the
 * helpers first, then a readout that holds handles to the plane's filter and the vertex counter.
 * The readout rewrites its text each frame, so results that appear only after the start still
 * show.
 */
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScreenText.h"
#include "shell/components/PlaneGenerator.h"
#include "shell/components/UVMagic.h"
#include "shell/components/VertsHelper.h"
#include "shell/debug/DevSceneKit.h"
#include "shell/debug/DevScenes.h"

using engine::Color;
using engine::Object;

namespace {

// Used both to load the resource and to name it in the warning.
constexpr const char* kBakedPlane = "Meshes/PlaneMesh8x8";

// A three-by-three sheet of numbered-looking cells, each its own colour, for the remapped quad.
std::shared_ptr<engine::Texture> Sheet() {
    // The size is three cells of 32 pixels each way; the loops and the cell sums below rely on the
    // same numbers.
    auto sheet = std::make_shared<engine::Texture>(96, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            // Cells count along x first, then y: pixel (40, 70) is in column 1 of row 2, so cell
            // 7, with a red of 60 + 7 * 22 = 214 and a green of 41. The last cell, 8, gives 236,
            // which still fits a byte.
            const int cell = (y / 32) * 3 + x / 32;
            // Two dark pixels on the low x and low y side of each cell mark where it begins, so a
            // shifted mapping is easy to see.
            const bool edge = x % 32 < 2 || y % 32 < 2;
            const auto c = uint8_t(60 + cell * 22);
            sheet->SetPixel(x, y,
                            edge ? engine::Color32(20, 20, 20) : engine::Color32(c, uint8_t(255 - c), 120));
        }
    return sheet;
}

// Shows the helpers' results on screen.
class MeshHelpersReadout : public engine::Component {
public:
    // Both are set by the builder after the component is added, so Update copes with either being
    // empty and shows 0 or "none".
    engine::Ref<VertsHelper> verts;
    engine::Ref<engine::MeshFilter> plane;

protected:
    void Update() override {
        auto* text = gameObject()->GetComponent<engine::ScreenText>();
        if (!text) return;
        const engine::MeshFilter* p = plane.get();
        text->text =
            "VertsHelper: " + std::to_string(verts ? verts->numVerts : 0) +
            " vertices\nbaked plane: " + (p && p->sharedMesh ? p->sharedMesh->name : std::string("none"));
    }
};

}  // namespace

namespace DevScenes {

void BuildMeshHelpersTest() {
    DevSceneKit::AddViewCamera({0, 3, -4}, {0, 0, 0}, Color(0.12f, 0.13f, 0.15f, 1));
    DevSceneKit::AddSunLight();

    // The baked plane, with the generator that made it; the generator leaves when the scene starts.
    Object* plane = Object::Create("BakedPlane");
    plane->transform().setPosition({-1.4f, 0, 0});
    plane->transform().setLocalScale({2, 1, 2});
    plane->AddComponent<engine::BoxCollider>();
    auto* filter = plane->AddComponent<engine::MeshFilter>();
    std::string error;
    const auto text = engine::Resources::LoadText(kBakedPlane);
    // Without the text, or if it gives no mesh, the filter stays empty: the scene is still built,
    // a warning is logged and the readout says "none".
    filter->sharedMesh = text ? PlaneGenerator::FromBakedText(*text, error) : nullptr;
    if (!filter->sharedMesh)
        engine::Log::Warning(std::string("no baked plane ") + kBakedPlane + ": " + error);
    auto unlit = std::make_shared<engine::Material>("Unlit");
    plane->AddComponent<engine::MeshRenderer>()->setSharedMaterial(unlit);
    plane->AddComponent<PlaneGenerator>();

    Object* quad = engine::Primitives::Create(engine::PrimitiveType::Quad, "UVMagicQuad");
    quad->transform().setPosition({1.2f, 0.8f, 0});
    quad->transform().setLocalScale({1.4f, 1.4f, 1});
    // The quad has its own material, apart from the plane's, because the sheet is set on the
    // material and would otherwise show on both.
    auto sheetMaterial = std::make_shared<engine::Material>("Unlit");
    sheetMaterial->setMainTexture(Sheet());
    quad->GetComponent<engine::MeshRenderer>()->setSharedMaterial(sheetMaterial);
    // The quad's corners run bottom left, top left, top right, bottom right; the middle cell of the sheet.
    auto* magic = quad->AddComponent<UVMagic>();
    // The four corners span 0.33 of the sheet, which is 31.68 of its 96 pixels, or just under one
    // 32-pixel cell. The bottomLeft value is one such step along both axes, which picks column 1
    // of row 1.
    magic->uv1 = {0, 0};
    magic->uv2 = {0, 0.33f};
    magic->uv3 = {0.33f, 0.33f};
    magic->uv4 = {0.33f, 0};
    magic->bottomLeft = {0.33f, 0.33f};

    Object* cube = DevSceneKit::AddBox("VertsCube", nullptr, {1.2f, -0.4f, 0.5f}, {0.5f, 0.5f, 0.5f},
                                       Color(0.8f, 0.7f, 0.3f, 1));
    // The counter sits on the cube itself, and the pointer is kept for the readout below.
    auto* verts = cube->AddComponent<VertsHelper>();

    Object* readout = Object::Create("MeshHelpersReadout");
    // The text must be on the same object as the readout, which looks for it there and does
    // nothing without it.
    readout->AddComponent<engine::ScreenText>();
    auto* r = readout->AddComponent<MeshHelpersReadout>();
    r->verts = verts;
    r->plane = filter;
}

}  // namespace DevScenes

/*
 * Builds the level editor's grid as one block a cell and moves the blocks towards the height their
 * cell's colour asks for. The build step brings the colours to the known tile colours, then makes
 * the blocks high above the floor, and Update lets them drop. Later edits write to `colors` alone:
 * Update picks up the new height by itself, while the material waits for a SetBlockColor call.
 * `colors` and `decoBlocks` share one index, so they must keep the same length.
 */
#include "grid/editor/GridManagerEditMode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "grid/editor/CustomLevelRecord.h"

namespace {
const engine::Color kWhite{1, 1, 1, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kYellow{1, 1, 0, 1},
    kBlue{0, 0, 1, 1};

std::shared_ptr<engine::Material> Lit(const std::string& name, engine::Color c) {
    auto m = std::make_shared<engine::Material>("Standard");
    m->name = name;
    m->SetColor("_Color", c);
    return m;
}

// Two cells of the floor's checker per texture repeat: the tiling of half the grid's size shows one
// square a cell.
std::shared_ptr<engine::Texture> Checker() {
    auto t = std::make_shared<engine::Texture>(2, 2);
    t->name = "EditorFloorChecker";
    // Equal shades lie on a diagonal, so the pattern runs on unbroken where two repeats meet.
    const engine::Color32 light(150, 156, 166, 255), dark(112, 118, 128, 255);
    t->SetPixel(0, 0, light);
    t->SetPixel(1, 1, light);
    t->SetPixel(1, 0, dark);
    t->SetPixel(0, 1, dark);
    t->Apply();
    return t;
}
}  // namespace

void GridManagerEditMode::Awake() {
    makeMaterials();
}

// Fills only the empty slots, so a material set beforehand stays. Both Awake and the grid build
// call it, and whichever comes second changes nothing.
void GridManagerEditMode::makeMaterials() {
    if (!fullCover) fullCover = Lit("EditFullCover", {0.55f, 0.2f, 0.18f, 1});
    if (!halfCover) halfCover = Lit("EditHalfCover", {0.3f, 0.7f, 0.3f, 1});
    if (!doorMat) doorMat = Lit("EditDoor", {0.9f, 0.8f, 0.2f, 1});
    if (!penetratable) penetratable = Lit("EditPenetrable", {0.25f, 0.4f, 0.9f, 1});
    if (!selected) selected = Lit("EditSelected", {0.95f, 0.95f, 0.95f, 1});
}

engine::Object* GridManagerEditMode::makeFloor() {
    engine::Object* floor = engine::Primitives::Create(engine::PrimitiveType::Quad, kFloor, gameObject());
    floor->setLayer(kFloorLayer);
    // The quad lies in its xy plane: a quarter turn about x lays it on the ground, facing up.
    floor->transform().setRotation(engine::Quaternion::Euler(90, 0, 0));
    // The box size is in the quad's local units. The build step later stretches x and y to the
    // grid's size but keeps the z scale at 1, so the collider covers the whole floor and stays
    // 0.02 thick.
    auto* box = floor->AddComponent<engine::BoxCollider>();
    box->size = {1, 1, 0.02f};
    auto material = std::make_shared<engine::Material>("Standard");
    material->name = "EditorFloor";
    material->SetTexture("_MainTex", Checker());
    floor->GetComponent<engine::MeshRenderer>()->setSharedMaterial(material);
    floorMesh = floor;
    return floor;
}

// Heights are those of the block's middle, with the floor at y 0: -2 puts an open cell's block out
// of sight below it, and 0 leaves half of the block showing.
float GridManagerEditMode::HeightOf(engine::Color c) {
    if (c == kWhite) return -2;
    if (c == kRed || c == kYellow) return 1;
    if (c == kBlue) return 0.5f;
    return 0;  // half cover, open doors
}

void GridManagerEditMode::GenerateGridFromTexture2D(const std::vector<engine::Color>& _colors, int32_t mWidth,
                                                    int32_t mHeight, const std::string& /*mName*/) {
    STACKUP_ASSERT(!decoBlocksParent, "the editing grid is built once per scene");
    STACKUP_ASSERT(mWidth > 0 && mHeight > 0 && _colors.size() == size_t(mWidth) * size_t(mHeight),
                   "the editing grid's colours match its size");
    makeMaterials();
    engine::Object* floor = floorMesh ? floorMesh.get() : makeFloor();
    // Cells are centred on whole coordinates, hence the half cell taken off: a width of 10 puts
    // the middle at 4.5 and the floor runs from -0.5 to 9.5.
    floor->transform().setPosition({float(mWidth) * 0.5f - 0.5f, 0, float(mHeight) * 0.5f - 0.5f});
    // The floor quad is turned to lie flat, so its local y runs along the world's z and takes the
    // grid's height.
    floor->transform().setLocalScale({float(mWidth), float(mHeight), 1});
    if (auto* r = floor->GetComponent<engine::MeshRenderer>(); r && r->sharedMaterial())
        r->sharedMaterial()->SetTextureScale("_MainTex", {float(mWidth) * 0.5f, float(mHeight) * 0.5f});

    width = mWidth;
    height = mHeight;
    colors = _colors;
    // A colour outside the tile colours is read as open floor, as the battle's grid reads it.
    for (engine::Color& c : colors)
        c = *CustomLevelRecord::ColorOfCode(CustomLevelRecord::CodeOfColor(c) - '0');
    decoBlocks.assign(colors.size(), nullptr);
    engine::Object* parent = engine::Object::Create(kBlocksParent, gameObject());
    decoBlocksParent = parent;
    engine::Random& cosmetic = engine::Random::Cosmetic();
    for (int32_t i = 0; i < int32_t(colors.size()); ++i) {
        // XZFromI adds the row to z, so z has to start at 0 for each cell. With a width of 5,
        // index 7 gives x 2 and z 1.
        int32_t x = 0, z = 0;
        XZFromI(i, x, z);
        engine::Object* block = engine::Primitives::Create(engine::PrimitiveType::Cube, "Block", parent);
        block->transform().setLocalScale({0.92f, 1, 0.92f});
        // The random start height affects only how the drop looks. At the default speed of 45, a
        // block that starts at 20 and rests at 1 takes about 0.42 seconds.
        block->transform().setPosition({float(x), float(cosmetic.Range(4, 30)), float(z)});
        decoBlocks[size_t(i)] = block;
        SetBlockColor(i);
    }
}

void GridManagerEditMode::SetCoordinateToValue(Coordinates c, int32_t val) {
    // The bounds are checked on x and y, not on the index: at width 10, x 10 in row 0 would give
    // index 10, which is the cell (0,1).
    if (c.x < 0 || c.y < 0 || c.x >= width || c.y >= height) return;
    if (std::optional<engine::Color> colour = CustomLevelRecord::ColorOfCode(val))
        colors[size_t(IFromXZ(c.x, c.y))] = *colour;
}

int32_t GridManagerEditMode::ValueAt(Coordinates c) const {
    if (c.x < 0 || c.y < 0 || c.x >= width || c.y >= height) return -1;
    return CustomLevelRecord::CodeOfColor(colors[size_t(IFromXZ(c.x, c.y))]) - '0';
}

void GridManagerEditMode::SetBlockColor(int32_t i) {
    engine::Object* block = decoBlocks[size_t(i)].get();
    auto* renderer = block ? block->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer) return;
    const engine::Color c = colors[size_t(i)];
    std::shared_ptr<engine::Material> m;
    if (c == kWhite || c == kRed)
        m = fullCover;
    else if (c == kGreen)
        m = halfCover;
    else if (c == kYellow)
        m = doorMat;
    else if (c == kBlue)
        m = penetratable;
    // Blocks of a kind share one material object, which lets Update tell a highlighted block by
    // comparing its material pointer with `selected`.
    if (m) renderer->setSharedMaterial(m);
}

void GridManagerEditMode::SetBlockColors() {
    for (int32_t i = 0; i < int32_t(decoBlocks.size()); ++i) SetBlockColor(i);
}

// Writes one code a cell in index order, x running fastest, with no mark between rows, so a reader
// needs the width to split it.
std::string GridManagerEditMode::GetLevelString() const {
    std::string out;
    out.reserve(colors.size());
    for (const engine::Color& c : colors) out += CustomLevelRecord::CodeOfColor(c);
    return out;
}

bool GridManagerEditMode::blocksShown() const {
    return decoBlocksParent && decoBlocksParent->activeSelf();
}

void GridManagerEditMode::ToggleRenderers() {
    engine::Object* parent = decoBlocksParent.get();
    if (!parent) return;
    parent->SetActive(!parent->activeSelf());
    if (parent->activeSelf()) return;
    // Just after hiding, the blocks are put at random depths below the floor. Update leaves them
    // there while they are hidden, so the next toggle makes them rise: from -10 to 1 takes about
    // 0.24 seconds.
    engine::Random& cosmetic = engine::Random::Cosmetic();
    for (const auto& ref : decoBlocks) {
        engine::Object* block = ref.get();
        if (!block) continue;
        engine::Vector3 p = block->transform().position();
        block->transform().setPosition({p.x, cosmetic.Range(-15.f, -5.f), p.z});
    }
}

void GridManagerEditMode::Update() {
    const float dt = engine::Time::deltaTime();
    // Long frames are skipped rather than animated: at 0.2 seconds and speed 45 a block would jump
    // 9 units in one step.
    if (decoBlocks.empty() || dt >= 0.2f || !blocksShown()) return;
    // Marking the selected cells first spares a search through the selection for each block. The
    // (-1,-1) cell maps to index -1 and is dropped by the range test.
    std::vector<char> highlighted(decoBlocks.size(), 0);
    for (const Coordinates& c : currentlySelectedCells) {
        const int32_t i = IFromXZ(c.x, c.y);
        if (i >= 0 && i < int32_t(highlighted.size())) highlighted[size_t(i)] = 1;
    }
    const float step = dt * dropSpeed;
    for (int32_t i = 0; i < int32_t(decoBlocks.size()); ++i) {
        engine::Object* block = decoBlocks[size_t(i)].get();
        auto* renderer = block ? block->GetComponent<engine::MeshRenderer>() : nullptr;
        if (!renderer) continue;
        float target = HeightOf(colors[size_t(i)]);
        if (highlighted[size_t(i)]) {
            if (renderer->sharedMaterial() != selected) renderer->setSharedMaterial(selected);
            target = 0.5f;
        } else if (renderer->sharedMaterial() == selected) {
            SetBlockColor(i);
        }
        engine::Vector3 p = block->transform().position();
        if (p.y == target) continue;
        // The last step lands exactly on the target, so the equality test above holds from then
        // on. With a step of 0.75, a block at 1.5 bound for 1 is set to 1 instead of overshooting
        // to 0.75.
        const float y = std::abs(target - p.y) <= step ? target : p.y + (target > p.y ? step : -step);
        block->transform().setPosition({p.x, y, p.z});
    }
}

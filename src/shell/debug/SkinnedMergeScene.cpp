/*
 * Builds a test scene in which skinned box figures exercise two ways of moving meshes onto a
 * skeleton: merging body parts and handing over a finished renderer. Figure makes a placed model
 * with bones and sway, PartMesh turns boxes into a mesh bound to those bones, and Skin wraps such
 * a mesh in a renderer. Bones are matched by name throughout, while vertices refer to them by
 * slot, so bone lists, bind poses and slots must keep one order.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "combat/BodyPart.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/ScreenText.h"
#include "shell/components/MergeSkinnedMeshes.h"
#include "shell/components/SwapAttempt.h"
#include "shell/debug/DevSceneKit.h"
#include "shell/debug/DevScenes.h"

using engine::Color;
using engine::Matrix4x4;
using engine::Object;
using engine::Vector3;

namespace {

// A skeleton of named bones under `model`: Root, Hips, Spine, Head, LeftLeg, RightLeg.
Object* Skeleton(Object* model) {
    // Positions are relative to the parent bone, so heights add up: Hips 0.9, Spine 1.05 and Head
    // 1.70 above the model's origin.
    auto bone = [](const char* name, Object* parent, Vector3 at) {
        Object* b = Object::Create(name, parent);
        b->transform().setLocalPosition(at);
        return b;
    };
    Object* root = bone("Root", model, {0, 0, 0});
    Object* hips = bone("Hips", root, {0, 0.9f, 0});
    Object* spine = bone("Spine", hips, {0, 0.15f, 0});
    bone("Head", spine, {0, 0.65f, 0});
    bone("LeftLeg", hips, {-0.14f, 0, 0});
    bone("RightLeg", hips, {0.14f, 0, 0});
    return root;
}

// The slot is an index into the bone list passed along with the boxes, not a position in the
// skeleton; slot 1 of {"LeftLeg", "RightLeg"} is the right leg.
struct Box {
    Vector3 centre, size;
    int32_t slot;
};

// A rigid skinned mesh of boxes in the model's space, each box on its slot's bone; one bind pose per bone
// name: the inverse of that bone's rest matrix, relative to the model.
std::shared_ptr<engine::Mesh> PartMesh(const std::string& name, Object* model,
                                       const std::vector<std::string>& bones, const std::vector<Box>& boxes) {
    const engine::Mesh& cube = *engine::Primitives::Cube();
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles, owners;
    for (const Box& box : boxes) {
        // The cube's indices count from 0, so those of a later box are shifted by the vertices
        // already stored; without the shift they would all point into the first box.
        const int32_t first = int32_t(vertices.size());
        for (const Vector3& v : cube.vertices()) {
            vertices.push_back({box.centre.x + v.x * box.size.x, box.centre.y + v.y * box.size.y,
                                box.centre.z + v.z * box.size.z});
            owners.push_back(box.slot);
        }
        for (int32_t index : cube.triangles()) triangles.push_back(first + index);
    }
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->setVertices(std::move(vertices));
    mesh->setTriangles(std::move(triangles));
    // Normals are computed from the vertices and triangles, so both must be set first.
    mesh->RecalculateNormals();
    mesh->vertexBones = std::move(owners);
    // Cancels the model's own position and half turn, so the bind poses depend on the bones' rest
    // pose alone. For Head, resting at height 1.70, the bind pose takes a vertex at 1.85 to 0.15
    // above the bone. The bones must still be at rest here: a pose already swayed would be baked
    // in as the rest pose.
    const Matrix4x4 toModel = Matrix4x4::LocalToWorld(model->transform()).inverse();
    for (const std::string& bone : bones) {
        Object* b = MergeSkinnedMeshes::FindRecursively(model, bone);
        // A bone the model lacks still gets an entry, since skipping it would shift the bind poses
        // of the slots after it.
        mesh->bindposes.push_back(b ? (toModel * Matrix4x4::LocalToWorld(b->transform())).inverse()
                                    : Matrix4x4::identity());
    }
    return mesh;
}

std::shared_ptr<engine::Material> Paint(Color c) {
    auto m = std::make_shared<engine::Material>();
    m->setColor(c);
    return m;
}

// Sways a figure's bones, so the skinned parts can be seen to follow them.
class BoneSway : public engine::Component {
protected:
    // Rotations are set absolutely from the time, so nothing accumulates between frames. The legs
    // swing 25 degrees in opposite directions, the spine leans 12 and the head turns 30 at 0.7 of
    // their rate; a name that isn't found is skipped.
    void Update() override {
        const float t = engine::Time::time() * 3;
        auto turn = [&](const char* name, Vector3 euler) {
            if (Object* b = MergeSkinnedMeshes::FindRecursively(gameObject(), name))
                b->transform().setLocalRotation(engine::Quaternion::Euler(euler));
        };
        turn("Spine", {0, 0, 12 * std::sin(t)});
        turn("Head", {0, 30 * std::sin(t * 0.7f), 0});
        turn("LeftLeg", {25 * std::sin(t), 0, 0});
        turn("RightLeg", {-25 * std::sin(t), 0, 0});
    }
};

Object* Figure(const char* name, Vector3 at) {
    Object* model = Object::Create(name);
    model->transform().setPosition(at);
    model->transform().setRotation(engine::Quaternion::Euler(0, 180, 0));
    Skeleton(model);
    model->AddComponent<BoneSway>();
    return model;
}

// A skinned renderer of its own on a new child, bound by name to the figure's bones.
engine::SkinnedMeshRenderer* Skin(Object* model, const char* name, const std::vector<std::string>& bones,
                                  const std::vector<Box>& boxes, Color color, Object* under = nullptr) {
    Object* holder = Object::Create(name, under ? under : model);
    // The holder stays inactive while it is filled, so the renderer first becomes active with its
    // mesh, material and bones in place.
    holder->SetActive(false);
    auto* r = holder->AddComponent<engine::SkinnedMeshRenderer>();
    r->sharedMesh = PartMesh(name, model, bones, boxes);
    r->sharedMaterial = Paint(color);
    // Same order as the bind poses in PartMesh. The search starts at the model even when the
    // holder hangs under another object, which is how the hat under "Gear" finds the donor's Head.
    for (const std::string& bone : bones)
        r->bones.emplace_back(MergeSkinnedMeshes::FindRecursively(model, bone));
    holder->SetActive(true);
    return r;
}

const Color kCloth(0.35f, 0.42f, 0.3f, 1), kSkin(0.85f, 0.7f, 0.55f, 1), kHelmet(0.25f, 0.3f, 0.22f, 1);

}  // namespace

namespace DevScenes {

void BuildSkinnedMergeTest() {
    DevSceneKit::AddViewCamera({0, 1.6f, -5.5f}, {0, 1.0f, 0}, Color(0.13f, 0.14f, 0.16f, 1));
    DevSceneKit::AddSunLight();

    // The merged figure: a torso renderer as the base skeleton's mesh, then legs, head and a helmet
    // merged on from body parts (the helmet names a visor bone the skeleton lacks).
    Object* merged = Figure("MergedFigure", {-1.2f, 0, 0});
    auto* base = Skin(merged, "Torso", {"Spine"}, {{{0, 1.35f, 0}, {0.5f, 0.6f, 0.3f}, 0}}, kCloth);
    auto* merge = merged->AddComponent<MergeSkinnedMeshes>();
    merge->baseMesh = base;
    // These names must match the meshParent strings given to the parts below.
    for (const char* holder : {"LegsMesh", "HeadMesh", "HelmetMesh"}) Object::Create(holder, merged);
    // Describes a part as data for the merge instead of giving it a renderer: the mesh is bound to
    // this figure's bones, and their names travel along as text.
    auto part = [&](const char* name, const char* parent, const std::vector<std::string>& bones,
                    const std::vector<Box>& boxes, Color color) {
        Object* o = Object::Create(name, merged);
        auto* p = o->AddComponent<BodyPart>();
        p->meshParent = parent;
        p->meshRoot = "Root";
        // Comma-separated without spaces, in slot order; the helmet's becomes "Head,Visor".
        std::string joined;
        for (const std::string& b : bones) joined += (joined.empty() ? "" : ",") + b;
        p->boneNames = joined;
        p->mesh = PartMesh(name, merged, bones, boxes);
        p->mat = Paint(color);
        // Both lists grow together, so an index means the same part in each.
        merge->bodyParts.emplace_back(p);
        merge->meshes.push_back(p->mesh);
    };
    part("Legs", "LegsMesh", {"LeftLeg", "RightLeg"},
         {{{-0.14f, 0.47f, 0}, {0.17f, 0.85f, 0.2f}, 0}, {{0.14f, 0.47f, 0}, {0.17f, 0.85f, 0.2f}, 1}},
         kCloth);
    part("Head", "HeadMesh", {"Head"}, {{{0, 1.85f, 0}, {0.28f, 0.3f, 0.28f}, 0}}, kSkin);
    // The second box uses slot 1, "Visor", for which PartMesh finds no bone and stores an identity
    // bind pose.
    part("Helmet", "HelmetMesh", {"Head", "Visor"},
         {{{0, 2.03f, 0}, {0.34f, 0.12f, 0.34f}, 0}, {{0, 1.9f, -0.17f}, {0.3f, 0.08f, 0.05f}, 1}}, kHelmet);

    // The donor's skinned hat goes onto the target's skeleton at frame 60.
    Object* target = Figure("TargetFigure", {1.2f, 0, 0});
    // One renderer covers the whole body here, so the slots run across four bones: 0 is the spine,
    // 1 and 2 the legs, 3 the head.
    Skin(target, "Body", {"Spine", "LeftLeg", "RightLeg", "Head"},
         {{{0, 1.35f, 0}, {0.5f, 0.6f, 0.3f}, 0},
          {{-0.14f, 0.47f, 0}, {0.17f, 0.85f, 0.2f}, 1},
          {{0.14f, 0.47f, 0}, {0.17f, 0.85f, 0.2f}, 2},
          {{0, 1.85f, 0}, {0.28f, 0.3f, 0.28f}, 3}},
         Color(0.3f, 0.35f, 0.5f, 1));
    Object* donor = Figure("DonorFigure", {0, 0, 3});
    Object* gear = Object::Create("Gear", donor);
    // Bound to the donor's own Head at first; the swap object below receives this renderer
    // together with the target figure.
    auto* hat = Skin(donor, "Hat", {"Head"}, {{{0, 2.05f, 0}, {0.4f, 0.16f, 0.4f}, 0}},
                     Color(0.7f, 0.2f, 0.15f, 1), gear);
    auto* swap = Object::Create("SwapAttempt")->AddComponent<SwapAttempt>();
    swap->sourceMeshR = hat;
    swap->targetCharacter = target;

    // Called once the base mesh, the holders and both part lists are complete, as the merge works
    // from what has been set up by then.
    merge->MergeEm();
    auto* help = Object::Create("Caption")->AddComponent<engine::ScreenText>();
    help->text = "left: parts merged at start; right: the red hat moves over at frame 60";
}

}  // namespace DevScenes

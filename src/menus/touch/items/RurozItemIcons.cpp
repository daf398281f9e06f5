#include "menus/touch/items/RurozItemIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataItem.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "menus/touch/preview/RurozPreviewModel.h"

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {
// A gun's tile in pixels: the soldier's main panel shows it 400 units wide, so a smaller tile would blur
// there.
constexpr float kGunWidth = 256, kGunHeight = 128;

// One face seen from the eye, which looks along +z: its corners on the picture plane, its depth and colour.
struct Face {
    std::vector<Vector2> corners;
    float depth = 0;
    Color color;
};

std::string Hex(const Color& c) {
    auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    char out[8];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return out;
}

float Round(float v) {
    return std::round(v * 1000.f) / 1000.f;
}

// The faces of every drawn mesh under `root`, its world turned by `view` before the eye looks along +z.
std::vector<Face> Faces(engine::Object& root, const engine::Quaternion& view) {
    std::vector<Face> faces;
    const Vector3 light = Vector3(-0.35f, 0.75f, -0.55f).normalized();  // from above, left, in front
    root.ForEachInHierarchy([&](engine::Object& o) {
        // The workbench's markers of the part slots are not the item's.
        if (!o.activeInHierarchy() || o.name().rfind("Mount_", 0) == 0) return;
        auto* filter = o.GetComponent<engine::MeshFilter>();
        auto* renderer = o.GetComponent<engine::Renderer>();
        if (!filter || !filter->sharedMesh || !renderer || !renderer->enabled()) return;
        const std::shared_ptr<engine::Material> material = renderer->sharedMaterial();
        const Color tint = material ? material->color() : Color::white();
        const engine::Mesh& mesh = *filter->sharedMesh;
        const std::vector<Vector3>& vertices = mesh.vertices();
        const std::vector<int32_t> triangles = mesh.triangles();
        std::vector<Vector3> world(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i)
            world[i] = view * o.transform().TransformPoint(vertices[i]);
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const Vector3 a = world[size_t(triangles[t])], b = world[size_t(triangles[t + 1])],
                          c = world[size_t(triangles[t + 2])];
            Vector3 n = Vector3::Cross(b - a, c - a);
            if (n.sqrMagnitude() < 1e-12f) continue;
            n = n.normalized();
            // Toward the eye whichever way the mesh winds: boxes close, so the far side is hidden anyway.
            if (n.z > 0) n = n * -1.f;
            // Lit from the light's side, and lifted so that a dark finish still reads on the card's plate.
            const float lit = 0.8f + 0.6f * std::max(0.f, Vector3::Dot(n, light));
            Face f;
            f.corners = {{a.x, a.y}, {b.x, b.y}, {c.x, c.y}};
            f.depth = (a.z + b.z + c.z) / 3.f;
            f.color = Color(0.12f + tint.r * lit, 0.12f + tint.g * lit, 0.12f + tint.b * lit, 1);
            faces.push_back(std::move(f));
        }
    });
    // Far faces first, so the near ones are painted over them.
    std::stable_sort(faces.begin(), faces.end(),
                     [](const Face& a, const Face& b) { return a.depth > b.depth; });
    return faces;
}

}  // namespace

std::string RurozItemIcons::AtlasOf(const RurozListDataItem& entry) {
    switch (entry.myAtlas) {
        case RurozListDataItem::gun:
            return "ItemGuns";
        case RurozListDataItem::gear:
        case RurozListDataItem::gear2:
            return "ItemGear";
        default:
            return "";
    }
}

nlohmann::json RurozItemIcons::Recipes(const std::vector<RurozListDataItem*>& entries) {
    struct Drawn {
        const RurozListDataItem* entry;
        std::vector<Face> faces;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    };
    std::vector<Drawn> drawn;
    for (const RurozListDataItem* entry : entries) {
        if (!entry || entry->icon.empty() || AtlasOf(*entry).empty() || entry->previewResourceString.empty())
            continue;
        engine::Object* model = RurozPreviewModel::Instantiate(entry->previewResourceString, nullptr);
        if (!model) continue;
        // Guns and parts are built along z: seen from their side and a little from above, muzzle to the
        // right. Clothing from the front, a little turned and from above.
        const bool gear = AtlasOf(*entry) == "ItemGear";
        model->transform().setLocalRotation(engine::Quaternion::Euler(0.f, gear ? 160.f : 90.f, 0.f));
        Drawn d{entry, Faces(*model, engine::Quaternion::Euler(gear ? -12.f : -25.f, 0.f, 0.f))};
        engine::Object::DestroyImmediate(model);
        if (d.faces.empty()) continue;
        for (const Face& f : d.faces)
            for (const Vector2& c : f.corners)
                d.x0 = std::min(d.x0, c.x), d.y0 = std::min(d.y0, c.y), d.x1 = std::max(d.x1, c.x),
                d.y1 = std::max(d.y1, c.y);
        drawn.push_back(std::move(d));
    }
    // One scale for the list: its largest model fills its tile but a margin.
    const float margin = 0.08f;
    float scale = 1e9f;
    for (const Drawn& d : drawn) {
        const bool gear = AtlasOf(*d.entry) == "ItemGear";
        const float width = gear ? 96.f : kGunWidth, height = gear ? 96.f : kGunHeight;
        scale = std::min({scale, width * (1 - 2 * margin) / std::max(d.x1 - d.x0, 1e-4f),
                          height * (1 - 2 * margin) / std::max(d.y1 - d.y0, 1e-4f)});
    }
    nlohmann::json recipes = nlohmann::json::object();
    for (const Drawn& d : drawn) {
        const bool gear = AtlasOf(*d.entry) == "ItemGear";
        const int width = gear ? 96 : int(kGunWidth), height = gear ? 96 : int(kGunHeight);
        const Vector2 mid{(d.x0 + d.x1) / 2, (d.y0 + d.y1) / 2};
        auto toTile = [&](Vector2 p) {
            return Vector2{0.5f + (p.x - mid.x) * scale / float(width),
                           0.5f + (p.y - mid.y) * scale / float(height)};
        };
        nlohmann::json layers = nlohmann::json::array();
        for (const Face& f : d.faces) {
            std::vector<Vector2> corners;
            float ax0 = 1, ay0 = 1, ax1 = 0, ay1 = 0;
            for (const Vector2& c : f.corners) {
                corners.push_back(toTile(c));
                ax0 = std::min(ax0, corners.back().x), ay0 = std::min(ay0, corners.back().y);
                ax1 = std::max(ax1, corners.back().x), ay1 = std::max(ay1, corners.back().y);
            }
            // A face seen edge on covers nothing.
            if ((ax1 - ax0) * float(width) < 0.2f || (ay1 - ay0) * float(height) < 0.2f) continue;
            nlohmann::json vertices = nlohmann::json::array();
            for (const Vector2& c : corners)
                vertices.push_back({Round((c.x - ax0) / (ax1 - ax0)), Round((c.y - ay0) / (ay1 - ay0))});
            layers.push_back({{"shape", "polygon"},
                              {"color", Hex(f.color)},
                              {"area", {Round(ax0), Round(ay0), Round(ax1), Round(ay1)}},
                              {"vertices", vertices}});
        }
        recipes[d.entry->icon] = {{"size", {width, height}}, {"layers", layers}};
    }
    return recipes;
}

nlohmann::json RurozItemIcons::AllRecipes() {
    const std::vector<std::vector<std::string>> lists = {{"Guns", "Premium"}, {"Attachments"},
                                                         {"GearHelmets"},     {"GearVests"},
                                                         {"GearUniforms"},    {"GearFacegear"}};
    nlohmann::json atlases = nlohmann::json::object();
    auto draw = [&](const std::vector<RurozListDataItem*>& entries) {
        const nlohmann::json recipes = Recipes(entries);
        for (const RurozListDataItem* entry : entries)
            if (entry && recipes.contains(entry->icon))
                atlases[AtlasOf(*entry)][entry->icon] = recipes[entry->icon];
    };
    for (const std::vector<std::string>& list : lists) {
        std::vector<RurozListDataItem*> entries;
        for (const std::string& category : list)
            if (std::vector<RurozListDataItem*>* in = RurozData::Instance()->GetCategory(category))
                entries.insert(entries.end(), in->begin(), in->end());
        // A part fills its own tile: at the scale of the longest scope a sight or a trigger would be a speck
        // on its card and in the workbench's slot.
        if (list.front() == "Attachments") {
            for (RurozListDataItem* entry : entries) draw({entry});
            continue;
        }
        draw(entries);
    }
    return atlases;
}

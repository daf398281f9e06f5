#include "engine/render/RenderComponents.h"

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

// Arrays are read here from the raw JSON, element by element; a malformed element is logged and skipped.
std::vector<std::string> ReadStrings(const FieldReader& f, const std::string& key) {
    std::vector<std::string> out;
    const nlohmann::json* v = f.Raw(key);
    if (!v) return out;
    if (!v->is_array()) Log::Warning("field " + key + " should be a list of strings; ignored");
    for (size_t i = 0; v->is_array() && i < v->size(); ++i) {
        if ((*v)[i].is_string()) {
            out.push_back((*v)[i].get<std::string>());
        } else {
            Log::Warning("field " + key + "[" + std::to_string(i) + "] is not a string; skipped");
        }
    }
    return out;
}

std::vector<float> ReadNumbers(const nlohmann::json& v) {
    std::vector<float> out;
    for (size_t i = 0; v.is_array() && i < v.size(); ++i)
        if (v[i].is_number()) out.push_back(v[i].get<float>());
    return out;
}

// "materials": ["Material/a", "Material/b"] loads each by path.
void ReadMaterials(Renderer& r, const FieldReader& f) {
    std::vector<std::string> paths = ReadStrings(f, "materials");
    if (paths.empty()) return;
    std::vector<std::shared_ptr<Material>> materials;
    for (const std::string& path : paths) materials.push_back(Materials::Load(path));
    r.setSharedMaterials(std::move(materials));
}

void ReadLine(LineRenderer& l, const FieldReader& f) {
    ReadMaterials(l, f);
    if (const nlohmann::json* list = f.Raw("positions")) {
        std::vector<Vector3> positions;
        for (size_t i = 0; list->is_array() && i < list->size(); ++i) {
            std::vector<float> xyz = ReadNumbers((*list)[i]);
            if (xyz.size() == 3 && (*list)[i].size() == 3) {
                positions.push_back({xyz[0], xyz[1], xyz[2]});
            } else {
                Log::Warning("LineRenderer.positions[" + std::to_string(i) + "] needs [x, y, z]; skipped");
            }
        }
        l.SetPositions(std::move(positions));
    }
    f.Read("startWidth", l.startWidth);
    f.Read("endWidth", l.endWidth);
    f.Read("widthMultiplier", l.widthMultiplier);
    f.Read("startColor", l.startColor);
    f.Read("endColor", l.endColor);
    f.Read("useWorldSpace", l.useWorldSpace);
    f.Read("loop", l.loop);
}

}  // namespace

void RenderComponents::Register() {
    ComponentRegistry::Register<Camera>("Camera", [](Camera& c, const FieldReader& f) {
        f.Read("orthographic", c.orthographic);
        f.Read("fieldOfView", c.fieldOfView);
        f.Read("orthographicSize", c.orthographicSize);
        f.Read("nearClipPlane", c.nearClipPlane);
        f.Read("farClipPlane", c.farClipPlane);
        f.Read("cullingMask", c.cullingMask);
        f.Read("backgroundColor", c.backgroundColor);
        f.Read("clearFlags", c.clearFlags);
        f.Read("depth", c.depth);
        if (const nlohmann::json* raw = f.Raw("rect")) {
            std::vector<float> rect = ReadNumbers(*raw);
            if (rect.size() == 4 && raw->size() == 4) {
                c.rect = {rect[0], rect[1], rect[2], rect[3]};
            } else {
                Log::Warning("Camera.rect needs [x, y, width, height]; default kept");
            }
        }
    });
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<MeshFilter>("MeshFilter", [](MeshFilter& m, const FieldReader& f) {
        std::string primitive;
        f.Read("mesh", primitive);
        if (primitive == "Cube") {
            m.sharedMesh = Primitives::Cube();
        } else if (primitive == "Quad") {
            m.sharedMesh = Primitives::Quad();
        } else if (!primitive.empty()) {
            Log::Warning("MeshFilter.mesh: unknown mesh '" + primitive + "' (Cube or Quad); left empty");
        }
    });
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& r, const FieldReader& f) {
        ReadMaterials(r, f);
        f.Read("castShadows", r.castShadows);
        f.Read("receiveShadows", r.receiveShadows);
    });
    ComponentRegistry::Register<LineRenderer>("LineRenderer", ReadLine);
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer", [](TrailRenderer& t, const FieldReader& f) {
        ReadLine(t, f);
        f.Read("time", t.time);
        f.Read("minVertexDistance", t.minVertexDistance);
        f.Read("emitting", t.emitting);
    });
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer", ReadMaterials);
}

}  // namespace engine

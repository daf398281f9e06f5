#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"

namespace engine {

class FieldReader;
class Material;
class Object;

// Base of everything drawn from the scene: mesh, line, trail and particle renderers. It holds the
// material array (slot i draws sub-mesh i) and keeps a list of the renderers that are enabled on active
// objects, which is what the backend draws.
//
// Shared materials are the loaded assets, changed for every user at once. material() and materials()
// give this renderer its own copies on first use (later calls return the same copies), so changing
// them touches no one else; assigning a shared material again drops the copy.
class Renderer : public Component {
public:
    enum class Kind { Mesh, Line, Particles };
    Kind kind() const { return kind_; }

    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of the first material (a new default material when there is none).
    std::shared_ptr<Material> material();
    // Takes the material as this renderer's own, without copying it.
    void setMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& materials();
    void setMaterials(std::vector<std::shared_ptr<Material>> materials);

    // The shared materials as a list of resource paths ("Material/Glow"), each loaded by path; an empty
    // list keeps the renderer's materials.
    struct MaterialPaths {
        bool Read(const FieldReader& f, const std::string& key, Renderer& renderer) const;
    };
    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("materials", s, MaterialPaths{});
    }

    // The world-space box around what this renderer draws.
    virtual Bounds bounds() const = 0;

    // Kept for the game's settings; the backend casts no shadows and uses no light probes.
    bool castShadows = true;
    bool receiveShadows = true;
    bool useLightProbes = true;
    int sortingOrder = 0;

    // Renderers that are enabled on active objects, in no particular order.
    static const std::vector<Renderer*>& live() { return live_; }
    // The box around every renderer on the object and its descendants (inactive ones when asked); none
    // when there is no renderer.
    static std::optional<Bounds> CombinedBounds(const Object& root, bool includeInactive = false);

    ~Renderer() override;

protected:
    explicit Renderer(Kind kind) : kind_(kind) {}
    // A copy shares the original's materials until it asks for its own.
    Renderer(const Renderer& other);
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unregister();
    void MakeOwnCopy(size_t slot);

    Kind kind_;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownCopy_;
    int liveIndex_ = -1;
    static inline std::vector<Renderer*> live_;
};

}  // namespace engine

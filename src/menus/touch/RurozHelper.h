#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Bounds.h"

// Lookups over the scene hierarchy by object name, used by the campaign data and by the menu screens,
// which find their widgets by name instead of holding references.
class RurozHelper {
public:
    RurozHelper() = delete;

    // A direct child of `aParent` named `aName` when there is one; otherwise each direct child in order is
    // searched the same way, and the first match wins. Inactive objects count; `aParent` itself does not.
    static engine::Object* GetChild(const engine::Object* aParent, const std::string& aName);

    // The T on GetChild(aRoot, aName); none when there is no such object or it has no T.
    template <class T>
    static T* GetComponent(const engine::Object* aRoot, const std::string& aName) {
        engine::Object* child = GetChild(aRoot, aName);
        return child ? child->GetComponent<T>() : nullptr;
    }

    // The root's own T (when it has one), then its children's lists in child order, depth first.
    template <class T>
    static std::vector<T*> GetComponents(const engine::Object* aRoot) {
        std::vector<T*> out;
        if (aRoot) Collect(*aRoot, out);
        return out;
    }

    // The box around every renderer on the root and its active descendants, grown from an empty box at
    // the world origin, so it always holds the origin. Frames the 3D preview of an item.
    static engine::Bounds GetChildBounds(const engine::Object* aRoot);

    // Sets the render layer of the root and of every descendant.
    static void SetChildLayers(engine::Object* aRoot, int aLayer);

private:
    template <class T>
    static void Collect(const engine::Object& o, std::vector<T*>& out) {
        if (T* t = o.GetComponent<T>()) out.push_back(t);
        for (size_t i = 0; i < o.childCount(); ++i) Collect(*o.GetChild(i), out);
    }
};

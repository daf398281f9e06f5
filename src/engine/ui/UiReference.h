#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

// How the toolkit's components reach the other widgets they drive (a slider's fill, a check box's mark):
// a Ref set from code, or a path from the component's own object ("Fill", "Track/Fill", "../Mark"),
// which layouts use and which stays right when the object is cloned. A Ref that points into the
// template scene (copied along when a template was instantiated) is not followed; the path is used then.
class UiReference {
public:
    // The object at a path of child names from `from`; ".." steps to the parent. None if missing.
    static Object* FindPath(Object& from, std::string_view path);

    template <class T>
    static T* Resolve(Ref<T>& ref, const std::string& path, const Component& owner) {
        if (T* target = ref.get()) {
            if (!IntoTemplate(ObjectOf(*target), owner)) return target;
            ref.reset();
        }
        if (path.empty() || !owner.gameObject()) return nullptr;
        Object* found = FindPath(*owner.gameObject(), path);
        if (!found) return nullptr;
        T* target = nullptr;
        if constexpr (std::is_same_v<T, Object>)
            target = found;
        else
            target = found->GetComponent<T>();
        ref = target;
        return target;
    }

private:
    static const Object* ObjectOf(const Object& o) { return &o; }
    static const Object* ObjectOf(const Component& c) { return c.gameObject(); }
    static bool IntoTemplate(const Object* target, const Component& owner);
};

}  // namespace engine

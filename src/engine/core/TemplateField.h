#pragma once
#include <string>
#include <type_traits>

#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

namespace engine {

// A field naming a template by resource path (a field table's codec, see FieldTable.h). The member is a
// Ref to the template object itself (T = Object) or to the first T on it, searched in its children too
// when `inChildren` is set. A path that gives no template, or a template without a T, is logged and
// keeps the member; an empty path keeps it silently.
template <class T>
struct TemplateByPath {
    const char* what = "the component asked for";  // for the warning: "holds no <what>"
    bool inChildren = false;

    template <class R>
    bool Read(const FieldReader& f, const std::string& key, R& out) const {
        std::string path;
        if (!f.Read(key, path) || path.empty()) return false;
        const Object* t = Templates::Load(path);
        if (!t) return f.Warn(key, "names no template " + path);
        if constexpr (std::is_same_v<T, Object>) {
            out = t;
        } else {
            T* found =
                inChildren ? t->template GetComponentInChildren<T>(true) : t->template GetComponent<T>();
            if (!found) return f.Warn(key, "names the template " + path + ", which holds no " + what);
            out = found;
        }
        return true;
    }
};

}  // namespace engine

#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/FieldReader.h"

namespace engine {

// A class lists its stored fields once, beside its members, as a visiting function:
//
//   template <class S, class V> static void VisitFields(S& s, V& visit) {
//       visit("locked", s.locked);
//       visit("PatchID", s.patchID, IfMissing{-1});
//   }
//
// S is the class, const or not, so the same list serves reading and writing. ReadFields and WriteFields
// below walk it; ComponentRegistry::Register uses it for components. In a stored record a field without
// a rule is required (a missing one is logged); the rules say what an absent member means instead.
// Content documents may leave out any field: an absent one keeps its default.

// An absent member keeps the value the reader started from.
struct KeepIfMissing {};
// An absent member takes this value.
template <class T>
struct IfMissing {
    T value;
};
template <class T>
IfMissing(T) -> IfMissing<T>;
IfMissing(const char*)->IfMissing<std::string>;

namespace detail {

class FieldReadVisitor {
public:
    explicit FieldReadVisitor(const FieldReader& f) : f_(f) {}
    template <class M>
    void operator()(const char* key, M& member) const {
        if (f_.style() == FieldStyle::StoredRecord)
            f_.ReadRequired(key, member);
        else
            f_.Read(key, member);
    }
    template <class M>
    void operator()(const char* key, M& member, KeepIfMissing) const {
        f_.Read(key, member);
    }
    template <class M, class D>
    void operator()(const char* key, M& member, const IfMissing<D>& rule) const {
        if (!f_.Has(key)) member = rule.value;
        f_.Read(key, member);
    }

private:
    const FieldReader& f_;
};

class FieldWriteVisitor {
public:
    FieldWriteVisitor(nlohmann::json& out, FieldStyle style) : out_(out), style_(style) {}
    template <class M, class... Rule>
    void operator()(const char* key, const M& member, const Rule&...) const {
        out_[key] = Value(member);
    }

private:
    template <class M>
    nlohmann::json Value(const M& m) const {
        if constexpr (std::is_same_v<M, bool>) {
            if (style_ == FieldStyle::StoredRecord) return m ? 1 : 0;
            return m;
        } else if constexpr (std::is_same_v<M, std::string>) {
            // Stored records keep the empty text as null, as their readers have always accepted.
            if (style_ == FieldStyle::StoredRecord && m.empty()) return nullptr;
            return m;
        } else if constexpr (std::is_enum_v<M>) {
            return static_cast<std::underlying_type_t<M>>(m);
        } else if constexpr (std::is_same_v<M, Vector2>) {
            return {m.x, m.y};
        } else if constexpr (std::is_same_v<M, Vector3>) {
            return {m.x, m.y, m.z};
        } else if constexpr (std::is_same_v<M, Color>) {
            return {m.r, m.g, m.b, m.a};
        } else if constexpr (requires {
                                 m.begin();
                                 typename M::value_type;
                             }) {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& element : m) list.push_back(Value(element));
            return list;
        } else {
            return m;
        }
    }

    nlohmann::json& out_;
    FieldStyle style_;
};

// A visitor that accepts any field, for detecting a field table.
struct AnyFieldVisitor {
    template <class... A>
    void operator()(const char*, A&&...) const {}
};

}  // namespace detail

template <class T>
concept HasFieldTable = requires(T& t, detail::AnyFieldVisitor& v) {
    T::VisitFields(t, v);
};

// Reads every listed field that `f` holds into `object`, with the reader's failure policy.
template <HasFieldTable T>
void ReadFields(T& object, const FieldReader& f) {
    detail::FieldReadVisitor visit(f);
    T::VisitFields(object, visit);
}

// The listed fields as one JSON object.
template <HasFieldTable T>
nlohmann::json WriteFields(const T& object, FieldStyle style = FieldStyle::Content) {
    nlohmann::json out = nlohmann::json::object();
    detail::FieldWriteVisitor visit(out, style);
    T::VisitFields(object, visit);
    return out;
}

}  // namespace engine

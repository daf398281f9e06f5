#pragma once
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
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
//
// A field stored in a form of its own (a mesh by name, an enumeration by member name, a list of nested
// objects, a value behind a setter) names a codec as its rule: visit("mesh", s.sharedMesh, MeshByName{}).
// A codec has `bool Read(const FieldReader&, const std::string& key, M& member) const`, following the
// reader's policy, and, when the stored form can be written back, `nlohmann::json Write(const M&) const`.
// Codecs that look resources up by name read only: writing a class whose table has one does not compile.
//
// Cloning is not built on the table: the copy constructor is the clone (ComponentRegistry), since a copy must
// carry what no document holds (Refs set in code and remapped by OnCloned, resolved resources, own
// materials).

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

template <class M>
nlohmann::json WriteValue(const M& m, FieldStyle style = FieldStyle::Content);

template <class C, class M>
concept FieldCodec = requires(const C& codec, const FieldReader& f, M& member) {
    { codec.Read(f, std::string(), member) } -> std::same_as<bool>;
};

namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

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
    template <class M, FieldCodec<M> C>
    void operator()(const char* key, M& member, const C& codec) const {
        if (f_.Has(key)) codec.Read(f_, key, member);
    }

private:
    const FieldReader& f_;
};

class FieldWriteVisitor {
public:
    FieldWriteVisitor(nlohmann::json& out, FieldStyle style) : out_(out), style_(style) {}
    template <class M>
    void operator()(const char* key, const M& member) const {
        out_[key] = WriteValue(member, style_);
    }
    template <class M>
    void operator()(const char* key, const M& member, KeepIfMissing) const {
        out_[key] = WriteValue(member, style_);
    }
    template <class M, class D>
    void operator()(const char* key, const M& member, const IfMissing<D>&) const {
        out_[key] = WriteValue(member, style_);
    }
    template <class M, class C>
    requires FieldCodec<C, std::remove_const_t<M>>
    void operator()(const char* key, const M& member, const C& codec) const {
        static_assert(
            requires { codec.Write(member); }, "this field's codec reads only; it cannot be written");
        out_[key] = codec.Write(member);
    }

private:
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

template <HasFieldTable T>
nlohmann::json WriteFields(const T& object, FieldStyle style = FieldStyle::Content);

// Reads every listed field that `f` holds into `object`, with the reader's failure policy.
template <HasFieldTable T>
void ReadFields(T& object, const FieldReader& f) {
    detail::FieldReadVisitor visit(f);
    T::VisitFields(object, visit);
}

// One member's stored form.
template <class M>
nlohmann::json WriteValue(const M& m, FieldStyle style) {
    if constexpr (HasFieldTable<M>) {
        return WriteFields(m, style);
    } else if constexpr (std::is_same_v<M, bool>) {
        if (style == FieldStyle::StoredRecord) return m ? 1 : 0;
        return m;
    } else if constexpr (std::is_same_v<M, std::string>) {
        // Stored records keep the empty text as null, as their readers have always accepted.
        if (style == FieldStyle::StoredRecord && m.empty()) return nullptr;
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
                             m.has_value();
                             *m;
                         }) {
        return m ? WriteValue(*m, style) : nlohmann::json(nullptr);
    } else if constexpr (requires {
                             m.begin();
                             typename M::value_type;
                         }) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& element : m) list.push_back(WriteValue(element, style));
        return list;
    } else {
        return m;
    }
}

// The listed fields as one JSON object.
template <HasFieldTable T>
nlohmann::json WriteFields(const T& object, FieldStyle style) {
    nlohmann::json out = nlohmann::json::object();
    detail::FieldWriteVisitor visit(out, style);
    T::VisitFields(object, visit);
    return out;
}

// Codecs for the common stored forms.

// A value behind a getter and a setter (a slider's value, a component's enabled flag); the member
// visited is the whole object: visit("value", s, Property<&Slider::value, &Slider::setValue>{}).
template <auto Get, auto Set>
struct Property {
    template <class C>
    bool Read(const FieldReader& f, const std::string& key, C& object) const {
        std::remove_cvref_t<decltype((object.*Get)())> value = (object.*Get)();
        if (!f.Read(key, value)) return false;
        (object.*Set)(std::move(value));
        return true;
    }
    template <class C>
    nlohmann::json Write(const C& object) const {
        return WriteValue((object.*Get)());
    }
};

// An enumeration written as its member's name (or its number, 0 for the first name).
template <class E, size_t N>
struct EnumNames {
    std::array<std::string_view, N> names;

    bool Read(const FieldReader& f, const std::string& key, E& out) const {
        const nlohmann::json* v = f.Raw(key);
        if (v && v->is_string()) {
            for (size_t i = 0; i < N; ++i)
                if (names[i] == v->get<std::string>()) {
                    out = E(i);
                    return true;
                }
            return f.Warn(key, "has no value \"" + v->get<std::string>() + "\"");
        }
        int32_t number = -1;
        if (v && FieldReader::ToInt(*v, number) && number >= 0 && number < int32_t(N)) {
            out = E(number);
            return true;
        }
        return f.Warn(key, "is not one of its names or their numbers");
    }
    nlohmann::json Write(const E& value) const {
        size_t i = size_t(value);
        return i < N ? nlohmann::json(names[i]) : nlohmann::json(int(i));
    }
};

// An aggregate of four floats (a rectangle) written as [a, b, c, d].
template <class T>
struct FourNumbers {
    bool Read(const FieldReader& f, const std::string& key, T& out) const {
        std::array<float, 4> v{};
        if (!f.Read(key, v)) return false;
        out = T{v[0], v[1], v[2], v[3]};
        return true;
    }
    nlohmann::json Write(const T& value) const {
        const auto& [a, b, c, d] = value;
        return {a, b, c, d};
    }
};

// A list of nested objects that list their own fields (elements T or std::shared_ptr<T>). An entry
// that is not an object is logged and skipped, and so is one that `refuse` (when given) answers a
// reason for.
template <class T>
struct ObjectList {
    const char* (*refuse)(const T&) = nullptr;

    template <class L>
    bool Read(const FieldReader& f, const std::string& key, L& out) const {
        const nlohmann::json* list = f.Raw(key);
        if (!list || !list->is_array()) return f.Warn(key, "is not a list");
        L items;
        for (size_t i = 0; i < list->size(); ++i) {
            if (!(*list)[i].is_object()) {
                f.Skip(key, i, "is not an object");
                continue;
            }
            typename L::value_type item{};
            if constexpr (detail::IsSharedPtr<typename L::value_type>::value) item = std::make_shared<T>();
            T& element = *ItemPointer(item);
            ReadFields(element, f.Nested((*list)[i], key, int(i)));
            if (const char* reason = refuse ? refuse(element) : nullptr)
                f.Skip(key, i, reason);
            else
                items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }
    template <class L>
    nlohmann::json Write(const L& list) const {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : list) out.push_back(WriteFields(*ItemPointer(item)));
        return out;
    }

private:
    static T* ItemPointer(T& item) { return &item; }
    static const T* ItemPointer(const T& item) { return &item; }
    static T* ItemPointer(const std::shared_ptr<T>& item) { return item.get(); }
};

// A member that may be left out, kept as an optional: absent or null leaves it none, and none is written as
// null. A member with a field table of its own is read as a nested object.
struct Nullable {
    template <class T>
    bool Read(const FieldReader& f, const std::string& key, std::optional<T>& out) const {
        const nlohmann::json* raw = f.Raw(key);
        if (!raw || raw->is_null()) return false;
        T value = out.value_or(T{});
        if constexpr (HasFieldTable<T>) {
            if (!raw->is_object()) return f.Warn(key, "is not an object");
            ReadFields(value, f.Nested(*raw, key));
        } else if (!f.Read(key, value)) {
            return false;
        }
        out = std::move(value);
        return true;
    }
    template <class T>
    nlohmann::json Write(const std::optional<T>& value) const {
        return value ? WriteValue(*value) : nlohmann::json(nullptr);
    }
};

}  // namespace engine

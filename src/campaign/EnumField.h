#pragma once
#include <initializer_list>
#include <string>

#include "engine/core/FieldReader.h"

// Reads an enumeration field of the catalogue documents, written either as its member name (as the
// documents do, for readability) or as its number. `names` lists the member names in value order.
class EnumField {
public:
    template <class E>
    static void Read(const engine::FieldReader& f, const std::string& key, E& out,
                     std::initializer_list<const char*> names) {
        const nlohmann::json* raw = f.Raw(key);
        if (!raw) return;
        if (!raw->is_string()) {
            f.Read(key, out);
            return;
        }
        int value = 0;
        for (const char* name : names) {
            if (raw->get<std::string>() == name) {
                out = E(value);
                return;
            }
            ++value;
        }
        f.Warn(key, "has the unknown value \"" + raw->get<std::string>() + "\"");
    }
};

/*
 * Parses the placement record's two array-shaped fields, checking the whole JSON value before
 * writing, so a rejected one leaves the output untouched.
 */
#include "ai/CustomEnemySpawn.h"

#include <algorithm>

bool CustomEnemySpawn::CellPair::Read(const engine::FieldReader& f, const std::string& key,
                                      Coordinates& out) const {
    const nlohmann::json* v = f.Raw(key);
    // The size is tested before the elements are indexed. A number written as 3.0 is refused too;
    // [3, 7] gives x 3 and y 7.
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number_integer() || !(*v)[1].is_number_integer())
        return f.Warn(key, "is not a pair of whole cell numbers");
    out = Coordinates((*v)[0].get<int32_t>(), (*v)[1].get<int32_t>());
    return true;
}

bool CustomEnemySpawn::FiveFlags::Read(const engine::FieldReader& f, const std::string& key,
                                       std::array<bool, 5>& out) const {
    const nlohmann::json* v = f.Raw(key);
    const bool fiveFlags =
        v->is_array() && v->size() == 5 &&
        std::all_of(v->begin(), v->end(), [](const nlohmann::json& e) { return e.is_boolean(); });
    if (!fiveFlags) return f.Warn(key, "needs five flags, one per difficulty");
    for (size_t i = 0; i < 5; ++i) out[i] = (*v)[i].get<bool>();
    return true;
}

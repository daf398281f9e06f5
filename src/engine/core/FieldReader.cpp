#include "engine/core/FieldReader.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"

namespace engine {

const nlohmann::json* FieldReader::Raw(const std::string& key) const {
    if (!fields_.is_object()) return nullptr;
    auto it = fields_.find(key);
    return it == fields_.end() ? nullptr : &*it;
}

bool FieldReader::WrongType(const std::string& key) const {
    Log::Warning("field " + context_ + "." + key + " has the wrong type; default kept");
    return false;
}

bool FieldReader::Read(const std::string& key, bool& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (!v->is_boolean()) return WrongType(key);
    out = v->get<bool>();
    return true;
}

bool FieldReader::Read(const std::string& key, int32_t& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (v->is_number_integer()) {
        auto n = v->get<int64_t>();
        if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max()) {
            out = int32_t(n);
            return true;
        }
    }
    return WrongType(key);
}

bool FieldReader::Read(const std::string& key, float& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (!v->is_number()) return WrongType(key);
    out = v->get<float>();
    return true;
}

bool FieldReader::Read(const std::string& key, double& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (!v->is_number()) return WrongType(key);
    out = v->get<double>();
    return true;
}

bool FieldReader::Read(const std::string& key, std::string& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (!v->is_string()) return WrongType(key);
    out = v->get<std::string>();
    return true;
}

namespace {
bool NumberArray(const nlohmann::json& v, size_t minSize, size_t maxSize) {
    if (!v.is_array() || v.size() < minSize || v.size() > maxSize) return false;
    for (auto& e : v)
        if (!e.is_number()) return false;
    return true;
}
}  // namespace

bool FieldReader::Read(const std::string& key, Vector2& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (!NumberArray(*v, 2, 2)) return WrongType(key);
    out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
    return true;
}

bool FieldReader::Read(const std::string& key, Vector3& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (!NumberArray(*v, 3, 3)) return WrongType(key);
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
    return true;
}

bool FieldReader::Read(const std::string& key, Color& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (!NumberArray(*v, 3, 4)) return WrongType(key);
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
           v->size() == 4 ? (*v)[3].get<float>() : 1.0f};
    return true;
}

}  // namespace engine

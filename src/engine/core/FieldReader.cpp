#include "engine/core/FieldReader.h"

#include <limits>

#include "engine/log/Log.h"
#include "engine/math/Numbers.h"

namespace engine {

namespace {

// A short form of a bad value for the log, so a huge one does not flood it.
std::string Shown(const nlohmann::json& v) {
    std::string text = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

bool NumberArray(const nlohmann::json& v, size_t minSize, size_t maxSize) {
    if (!v.is_array() || v.size() < minSize || v.size() > maxSize) return false;
    for (auto& e : v)
        if (!e.is_number()) return false;
    return true;
}

}  // namespace

const nlohmann::json* FieldReader::Raw(const std::string& key) const {
    if (!fields_.is_object()) return nullptr;
    auto it = fields_.find(key);
    return it == fields_.end() ? nullptr : &*it;
}

bool FieldReader::Warn(const std::string& key, const std::string& why) const {
    Log::Warning(context_ + ": field " + key + " " + why + "; kept its value");
    return false;
}

bool FieldReader::WrongType(const std::string& key, const char* wanted) const {
    return Warn(key, "is " + Shown(*Raw(key)) + ", not " + wanted);
}

bool FieldReader::Read(const std::string& key, bool& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (style_ == FieldStyle::StoredRecord) {
        int32_t flag = 0;
        if (!Read(key, flag)) return false;
        out = flag == 1;
        return true;
    }
    if (!v->is_boolean()) return WrongType(key, "true or false");
    out = v->get<bool>();
    return true;
}

bool FieldReader::Read(const std::string& key, int32_t& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (style_ == FieldStyle::StoredRecord) {
        // The text form of the value, parsed as a decimal integer.
        std::string text = v->is_string() ? v->get<std::string>() : v->is_number_integer() ? v->dump() : "";
        int parsed = 0;
        if (!Numbers::TryParseInt(text, parsed)) return WrongType(key, "a whole number");
        out = parsed;
        return true;
    }
    if (v->is_number_integer()) {
        auto n = v->get<int64_t>();
        if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max()) {
            out = int32_t(n);
            return true;
        }
    }
    return WrongType(key, "a 32-bit whole number");
}

bool FieldReader::Read(const std::string& key, float& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (!v->is_number()) return WrongType(key, "a number");
    out = v->get<float>();
    return true;
}

bool FieldReader::Read(const std::string& key, double& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (!v->is_number()) return WrongType(key, "a number");
    out = v->get<double>();
    return true;
}

bool FieldReader::Read(const std::string& key, std::string& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (style_ == FieldStyle::StoredRecord && v->is_null()) {
        out.clear();
        return true;
    }
    if (!v->is_string()) return WrongType(key, "a text");
    out = v->get<std::string>();
    return true;
}

bool FieldReader::Read(const std::string& key, Vector2& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (!NumberArray(*v, 2, 2)) return WrongType(key, "[x, y]");
    out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
    return true;
}

bool FieldReader::Read(const std::string& key, Vector3& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (!NumberArray(*v, 3, 3)) return WrongType(key, "[x, y, z]");
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
    return true;
}

bool FieldReader::Read(const std::string& key, Color& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (!NumberArray(*v, 3, 4)) return WrongType(key, "[r, g, b] or [r, g, b, a]");
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
           v->size() == 4 ? (*v)[3].get<float>() : 1.0f};
    return true;
}

}  // namespace engine

/*
 * Turns members of a JSON object into typed C++ values, logging what does not fit. Each Read
 * overload finds its member through Raw, checks kind and range, and writes the caller's variable
 * only once the whole value has passed. A missing member returns false silently, while a bad one
 * goes through WrongType and Warn, which log and also return false. The style given at
 * construction changes how flags, integers and texts are read; floats, doubles, vectors and
 * colours read alike in both styles.
 */
#include "engine/core/FieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/math/Numbers.h"

namespace engine {

namespace {

// A short form of a bad value for the log, so a huge one does not flood it.
std::string Shown(const nlohmann::json& v) {
    // The replace handler matters: by default dump throws on invalid UTF-8, so logging a bad value
    // could itself fail.
    std::string text = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Counted in bytes: 40 pass whole, while 41 become the first 37 plus three dots, 40 again.
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// Fills out[0..size) from an array of `minSize` to `maxSize` numbers, each within float range.
bool FloatArray(const nlohmann::json& v, size_t minSize, size_t maxSize, float* out) {
    // `maxSize` must not exceed 8, the size of the buffer below.
    if (!v.is_array() || v.size() < minSize || v.size() > maxSize) return false;
    float values[8];
    for (size_t i = 0; i < v.size(); ++i)
        if (!FieldReader::ToFloat(v[i], values[i])) return false;
    // Copied only after every element has converted, so a bad third number leaves `out` untouched.
    // Entries beyond the array's length keep what the caller put there.
    std::copy(values, values + v.size(), out);
    return true;
}

std::string NumbersWanted(size_t count) {
    return "a list of " + std::to_string(count) + " numbers";
}

}  // namespace

bool FieldReader::ToFloat(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    // Written as a negated <= so that NaN, for which every comparison is false, is refused along
    // with values such as 1e39.
    if (!(std::fabs(d) <= double(std::numeric_limits<float>::max()))) return false;
    out = float(d);
    return true;
}

bool FieldReader::ToInt(const nlohmann::json& v, int32_t& out) {
    // Unsigned JSON integers are checked as such: above INT64_MAX they would wrap as signed.
    if (v.is_number_unsigned()) {
        // Without this test 18446744073709551615 would turn into -1 below and pass the range
        // check.
        if (v.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())) return false;
    } else if (!v.is_number_integer()) {
        // A number stored as floating point is refused even when whole, such as 5.0.
        return false;
    }
    auto n = v.get<int64_t>();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return false;
    out = int32_t(n);
    return true;
}

void FieldReader::Skip(const std::string& key, size_t index, const std::string& why) const {
    Log::Warning(context_ + ": field " + key + "[" + std::to_string(index) + "] " + why + "; skipped");
}

// With context "doc", key "items" and index 2 the new context is "doc.items[2]"; a negative index
// leaves the brackets out.
FieldReader FieldReader::Nested(const nlohmann::json& json, const std::string& key, int index) const {
    return FieldReader(json, context_ + "." + key + (index >= 0 ? "[" + std::to_string(index) + "]" : ""),
                       style_);
}

// The pointer refers into the caller's JSON, so it lasts only as long as that does. A member
// holding null still gives a non-null pointer, unlike a missing one.
const nlohmann::json* FieldReader::Raw(const std::string& key) const {
    if (!fields_.is_object()) return nullptr;
    auto it = fields_.find(key);
    return it == fields_.end() ? nullptr : &*it;
}

bool FieldReader::Warn(const std::string& key, const std::string& why) const {
    Log::Warning(context_ + ": field " + key + " " + why + "; kept its value");
    return false;
}

// Dereferences Raw unchecked: call it only once the member is known to exist.
bool FieldReader::WrongType(const std::string& key, const char* wanted) const {
    return Warn(key, "is " + Shown(*Raw(key)) + ", not " + wanted);
}

bool FieldReader::Read(const std::string& key, bool& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (style_ == FieldStyle::StoredRecord) {
        int32_t flag = 0;
        // The int32_t overload does the parsing and any logging, so the text "1" also gives true,
        // and 2 reads successfully as false.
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
    if (!ToInt(*v, out)) return WrongType(key, "a 32-bit whole number");
    return true;
}

bool FieldReader::Read(const std::string& key, float& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    if (!ToFloat(*v, out)) return WrongType(key, "a number within float range");
    return true;
}

bool FieldReader::Read(const std::string& key, double& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    // Only finiteness is checked, so 1e39 is accepted here though the float overload refuses it.
    if (!v->is_number() || !std::isfinite(v->get<double>())) return WrongType(key, "a number");
    out = v->get<double>();
    return true;
}

bool FieldReader::Read(const std::string& key, std::string& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    // Mirrors WriteValue, which stores an empty text as null in this style; in Content style null
    // is a wrong type.
    if (style_ == FieldStyle::StoredRecord && v->is_null()) {
        out.clear();
        return true;
    }
    if (!v->is_string()) return WrongType(key, "a text");
    out = v->get<std::string>();
    return true;
}

bool FieldReader::ReadFloats(const std::string& key, float* out, size_t count) const {
    const auto* v = Raw(key);
    if (!v) return false;
    // The count is tested first, which keeps FloatArray within its buffer. The temporary text
    // behind c_str() lives until WrongType has returned.
    if (count > 8 || !FloatArray(*v, count, count, out)) return WrongType(key, NumbersWanted(count).c_str());
    return true;
}

bool FieldReader::Read(const std::string& key, Vector2& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    float xy[2];
    if (!FloatArray(*v, 2, 2, xy)) return WrongType(key, "[x, y]");
    out = {xy[0], xy[1]};
    return true;
}

bool FieldReader::Read(const std::string& key, Vector3& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    float xyz[3];
    if (!FloatArray(*v, 3, 3, xyz)) return WrongType(key, "[x, y, z]");
    out = {xyz[0], xyz[1], xyz[2]};
    return true;
}

bool FieldReader::Read(const std::string& key, Color& out) const {
    const auto* v = Raw(key);
    if (!v) return false;
    // Alpha starts at 1 for the three-number form: [0.2, 0.4, 0.6] gives an opaque colour.
    float rgba[4] = {0, 0, 0, 1};
    if (!FloatArray(*v, 3, 4, rgba)) return WrongType(key, "[r, g, b] or [r, g, b, a]");
    out = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return true;
}

}  // namespace engine

/*
 * Parses the stored text once in the constructor and then hands out members on request. Both Read
 * overloads first check Has, then the kind of value, and write to the caller's field only on
 * success.
 */
#include "campaign/JsonRecord.h"

#include "engine/data/Json.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"

JsonRecord::JsonRecord(std::string key, const std::string& text) : key_(std::move(key)) {
    std::string error;
    std::optional<nlohmann::json> parsed = engine::Json::Parse(text, &error);
    valid_ = parsed && parsed->is_object();
    // The message uses key_ because the key argument has already been moved from.
    if (valid_)
        value_ = std::move(*parsed);
    else
        engine::Log::Warning("stored record " + key_ + " is not a JSON object; left unchanged");
}

bool JsonRecord::Has(const std::string& member) const {
    // An invalid record has no members, so each later Read on it returns false and logs the member
    // as missing.
    return valid_ && value_.contains(member);
}

void JsonRecord::Refuse(const std::string& member, const std::string& why) const {
    engine::Log::Warning("stored record " + key_ + ": member " + member + " " + why + "; kept its value");
}

bool JsonRecord::Read(const std::string& member, int32_t& out) const {
    if (!Has(member)) {
        Refuse(member, "is missing");
        return false;
    }
    // Indexing a const JSON object requires the member to exist, which the Has check above
    // ensures.
    const nlohmann::json& v = value_[member];
    // Other kinds become an empty text, so 5.5 or true is refused by the parser below.
    std::string text = v.is_string()           ? v.get<std::string>()
                       : v.is_number_integer() ? v.dump()
                                               : std::string();
    // Parsing into a local keeps a failed parse from touching the caller's value.
    int parsed = 0;
    if (!engine::Numbers::TryParseInt(text, parsed)) {
        Refuse(member, "is not an integer");
        return false;
    }
    out = parsed;
    return true;
}

bool JsonRecord::Read(const std::string& member, std::string& out) const {
    if (!Has(member)) {
        Refuse(member, "is missing");
        return false;
    }
    const nlohmann::json& v = value_[member];
    // The battle's writer stores an empty text as null.
    if (v.is_null()) {
        out.clear();
        return true;
    }
    if (!v.is_string()) {
        Refuse(member, "is not a text");
        return false;
    }
    out = v.get<std::string>();
    return true;
}

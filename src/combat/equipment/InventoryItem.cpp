/*
 * Turns an inventory item into one line of colon-separated keys and values, and back. Encode
 * writes the five pairs in a fixed order; Decode cuts the line at every colon and walks the pieces
 * two at a time, so it takes the pairs in any order and ignores unknown keys. Nothing is escaped,
 * so a colon inside a name would put the later keys and values out of step.
 */
#include "combat/equipment/InventoryItem.h"

#include "engine/log/Log.h"
#include "engine/math/Numbers.h"

namespace {

// Empty pieces are kept: "a::b" gives three, and an empty text gives one. This keeps keys and
// values paired when a value is empty. The views point into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

std::string InventoryItem::Encode() const {
    std::string text = "name:" + name + ":category:" + category + ":unlocked:" + (unlocked ? "1" : "0") +
                       ":count:" + std::to_string(count) + ":gunIDs:";
    for (size_t i = 0; i < gunID.size(); ++i) {
        if (i > 0) text += ",";
        text += std::to_string(gunID[i]);
    }
    return text;
}

void InventoryItem::Decode(std::string_view aData) {
    std::vector<std::string_view> parts = Split(aData, ':');
    // Pairs of key and value; a trailing key without a value is ignored.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string_view key = parts[i];
        std::string_view value = parts[i + 1];
        if (key == "name") {
            name = std::string(value);
        } else if (key == "category") {
            category = std::string(value);
        } else if (key == "unlocked") {
            unlocked = value == "1";
        } else if (key == "count") {
            if (!engine::Numbers::TryParseInt(value, count))
                engine::Log::Warning("inventory item \"" + name + "\": count \"" + std::string(value) +
                                     "\" is no whole number; it reads as 0");
        } else if (key == "gunIDs") {
            for (std::string_view part : Split(value, ',')) {
                // An item without guns has nothing after "gunIDs:", which Split returns as one
                // empty part.
                if (part.empty()) continue;
                int index = 0;
                if (engine::Numbers::TryParseInt(part, index))
                    gunID.push_back(index);
                else
                    engine::Log::Warning("inventory item \"" + name + "\": skipped the gun index \"" +
                                         std::string(part) + "\"");
            }
        }
    }
}

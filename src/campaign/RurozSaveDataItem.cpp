#include "campaign/RurozSaveDataItem.h"

#include <charconv>

#include "campaign/PackedText.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "shell/ZiruvOrava.h"

namespace {

bool EqualsIgnoringCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? char(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return i == a.size() && !b[i];
}

bool ParseInt64(const std::string& text, int64_t& out) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    size_t end = text.find_last_not_of(" \t\r\n");
    if (begin == std::string::npos) return false;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

// Reads one value into the field when the letter matches its type. Answers false only for a value that
// does not parse; a letter of another type is skipped silently.
bool ReadValue(const RurozSaveDataItem::SaveField& field, const std::string& letter,
               const std::string& text) {
    if (auto* f = std::get_if<float*>(&field.value)) {
        if (letter != "f") return true;
        // Older builds wrote floats in the user's culture, so a decimal comma is accepted too.
        float v = 0.f;
        if (!engine::Numbers::TryParseFloatLenient(text, v)) return false;
        **f = v;
    } else if (auto* i = std::get_if<int32_t*>(&field.value)) {
        if (letter != "i") return true;
        int v = 0;
        if (!engine::Numbers::TryParseInt(text, v)) return false;
        **i = v;
    } else if (auto* s = std::get_if<std::optional<std::string>*>(&field.value)) {
        if (letter != "s") return true;
        **s = text;
    } else if (auto* b = std::get_if<bool*>(&field.value)) {
        if (letter != "b") return true;
        if (EqualsIgnoringCase(text, "true"))
            **b = true;
        else if (EqualsIgnoringCase(text, "false"))
            **b = false;
        else
            return false;
    } else if (auto* l = std::get_if<int64_t*>(&field.value)) {
        if (letter != "l") return true;
        int64_t v = 0;
        if (!ParseInt64(text, v)) return false;
        **l = v;
    }
    return true;
}

}  // namespace

std::string RurozSaveDataItem::RecordName() const {
    return gameObject() ? gameObject()->name() : std::string();
}

std::string RurozSaveDataItem::StoreKey() const {
    return "save_" + RecordName();
}

void RurozSaveDataItem::Save() {
    SaveGeneric();
}

void RurozSaveDataItem::Load() {
    LoadGeneric();
    RefreshLinks();
}

void RurozSaveDataItem::SaveGeneric() {
    std::string text;
    for (const SaveField& field : SaveFields()) {
        std::string letter, value;
        if (auto* f = std::get_if<float*>(&field.value)) {
            letter = "f";
            // Stored numbers always use the invariant form, whatever the user's culture.
            value = engine::Numbers::Format(**f, "G7");
        } else if (auto* i = std::get_if<int32_t*>(&field.value)) {
            letter = "i";
            value = std::to_string(**i);
        } else if (auto* s = std::get_if<std::optional<std::string>*>(&field.value)) {
            if (!(*s)->has_value()) continue;
            letter = "s";
            value = **(*s);
        } else if (auto* b = std::get_if<bool*>(&field.value)) {
            letter = "b";
            value = **b ? "True" : "False";
        } else if (auto* l = std::get_if<int64_t*>(&field.value)) {
            letter = "l";
            value = std::to_string(**l);
        }
        text += field.name + "|" + letter + "|" + value + "|";
    }
    ZiruvOrava::SetString(StoreKey(), text);
}

void RurozSaveDataItem::LoadGeneric() {
    std::vector<std::string> pieces = PackedText::Split(ZiruvOrava::GetString(StoreKey(), ""), '|');
    std::vector<SaveField> fields = SaveFields();
    for (size_t p = 0; p + 2 < pieces.size(); p += 3) {
        const std::string& name = pieces[p];
        for (const SaveField& field : fields) {
            if (field.name != name) continue;
            // A bad value costs only that field: it keeps its value and the rest of the record is read,
            // so the next save does not drop everything stored after it.
            if (!ReadValue(field, pieces[p + 1], pieces[p + 2]))
                engine::Log::Warning("save record " + RecordName() + ": field " + name +
                                     " has an unreadable value \"" + pieces[p + 2] + "\"; kept its default");
            break;
        }
    }
}

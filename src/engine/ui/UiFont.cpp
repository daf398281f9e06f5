/*
 * Loads TrueType fonts by name and hands out one face per pixel size, with the built-in block font
 * as the fallback. Get caches a UiFont by directory and name, its constructor reads and tests the
 * file, and Face builds further sizes on first use from the bytes kept in data_. Empty data_ is
 * the mark of a font that has to use the block font.
 */
#include "engine/ui/UiFont.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

struct FontState {
    std::string directory = UiFont::kDefaultDirectory;
    std::map<std::string, std::unique_ptr<UiFont>> fonts;  // by directory and name
};

FontState& F() {
    static FontState* state = new FontState();  // faces must outlive any draw list that points at them
    return *state;
}

// Font names come from layouts; they name a file in the font folder and nothing else.
bool SafeName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

}  // namespace

UiFont::UiFont(std::string name, std::string path) : name_(std::move(name)) {
    // Get passes an empty path for a name that SafeName refuses.
    if (path.empty()) {
        Log::Warning("ui: font name refused: \"" + name_ + "\"; using the built-in block font");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (in) data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (data_.empty()) {
        Log::Warning("ui: font file missing: " + path + "; using the built-in block font");
        return;
    }
    // A file that is no font is found out here, once, rather than at every size.
    auto probe = UiFontFace::FromTrueType(data_, 8, name_);
    if (!probe) {
        Log::Warning("ui: font file unreadable: " + path + "; using the built-in block font");
        data_.clear();
        return;
    }
    // The probe is a finished face, so it is kept as size 8.
    faces_.emplace(8, std::move(probe));
}

UiFont& UiFont::Get(const std::string& name) {
    FontState& f = F();
    // With the directory in the key, the same name loads afresh after SetDirectory, while fonts
    // from the earlier folder stay cached.
    std::string key = f.directory + "/" + name;
    auto it = f.fonts.find(key);
    if (it != f.fonts.end()) return *it->second;
    std::string path = SafeName(name) ? key + ".ttf" : std::string();
    auto font = std::unique_ptr<UiFont>(new UiFont(name, path));
    return *f.fonts.emplace(key, std::move(font)).first->second;
}

void UiFont::SetDirectory(std::string directory) {
    F().directory = std::move(directory);
}
const std::string& UiFont::directory() {
    return F().directory;
}

const UiFontFace& UiFont::Face(int pixelSize) {
    // Clamping comes before the lookup, so sizes out of range share the face at the limit: 2 uses
    // size 4 and 300 uses size 256.
    pixelSize = std::clamp(pixelSize, 4, 256);
    auto it = faces_.find(pixelSize);
    if (it != faces_.end()) return *it->second;
    std::unique_ptr<UiFontFace> face;
    if (!data_.empty()) face = UiFontFace::FromTrueType(data_, pixelSize, name_);
    // This covers both a font without data and a size at which the TrueType face could not be
    // made.
    if (!face) face = UiFontFace::FromBlockFont(pixelSize);
    return *faces_.emplace(pixelSize, std::move(face)).first->second;
}

namespace {
void ResetFontCache() {
    // This destroys the fonts with their faces, so references from Get and Face must not be used
    // after a reset.
    F().fonts.clear();
    F().directory = UiFont::kDefaultDirectory;
}
const ResetRegistration kReset{"Font cache", ResetScope::Process, ResetFontCache};
}  // namespace

}  // namespace engine

#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiFontFace.h"

namespace engine {

// A font by name ("DejaVuSans", "DejaVuSans-Bold"): the TrueType file <directory>/<name>.ttf, read once,
// with a face baked for each pixel size asked for. When the file is missing or unreadable the font logs
// one warning and serves the built-in block font instead, so labels still show their text.
class UiFont {
public:
    static constexpr const char* kDefaultName = "DejaVuSans";
    static constexpr const char* kDefaultDirectory = "/usr/share/fonts/truetype/dejavu";

    // Fonts are kept for the whole run (faces hold the glyph textures the draw list points to).
    static UiFont& Get(const std::string& name);
    // Where font files are looked up (tests point it elsewhere); fonts already loaded stay.
    static void SetDirectory(std::string directory);
    static const std::string& directory();

    // The face of a pixel size, clamped to [4, 256], baked on first use.
    const UiFontFace& Face(int pixelSize);
    const std::string& name() const { return name_; }
    bool isFallback() const { return data_.empty(); }

private:
    UiFont(std::string name, std::string path);

    std::string name_;
    std::vector<unsigned char> data_;
    std::map<int, std::unique_ptr<UiFontFace>> faces_;
};

}  // namespace engine

/*
 * Turns a clip's JSON resource into a read-only MovieClip. A missing resource gives null without a
 * message, one that is not a JSON object gives null with a warning, and an unusable colour only
 * costs the clip that colour.
 */
#include "shell/MovieClip.h"

#include "engine/core/FieldReader.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"

std::shared_ptr<const MovieClip> MovieClip::Load(const std::string& path) {
    if (!engine::Resources::Exists(path)) return nullptr;
    std::optional<nlohmann::json> json = engine::Resources::LoadJson(path);
    if (!json || !json->is_object()) {
        engine::Log::Warning("MovieClip: " + path + " is not a clip description");
        return nullptr;
    }
    auto clip = std::make_shared<MovieClip>();
    size_t slash = path.rfind('/');
    // "Video/briefing" gives the name "briefing"; a path without a slash is the name as it stands.
    clip->name = slash == std::string::npos ? path : path.substr(slash + 1);
    engine::FieldReader f(*json, "MovieClip " + path);
    f.Read("caption", clip->caption);
    if (f.Has("length")) {
        float seconds = 0;  // a length that cannot be read counts as 0, refused when played
        f.Read("length", seconds);
        clip->length = seconds > 0.0f ? seconds : 0.0f;
    }
    // [r, g, b]; a fourth number is ignored, the backdrop is always opaque.
    if (const nlohmann::json* c = f.Raw("color")) {
        float rgb[3];
        // The clip's colour changes only once all three numbers are read, so a bad third one keeps
        // the default backdrop instead of a half-read mix.
        if (c->is_array() && c->size() >= 3 && engine::FieldReader::ToFloat((*c)[0], rgb[0]) &&
            engine::FieldReader::ToFloat((*c)[1], rgb[1]) && engine::FieldReader::ToFloat((*c)[2], rgb[2]))
            clip->color = {rgb[0], rgb[1], rgb[2], 1.0f};
        else
            f.Warn("color", "is not [r, g, b]");
    }
    return clip;
}

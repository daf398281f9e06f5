#include "shell/MovieClip.h"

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
    clip->name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (auto caption = json->find("caption"); caption != json->end() && caption->is_string())
        clip->caption = caption->get<std::string>();
    if (json->contains("length")) {
        const nlohmann::json& length = (*json)["length"];
        float seconds = length.is_number() ? length.get<float>() : 0.0f;
        clip->length = seconds > 0.0f ? seconds : 0.0f;
    }
    if (json->contains("color")) {
        const nlohmann::json& c = (*json)["color"];
        if (c.is_array() && c.size() >= 3 && c[0].is_number() && c[1].is_number() && c[2].is_number()) {
            clip->color = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1.0f};
        } else {
            engine::Log::Warning("MovieClip: " + path + " color needs [r, g, b]; default kept");
        }
    }
    return clip;
}

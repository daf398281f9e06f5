#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"

// A movie as this game has them: a title card with a caption, shown on a colour for a set time. Clips
// are resources: "Video/briefing" is the JSON file content/Video/briefing.json,
//   {"caption": "Briefing", "length": 3, "color": [r, g, b]}
// where every member is optional (length 3 s, a dark backdrop). A length that is not a positive number
// is kept as 0, which the movie player reports as an error when asked to play the clip.
class MovieClip {
public:
    std::string name;
    std::string caption;
    float length = kDefaultLength;
    engine::Color color{0.08f, 0.08f, 0.1f, 1.0f};

    static constexpr float kDefaultLength = 3.0f;

    // None when there is no such resource or it is not a JSON object (logged).
    static std::shared_ptr<const MovieClip> Load(const std::string& path);
};

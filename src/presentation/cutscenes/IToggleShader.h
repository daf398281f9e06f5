#pragma once

// An object whose special shader (a door glow, a character outline) is switched off while a door-entry
// cutscene plays.
class IToggleShader {
public:
    virtual ~IToggleShader() = default;
    virtual void ToggleEnabled(bool enable) = 0;
};

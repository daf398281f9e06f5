#pragma once
#include <string>
#include <vector>

// The front-ends by name ("touch", "desktop", "legacy"), each with its menu scenes. The menus fill it where
// they register their scenes, so the shell that enters a front-end names no menu.
class FrontEndRegistry {
public:
    struct Scenes {
        std::string menu;   // the scene every return to the menu leads to
        std::string first;  // the scene the loading scene's first pass opens
    };

    FrontEndRegistry() = delete;
    // Adds a front-end; registering a name again replaces its scenes.
    static void Register(const std::string& name, Scenes scenes);
    // The scenes of a registered front-end; null for an unknown name.
    static const Scenes* Find(const std::string& name);
    // The registered names in registration order.
    static std::vector<std::string> Names();
};

#pragma once
#include <functional>
#include <string>

namespace engine {

class Object;

// Object templates by resource path: a C++ builder registered under the path, else the JSON object
// document at that path. A template is built once into the hidden template scene, where it never runs,
// and every Instantiate clones it.
class Templates {
public:
    using Builder = std::function<void(Object& root)>;

    static void Register(const std::string& path, Builder builder);
    // The loaded template, or nullptr (logged once per path) when there is none. A template that names
    // itself, directly or through others, is refused: the error gives the chain ("A -> B -> A") and
    // every template load in progress at the time fails.
    static const Object* Load(const std::string& path);
    static bool Exists(const std::string& path);
    // Forgets loaded templates (registrations stay).
    static void Unload();
};

}  // namespace engine

#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

// A set of root objects. The world has the loaded scene, the scene of objects kept across loads, and a
// hidden scene of loaded templates whose objects never run.
class Scene {
public:
    enum class Kind { Loaded, Persistent, Templates };

    Scene(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    // Objects of a live scene run; template objects never do.
    bool isLive() const { return kind_ != Kind::Templates; }
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    size_t rootCount() const { return roots_.size(); }

    // Destroys every root at once (with OnDisable and OnDestroy), as a scene unload does.
    void DestroyAll();

private:
    friend class Object;
    std::string name_;
    Kind kind_;
    std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace engine

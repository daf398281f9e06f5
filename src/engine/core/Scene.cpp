#include "engine/core/Scene.h"

#include "engine/core/Object.h"

namespace engine {

Scene::~Scene() {
    DestroyAll();
}

void Scene::DestroyAll() {
    // Every object hears OnDisable and OnDestroy before any is deleted, as on a scene unload.
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->NotifyDestroy();
    std::vector<std::unique_ptr<Object>> doomed;
    doomed.swap(roots_);
    doomed.clear();
    // Objects created by OnDestroy handlers land in roots_ again; they go too.
    if (!roots_.empty()) DestroyAll();
}

}  // namespace engine

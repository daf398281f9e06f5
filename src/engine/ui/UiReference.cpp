/*
 * Walks object paths one part at a time and tells when a reference leads from outside the template
 * scene into it.
 */
#include "engine/ui/UiReference.h"

namespace engine {

Object* UiReference::FindPath(Object& from, std::string_view path) {
    Object* at = &from;
    while (at && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts stay on the same object, so "Track//Fill" equals "Track/Fill" and a leading
        // slash does not jump to the top.
        if (part.empty() || part == ".") continue;
        at = part == ".." ? at->parent() : at->FindChild(std::string(part));
    }
    return at;
}

// An owner that is itself in the template scene gets false, so links inside a template are still
// followed.
bool UiReference::IntoTemplate(const Object* target, const Component& owner) {
    if (!target || !owner.gameObject()) return false;
    const Scene* targetScene = target->scene();
    const Scene* ownScene = owner.gameObject()->scene();
    return targetScene && ownScene && targetScene->kind() == Scene::Kind::Templates &&
           ownScene->kind() != Scene::Kind::Templates;
}

}  // namespace engine

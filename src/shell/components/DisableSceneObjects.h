#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}

// Lists objects to switch off on consoles this edition does not run on; the objects stay as the
// scene has them.
class DisableSceneObjects : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> sceneObjects;
    bool disableForVita = false;
    bool disableForWiiU = false;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("disableForVita", s.disableForVita);
        visit("disableForWiiU", s.disableForWiiU);
    }

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

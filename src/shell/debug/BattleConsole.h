#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
}

// An on-screen console of recent lines: at most `maximumLines`, each gone `lineLifetime` seconds of real
// time after it was logged (so it keeps expiring while the time scale is near zero). Reached by any code
// through `c`, the console created last.
class BattleConsole : public engine::Component {
public:
    static inline engine::Ref<BattleConsole> c;

    engine::Ref<engine::Label> uiLabel;
    int maximumLines = 13;
    float lineLifetime = 5;
    std::vector<float> lineCreationTimes;
    std::vector<std::string> lines;
    std::string lastConsole;

    template <typename T>
    void Log(const T& o) {
        if constexpr (std::is_convertible_v<T, std::string>)
            AddLine(std::string(o));
        else
            AddLine(std::to_string(o));
    }
    void AddLine(const std::string& line);

protected:
    void Awake() override;
    void Update() override;
};

#include "engine/math/Culture.h"

namespace engine {
namespace {
// Never destroyed: code running during process exit may still format a number.
Culture& CurrentStorage() {
    static Culture* current = new Culture(Culture::Invariant());
    return *current;
}
}  // namespace

const Culture& Culture::Invariant() {
    static const Culture* invariant = new Culture("", ".", ",");
    return *invariant;
}

const Culture& Culture::Current() {
    return CurrentStorage();
}

void Culture::SetCurrent(const Culture& culture) {
    CurrentStorage() = culture;
}

}  // namespace engine

#include "engine/math/Culture.h"

namespace engine {
namespace {
Culture& CurrentStorage() {
    static Culture current = Culture::Invariant();
    return current;
}
}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant("", ".", ",");
    return invariant;
}

const Culture& Culture::Current() {
    return CurrentStorage();
}

void Culture::SetCurrent(const Culture& culture) {
    CurrentStorage() = culture;
}

}  // namespace engine

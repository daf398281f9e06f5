#include "engine/math/Culture.h"

#include "engine/core/ResetRegistry.h"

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

namespace {
const ResetRegistration kReset{"Culture", ResetScope::Process,
                               [] { Culture::SetCurrent(Culture::Invariant()); }};
}  // namespace

}  // namespace engine

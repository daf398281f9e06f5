/*
 * Makes the single service object on first request, and registers a process-scope reset that drops
 * its tag access but keeps the object.
 */
#include "shell/components/Amiibo.h"

#include "engine/core/ResetRegistry.h"

namespace NFP {

Amiibo& Amiibo::Instance() {
    if (!instance) instance = std::make_unique<Amiibo>();
    return *instance;
}

}  // namespace NFP

namespace {
const engine::ResetRegistration kReset{"Amiibo", engine::ResetScope::Process,
                                       [] { NFP::Amiibo::Instance().tagAccess.reset(); }};
}  // namespace

/*
 * Answers from the override when one is set, otherwise by scanning the network interfaces; the
 * scan itself yields LocalNetwork or NotReachable, so CarrierData can come only from an override.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {
std::optional<Reachability::Kind> overridden;
const ResetRegistration kReset{"Reachability", ResetScope::Process, [] { overridden.reset(); }};
}  // namespace

Reachability::Kind Reachability::Current() {
    if (overridden) return *overridden;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return Kind::NotReachable;
    bool up = false;
    // Stops at the first match. An interface may have no address, hence the null test.
    for (ifaddrs* a = list; a && !up; a = a->ifa_next)
        up = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) &&
             !(a->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up ? Kind::LocalNetwork : Kind::NotReachable;
}

void Reachability::Override(std::optional<Kind> kind) {
    overridden = kind;
}

}  // namespace engine

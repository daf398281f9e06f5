#pragma once
#include <optional>

namespace engine {

// How the device reaches the internet, as far as it can tell: a network interface other than loopback
// that is up counts as the local network. A harness states the answer in place of the device's.
class Reachability {
public:
    enum class Kind { NotReachable, CarrierData, LocalNetwork };

    static Kind Current();
    static void Override(std::optional<Kind> kind);
};

}  // namespace engine

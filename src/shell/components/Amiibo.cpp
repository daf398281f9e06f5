#include "shell/components/Amiibo.h"

namespace NFP {

Amiibo& Amiibo::Instance() {
    if (!instance) instance = std::make_unique<Amiibo>();
    return *instance;
}

}  // namespace NFP

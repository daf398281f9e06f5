#pragma once
#include <memory>

#include "shell/components/TagAccess.h"

namespace NFP {

// The figure-tag service of a console edition: a single instance made on first use, with no tag access.
class Amiibo {
public:
    std::shared_ptr<TagAccess> tagAccess;

    static Amiibo& Instance();
    void Initialize() {}

private:
    static inline std::unique_ptr<Amiibo> instance;
};

}  // namespace NFP

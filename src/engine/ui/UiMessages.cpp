/*
 * Spells a flag as the message text that ParseFlag reads back, returning references to static
 * strings.
 */
#include "engine/ui/UiMessages.h"

namespace engine {

const std::string& UiMessages::FlagText(bool flag) {
    static const std::string yes = "true", no = "false";
    return flag ? yes : no;
}

}  // namespace engine

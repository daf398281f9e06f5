#include "engine/core/Messages.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
namespace {
std::unordered_map<std::string, std::vector<Messages::Handler>>& Table() {
    static std::unordered_map<std::string, std::vector<Messages::Handler>> table;
    return table;
}
}  // namespace

void Messages::Add(const std::string& name, Handler handler) {
    Table()[name].push_back(std::move(handler));
}

bool Messages::Call(Component& component, const std::string& name, const std::string* argument) {
    auto it = Table().find(name);
    if (it == Table().end()) return false;
    // The latest registration wins, so a derived type can replace its base's handler.
    for (auto h = it->second.rbegin(); h != it->second.rend(); ++h)
        if ((*h)(component, argument)) return true;
    return false;
}

}  // namespace engine

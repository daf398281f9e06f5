#include "engine/java/JavaBridge.h"

namespace engine {
namespace {
JavaRuntime* installed = nullptr;  // the process has at most one virtual machine; it outlives the resets
}  // namespace

JavaRuntime* JavaRuntime::Installed() {
    return installed;
}

void JavaRuntime::Install(JavaRuntime* runtime) {
    installed = runtime;
}

bool JavaClass::Exists() const {
    return installed && installed->HasClass(name_);
}

JavaCallResult JavaClass::CallStatic(const std::string& method, const std::vector<JavaValue>& args,
                                     JavaType result) const {
    if (!installed) return {false, {}, "no Java runtime"};
    return installed->CallStatic(name_, method, args, result);
}

}  // namespace engine

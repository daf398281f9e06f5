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
    JavaRuntime* runtime = JavaRuntime::Installed();
    return runtime && runtime->HasClass(name_);
}

JavaCallResult JavaClass::CallStatic(const std::string& method, const std::vector<JavaValue>& args,
                                     JavaType result) const {
    JavaRuntime* runtime = JavaRuntime::Installed();
    if (!runtime) return {false, {}, "no Java runtime"};
    return runtime->CallStatic(name_, method, args, result);
}

}  // namespace engine

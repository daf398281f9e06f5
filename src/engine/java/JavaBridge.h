#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A native implementation of a Java interface, named as Java names it ("pkg.Outer$Inner"). The Java side
// may call it from any thread of its own, for as long as it holds the proxy.
class JavaInterfaceProxy {
public:
    explicit JavaInterfaceProxy(std::string javaInterface) : javaInterface_(std::move(javaInterface)) {}
    virtual ~JavaInterfaceProxy() = default;
    const std::string& javaInterface() const { return javaInterface_; }
    // One of the interface's methods (the platform's callbacks take no arguments).
    virtual void Invoke(const std::string& method) = 0;

private:
    std::string javaInterface_;
};

// A value to or from Java: nothing (void), boolean, int, float, String, or a proxy passed as its interface.
using JavaValue =
    std::variant<std::monostate, bool, int32_t, float, std::string, std::shared_ptr<JavaInterfaceProxy>>;
enum class JavaType { Void, Boolean, Int, Float, String };

struct JavaCallResult {
    bool ok = false;
    JavaValue value;
    std::string error;  // what failed: a missing class or method, or the exception thrown (cleared)
};

// The engine's bridge to a Java virtual machine: calls of static methods by name with typed arguments. The
// adapter over JNI lives in engine/jni; where there is none, every call fails with "no Java runtime".
class JavaRuntime {
public:
    virtual ~JavaRuntime() = default;
    virtual bool HasClass(const std::string& className) = 0;
    virtual JavaCallResult CallStatic(const std::string& className, const std::string& method,
                                      const std::vector<JavaValue>& args, JavaType result) = 0;

    // The process's runtime; none until one is installed (the platform's start-up, or a harness).
    static JavaRuntime* Installed();
    static void Install(JavaRuntime* runtime);
};

// A Java class bound by name, the handle calls go through.
class JavaClass {
public:
    JavaClass() = default;
    explicit JavaClass(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    // Whether the installed runtime knows the class.
    bool Exists() const;
    JavaCallResult CallStatic(const std::string& method, const std::vector<JavaValue>& args,
                              JavaType result) const;

private:
    std::string name_;
};

}  // namespace engine

#pragma once
#include <jni.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/java/JavaBridge.h"

namespace engine::jni {

// The engine's Java bridge over JNI. Calls attach the calling thread to the virtual machine as needed. A
// proxy becomes a java.lang.reflect.Proxy of its interface whose handler (the class
// stackup.engine.NativeInvocationHandler, on the class path) calls the proxy's Invoke; the proxy is kept
// for as long as this runtime lives, since the Java side may call it at any time.
class JniRuntime : public JavaRuntime {
public:
    // Creates the process's virtual machine with the class path (a process can create only one).
    static std::unique_ptr<JniRuntime> Create(const std::string& classPath, std::string& error);
    // Works on a virtual machine the platform made.
    explicit JniRuntime(JavaVM* vm, bool owned = false);
    ~JniRuntime() override;

    bool HasClass(const std::string& className) override;
    JavaCallResult CallStatic(const std::string& className, const std::string& method,
                              const std::vector<JavaValue>& args, JavaType result) override;

    // Called by the invocation handler's native method.
    static void Dispatch(jlong handle, const std::string& method);

private:
    JNIEnv* Env();
    jclass FindClass(JNIEnv* env, const std::string& className);  // a global reference, or none
    // The pending exception's text, cleared; empty when there is none.
    static std::string TakeException(JNIEnv* env);
    jobject MakeProxy(JNIEnv* env, const std::shared_ptr<JavaInterfaceProxy>& proxy, std::string& error);
    bool BindHandler(JNIEnv* env, std::string& error);

    JavaVM* vm_;
    bool owned_;
    std::mutex lock_;
    std::map<std::string, jclass> classes_;
    jclass handlerClass_ = nullptr;
    jmethodID handlerConstructor_ = nullptr;
};

}  // namespace engine::jni

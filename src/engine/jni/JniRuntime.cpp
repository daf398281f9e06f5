/*
 * Carries static Java calls and native callbacks across JNI. CallStatic attaches the thread, finds
 * the class, builds a signature from the argument types, converts the arguments, makes the call
 * and turns a pending exception into error text. A proxy argument goes through MakeProxy, which
 * files it under a numeric handle and gives Java an object carrying that handle; a callback comes
 * back through InvokeNative and Dispatch, which look the handle up. Classes are cached per
 * runtime, while the proxy table is shared by the whole process.
 */
#include "engine/jni/JniRuntime.h"

#include <algorithm>

namespace engine::jni {
namespace {

// In the slashed form JNI's FindClass expects, so it is passed on without Slashed.
constexpr const char* kHandlerClass = "stackup/engine/NativeInvocationHandler";

// Every proxy handed to Java, by its handle.
std::mutex proxiesLock;
// Entries are added by MakeProxy and not erased here: the shared_ptr keeps the native object alive
// however late Java calls back.
std::map<jlong, std::shared_ptr<JavaInterfaceProxy>> proxies;
jlong nextHandle = 1;

// JNI names classes with slashes: "pkg.Outer$Inner" becomes "pkg/Outer$Inner", the dollar sign
// staying as it is.
std::string Slashed(std::string name) {
    std::replace(name.begin(), name.end(), '.', '/');
    return name;
}

// Builds the JNI method descriptor: an int and a String argument with a Void result give
// "(ILjava/lang/String;)V". JNI matches it exactly, so a Java method declared with long or Object
// in those places is not found.
std::string Signature(const std::vector<JavaValue>& args, JavaType result) {
    std::string s = "(";
    for (const JavaValue& a : args) {
        // The cases are positions in the JavaValue variant, so reordering its alternatives means
        // renumbering them. The default takes monostate, passed as a null Object.
        switch (a.index()) {
            case 1:
                s += "Z";
                break;
            case 2:
                s += "I";
                break;
            case 3:
                s += "F";
                break;
            case 4:
                s += "Ljava/lang/String;";
                break;
            case 5:
                s += "L" + Slashed(std::get<5>(a)->javaInterface()) + ";";
                break;
            default:
                s += "Ljava/lang/Object;";
                break;
        }
    }
    s += ")";
    switch (result) {
        case JavaType::Void:
            return s + "V";
        case JavaType::Boolean:
            return s + "Z";
        case JavaType::Int:
            return s + "I";
        case JavaType::Float:
            return s + "F";
        case JavaType::String:
            return s + "Ljava/lang/String;";
    }
    return s + "V";
}

// A frame of local references, popped at the end of the scope: a thread attached for good (the main thread)
// never returns to Java, so its locals would otherwise pile up call after call.
class LocalFrame {
public:
    // PushLocalFrame returns 0 on success; the result is kept because popping a frame that was
    // never pushed would release the caller's references.
    LocalFrame(JNIEnv* env, int capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == 0) {}
    ~LocalFrame() {
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    // A copy would pop the same frame a second time.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
    bool pushed_;
};

// Java calls this on whichever thread fired the callback. The name is copied into a std::string
// before the JNI characters are released, and a null method name arrives as an empty one.
void JNICALL InvokeNative(JNIEnv* env, jclass, jlong handle, jstring method) {
    const char* chars = method ? env->GetStringUTFChars(method, nullptr) : nullptr;
    const std::string name = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(method, chars);
    JniRuntime::Dispatch(handle, name);
}

}  // namespace

std::unique_ptr<JniRuntime> JniRuntime::Create(const std::string& classPath, std::string& error) {
    // JavaVMOption only points at the text, so this string has to live until JNI_CreateJavaVM
    // returns.
    std::string option = "-Djava.class.path=" + classPath;
    JavaVMOption options[2];
    options[0].optionString = option.data();
    options[1].optionString = const_cast<char*>("-Xrs");  // leave SIGINT and SIGTERM to the game
    JavaVMInitArgs init{};
    init.version = JNI_VERSION_10;
    init.nOptions = 2;
    init.options = options;
    // An option the virtual machine does not know makes the start fail instead of being skipped.
    init.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &init) != JNI_OK) {
        error = "the Java virtual machine did not start";
        return nullptr;
    }
    return std::make_unique<JniRuntime>(vm, true);
}

JniRuntime::JniRuntime(JavaVM* vm, bool owned) : vm_(vm), owned_(owned) {}

JniRuntime::~JniRuntime() {
    // Global references are not freed by the collector while held, so the cached classes are
    // released by hand; without an env for this thread they are left.
    if (JNIEnv* env = Env()) {
        for (auto& [name, cls] : classes_) env->DeleteGlobalRef(cls);
        if (handlerClass_) env->DeleteGlobalRef(handlerClass_);
    }
    // A virtual machine cannot be made again in the same process: an owned one is left to the process's end.
    (void)owned_;
}

// A JNIEnv belongs to one thread, so it is asked for on each call and not stored. A thread unknown
// to the virtual machine is attached as a daemon, which keeps it from holding up the machine's
// shutdown.
JNIEnv* JniRuntime::Env() {
    JNIEnv* env = nullptr;
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_10) == JNI_OK) return env;
    if (vm_->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    return env;
}

std::string JniRuntime::TakeException(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return "";
    // Cleared before anything else, because most JNI functions may not be called while an
    // exception is pending.
    env->ExceptionClear();
    // Stays as the text when toString cannot be looked up or read, so callers that test for an
    // empty string still see a failure.
    std::string text = "a Java exception";
    jclass throwable = env->FindClass("java/lang/Throwable");
    jmethodID toString =
        throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
        auto s = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        // The exception's own toString may throw as well; that second exception is dropped.
        if (env->ExceptionCheck()) env->ExceptionClear();
        if (s) {
            const char* chars = env->GetStringUTFChars(s, nullptr);
            if (chars) text = chars;
            env->ReleaseStringUTFChars(s, chars);
            env->DeleteLocalRef(s);
        }
    }
    if (throwable) env->DeleteLocalRef(throwable);
    env->DeleteLocalRef(thrown);
    return text;
}

// Takes lock_ itself, so it must not be called with that lock held. Only classes that were found
// are cached; a missing one is looked up again next time.
jclass JniRuntime::FindClass(JNIEnv* env, const std::string& className) {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = classes_.find(className);
    if (it != classes_.end()) return it->second;
    jclass local = env->FindClass(Slashed(className).c_str());
    if (!local) {
        // A failed lookup leaves a Java exception pending, which would disturb the next JNI call.
        env->ExceptionClear();
        return nullptr;
    }
    // The local reference is valid only on this thread and until its frame is popped; a global one
    // can stay in the cache and serve other threads.
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    classes_[className] = global;
    return global;
}

bool JniRuntime::HasClass(const std::string& className) {
    JNIEnv* env = Env();
    return env && FindClass(env, className);
}

// Runs with lock_ held by MakeProxy, hence the direct env->FindClass: the member function would
// lock the same mutex again and hang.
bool JniRuntime::BindHandler(JNIEnv* env, std::string& error) {
    if (handlerClass_) return true;
    jclass local = env->FindClass(kHandlerClass);
    if (!local) {
        error = "no class " + std::string(kHandlerClass) + " (" + TakeException(env) + ")";
        return false;
    }
    // The descriptor mirrors InvokeNative's parameters after the class: J is the jlong handle,
    // then the method name, with no result. Change both together with the Java declaration.
    const JNINativeMethod native{const_cast<char*>("invokeNative"),
                                 const_cast<char*>("(JLjava/lang/String;)V"),
                                 reinterpret_cast<void*>(&InvokeNative)};
    if (env->RegisterNatives(local, &native, 1) != 0) {
        error = "cannot bind the invocation handler (" + TakeException(env) + ")";
        env->DeleteLocalRef(local);
        return false;
    }
    handlerConstructor_ = env->GetMethodID(local, "<init>", "(J)V");
    if (!handlerConstructor_) {
        error = TakeException(env);
        env->DeleteLocalRef(local);
        return false;
    }
    // Set last, since a non-null handlerClass_ tells later calls that the native method and
    // constructor are both ready. A failure before this point leaves it null and the next call
    // tries again.
    handlerClass_ = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return true;
}

jobject JniRuntime::MakeProxy(JNIEnv* env, const std::shared_ptr<JavaInterfaceProxy>& proxy,
                              std::string& error) {
    if (!proxy) return nullptr;
    {
        // The inner scope gives the lock back before FindClass below takes it.
        std::lock_guard<std::mutex> guard(lock_);
        if (!BindHandler(env, error)) return nullptr;
    }
    jclass iface = FindClass(env, proxy->javaInterface());
    if (!iface) {
        error = "no interface " + proxy->javaInterface();
        return nullptr;
    }
    jlong handle;
    {
        std::lock_guard<std::mutex> guard(proxiesLock);
        // The proxy is filed before any Java object knows the handle, so even the earliest
        // callback finds it.
        handle = nextHandle++;
        proxies[handle] = proxy;
    }
    jobject handler = env->NewObject(handlerClass_, handlerConstructor_, handle);
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    // Proxy.newProxyInstance requires the interface to be visible from the loader it is given, so
    // the interface's own loader is used.
    jobject loader = env->CallObjectMethod(iface, getLoader);
    jobjectArray interfaces = env->NewObjectArray(1, classClass, iface);
    jclass proxyClass = env->FindClass("java/lang/reflect/Proxy");
    jmethodID make = env->GetStaticMethodID(
        proxyClass, "newProxyInstance",
        "(Ljava/lang/ClassLoader;[Ljava/lang/Class;Ljava/lang/reflect/InvocationHandler;)Ljava/lang/Object;");
    jobject made =
        make ? env->CallStaticObjectMethod(proxyClass, make, loader, interfaces, handler) : nullptr;
    error = TakeException(env);
    // iface is absent from this list because it is the cached global reference, which later calls
    // still use.
    for (jobject ref : {static_cast<jobject>(classClass), loader, static_cast<jobject>(interfaces),
                        static_cast<jobject>(proxyClass), handler})
        if (ref) env->DeleteLocalRef(ref);
    if (!made && error.empty()) error = "no proxy for " + proxy->javaInterface();
    return made;
}

JavaCallResult JniRuntime::CallStatic(const std::string& className, const std::string& method,
                                      const std::vector<JavaValue>& args, JavaType result) {
    JavaCallResult out;
    JNIEnv* env = Env();
    if (!env) {
        out.error = "this thread cannot attach to the Java virtual machine";
        return out;
    }
    // Room for eight references per argument plus sixteen: two arguments ask for 32. Popping it on
    // return frees what remains on every path out.
    LocalFrame frame(env, int(args.size()) * 8 + 16);
    jclass cls = FindClass(env, className);
    if (!cls) {
        out.error = "no class " + className;
        return out;
    }
    const std::string signature = Signature(args, result);
    // The signature includes the result type, so asking for Int from a method that returns boolean
    // also ends up as "no method".
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (!id) {
        // Called for its clearing; the message below, naming class, method and signature, replaces
        // the exception's text.
        TakeException(env);
        out.error = "no method " + className + "." + method + signature;
        return out;
    }
    std::vector<jvalue> values(args.size());
    std::vector<jobject> locals;
    for (size_t i = 0; i < args.size(); ++i) {
        const JavaValue& a = args[i];
        // jvalue is a union, so exactly one member is set per argument, the one matching the
        // letter Signature wrote. The variant holds one alternative, so a single test in this run
        // succeeds.
        if (const bool* b = std::get_if<bool>(&a)) values[i].z = *b ? JNI_TRUE : JNI_FALSE;
        if (const int32_t* n = std::get_if<int32_t>(&a)) values[i].i = *n;
        if (const float* f = std::get_if<float>(&a)) values[i].f = *f;
        if (const std::string* s = std::get_if<std::string>(&a)) {
            values[i].l = env->NewStringUTF(s->c_str());
            locals.push_back(values[i].l);
        }
        if (const auto* p = std::get_if<std::shared_ptr<JavaInterfaceProxy>>(&a)) {
            std::string why;
            values[i].l = MakeProxy(env, *p, why);
            if (!values[i].l) {
                for (jobject l : locals) env->DeleteLocalRef(l);
                out.error = why;
                return out;
            }
            locals.push_back(values[i].l);
        }
        if (std::holds_alternative<std::monostate>(a)) values[i].l = nullptr;
    }
    // JNI has a separate call for each result type, and it has to agree with the type in the
    // signature.
    switch (result) {
        case JavaType::Void:
            env->CallStaticVoidMethodA(cls, id, values.data());
            break;
        case JavaType::Boolean:
            out.value = env->CallStaticBooleanMethodA(cls, id, values.data()) == JNI_TRUE;
            break;
        case JavaType::Int:
            out.value = int32_t(env->CallStaticIntMethodA(cls, id, values.data()));
            break;
        case JavaType::Float:
            out.value = float(env->CallStaticFloatMethodA(cls, id, values.data()));
            break;
        case JavaType::String: {
            auto s = static_cast<jstring>(env->CallStaticObjectMethodA(cls, id, values.data()));
            // After a throw the returned reference means nothing and the characters may not be
            // read. A null String becomes an empty one, so callers cannot tell the two apart.
            if (s && !env->ExceptionCheck()) {
                const char* chars = env->GetStringUTFChars(s, nullptr);
                out.value = std::string(chars ? chars : "");
                env->ReleaseStringUTFChars(s, chars);
            } else {
                out.value = std::string();
            }
            if (s) env->DeleteLocalRef(s);
            break;
        }
    }
    for (jobject l : locals) env->DeleteLocalRef(l);
    // A throwing method still returns some value, such as 0 or false; it is discarded below so
    // that only a successful call carries one.
    out.error = TakeException(env);
    out.ok = out.error.empty();
    if (!out.ok) out.value = {};
    return out;
}

// The shared_ptr is copied under the lock and invoked after its release: Invoke may pass a new
// proxy to Java, and MakeProxy takes the same lock. An unknown handle is ignored.
void JniRuntime::Dispatch(jlong handle, const std::string& method) {
    std::shared_ptr<JavaInterfaceProxy> proxy;
    {
        std::lock_guard<std::mutex> guard(proxiesLock);
        auto it = proxies.find(handle);
        if (it != proxies.end()) proxy = it->second;
    }
    if (proxy) proxy->Invoke(method);
}

}  // namespace engine::jni

#pragma once
#include <functional>
#include <string>

namespace engine {

class Component;

// Named operations of component types, for delayed calls (Invoke) and messages sent by name.
// Register once per type at start-up: Messages::Register<LoadScreen>("Init", &LoadScreen::Init).
// A registration also serves types derived from T.
class Messages {
public:
    using Handler = std::function<bool(Component&, const std::string* argument)>;

    template <class T>
    static void Register(const std::string& name, void (T::*method)()) {
        Add(name, [method](Component& c, const std::string*) {
            T* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            (t->*method)();
            return true;
        });
    }
    template <class T>
    static void Register(const std::string& name, void (T::*method)(const std::string&)) {
        Add(name, [method](Component& c, const std::string* argument) {
            T* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            (t->*method)(argument ? *argument : std::string());
            return true;
        });
    }
    // Calls the operation on the component; false when its type has none of that name.
    static bool Call(Component& component, const std::string& name, const std::string* argument);
    static void Add(const std::string& name, Handler handler);
};

}  // namespace engine

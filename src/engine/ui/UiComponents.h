#pragma once

namespace engine {

// Registers the widget toolkit's components with the ComponentRegistry under their class names, so
// that UI layouts can be written as JSON object documents and widget trees can be cloned. Field names
// in JSON are the members' names (a Sprite's `type` is "spriteType", as "type" names the component);
// enumerations take their value names ("Sliced", "ClampContent");
// references to other widgets are paths from the component's object ("foregroundPath": "Fill"); a
// Sprite's "atlas" is an atlas name; a Button's "messages" is a list of {"trigger", "target",
// "function", "argument"}. Call once at start-up (later calls do nothing).
class UiComponents {
public:
    static void Register();
};

}  // namespace engine

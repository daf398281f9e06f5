/*
 * Lets a button call the recruitment manager through a method name held as text.
 * RegisterOperations ties those names to manager methods and OnPress invokes the one set on the
 * button, so registration has to come before the first press.
 */
#include "menus/touch/squad/RurozSquadCreationButton.h"

#include "engine/core/Messages.h"
#include "engine/ui/Button.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozSquadCreationManager.h"

void RurozSquadCreationButton::RegisterOperations() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using M = RurozSquadCreationManager;
    // A new operation for these buttons needs its own pair here, spelled exactly as in
    // methodToCall.
    for (auto [name, operation] :
         {std::pair{"nextGuy", &M::nextGuy}, std::pair{"prevClass", &M::prevClass},
          std::pair{"nextClass", &M::nextClass}, std::pair{"showClassMain", &M::showClassMain},
          std::pair{"startFirstNameKeyboard", &M::startFirstNameKeyboard},
          std::pair{"startLastNameKeyboard", &M::startLastNameKeyboard}})
        engine::Messages::Register<M>(name, operation);
}

void RurozSquadCreationButton::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozSquadCreationButton>(this)](engine::Button&) {
            // The handler stays in the button's list, so it checks that this component still
            // exists.
            if (self) self->OnPress();
        });
}

void RurozSquadCreationButton::OnPress() {
    RurozUISlider* root = RurozUISlider::Instance();
    if (root && !root->NotScrolling()) return;
    if (RurozSquadCreationManager* manager = squadCreationManager.get()) manager->Invoke(methodToCall, 0);
}

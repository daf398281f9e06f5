#include "platform_sdk/HublaneMessage.h"

void HublaneMessage::Show() {
    hasBeenShown = true;
}

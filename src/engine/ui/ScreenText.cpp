/*
 * Submits its text as an immediate-mode label in each OnGUI call, unless it is empty.
 */
#include "engine/ui/ScreenText.h"

#include "engine/ui/ImmediateGui.h"

namespace engine {

void ScreenText::OnGUI() {
    if (!text.empty()) ImmediateGui::Label(x, y, width, height, text);
}

}  // namespace engine

#pragma once

// Registers the camera components and the cutscene pieces by name, so scene documents and templates can
// carry them (the scenes decide which cameras fit the screen, follow a field of view or fly in).
namespace CameraTypes {
void Register();
}

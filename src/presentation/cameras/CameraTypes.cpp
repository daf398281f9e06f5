/*
 * Ties a name string to each component type listed here, in a single call that has to run before
 * anything looks one of these types up by name.
 */
#include "presentation/cameras/CameraTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "presentation/cameras/ActionCamera.h"
#include "presentation/cameras/CafeCameraAudio.h"
#include "presentation/cameras/CamFOV.h"
#include "presentation/cameras/ClampCameraAspectRatio.h"
#include "presentation/cameras/FallowbyFlybyCam.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/cameras/LevelFlyby.h"
#include "presentation/cameras/LockCameraAspectRatio.h"
#include "presentation/cameras/OutlineFix.h"
#include "presentation/cameras/ZoomAndPinchCamera.h"
#include "presentation/cutscenes/DuctTape.h"
#include "presentation/cutscenes/ZedezuCutscene.h"
#include "shell/SafeAreaAdjuster.h"

namespace CameraTypes {

void Register() {
    using engine::ComponentRegistry;
    // The string is the lookup key and is independent of the C++ name, so renaming a class must
    // leave its string alone or documents that use the old name no longer match.
    ComponentRegistry::Register<GameCamera>("GameCamera");
    ComponentRegistry::Register<ActionCamera>("ActionCamera");
    ComponentRegistry::Register<SafeAreaAdjuster>("SafeAreaAdjuster");
    ComponentRegistry::Register<ClampCameraAspectRatio>("ClampCameraAspectRatio");
    ComponentRegistry::Register<LockCameraAspectRatio>("LockCameraAspectRatio");
    ComponentRegistry::Register<CamFOV>("CamFOV");
    ComponentRegistry::Register<ZoomAndPinchCamera>("ZoomAndPinchCamera");
    ComponentRegistry::Register<LevelFlyby>("LevelFlyby");
    ComponentRegistry::Register<FallowbyFlybyCam>("FallowbyFlybyCam");
    ComponentRegistry::Register<OutlineFix>("OutlineFix");
    ComponentRegistry::Register<CafeCameraAudio>("CafeCameraAudio");
    // BattleCameras adds this type and DuctTape directly by class, which does not depend on these
    // names.
    ComponentRegistry::Register<ZedezuCutscene>("ZedezuCutscene");
    ComponentRegistry::Register<DuctTape>("DuctTape");
}

}  // namespace CameraTypes

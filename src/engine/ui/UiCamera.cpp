/*
 * Tracks the event camera enabled last; when that one is disabled there is none, with no return to
 * an earlier camera.
 */
#include "engine/ui/UiCamera.h"

#include "engine/core/ResetRegistry.h"

namespace engine {

struct UiCameraReset {
    static void Reset() { UiCamera::current_.reset(); }
};

namespace {
const ResetRegistration kReset{"UiCamera.current", ResetScope::Process, UiCameraReset::Reset};
}  // namespace

void UiCamera::OnEnable() {
    current_ = this;
}

void UiCamera::OnDisable() {
    // A camera that a later one has replaced must not clear its successor.
    if (current_.get() == this) current_.reset();
}

}  // namespace engine

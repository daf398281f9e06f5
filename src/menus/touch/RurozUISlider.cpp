#include "menus/touch/RurozUISlider.h"

#include "engine/core/ResetRegistry.h"

namespace {
engine::Ref<RurozUISlider>& Slider() {
    static engine::Ref<RurozUISlider> slider;
    return slider;
}
}  // namespace

engine::Ref<RurozUISlider>& RurozUISlider::instance() {
    return Slider();
}

namespace {
const engine::ResetRegistration kReset{"RurozUISlider.instance", engine::ResetScope::Scene,
                                       [] { Slider().reset(); }};
}  // namespace

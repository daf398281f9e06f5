#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// The top bar of the touch menus: the silver balance and the star total. So far it keeps the figures it
// shows; its labels and navigation buttons come with the menu layout.
class RurozHeaderBar : public engine::Component {
public:
    static RurozHeaderBar* Instance() { return instance().get(); }

    int Silver() const { return silver_; }
    void Silver(int value) { silver_ = value; }
    // Re-reads the silver balance and recounts the stars into the player values.
    void UpdateBar();

protected:
    void Awake() override;

private:
    static engine::Ref<RurozHeaderBar>& instance();
    int silver_ = 0;
};

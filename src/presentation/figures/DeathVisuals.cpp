#include "presentation/figures/DeathVisuals.h"

#include <cmath>

#include "combat/Character.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "presentation/figures/FigureBuilder.h"
#include "presentation/figures/FigureParts.h"
#include "presentation/markers/OverlayElement.h"
#include "presentation/playback/GridRay.h"

using engine::Object;

namespace {

// A red ring of short bars, 0.16 across before the character's scale of 6.
Object* BuildRing() {
    Object* ring = Object::Create("DeathRing");
    constexpr int kBars = 10;
    for (int i = 0; i < kBars; ++i) {
        const float a = 6.2831853f * float(i) / kBars;
        Object* bar = FigureParts::Box(*ring, "Beat", {0.05f, 0.004f, 0.012f},
                                       {0.08f * std::cos(a), 0.01f, 0.08f * std::sin(a)}, {0.9f, 0.1f, 0.1f, 1});
        bar->transform().setLocalEulerAngles({0, -a * 57.29578f + 90.f, 0});
    }
    ring->AddComponent<DownRing>();
    return ring;
}

DeathVisuals& VisualsOf(Character& c) {
    Object& o = *c.gameObject();
    if (auto* v = o.GetComponent<DeathVisuals>()) return *v;
    return *o.AddComponent<DeathVisuals>();
}

}  // namespace

void DeathVisuals::dbnoVisual(Character& c) {
    if (c.fakeEkg || !c.gameObject()) return;
    Object* ring = engine::Templates::Exists("DeathRing") ? Object::Instantiate("DeathRing") : BuildRing();
    ring->SetParent(c.gameObject(), false);
    ring->transform().setLocalPosition({0, 0, 0});
    ring->transform().setLocalRotation(engine::Quaternion::identity());
    ring->transform().setLocalScale({6, 6, 6});
    engine::Component* held = ring->GetComponent<DownRing>();
    if (!held && !ring->components().empty()) held = ring->components().front().get();
    if (!held) held = ring->AddComponent<DownRing>();
    c.fakeEkg = held;
}

void DeathVisuals::defeatVisual(Character& c, const DeathAction& death) {
    if (!c.gameObject()) return;
    DeathVisuals& v = VisualsOf(c);
    if (death.delayed) {
        v.waitUntil_ = engine::Time::time() + kKillcamDelay;
        return;
    }
    v.Show(c);
}

void DeathVisuals::Update() {
    if (!waitUntil_ || engine::Time::time() < *waitUntil_) return;
    waitUntil_.reset();
    if (Character* c = gameObject()->GetComponent<Character>()) Show(*c);
}

void DeathVisuals::Show(Character& c) {
    waitUntil_.reset();
    shown_ = true;
    if (c.isPermadead() && c.fakeEkg) {
        if (Object* ring = c.fakeEkg->gameObject()) Object::Destroy(ring);
        c.fakeEkg.reset();
    }
    if (engine::ParticleSystem* confused = c.confusedParticle.get()) {
        if (auto* r = confused->gameObject()->GetComponent<engine::Renderer>()) r->setEnabled(false);
        if (confused->isPlaying()) confused->Stop();
    }
    if (c.isPlayer())
        if (OverlayElement* name = c.myName.get()) name->gameObject()->SetActive(false);
    if (engine::Component* outline = c.overlayOutline.get()) outline->setEnabled(false);
    // The body falls on its back; on its face or to a side where it would fall into a wall or cover and
    // vanish in it.
    if (Object* figure = FigureBuilder::Find(c)) {
        auto buried = [&] {
            for (const engine::Ref<Object>& point : {c.torsoCenter, c.headCenter})
                if (point && GridRay::InsideBlocking(point->transform().position())) return true;
            return false;
        };
        const struct {
            engine::Vector3 euler, at;
        } falls[] = {{{-90, 0, 0}, {0, 0.14f, -0.9f}},
                     {{90, 0, 0}, {0, 0.14f, 0.9f}},
                     {{0, 0, 90}, {-0.9f, 0.14f, 0}},
                     {{0, 0, -90}, {0.9f, 0.14f, 0}}};
        for (const auto& fall : falls) {
            figure->transform().setLocalEulerAngles(fall.euler);
            figure->transform().setLocalPosition(fall.at);
            if (!buried()) break;
        }
        if (buried()) {
            figure->transform().setLocalEulerAngles(falls[0].euler);
            figure->transform().setLocalPosition(falls[0].at);
        }
    }
    c.timeDiedVisual = engine::Time::time();
}

void DeathVisuals::unDefeatVisual(Character& c) {
    if (!c.gameObject()) return;
    if (auto* v = c.gameObject()->GetComponent<DeathVisuals>()) {
        v->waitUntil_.reset();
        v->shown_ = false;
    }
    if (Object* figure = FigureBuilder::Find(c)) {
        figure->transform().setLocalRotation(engine::Quaternion::identity());
        figure->transform().setLocalPosition({0, 0, 0});
    }
    if (c.myName) c.myName->gameObject()->SetActive(true);
}

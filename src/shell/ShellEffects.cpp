#include "shell/ShellEffects.h"

#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "shell/AmbientSound.h"
#include "shell/MovieManager.h"
#include "shell/MoviePlayer.h"
#include "shell/MovieRenderer.h"
#include "shell/MusicManager.h"
#include "shell/ParticlePlayer.h"
#include "shell/components/CopyTexture.h"
#include "shell/components/DeadBehaviour.h"
#include "shell/components/DeleteMeIf.h"
#include "shell/components/DepthTexture.h"
#include "shell/components/DisableSceneObjects.h"
#include "shell/components/EnableRendererOnPC.h"
#include "shell/components/FadeFlicker.h"
#include "shell/components/GarbageDay.h"
#include "shell/components/GradientFlicker.h"
#include "shell/components/IncrementRenderQueue.h"
#include "shell/components/LifetimeTracker.h"
#include "shell/components/LookAt.h"
#include "shell/components/MatchPosition.h"
#include "shell/components/ModifyTransform.h"
#include "shell/components/MyRotation.h"
#include "shell/components/NetworkManager.h"
#include "shell/components/PSVitaManager.h"
#include "shell/components/ParticleAutoDestruct.h"
#include "shell/components/ParticlePlacer.h"
#include "shell/components/PauseParticlesAfterTime.h"
#include "shell/components/RandomFlicker.h"
#include "shell/components/RandomMover.h"
#include "shell/components/RealTimeParticle.h"
#include "shell/components/RotationController.h"
#include "shell/components/Rotator.h"
#include "shell/components/SecCam.h"
#include "shell/components/Sphere.h"
#include "shell/components/TrackMouseMovement.h"
#include "shell/components/VykFacebook.h"
#include "shell/components/WiiUManager.h"
#include "shell/components/ZeroTheThing.h"
#include "shell/components/iOS7GarbageCollect.h"
#include "shell/components/player.h"

namespace {

using engine::ComponentRegistry;
using engine::FieldReader;

// Fields naming another object (a renderer, a target) are set by the code that builds the object tree;
// scene documents give the plain values below.

void LoadParticlePlayer(ParticlePlayer& p, const FieldReader& f) {
    const nlohmann::json* list = f.Raw("particles");
    if (!list) return;
    if (!list->is_array()) {
        engine::Log::Warning("ParticlePlayer.particles is not a list; ignored");
        return;
    }
    for (const nlohmann::json& element : *list) {
        if (!element.is_object()) {
            engine::Log::Warning("ParticlePlayer.particles holds an entry that is not an object; skipped");
            continue;
        }
        FieldReader entry(element, "ParticlePlayer.particles");
        ParticlePlayer::ParticleEffect effect;
        entry.Read("particleName", effect.particleName);
        std::string path;
        entry.Read("partSystem", path);  // the template holding the system
        if (!path.empty()) {
            const engine::Object* t = engine::Templates::Load(path);
            effect.partSystem = t ? t->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
            if (!effect.partSystem)
                engine::Log::Error("ParticlePlayer: " + path + " holds no particle system");
        }
        entry.Read("numParticles", effect.numParticles);
        entry.Read("sfxId", effect.sfxId);
        entry.Read("chanceToPlaySound", effect.chanceToPlaySound);
        p.particles.push_back(effect);
    }
}

void LoadMusicManager(MusicManager& m, const FieldReader& f) {
    auto clip = [&](const char* key, std::shared_ptr<const engine::AudioClip>& out) {
        std::string item;
        f.Read(key, item);
        if (!item.empty()) out = engine::AudioClips::Get(item, true);
    };
    clip("mainMenu", m.mainMenu);
    clip("actionCam", m.actionCam);
    clip("afterActionReport", m.afterActionReport);
    clip("gameOver", m.gameOver);
    clip("planningMarketplace", m.planningMarketplace);
    clip("credits", m.credits);
}

void LoadRandomMover(RandomMover& m, const FieldReader& f) {
    f.Read("allowX", m.allowX);
    f.Read("allowY", m.allowY);
    f.Read("allowZ", m.allowZ);
    f.Read("minX", m.minX);
    f.Read("maxX", m.maxX);
    f.Read("minY", m.minY);
    f.Read("maxY", m.maxY);
    f.Read("minZ", m.minZ);
    f.Read("maxZ", m.maxZ);
    f.Read("moveSpeed", m.moveSpeed);
    f.Read("minTimeToSwitchDirection", m.minTimeToSwitchDirection);
    f.Read("maxTimeToSwitchDirection", m.maxTimeToSwitchDirection);
    f.Read("switchTime", m.switchTime);
}

void RegisterEffects() {
    ComponentRegistry::Register<ParticlePlayer>("ParticlePlayer", LoadParticlePlayer);
    ComponentRegistry::Register<MusicManager>("MusicManager", LoadMusicManager);
    ComponentRegistry::Register<AmbientSound>("AmbientSound", [](AmbientSound& a, const FieldReader& f) {
        f.Read("sfxName", a.sfxName);
        f.Read("volume", a.volume);
    });
    ComponentRegistry::Register<MovieManager>("MovieManager", [](MovieManager& m, const FieldReader& f) {
        f.Read("movieWidth", m.movieWidth);
        f.Read("movieHeight", m.movieHeight);
        f.Read("tapTimeDelta", m.tapTimeDelta);
    });
    ComponentRegistry::Register<MovieRenderer>("MovieRenderer");
    ComponentRegistry::Register<MoviePlayer>("MoviePlayer");
    engine::Templates::Register(MovieManager::kTemplatePath, MovieManager::BuildTemplate);
}

void RegisterMotion() {
    ComponentRegistry::Register<FadeFlicker>("FadeFlicker", [](FadeFlicker& c, const FieldReader& f) {
        f.Read("fadeDown", c.fadeDown);
        f.Read("rate", c.rate);
    });
    ComponentRegistry::Register<RandomFlicker>("RandomFlicker", [](RandomFlicker& c, const FieldReader& f) {
        f.Read("minFrequency", c.minFrequency);
        f.Read("maxFrequency", c.maxFrequency);
        f.Read("minFlickerCount", c.minFlickerCount);
        f.Read("maxFlickerCount", c.maxFlickerCount);
        f.Read("flickerInterval", c.flickerInterval);
    });
    ComponentRegistry::Register<GradientFlicker>("GradientFlicker",
                                                 [](GradientFlicker& c, const FieldReader& f) {
                                                     f.Read("upperBound", c.upperBound);
                                                     f.Read("lowerBound", c.lowerBound);
                                                     f.Read("bounceTime", c.bounceTime);
                                                 });
    ComponentRegistry::Register<RandomMover>("RandomMover", LoadRandomMover);
    ComponentRegistry::Register<RotationController>("RotationController",
                                                    [](RotationController& c, const FieldReader& f) {
                                                        f.Read("speedX", c.speedX);
                                                        f.Read("speedY", c.speedY);
                                                        f.Read("speedZ", c.speedZ);
                                                    });
    ComponentRegistry::Register<Rotator>("Rotator");
    ComponentRegistry::Register<MyRotation>("MyRotation", [](MyRotation& c, const FieldReader& f) {
        f.Read("xRotation", c.xRotation);
        f.Read("yRotation", c.yRotation);
    });
    ComponentRegistry::Register<SecCam>("SecCam", [](SecCam& c, const FieldReader& f) {
        f.Read("lowerBound", c.lowerBound);
        f.Read("upperBound", c.upperBound);
        f.Read("speed", c.speed);
    });
    ComponentRegistry::Register<LookAt>("LookAt");
    ComponentRegistry::Register<MatchPosition>("MatchPosition", [](MatchPosition& c, const FieldReader& f) {
        f.Read("matchX", c.matchX);
        f.Read("matchY", c.matchY);
        f.Read("matchZ", c.matchZ);
    });
    ComponentRegistry::Register<ZeroTheThing>("ZeroTheThing");
    ComponentRegistry::Register<ModifyTransform>("ModifyTransform",
                                                 [](ModifyTransform& c, const FieldReader& f) {
                                                     f.Read("position", c.position);
                                                     f.Read("scale", c.scale);
                                                     f.Read("lineWidth", c.lineWidth);
                                                 });
    ComponentRegistry::Register<RealTimeParticle>("RealTimeParticle");
    engine::Messages::Register<RealTimeParticle>("PreWarm", &RealTimeParticle::PreWarm);
    ComponentRegistry::Register<ParticleAutoDestruct>("ParticleAutoDestruct");
    ComponentRegistry::Register<PauseParticlesAfterTime>(
        "PauseParticlesAfterTime",
        [](PauseParticlesAfterTime& c, const FieldReader& f) { f.Read("timer", c.timer); });
    ComponentRegistry::Register<ParticlePlacer>(
        "ParticlePlacer",
        [](ParticlePlacer& c, const FieldReader& f) { f.Read("MaxParticles", c.MaxParticles); });
    ComponentRegistry::Register<CopyTexture>("CopyTexture", [](CopyTexture& c, const FieldReader& f) {
        f.Read("_downSampleMode", c._downSampleMode);
        f.Read("_iteration", c._iteration);
    });
    ComponentRegistry::Register<IncrementRenderQueue>("IncrementRenderQueue");
    ComponentRegistry::Register<DepthTexture>("DepthTexture");
}

void RegisterLifetime() {
    ComponentRegistry::Register<DeadBehaviour>("DeadBehaviour");
    ComponentRegistry::Register<DeleteMeIf>(
        "DeleteMeIf", [](DeleteMeIf& c, const FieldReader& f) { f.Read("isJtf2", c.isJtf2); });
    ComponentRegistry::Register<DisableSceneObjects>("DisableSceneObjects",
                                                     [](DisableSceneObjects& c, const FieldReader& f) {
                                                         f.Read("disableForVita", c.disableForVita);
                                                         f.Read("disableForWiiU", c.disableForWiiU);
                                                     });
    ComponentRegistry::Register<EnableRendererOnPC>("EnableRendererOnPC");
    ComponentRegistry::Register<LifetimeTracker>("LifetimeTracker");
    ComponentRegistry::Register<GarbageDay>("GarbageDay");
    ComponentRegistry::Register<iOS7GarbageCollect>("iOS7GarbageCollect");
    engine::Messages::Register<iOS7GarbageCollect>("iOSMemoryWarningReceiver",
                                                   &iOS7GarbageCollect::iOSMemoryWarningReceiver);
    ComponentRegistry::Register<NetworkManager>("NetworkManager");
    ComponentRegistry::Register<WiiUManager>("WiiUManager");
    ComponentRegistry::Register<PSVitaManager>("PSVitaManager");
    ComponentRegistry::Register<VykFacebook>("VykFacebook");
    ComponentRegistry::Register<TrackMouseMovement>("TrackMouseMovement");
    ComponentRegistry::Register<Sphere>("Sphere");
    ComponentRegistry::Register<player>("player");
}

}  // namespace

void RegisterShellEffects() {
    RegisterEffects();
    RegisterMotion();
    RegisterLifetime();
}

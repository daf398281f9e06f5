/*
 * Gives the engine's registry a string name for each of the shell's effect, movement and upkeep
 * component types. RegisterShellEffects runs three private groups that share no state of their
 * own. Besides the types, two methods are registered as named messages and one object template is
 * bound to a path. A further component needs its header included above and a line in one of the
 * groups.
 */
#include "shell/ShellEffects.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/Templates.h"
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

// The string is written by hand beside the type, so renaming a class in C++ does not change the
// name it is registered under.
void RegisterEffects() {
    ComponentRegistry::Register<ParticlePlayer>("ParticlePlayer");
    ComponentRegistry::Register<MusicManager>("MusicManager");
    ComponentRegistry::Register<AmbientSound>("AmbientSound");
    ComponentRegistry::Register<MovieManager>("MovieManager");
    ComponentRegistry::Register<MovieRenderer>("MovieRenderer");
    ComponentRegistry::Register<MoviePlayer>("MoviePlayer");
    // Hands over the build function and the path, not a finished object. Both come from
    // MovieManager, so the path is spelled in one place.
    engine::Templates::Register(MovieManager::kTemplatePath, MovieManager::BuildTemplate);
}

// A type with a method that must also be reachable by name takes two lines here, one for
// ComponentRegistry and one for Messages; the others need only the first.
void RegisterMotion() {
    ComponentRegistry::Register<FadeFlicker>("FadeFlicker");
    ComponentRegistry::Register<RandomFlicker>("RandomFlicker");
    ComponentRegistry::Register<GradientFlicker>("GradientFlicker");
    ComponentRegistry::Register<RandomMover>("RandomMover");
    ComponentRegistry::Register<RotationController>("RotationController");
    ComponentRegistry::Register<Rotator>("Rotator");
    ComponentRegistry::Register<MyRotation>("MyRotation");
    ComponentRegistry::Register<SecCam>("SecCam");
    ComponentRegistry::Register<LookAt>("LookAt");
    ComponentRegistry::Register<MatchPosition>("MatchPosition");
    ComponentRegistry::Register<ZeroTheThing>("ZeroTheThing");
    ComponentRegistry::Register<ModifyTransform>("ModifyTransform");
    ComponentRegistry::Register<RealTimeParticle>("RealTimeParticle");
    // The compiler checks that the method pointer exists, but not the string: a sender that spells
    // the message differently gets no compile error.
    engine::Messages::Register<RealTimeParticle>("PreWarm", &RealTimeParticle::PreWarm);
    ComponentRegistry::Register<ParticleAutoDestruct>("ParticleAutoDestruct");
    ComponentRegistry::Register<PauseParticlesAfterTime>("PauseParticlesAfterTime");
    ComponentRegistry::Register<ParticlePlacer>("ParticlePlacer");
    ComponentRegistry::Register<CopyTexture>("CopyTexture");
    ComponentRegistry::Register<IncrementRenderQueue>("IncrementRenderQueue");
    ComponentRegistry::Register<DepthTexture>("DepthTexture");
}

// The names repeat the class names exactly, including the lower-case first letters of
// iOS7GarbageCollect and player. Changing the case would register a different string.
void RegisterLifetime() {
    ComponentRegistry::Register<DeadBehaviour>("DeadBehaviour");
    ComponentRegistry::Register<DeleteMeIf>("DeleteMeIf");
    ComponentRegistry::Register<DisableSceneObjects>("DisableSceneObjects");
    ComponentRegistry::Register<EnableRendererOnPC>("EnableRendererOnPC");
    ComponentRegistry::Register<LifetimeTracker>("LifetimeTracker");
    ComponentRegistry::Register<GarbageDay>("GarbageDay");
    ComponentRegistry::Register<iOS7GarbageCollect>("iOS7GarbageCollect");
    // Bound in the same way as PreWarm: the string is the message name and the pointer is the
    // method behind it.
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

// The order of the three calls is free, since no group reads anything that another one has
// registered.
void RegisterShellEffects() {
    RegisterEffects();
    RegisterMotion();
    RegisterLifetime();
}

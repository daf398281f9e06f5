/*
 * Plays one full-screen movie on a throwaway copy of a template. PlayFullScreenMovie makes the
 * copy and starts PlayRoutine, which locks the menu, sets up the player and then waits frame by
 * frame on `playing`. Update clears that flag when the player is gone, has failed, has run out or
 * is tapped away, and the routine then releases the menu and destroys the object. Locking and
 * releasing the menu must stay paired, so OnDestroy releases it for a movie that is still playing.
 */
#include "shell/MovieManager.h"

#include "campaign/MenuLinks.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "platform_sdk/Hublane.h"
#include "shell/MovieClip.h"
#include "shell/MoviePlayer.h"
#include "shell/MovieRenderer.h"

namespace {
// The movie's objects sit on a layer of their own, which only the movie camera draws.
constexpr int kMovieLayer = 30;
constexpr float kCameraDistance = 10;

// Gives the quad a material of its own, so that colouring the backdrop leaves the movie quad
// alone. The layer has to be the movie layer, or the movie camera's mask would leave the quad out.
engine::Object* MovieQuad(const std::string& name, engine::Object& parent, engine::Color color) {
    engine::Object* quad = engine::Primitives::Create(engine::PrimitiveType::Quad, name, &parent);
    quad->setLayer(kMovieLayer);
    auto material = std::make_shared<engine::Material>("Unlit");
    material->setColor(color);
    quad->GetComponent<engine::MeshRenderer>()->setSharedMaterial(material);
    return quad;
}
}  // namespace

MovieManager* MovieManager::PlayFullScreenMovie(const std::string& path, engine::Color backgroundColor,
                                                bool movieCancelOnInput) {
    engine::Object* object =
        engine::Object::Instantiate(kTemplatePath, engine::Vector3::zero(), engine::Quaternion::identity());
    auto* manager = object ? object->GetComponent<MovieManager>() : nullptr;
    if (!manager) {
        engine::Log::Error("MovieManager - no movie template; " + path + " not played");
        // The template was found but carries no manager, so nothing else would remove this copy.
        if (object) engine::Object::Destroy(object);
        return nullptr;
    }
    manager->StartCoroutine(manager->PlayRoutine(path, backgroundColor, movieCancelOnInput));
    return manager;
}

// The path is taken by value because the coroutine goes on after its caller has returned, when a
// reference to the caller's string could dangle.
engine::Coroutine MovieManager::PlayRoutine(std::string path, engine::Color backgroundColor,
                                            bool cancelOnInput) {
    SetMenuForMovie(true);
    if (!InternalPlayFullScreenMovie(path, backgroundColor, cancelOnInput)) {
        engine::Log::Error("MovieManager - Failed to Play Mobile Movie " + path);
        // `playing` was never set on this way out, so OnDestroy would not release the menu; it has
        // to happen here.
        SetMenuForMovie(false);
        engine::Object::Destroy(gameObject());
        co_return;
    }
    engine::Log::Info("MovieManager - Played Mobile Movie " + path);
    while (playing) co_await engine::NextFrame();
    SetMenuForMovie(false);
    engine::Object::Destroy(gameObject());
}

bool MovieManager::InternalPlayFullScreenMovie(const std::string& playMovieName,
                                               engine::Color backgroundColor, bool cancelOnInput) {
    movieCancelOnInput = cancelOnInput;
    // A touch already down when the movie starts (the tap that started it) is no tap on the movie.
    touching = TouchingNow();
    MoviePlayer* player = gameObject()->AddComponent<MoviePlayer>();
    videoPlayer = player;
    if (engine::Camera* camera = camera1.get()) camera->backgroundColor = backgroundColor;
    if (engine::Object* backdrop = background.get())
        if (auto* renderer = backdrop->GetComponent<engine::MeshRenderer>())
            renderer->material()->setColor(backgroundColor);
    engine::Log::Info("MovieManager - Playing Movie 1 " + playMovieName);

    if (!playMovieName.empty()) {
        // The cut is at the first dot of the whole path. Without a dot, find gives npos and substr
        // keeps the full name.
        videoClip = MovieClip::Load(playMovieName.substr(0, playMovieName.find('.')));
        engine::Log::Info(std::string("MovieManager - Playing Movie 2 ") + (videoClip ? "True" : "False"));
    }
    // Without a clip nothing would ever end the playback, and the menu would stay locked.
    if (!videoClip) return false;
    Letterbox();

    engine::Ref<MovieManager> self(this);
    // The callback holds a handle and checks it instead of keeping a bare `this`. It only raises
    // `error`; the next Update ends the movie.
    player->errorReceived = [self](const std::string& message) {
        engine::Log::Error("MovieManager - Error:" + message);
        if (MovieManager* manager = self.get()) manager->error = true;
    };
    // A new texture is made in the size of the one held so far (320 by 180 from BuildTemplate), so
    // painting the clip does not write into the template's. Without one, the movie's own size is
    // used.
    int width = texture ? texture->width() : int(movieWidth);
    int height = texture ? texture->height() : int(movieHeight);
    texture = std::make_shared<engine::Texture>(width, height);
    if (material) material->setMainTexture(texture);
    player->clip = videoClip;
    player->targetTexture = texture;
    if (engine::Object* caption = gameObject()->FindDescendant("Caption"))
        player->captionLabel = caption->GetComponent<engine::Label>();
    if (auto* source = GetComponent<engine::AudioSource>()) source->setEnabled(true);
    // Clip, texture, label and callback must be set before this call, which uses them at once. A
    // clip of length 0 reports its error inside it; `playing` still becomes true below, and the
    // next Update sees `error` and ends the movie in the usual way.
    player->Play();
    engine::Log::Info("MovieManager - Playing Movie 3");
    playing = true;
    return playing;
}

void MovieManager::Letterbox() {
    engine::Camera* camera = camera1.get();
    if (!camera) return;
    // orthographicSize is half the visible height, so a size of 5 gives a view 10 units high.
    float h = 2.0f * camera->orthographicSize;
    float screenAspect = float(camera->pixelWidth()) / float(camera->pixelHeight());
    float movieAspect = movieWidth / movieHeight;
    if (engine::Object* quad = foreground.get()) {
        // The quad fills the tighter side and keeps the movie's shape. With a 1280 by 720 movie
        // and h = 10, a 2400 by 1080 screen (2.22 against 1.78) gives about 17.8 by 10, with bars
        // left and right; a 4:3 screen gives about 13.3 by 7.5, with bars above and below.
        if (screenAspect > movieAspect) {
            quad->transform().setLocalScale({h * movieAspect, h, 0.1f});
        } else {
            quad->transform().setLocalScale({h * screenAspect, h * screenAspect / movieAspect, 0.1f});
        }
        // With the camera at z = -10 this puts the movie quad in front of the backdrop, which is
        // given no offset.
        quad->transform().setLocalPosition({0, 0, -3});
    }
    if (engine::Object* quad = background.get()) quad->transform().setLocalScale({h * screenAspect, h, 0.1f});
}

void MovieManager::Update() {
    bool touchingNow = TouchingNow();
    // A tap counts only in the frame the touch begins; a finger held down gives 0 from the next
    // frame on.
    tapCount = touchingNow && !touching ? 1 : 0;
    touching = touchingNow;
    if (!playing) return;
    MoviePlayer* player = videoPlayer.get();
    // A player that is prepared but not playing has reached the end of its clip.
    if (!player || error || (player->isPrepared() && !player->isPlaying()) ||
        (movieCancelOnInput && tapCount > 0))
        playing = false;
}

void MovieManager::OnDestroy() {
    // PlayRoutine finishes only after `playing` is false, so the menu is not released a second
    // time here.
    if (playing) SetMenuForMovie(false);
    playing = false;
}

// The handles taken over from the template have to point at the copy's own camera and quads, or
// the movie would be laid out on the template's. The remapping comes first because the material is
// then fetched through `foreground`.
void MovieManager::OnCloned(const engine::CloneMap& map) {
    map.Remap(plane);
    map.Remap(camera1);
    map.Remap(foreground);
    map.Remap(background);
    map.Remap(videoPlayer);
    // The copy draws on its own quad's own material, so the template's stays untouched.
    if (engine::Object* quad = foreground.get())
        if (auto* renderer = quad->GetComponent<engine::MeshRenderer>()) material = renderer->material();
}

void MovieManager::SetMenuForMovie(bool moviePlaying) {
    MenuLinks::SlidingEnabled(!moviePlaying);
    Hublane::SetIconSize(moviePlaying ? Hublane::IconSize::Small : Hublane::IconSize::Large);
}

bool MovieManager::TouchingNow() {
    // The mouse stands in for a finger on the desktop.
    return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0);
}

// Builds the object tree that each playback copies. InternalPlayFullScreenMovie finds the label by
// the object name "Caption", so the two names must stay equal.
void MovieManager::BuildTemplate(engine::Object& root) {
    auto* manager = root.AddComponent<MovieManager>();
    root.AddComponent<engine::AudioSource>();
    root.setLayer(kMovieLayer);

    engine::Object* cameraObject = engine::Object::Create("Camera", &root);
    cameraObject->setLayer(kMovieLayer);
    cameraObject->transform().setLocalPosition({0, 0, -kCameraDistance});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    camera->depth = 100;  // over every other camera
    camera->cullingMask = 1 << kMovieLayer;
    camera->backgroundColor = engine::Color::black();
    manager->camera1 = camera;

    manager->background = MovieQuad("Background", root, engine::Color::black());
    engine::Object* quad = MovieQuad("Foreground", root, engine::Color::white());
    quad->AddComponent<MovieRenderer>();
    manager->foreground = quad;
    manager->plane = quad;
    manager->material = quad->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    manager->texture = std::make_shared<engine::Texture>(320, 180);

    engine::Object* card = engine::Object::Create("TitleCard", &root);
    card->AddComponent<engine::UiRoot>()->manualHeight = 720;
    auto* caption = engine::Object::Create("Caption", card)->AddComponent<engine::Label>();
    caption->fontSize = 48;
    caption->alignment = engine::UiTextAlignment::Center;
    caption->depth = 1000;
}

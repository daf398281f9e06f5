#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Camera;
class Material;
class Object;
class Texture;
}  // namespace engine
class MovieClip;
class MoviePlayer;

// Full-screen movie playback from the menus: the template "MovieManager" (an orthographic camera, a
// backdrop quad and the movie quad letterboxed to the movie's aspect) plays one clip and removes
// itself when the clip ends, fails or, when asked, is cancelled by a tap. While it plays the menu does
// not slide and the platform's overlay icon is small.
class MovieManager : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "MovieManager";

    float movieWidth = 1280;
    float movieHeight = 720;
    float tapTimeDelta = 0.3f;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("movieWidth", s.movieWidth);
        visit("movieHeight", s.movieHeight);
        visit("tapTimeDelta", s.tapTimeDelta);
    }

    bool touching = false;
    int tapCount = 0;
    bool movieCancelOnInput = false;
    engine::Ref<engine::Object> plane;
    bool playing = false;
    engine::Ref<engine::Camera> camera1;
    std::shared_ptr<engine::Texture> texture;
    std::shared_ptr<const MovieClip> videoClip;
    engine::Ref<MoviePlayer> videoPlayer;
    bool error = false;
    engine::Ref<engine::Object> foreground;
    engine::Ref<engine::Object> background;
    std::shared_ptr<engine::Material> material;

    // Instantiates the template at the origin and plays `path` ("Video/id.mp4" plays the clip
    // "Video/id"). The manager, or none when the template is missing (logged).
    static MovieManager* PlayFullScreenMovie(const std::string& path, engine::Color backgroundColor,
                                             bool movieCancelOnInput);
    bool Playing() const { return playing; }

    // Builds the "MovieManager" template (registered at start-up).
    static void BuildTemplate(engine::Object& root);

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void Update() override;
    // A movie cut short by a scene change still gives the menu back.
    void OnDestroy() override;

private:
    engine::Coroutine PlayRoutine(std::string path, engine::Color backgroundColor, bool cancelOnInput);
    bool InternalPlayFullScreenMovie(const std::string& playMovieName, engine::Color backgroundColor,
                                     bool cancelOnInput);
    // Sizes the quads for the clip on the camera's screen.
    void Letterbox();
    // Menu sliding and the overlay icon, as they are while a movie plays (or not).
    static void SetMenuForMovie(bool moviePlaying);
    static bool TouchingNow();
};

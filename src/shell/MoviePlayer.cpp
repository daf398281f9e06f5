/*
 * Runs a clip as a timer: Play paints the card once and starts the clock, and Update stops it when
 * the clip's length is reached.
 */
#include "shell/MoviePlayer.h"

#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "shell/MovieClip.h"

void MoviePlayer::Play() {
    if (!clip) return ReportError("no clip to play");
    // The clip is known to be set here, so isPrepared can only fail on the length.
    if (!isPrepared()) return ReportError("clip " + clip->name + " has no length");
    if (targetTexture) {
        targetTexture->Fill(clip->color.ToColor32());
        targetTexture->Apply();
    }
    if (engine::Label* label = captionLabel.get()) label->text = clip->caption;
    time_ = 0;
    playing_ = true;
}

void MoviePlayer::Stop() {
    playing_ = false;
    time_ = 0;
}

bool MoviePlayer::isPrepared() const {
    return clip && clip->length > 0.0f;
}

void MoviePlayer::Update() {
    if (!playing_) return;
    if (!clip) return Stop();
    time_ += engine::Time::unscaledDeltaTime();
    // At the natural end time_ keeps its value, whereas Stop puts it back to 0.
    if (time_ >= clip->length) playing_ = false;
}

void MoviePlayer::ReportError(const std::string& message) {
    playing_ = false;
    if (errorReceived) errorReceived(message);
}

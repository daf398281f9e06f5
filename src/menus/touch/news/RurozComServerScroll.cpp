/*
 * Moves a news label along x and steps through the lines of a text requested at the start. Start
 * sends the request and Update polls it before each move, so the reply is taken in on the main
 * thread. Until lines arrive the label moves and wraps with its text left alone.
 */
#include "menus/touch/news/RurozComServerScroll.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "shell/LocStrings.h"

std::string RurozComServerScroll::NewsAddress() const {
    return sourceUrl + "_" + LocStrings::region + ".txt?" +
           std::to_string(engine::Random::Cosmetic().Range(0, 666666));
}

void RurozComServerScroll::Start() {
    label = GetComponent<engine::Label>();
    LoadRemoteString();
}

void RurozComServerScroll::LoadRemoteString() {
    if (sourceUrl.empty()) {
        fetchEnded_ = true;
        fetchError_ = "no news address";
        return;
    }
    fetchEnded_ = false;
    fetchError_.clear();
    request_ = std::make_unique<engine::WebRequest>(NewsAddress());
}

void RurozComServerScroll::PollFetch() {
    if (!request_ || !request_->done()) return;
    // Taking the request out of the member leaves it null, so a reply is handled once.
    std::unique_ptr<engine::WebRequest> request = std::move(request_);
    fetchEnded_ = true;
    if (!request->ok()) {
        fetchError_ = request->error();
        engine::Log::Warning("news: " + fetchError_ + "; no news shown");
        return;
    }
    std::string text = request->text();
    remoteStrings.clear();
    size_t from = 0;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
        remoteStrings.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    // The rest after the last newline is added even when empty, so the list has at least one entry
    // and index 0 below is valid: "a\n" gives "a" and "".
    remoteStrings.push_back(text.substr(from));
    stringIndex = 0;
    if (label) label->text = remoteStrings[0];
    PutAtStart();
}

void RurozComServerScroll::PutAtStart() {
    transform().setLocalPosition({float(initX), startY, startZ});
}

void RurozComServerScroll::OnEnable() {
    PutAtStart();
}

void RurozComServerScroll::Update() {
    PollFetch();
    engine::Vector3 p = transform().localPosition();
    p.x += scrollSpeed * engine::Time::deltaTime();
    transform().setLocalPosition(p);
    if (p.x >= float(minimumX)) return;
    PutAtStart();
    if (remoteStrings.empty()) return;
    // Wraps after the last line: with three lines, index 2 goes back to 0. The empty check above
    // keeps the divisor from being zero.
    stringIndex = (stringIndex + 1) % int(remoteStrings.size());
    if (label) label->text = remoteStrings[size_t(stringIndex)];
}

#include "platform_sdk/Hublane.h"

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"

#include <utility>

namespace {
std::optional<Hublane::IconSize> lastIconSize;
std::deque<Hublane::SentEvent> sent;
std::deque<std::string> ads;
int reviews = 0;

void keep(Hublane::SentEvent event) {
    sent.push_back(std::move(event));
    if (sent.size() > Hublane::kSentEventsKept) sent.pop_front();
}
}  // namespace

void Hublane::Event(const std::string& tag) {
    keep({tag, std::nullopt});
}

void Hublane::Event(const std::string& tag, float value) {
    keep({tag, value});
}

const std::deque<Hublane::SentEvent>& Hublane::sentEvents() {
    return sent;
}

void Hublane::SetIconSize(IconSize size) {
    if (size != IconSize::Small && size != IconSize::Large) {
        engine::Log::Warning("Hublane: unknown icon size " + std::to_string(int(size)) + "; ignored");
        return;
    }
    lastIconSize = size;
}

std::optional<Hublane::IconSize> Hublane::iconSize() {
    return lastIconSize;
}

void Hublane::ShowAd(const std::string& tag, const std::function<void()>& done) {
    ads.push_back(tag);
    if (ads.size() > kSentEventsKept) ads.pop_front();
    if (done) done();
}

const std::deque<std::string>& Hublane::adsShown() {
    return ads;
}

bool Hublane::RequestReviewIfRelevant() {
    ++reviews;
    return false;
}

int Hublane::reviewRequests() {
    return reviews;
}

void Hublane::ResetForTests() {
    lastIconSize.reset();
    ads.clear();
    reviews = 0;
    sent.clear();
    cheatModeReported() = false;
}

namespace {
const engine::ResetRegistration kReset{"Hublane", engine::ResetScope::Process,
                                       [] { Hublane::ResetForTests(); }};
}  // namespace

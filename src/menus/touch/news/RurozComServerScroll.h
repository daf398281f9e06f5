#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Label.h"

// The news ticker: fetches a text of news lines once per scene (the address `sourceUrl` + "_" + the
// string tables' region + ".txt?" + a random number, against caches) and moves its label along x,
// showing the next line each time it passes `minimumX`. A reply that is not plain news (see
// engine::WebRequest) is logged and shows nothing.
class RurozComServerScroll : public engine::Component {
public:
    bool offScreen = true;
    int minimumX = 300;
    float scrollSpeed = 100;
    int initX = -666;
    std::string sourceUrl;
    std::vector<std::string> remoteStrings;
    int stringIndex = 0;
    engine::Ref<engine::Label> label;
    // The start of every line, beside initX.
    float startY = -103.1462f;
    float startZ = -174.8918f;

    // The address of this scene's fetch (with its random number).
    std::string NewsAddress() const;
    void LoadRemoteString();
    // Whether the fetch has ended, and why it failed ("" when it did not).
    bool fetchEnded() const { return fetchEnded_; }
    const std::string& fetchError() const { return fetchError_; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void PutAtStart();
    void PollFetch();
    std::unique_ptr<engine::WebRequest> request_;
    bool fetchEnded_ = false;
    std::string fetchError_;
};

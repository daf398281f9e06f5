#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/net/WebRequest.h"
#include "platform_sdk/mercenary/MercData.h"

class ServerRequestRunner;

// The client of the mercenary service: a player uploads a soldier as his mercenary, fetches it back, fetches
// another player's as an enemy by level, reports an enemy mercenary's kills and experience, and sends log
// lines. Every request is a GET of a page under the base address with the access key as its first query
// value; replies are "key:value:key:value...". Every request with a callback ends in exactly one callback
// (with none when it failed), unless a scene load abandons it first.
//
// The base address and the access key are settings: STACKUP_MERCENARY_URL and STACKUP_MERCENARY_KEY in
// the environment, else "MercenaryServerName" and "MercenaryServerKey" in the settings store. The key is
// shared by every copy of the game, so it proves nothing about a client; it never appears in the log.
class Server {
public:
    static constexpr const char* kPlayerIdKey = "UniquePlayerID";
    static constexpr const char* kUrlVariable = "STACKUP_MERCENARY_URL";
    static constexpr const char* kKeyVariable = "STACKUP_MERCENARY_KEY";
    static constexpr const char* kUrlSetting = "MercenaryServerName";
    static constexpr const char* kKeySetting = "MercenaryServerKey";

    using Reply = std::map<std::string, std::string>;
    using IdCallback = std::function<void(std::optional<int32_t>)>;
    using MercCallback = std::function<void(std::optional<MercData>)>;

    // The shared instance; makes the request runner when a scene load took it, and asks for the player's
    // id while none is known.
    static Server& Instance();

    void Log(const std::string& aType, const std::string& aMessage);
    void GetPlayerID(IdCallback onReceiveID);
    void SubmitPlayerMercenary(const MercData& aMercenary);
    void GetPlayerMercenary(MercCallback onReceiveMerc);
    void GetEnemyMercenary(int aLevel, int aRange, MercCallback onReceiveMerc);
    void UpdateEnemyMercenary(int aMercPlayerID, int aKills, int aXPGain);

    // Whether the device reaches a network and the request runner exists.
    bool CanConnect() const;
    // The reply's pairs; an odd count logs its line and gives an empty map; a key given twice gives none.
    static std::optional<Reply> ParseReply(const std::string& aText);

    int32_t playerID() const { return mPlayerID; }
    // The bounds of every reply (the service sets none): its size and the wait for it.
    engine::WebRequest::Options limits{.maxBytes = 4096, .timeoutSeconds = 10, .plainTextOnly = false};

    static void ResetForTests();

private:
    using Handler = std::function<void(const std::optional<Reply>&)>;

    void VerifyPlayerID();
    // The base address and the key, or none (said once per process).
    bool Settings(std::string& base, std::string& key) const;
    // Sends the page's request with the key first; `handler` (may be empty) gets the reply, or none when the
    // request failed. False, and nothing sent, when it cannot be sent.
    bool Send(const std::string& page, const engine::WebRequest::Query& query, Handler handler);
    // Runs `call` in the next frame (a request that could not be sent still ends in its callback).
    void Later(std::function<void()> call);
    void HandleMercenary(const std::optional<Reply>& reply, bool enemy, const MercCallback& callback);

    engine::Ref<ServerRequestRunner> mServerObject;
    int32_t mPlayerID = -1;
    bool idRequested_ = false;
};

// The request runner: a plain component on the scene object "ServerObject" (not kept across scene loads)
// that polls the requests in flight and runs their replies on the main thread.
class ServerRequestRunner : public engine::Component {
public:
    // Polls the request from the next frames on; `done` gets its reply text when it ends, none when it fails.
    void Run(std::unique_ptr<engine::WebRequest> request, std::string shownAddress,
             std::function<void(const std::optional<std::string>&)> done);
    void Later(std::function<void()> call);
    size_t pending() const { return requests_.size() + later_.size(); }

protected:
    void Update() override;

private:
    struct InFlight {
        std::unique_ptr<engine::WebRequest> request;
        std::string shownAddress;
        std::function<void(const std::optional<std::string>&)> done;
    };
    std::vector<InFlight> requests_;
    std::vector<std::pair<int, std::function<void()>>> later_;  // with the frame they were queued in
};

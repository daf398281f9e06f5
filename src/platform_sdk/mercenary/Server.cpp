/*
 * Talks to the mercenary web service: it obtains and stores the player's id, submits his
 * mercenary, fetches his own or an enemy's, and reports an enemy's results. Send builds the
 * address and hands a request to the ServerRequestRunner, whose Update polls it and passes the
 * text through ParseReply to the handler. A fetch that can't start is answered through Later, so
 * no callback runs inside the call that asked for it. Instance creates the runner that sending
 * needs, and the mercenary calls also need a player id other than -1.
 */
#include "platform_sdk/mercenary/Server.h"

#include <cstdlib>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "engine/net/Reachability.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"

namespace {

std::optional<Server> instance;
bool unconfiguredSaid = false;

const engine::ResetRegistration kReset{"Mercenary server", engine::ResetScope::Process,
                                       [] { Server::ResetForTests(); }};

// The environment variable wins over the settings store; one that is set but empty counts as
// unset.
std::string Setting(const char* variable, const char* key) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
    return engine::SettingsStore::GetString(key, "");
}

// A whole decimal number within [low, high]; false for anything else (a number too wide for its field
// is refused, not cut).
bool ParseNumber(const Server::Reply& reply, const char* key, int64_t low, int64_t high, int64_t& out,
                 std::string& why) {
    auto it = reply.find(key);
    if (it == reply.end()) {
        why = std::string("no ") + key;
        return false;
    }
    const std::string& text = it->second;
    // A sign is skipped for the digit check, so "-" alone has no digit and is refused. At most 11
    // digits pass, which strtoll reads into 64 bits without overflow, while an int32_t needs 10 at
    // most. "300" for a field of 0 to 100 passes here and fails the range check below.
    size_t i = text.size() > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    bool digits = i < text.size() && text.size() - i <= 11;
    for (size_t k = i; digits && k < text.size(); ++k) digits = text[k] >= '0' && text[k] <= '9';
    if (!digits) {
        why = std::string(key) + " is no number: " + text;
        return false;
    }
    const int64_t value = std::strtoll(text.c_str(), nullptr, 10);
    if (value < low || value > high) {
        why = std::string(key) + " out of range: " + text;
        return false;
    }
    out = value;
    return true;
}

std::optional<MercData> MercenaryFrom(const Server::Reply& reply, std::string& why) {
    MercData m;
    auto name = [&](const char* key, std::string& field) {
        auto it = reply.find(key);
        if (it == reply.end()) {
            why = std::string("no ") + key;
            return false;
        }
        field = it->second;
        return true;
    };
    constexpr int64_t kInt = std::numeric_limits<int32_t>::max(),
                      kIntMin = std::numeric_limits<int32_t>::min();
    int64_t id, health, speed, accuracy, reaction, evasion, special, level, games, kills, xp;
    // The chain stops at the first failure, so `why` names the first missing or bad field. The
    // numbers after it stay uninitialised and must not be read unless ok is true.
    const bool ok = name("firstName", m.mFirstName) && name("lastName", m.mLastName) &&
                    ParseNumber(reply, "playerID", kIntMin, kInt, id, why) &&
                    ParseNumber(reply, "maxHealth", 1, std::numeric_limits<int16_t>::max(), health, why) &&
                    ParseNumber(reply, "speed", 0, 100, speed, why) &&
                    ParseNumber(reply, "accuracy", 0, 100, accuracy, why) &&
                    ParseNumber(reply, "reaction", 0, 100, reaction, why) &&
                    ParseNumber(reply, "evasion", 0, 100, evasion, why) &&
                    ParseNumber(reply, "special", 0, 100, special, why) &&
                    ParseNumber(reply, "level", 1, 30, level, why) &&
                    ParseNumber(reply, "gameCount", kIntMin, kInt, games, why) &&
                    ParseNumber(reply, "killCount", kIntMin, kInt, kills, why) &&
                    ParseNumber(reply, "xpGained", kIntMin, kInt, xp, why);
    if (!ok) return std::nullopt;
    // None of these casts can cut a value, because each range checked above fits its field.
    m.mPlayerID = int32_t(id);
    m.mMaxHealth = int16_t(health);
    m.mSpeed = uint8_t(speed);
    m.mAccuracy = uint8_t(accuracy);
    m.mReaction = uint8_t(reaction);
    m.mEvasion = uint8_t(evasion);
    m.mSpecial = uint8_t(special);
    m.mLevel = uint8_t(level);
    m.mGameCount = int32_t(games);
    m.mKillCount = int32_t(kills);
    m.mXPGained = int32_t(xp);
    return m;
}

}  // namespace

Server& Server::Instance() {
    if (!instance) instance.emplace();
    Server& s = *instance;
    // Also true when the runner has gone while the Server stayed, so a new runner is made for the
    // same instance.
    if (!s.mServerObject) {
        engine::Object* object = engine::Object::Create("ServerObject");
        s.mServerObject = object->AddComponent<ServerRequestRunner>();
        s.idRequested_ = false;  // an id request in flight went with the old runner
        // The runner must be in place first: if the id request can't start, the answer goes
        // through Later, which calls Instance when there is no runner.
        s.VerifyPlayerID();
    } else if (s.mPlayerID == -1 && !s.idRequested_) {
        // Still no id and no request under way: an earlier attempt failed, and each call of
        // Instance may try again.
        s.VerifyPlayerID();
    }
    return s;
}

void Server::VerifyPlayerID() {
    // -1 stands for no id, both in the store's default and in mPlayerID; a stored id saves the
    // request.
    mPlayerID = engine::SettingsStore::GetInt(kPlayerIdKey, -1);
    if (mPlayerID != -1) return;
    // Set before the request, so that calls of Instance made meanwhile don't start a second one.
    // The callback clears it on success and failure alike.
    idRequested_ = true;
    GetPlayerID([this](std::optional<int32_t> id) {
        idRequested_ = false;
        // Nothing is stored on failure, which leaves mPlayerID at -1 and lets Instance ask again.
        if (!id || *id == -1) return;
        mPlayerID = *id;
        engine::SettingsStore::SetInt(kPlayerIdKey, *id);
        engine::Log::Info("Acquired playerID: " + std::to_string(*id));
    });
}

bool Server::CanConnect() const {
    return engine::Reachability::Current() != engine::Reachability::Kind::NotReachable && mServerObject &&
           mServerObject->gameObject();
}

bool Server::Settings(std::string& base, std::string& key) const {
    base = Setting(kUrlVariable, kUrlSetting);
    key = Setting(kKeyVariable, kKeySetting);
    if (!base.empty() && !key.empty()) return true;
    // Logged once until ResetForTests clears the flag, since every Send comes through here. With
    // both values missing, the line names only the address.
    if (!unconfiguredSaid) {
        unconfiguredSaid = true;
        engine::Log::Warning(std::string("mercenary service: no ") +
                             (base.empty() ? "address" : "access key") + " set (" +
                             (base.empty() ? kUrlVariable : kKeyVariable) + " or " +
                             (base.empty() ? kUrlSetting : kKeySetting) + "); nothing is sent");
    }
    return false;
}

void Server::Later(std::function<void()> call) {
    if (!call) return;
    if (ServerRequestRunner* runner = mServerObject.get()) {
        runner->Later(std::move(call));
        return;
    }
    // Without a runner, Instance makes one, so the call is still queued and not lost.
    Instance().mServerObject->Later(std::move(call));
}

// False means that nothing was sent and the handler will not be called, so a caller that owes an
// answer has to give it itself. After true, the handler runs from the runner's Update.
bool Server::Send(const std::string& page, const engine::WebRequest::Query& query, Handler handler) {
    std::string base, key;
    if (!CanConnect() || !Settings(base, key)) return false;
    if (!base.empty() && base.back() != '/') base += '/';
    // The key has to stay the first entry: the copy made for the log blanks entry 0.
    engine::WebRequest::Query withKey{{"key", key}};
    withKey.insert(withKey.end(), query.begin(), query.end());
    const std::string url = engine::WebRequest::WithQuery(base + page, withKey);
    engine::WebRequest::Query shown = withKey;
    shown[0].second.clear();  // the log never shows the key
    const std::string shownAddress = engine::WebRequest::WithQuery(base + page, shown);
    mServerObject->Run(std::make_unique<engine::WebRequest>(url, limits), shownAddress,
                       [handler](const std::optional<std::string>& text) {
                           if (!handler) return;
                           // A failed request and a reply that can't be used reach the handler in
                           // the same way, as nullopt.
                           if (!text) {
                               handler(std::nullopt);
                               return;
                           }
                           std::optional<Reply> reply = ParseReply(*text);
                           if (!reply) {
                               handler(std::nullopt);
                               return;
                           }
                           handler(reply);
                       });
    return true;
}

// Splits at every colon and pairs the parts: "status:ok:id:42" gives status = ok and id = 42. The
// format has no escape, so a colon inside a value would shift the pairs after it.
std::optional<Server::Reply> Server::ParseReply(const std::string& aText) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = aText.find(':'); at != std::string::npos; at = aText.find(':', from)) {
        parts.push_back(aText.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(aText.substr(from));
    Reply reply;
    // An empty text is a single part and so counts as uneven too. The result is an empty reply,
    // not nullopt, and the handlers then find none of their keys in it.
    if (parts.size() % 2 != 0) {
        engine::Log::Info("Bad server reply! Length was uneven.");
        return reply;
    }
    for (size_t i = 0; i < parts.size(); i += 2)
        if (!reply.emplace(parts[i], parts[i + 1]).second) {
            engine::Log::Info("Bad server reply! Key given twice: " + parts[i]);
            return std::nullopt;
        }
    return reply;
}

void Server::Log(const std::string& aType, const std::string& aMessage) {
    // No handler: the reply is ignored, and a message that can't be sent is dropped.
    Send("log.php", {{"type", aType}, {"msg", aMessage}}, nullptr);
}

void Server::GetPlayerID(IdCallback onReceiveID) {
    auto handler = [onReceiveID](const std::optional<Reply>& reply) {
        std::optional<int32_t> id;
        // Only a status of "ok" together with an id is parsed. Every other outcome leaves `id`
        // empty, and the callback is told so.
        if (reply && reply->count("status") && reply->at("status") == "ok" && reply->count("id")) {
            int value = 0;
            if (engine::Numbers::TryParseInt(reply->at("id"), value))
                id = value;
            else
                engine::Log::Info("Received bad ID from Server: " + reply->at("id"));
        } else if (reply) {
            engine::Log::Info("Received bad player ID message from the server!");
        }
        if (onReceiveID) onReceiveID(id);
    };
    // Keeps the promise of an answer when nothing was sent; Later delays it to another frame, as a
    // real reply would be.
    if (!Send("getplayerid.php", {}, handler))
        Later([onReceiveID] {
            if (onReceiveID) onReceiveID(std::nullopt);
        });
}

void Server::SubmitPlayerMercenary(const MercData& m) {
    if (!CanConnect()) return;
    // The record is sent under mPlayerID, not under the id inside `m`, so it has to wait until one
    // is known. It is not queued: the caller must submit again.
    if (mPlayerID == -1) {
        engine::Log::Info("Can't submit player mercenary until PlayerID has been set!");
        return;
    }
    auto n = [](int64_t v) { return std::to_string(v); };
    Send("setsoldier.php",
         {{"playerID", n(mPlayerID)},
          {"fname", m.mFirstName},
          {"lname", m.mLastName},
          {"health", n(m.mMaxHealth)},
          {"spd", n(m.mSpeed)},
          {"acc", n(m.mAccuracy)},
          {"rea", n(m.mReaction)},
          {"ev", n(m.mEvasion)},
          {"spc", n(m.mSpecial)},
          {"lvl", n(m.mLevel)},
          {"gc", n(m.mGameCount)},
          {"kc", n(m.mKillCount)},
          {"xp", n(m.mXPGained)}},
         nullptr);
}

// Shared by both fetches; the callback gets either a complete mercenary or nullopt, whatever went
// wrong.
void Server::HandleMercenary(const std::optional<Reply>& reply, bool enemy, const MercCallback& callback) {
    std::optional<MercData> merc;
    if (reply) {
        // "fail", and "none" for an enemy, are ordinary answers without a mercenary and are not
        // logged. A reply with no status is still parsed, since the mercenary's own fields decide.
        auto status = reply->find("status");
        const bool none =
            status != reply->end() && (status->second == "fail" || (enemy && status->second == "none"));
        std::string why;
        if (!none && !(merc = MercenaryFrom(*reply, why)))
            engine::Log::Info("Unable to properly parse mercenary data from server! " + why);
    }
    if (callback) callback(merc);
}

void Server::GetPlayerMercenary(MercCallback onReceiveMerc) {
    // The single way out for each early failure: the callback gets nullopt in a later frame, so
    // the caller may finish its own set-up first.
    auto none = [this, onReceiveMerc] {
        Later([onReceiveMerc] {
            if (onReceiveMerc) onReceiveMerc(std::nullopt);
        });
    };
    if (!CanConnect()) return none();
    if (mPlayerID == -1) {
        engine::Log::Info("Can't get player's mercenary until PlayerID has been set!");
        return none();
    }
    if (!Send("getplayerid.php", {{"playerID", std::to_string(mPlayerID)}},
              [this, onReceiveMerc](const std::optional<Reply>& r) {
                  HandleMercenary(r, false, onReceiveMerc);
              }))
        none();
}

void Server::GetEnemyMercenary(int aLevel, int aRange, MercCallback onReceiveMerc) {
    auto none = [this, onReceiveMerc] {
        Later([onReceiveMerc] {
            if (onReceiveMerc) onReceiveMerc(std::nullopt);
        });
    };
    if (!CanConnect()) return none();
    if (mPlayerID == -1) {
        engine::Log::Info("Can't get enemy mercenary until PlayerID has been set!");
        return none();
    }
    // The level and the range go out as given; only the returned mercenary is checked, by
    // MercenaryFrom.
    if (!Send("getmerc.php",
              {{"playerID", std::to_string(mPlayerID)},
               {"level", std::to_string(aLevel)},
               {"range", std::to_string(aRange)}},
              [this, onReceiveMerc](const std::optional<Reply>& r) {
                  HandleMercenary(r, true, onReceiveMerc);
              }))
        none();
}

void Server::UpdateEnemyMercenary(int aMercPlayerID, int aKills, int aXPGain) {
    if (!CanConnect()) return;
    // The player's own id is only a condition here; the id sent is that of the mercenary being
    // updated.
    if (mPlayerID == -1) {
        engine::Log::Info("Can't update mercenary until PlayerID has been set!");
        return;
    }
    Send("updatemerc.php",
         {{"playerID", std::to_string(aMercPlayerID)},
          {"kills", std::to_string(aKills)},
          {"xpgain", std::to_string(aXPGain)}},
         nullptr);
}

// Drops the id and the runner handle with the instance, so the next Instance starts again from the
// settings store, and allows the configuration warning once more.
void Server::ResetForTests() {
    instance.reset();
    unconfiguredSaid = false;
}

void ServerRequestRunner::Run(std::unique_ptr<engine::WebRequest> request, std::string shownAddress,
                              std::function<void(const std::optional<std::string>&)> done) {
    requests_.push_back({std::move(request), std::move(shownAddress), std::move(done)});
}

// Stamped with the current frame, because Update runs only calls from an earlier one: a call
// queued in frame 50 runs in 51 at the earliest.
void ServerRequestRunner::Later(std::function<void()> call) {
    later_.emplace_back(engine::Time::frameCount(), std::move(call));
}

void ServerRequestRunner::Update() {
    // Calls queued in this frame (or by the calls run now) wait for the next one.
    const int now = engine::Time::frameCount();
    // The due calls are moved out before any runs, as a call may queue another and so change
    // later_ during the loop.
    std::vector<std::function<void()>> due;
    for (auto it = later_.begin(); it != later_.end();)
        if (it->first < now) {
            due.push_back(std::move(it->second));
            it = later_.erase(it);
        } else {
            ++it;
        }
    for (auto& call : due) call();
    for (size_t i = 0; i < requests_.size();) {
        if (!requests_[i].request->done()) {
            ++i;
            continue;
        }
        // Taken out of the list before its callback runs: the callback may start a new request,
        // and the growing vector could move its elements. The index stays put, since the next
        // request has slid into this place.
        InFlight finished = std::move(requests_[i]);
        requests_.erase(requests_.begin() + std::ptrdiff_t(i));
        if (finished.request->ok()) {
            finished.done(finished.request->text());
        } else {
            // Logs the address with the blanked key, never the request's own.
            engine::Log::Info(finished.shownAddress + "\nServer request error: " + finished.request->error());
            finished.done(std::nullopt);
        }
    }
}

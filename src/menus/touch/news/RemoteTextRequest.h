#pragma once
#include <cstddef>
#include <memory>
#include <string>

// One HTTP GET of a plain text, run off the main thread so that the frame never waits for the network.
// The reply is accepted only as a status 200 of content type text/plain no larger than `maxBytes`,
// arriving within `timeoutSeconds`; anything else (an error page, another type, a reply too large or too
// slow, a refused connection, an address that is not http) ends the request with an error instead.
// The main thread polls done(). Dropping the request abandons it: the worker finishes on its own.
class RemoteTextRequest {
public:
    static constexpr size_t kDefaultMaxBytes = 64 * 1024;
    static constexpr double kDefaultTimeoutSeconds = 4;

    explicit RemoteTextRequest(const std::string& url, size_t maxBytes = kDefaultMaxBytes,
                               double timeoutSeconds = kDefaultTimeoutSeconds);
    RemoteTextRequest(const RemoteTextRequest&) = delete;
    RemoteTextRequest& operator=(const RemoteTextRequest&) = delete;

    bool done() const;
    // Valid once done: whether the reply was accepted, its text, and why it was not.
    bool ok() const;
    std::string text() const;
    std::string error() const;

    // "http://host[:port]/path?query" into the client's base ("http://host:port") and the path with its
    // query; false for any other form.
    static bool SplitUrl(const std::string& url, std::string& base, std::string& path);

    // What the worker and the main thread share.
    struct State;

private:
    std::shared_ptr<State> state_;
};

#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One HTTP or HTTPS GET of a text, run off the main thread so that the frame never waits for the network.
// The reply is accepted only as a status 200 (of content type text/plain, unless the options say any type)
// with a body no larger than `maxBytes`, the whole request (connection, headers and body) within
// `timeoutSeconds` and the server sending at most kHeaderBytes more than the body; anything else (an error
// page, another type, a reply too large or too slow, a refused connection, a failed TLS handshake, an address
// that is neither http nor https) ends the request with an error instead. The main thread polls done().
// Dropping the request abandons it: the worker finishes on its own.
class WebRequest {
public:
    static constexpr size_t kDefaultMaxBytes = 64 * 1024;
    static constexpr double kDefaultTimeoutSeconds = 4;
    // Room beyond `maxBytes` for the status line, the headers and TLS: what the server may send besides the
    // body.
    static constexpr size_t kHeaderBytes = 32 * 1024;

    struct Options {
        size_t maxBytes = kDefaultMaxBytes;
        double timeoutSeconds = kDefaultTimeoutSeconds;
        bool plainTextOnly = true;
    };
    using Query = std::vector<std::pair<std::string, std::string>>;

    explicit WebRequest(const std::string& url) : WebRequest(url, Options{}) {}
    WebRequest(const std::string& url, Options options);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool done() const;
    // Valid once done: whether the reply was accepted, its text, and why it was not.
    bool ok() const;
    std::string text() const;
    std::string error() const;

    // "http[s]://host[:port]/path?query" into the client's base ("https://host:port") and the path with
    // its query; false for any other form.
    static bool SplitUrl(const std::string& url, std::string& base, std::string& path);
    // Percent-escapes every byte but letters, digits and "-_.~".
    static std::string Escape(std::string_view text);
    // The address, "?" and the pairs as name=value joined by "&", names and values escaped.
    static std::string WithQuery(const std::string& address, const Query& query);

    // What the worker and the main thread share.
    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine

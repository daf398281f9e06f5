/*
 * Runs one HTTP GET on a background thread and publishes the outcome for polling. The constructor
 * hands Fetch a shared State; Fetch splits the address, sends the request through a ReplyRelay and
 * reports through State::Finish. The accessors read that State under its lock, and text, ok and
 * error are meaningful once done() is true. Limits are enforced twice: on the body in the client's
 * callbacks, and on the whole exchange in the relay.
 */
#include "engine/net/WebRequest.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

#include "engine/net/ReplyRelay.h"

namespace engine {

// Owned jointly by the WebRequest and its thread, so either may go first. The lock guards every
// other field.
struct WebRequest::State {
    mutable std::mutex lock;
    bool done = false;
    bool ok = false;
    std::string text;
    std::string error;

    // Sets all fields under one lock, so a reader that sees done also finds the final result. The
    // body of a refused reply is dropped, leaving text empty.
    void Finish(bool accepted, std::string body, std::string why) {
        std::lock_guard<std::mutex> guard(lock);
        done = true;
        ok = accepted;
        text = accepted ? std::move(body) : std::string();
        error = std::move(why);
    }
};

namespace {

// Ignores parameters and case: "Text/Plain ; charset=utf-8" is cut at the semicolon, trimmed and
// lowered to "text/plain".
bool IsPlainText(const std::string& contentType) {
    std::string type = contentType.substr(0, contentType.find(';'));
    while (!type.empty() && type.back() == ' ') type.pop_back();
    for (char& c : type) c = char(std::tolower(static_cast<unsigned char>(c)));
    return type == "text/plain";
}

// The server of a client base "http[s]://host[:port]": its host (without the brackets of an IPv6 address)
// and port.
bool ServerOf(const std::string& base, std::string& scheme, std::string& host, int& port) {
    // Relies on SplitUrl having accepted the base, so "://" is present.
    const size_t colonSlashes = base.find("://");
    scheme = base.substr(0, colonSlashes);
    std::string rest = base.substr(colonSlashes + 3);
    port = scheme == "https" ? 443 : 80;
    size_t portColon = rest.rfind(':');
    if (rest.size() > 1 && rest.front() == '[') {
        const size_t close = rest.find(']');
        if (close == std::string::npos) return false;
        portColon = rest.find(':', close);
        host = rest.substr(1, close - 1);
    } else {
        host = rest.substr(0, portColon);
    }
    if (portColon != std::string::npos) {
        const std::string digits = rest.substr(portColon + 1);
        // Five digits at most keep std::stoi from overflowing; a value such as 99999 is then
        // refused by the range check below.
        if (digits.empty() || digits.size() > 5 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            return false;
        port = std::stoi(digits);
    }
    return !host.empty() && port > 0 && port < 65536;
}

void Fetch(std::shared_ptr<WebRequest::State> state, std::string url, WebRequest::Options options) {
    const size_t maxBytes = options.maxBytes;
    const double timeout = options.timeoutSeconds;
    std::string base, path, scheme, host;
    int port = 0;
    if (!WebRequest::SplitUrl(url, base, path) || !ServerOf(base, scheme, host, port)) {
        state->Finish(false, "", "not an http or https address");  // the address may hold a secret: not shown
        return;
    }
    using Clock = std::chrono::steady_clock;
    // One deadline for the whole exchange. The client's own timeouts below apply to single
    // connects, reads and writes, so a server sending slowly but steadily would not trip them.
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeout));
    const time_t seconds = time_t(timeout);
    // The fraction of a second in microseconds: 2.5 s becomes 2 and 500000.
    const time_t micros = time_t((timeout - double(seconds)) * 1e6);
    // The client speaks to the server through the relay, which ends the exchange at the deadline and once
    // the server has sent more than the body's limit and room for the status line, headers and TLS.
    ReplyRelay relay(host, port, deadline, maxBytes + WebRequest::kHeaderBytes);
    if (!relay.port()) {
        state->Finish(false, "", "request failed: no local relay");
        return;
    }
    // Only an IPv6 address has a colon in the host; it needs its brackets back inside a URL.
    const bool literal = host.find(':') != std::string::npos;
    httplib::Client client(scheme + "://" + (literal ? "[" + host + "]" : host) + ":" +
                           std::to_string(relay.port()));
    // The URL keeps the server's name while the connection goes to the relay, so TLS still names
    // the real server.
    client.set_hostname_addr_map({{host, "127.0.0.1"}});
    const bool defaultPort = port == (scheme == "https" ? 443 : 80);
    // Set explicitly because the client would otherwise name the relay's port. The server's port
    // is added only when it is not the scheme's default.
    const httplib::Headers headers{
        {"Host", (literal ? "[" + host + "]" : host) + (defaultPort ? "" : ":" + std::to_string(port))}};
    client.set_connection_timeout(seconds, micros);
    client.set_read_timeout(seconds, micros);
    client.set_write_timeout(seconds, micros);
    // A redirect therefore ends as a refused status, such as "status 301".
    client.set_follow_location(false);

    std::string body, why;
    // Returning false from either callback cancels the request; `why` keeps the reason, as the
    // client itself reports only a cancellation.
    auto onResponse = [&](const httplib::Response& response) {
        if (response.status != 200) {
            why = "status " + std::to_string(response.status);
            return false;
        }
        std::string type = response.get_header_value("Content-Type");
        if (options.plainTextOnly && !IsPlainText(type)) {
            why = "content type \"" + type + "\", not text/plain";
            return false;
        }
        return true;
    };
    auto onData = [&](const char* data, size_t length) {
        // Checked before appending, so the body stays within maxBytes; a body of exactly that size
        // is accepted.
        if (body.size() + length > maxBytes) {
            why = "reply larger than " + std::to_string(maxBytes) + " bytes";
            return false;
        }
        if (Clock::now() > deadline) {
            why = "reply slower than the time allowed";
            return false;
        }
        body.append(data, length);
        return true;
    };
    httplib::Result result = client.Get(path, headers, onResponse, onData);
    // The order picks the most telling reason. A relay cut looks to the client like a broken
    // connection, and a refusal by a callback like a cancellation, so both are tested before the
    // client's own error.
    if (relay.cutForSize()) {
        state->Finish(false, "",
                      "reply larger than " + std::to_string(maxBytes) + " bytes and " +
                          std::to_string(WebRequest::kHeaderBytes) + " of headers");
    } else if (relay.cutForTime()) {
        state->Finish(false, "", "reply slower than the time allowed");
    } else if (!why.empty()) {
        state->Finish(false, "", why);
    } else if (!result) {
        state->Finish(false, "", "request failed: " + httplib::to_string(result.error()));
    } else if (Clock::now() > deadline) {
        state->Finish(false, "", "reply slower than the time allowed");
    } else {
        state->Finish(true, std::move(body), "");
    }
}

}  // namespace

WebRequest::WebRequest(const std::string& url, Options options) : state_(std::make_shared<State>()) {
    // The thread gets its own copies of the address and options and a share of the state, so it
    // can outlive this object. Destroying the WebRequest does not cancel the request.
    std::thread(Fetch, state_, url, options).detach();
}

bool WebRequest::done() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->done;
}

// Also false while the request is still running, so check done() to tell that from a failure.
bool WebRequest::ok() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->ok;
}

std::string WebRequest::text() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->text;
}

std::string WebRequest::error() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->error;
}

bool WebRequest::SplitUrl(const std::string& url, std::string& base, std::string& path) {
    size_t hostStart = 0;
    for (const char* scheme : {"http://", "https://"})
        if (url.rfind(scheme, 0) == 0) hostStart = std::string_view(scheme).size();
    if (hostStart == 0) return false;
    size_t slash = url.find('/', hostStart);
    size_t query = url.find('?', hostStart);
    // npos is the largest size_t, so min picks whichever separator exists, or npos when there is
    // none.
    size_t hostEnd = std::min(slash, query);
    std::string host =
        url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    if (host.empty()) return false;
    base = url.substr(0, hostStart) + host;
    path = hostEnd == std::string::npos ? "/" : url.substr(hostEnd);
    if (path[0] == '?') path = "/" + path;
    return true;
}

std::string WebRequest::Escape(std::string_view text) {
    std::string out;
    // Works byte by byte, so a UTF-8 character becomes several escapes: a space gives "%20", the
    // bytes C3 A9 give "%C3%A9". Unsigned bytes keep the hex at two digits, which fits the buffer
    // with its terminator.
    for (unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// The address must not have a query yet, since "?" is added regardless. The pairs (a, "1 2") and
// (b, "x") append "?a=1%202&b=x".
std::string WebRequest::WithQuery(const std::string& address, const Query& query) {
    std::string url = address + "?";
    for (size_t i = 0; i < query.size(); ++i)
        url += (i ? "&" : "") + Escape(query[i].first) + "=" + Escape(query[i].second);
    return url;
}

}  // namespace engine

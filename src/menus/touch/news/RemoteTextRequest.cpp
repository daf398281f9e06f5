/*
 * Fetches a small plain text over HTTP on a detached worker thread and lets the caller poll for
 * the outcome. The constructor hands Fetch its own shared pointer to the State, so the state lives
 * until both sides have let go of it. Each way out of Fetch goes through Finish, which fills in
 * the result under the lock that the getters also take.
 */
#include "menus/touch/news/RemoteTextRequest.h"

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

struct RemoteTextRequest::State {
    mutable std::mutex lock;
    bool done = false;
    bool ok = false;
    std::string text;
    std::string error;

    // All four fields change under one lock, so a reader that sees `done` will also find the final
    // result, text and error.
    void Finish(bool accepted, std::string body, std::string why) {
        std::lock_guard<std::mutex> guard(lock);
        done = true;
        ok = accepted;
        text = accepted ? std::move(body) : std::string();
        error = std::move(why);
    }
};

namespace {

bool IsPlainText(const std::string& contentType) {
    // Parameters after the semicolon are dropped: "Text/Plain ; charset=utf-8" is cut, trimmed and
    // lowered to "text/plain". Without a semicolon find gives npos and the whole string is kept.
    std::string type = contentType.substr(0, contentType.find(';'));
    while (!type.empty() && type.back() == ' ') type.pop_back();
    // The cast matters: std::tolower is undefined for a negative char.
    for (char& c : type) c = char(std::tolower(static_cast<unsigned char>(c)));
    return type == "text/plain";
}

void Fetch(std::shared_ptr<RemoteTextRequest::State> state, std::string url, size_t maxBytes, double timeout) {
    std::string base, path;
    if (!RemoteTextRequest::SplitUrl(url, base, path)) {
        state->Finish(false, "", "not an http address: " + url);
        return;
    }
    using Clock = std::chrono::steady_clock;
    // The client's timeouts below limit single connects, reads and writes; this deadline limits
    // the whole exchange, so a reply trickling in slowly is still cut off.
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                          std::chrono::duration<double>(timeout));
    const time_t seconds = time_t(timeout);
    // The fraction goes into microseconds: 2.5 gives 2 seconds and 500000 microseconds.
    const time_t micros = time_t((timeout - double(seconds)) * 1e6);
    httplib::Client client(base);
    client.set_connection_timeout(seconds, micros);
    client.set_read_timeout(seconds, micros);
    client.set_write_timeout(seconds, micros);
    // A redirect is not followed, so it arrives as its own status and onResponse refuses it.
    client.set_follow_location(false);

    std::string body, why;
    auto onResponse = [&](const httplib::Response& response) {
        if (response.status != 200) {
            why = "status " + std::to_string(response.status);
            return false;
        }
        std::string type = response.get_header_value("Content-Type");
        if (!IsPlainText(type)) {
            why = "content type \"" + type + "\", not text/plain";
            return false;
        }
        return true;
    };
    auto onData = [&](const char* data, size_t length) {
        // Checked before appending, so the body never grows past maxBytes; a reply of exactly that
        // size passes.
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
    httplib::Result result = client.Get(path, onResponse, onData);
    // Tested before the result, because a handler that returns false also makes the request fail,
    // and the general error would hide the precise reason.
    if (!why.empty()) {
        state->Finish(false, "", why);
    } else if (!result) {
        state->Finish(false, "", "request failed: " + httplib::to_string(result.error()));
    } else if (Clock::now() > deadline) {
        // Time can also run out after the last check in onData.
        state->Finish(false, "", "reply slower than the time allowed");
    } else {
        state->Finish(true, std::move(body), "");
    }
}

}  // namespace

RemoteTextRequest::RemoteTextRequest(const std::string& url, size_t maxBytes, double timeoutSeconds)
    : state_(std::make_shared<State>()) {
    // The worker gets copies of the pointer and the address and is detached, so destroying the
    // request does not wait for the network.
    std::thread(Fetch, state_, url, maxBytes, timeoutSeconds).detach();
}

bool RemoteTextRequest::done() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->done;
}

bool RemoteTextRequest::ok() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->ok;
}

std::string RemoteTextRequest::text() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->text;
}

std::string RemoteTextRequest::error() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->error;
}

bool RemoteTextRequest::SplitUrl(const std::string& url, std::string& base, std::string& path) {
    const std::string scheme = "http://";
    if (url.compare(0, scheme.size(), scheme) != 0) return false;
    size_t slash = url.find('/', scheme.size());
    size_t query = url.find('?', scheme.size());
    // npos is the largest size_t, so min picks whichever mark comes first and yields npos only
    // when neither is there.
    size_t hostEnd = std::min(slash, query);
    std::string host = url.substr(scheme.size(), hostEnd == std::string::npos ? std::string::npos
                                                                                : hostEnd - scheme.size());
    if (host.empty()) return false;
    base = scheme + host;
    path = hostEnd == std::string::npos ? "/" : url.substr(hostEnd);
    // A query directly after the host still needs a root path: "?x=1" becomes "/?x=1".
    if (path[0] == '?') path = "/" + path;
    return true;
}

#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"

namespace engine {

void AssertionFailed(const char* condition, std::string_view message, const char* file, int line) {
    std::string text = "assertion failed: " + std::string(condition) + " (" + std::string(message) + ") at " +
                       file + ":" + std::to_string(line);
    Log::Error(text);
    // Straight to stderr as well: the log may be silenced, and the process ends here.
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine

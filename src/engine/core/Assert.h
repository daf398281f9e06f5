#pragma once
#include <string_view>

// STACKUP_ASSERT(condition, message) checks an invariant whose breach would leave the program working on a
// destroyed or misplaced object: it logs the condition, the message, the file and the line, then aborts.
// Asserts are on in Debug builds (no NDEBUG) and in sanitizer builds (the build defines STACKUP_ASSERTS);
// elsewhere the condition is not evaluated.
#if !defined(NDEBUG) || defined(STACKUP_ASSERTS)
#define STACKUP_ASSERTS_ENABLED 1
#define STACKUP_ASSERT(condition, message) \
    ((condition) ? void(0) : ::engine::AssertionFailed(#condition, (message), __FILE__, __LINE__))
#else
#define STACKUP_ASSERTS_ENABLED 0
#define STACKUP_ASSERT(condition, message) ((void)sizeof((condition) ? 1 : 0))
#endif

namespace engine {

inline constexpr bool kAssertsEnabled = STACKUP_ASSERTS_ENABLED;

[[noreturn]] void AssertionFailed(const char* condition, std::string_view message, const char* file,
                                  int line);

}  // namespace engine

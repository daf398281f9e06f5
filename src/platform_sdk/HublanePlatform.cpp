/*
 * Builds the log text that bridges share for events and errors.
 */
#include "platform_sdk/HublanePlatform.h"

std::string Hublane::Platform::EventLine(const std::string& tag, const Args& args) {
    std::string line = tag + "(";
    // Tag "t" with 3 and "a" gives "t(3,a)"; without arguments it gives "t()".
    for (size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + ArgText(args[i]);
    return line + ")";
}

std::string Hublane::Platform::ErrorLine(const std::string& message, const std::exception* exception) {
    return exception ? message + "(" + exception->what() + ")" : message;
}

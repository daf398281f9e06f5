#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "menus/legacy/HexMenuOption.h"

// The hexagon menu's option table, read once per process from the text resource "hexMenuOptions": one
// option a line, "identifier|label key|description key|icon|includeParentInCall|child ids...", "//"
// comments and empty lines skipped. A line with fewer than five fields or a repeated identifier is logged
// and skipped; a child identifier without an option of its own is logged and dropped, its option kept.
class MenuOptions {
public:
    static constexpr const char* kResource = "hexMenuOptions";

    static std::map<std::string, std::unique_ptr<HexMenuOption>, std::less<>> options;
    static bool initialized;

    static void Init();
    // Replaces the table by the one the text holds.
    static void Parse(std::string_view text);
    static const HexMenuOption* Find(std::string_view identifier);

    static void ResetStatics();
};

#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "menus/desktop/PCMenuListManager.h"

// The desktop menu's fixed content, read from the resource "Menus/PCMainMenu": the side menu's tree
// (captions, pages, mission groups, star locks, spacing) and the texts of the squad pages' class box.
struct PCMenuTree {
    static constexpr const char* kResource = "Menus/PCMainMenu";

    PCMenuListManager::NodePtr root;
    std::vector<std::string> classPerks, classSkills1, classSkills2;

    // A missing or malformed resource gives a root of its own with no entries (logged); a malformed
    // entry field keeps its default (logged).
    static PCMenuTree Load();
    static PCMenuTree FromJson(const nlohmann::json& doc, const std::string& source);
};

#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Object.h"

// Builds the campaign data tree from its JSON documents under the content root.
//
// The resource names the tree and lists its parts in child order: {"name": "Data", "parts": [paths]}.
// Each part is a group document: {"object": name, "components": [...], "childType": type,
// "childDefaults": {fields}, "children": [{"id": name, ...fields}]}. A group becomes one object with
// its components; every child becomes an object named by its "id" carrying one component of its own
// "type" (else `childType`) whose fields are the defaults overlaid with the child's; a child's "name"
// field defaults to its id. A part may also be a plain object document (see engine::ObjectDocument).
class RurozDataResource {
public:
    // The tree, built inactive at the root of the active scene so that nothing wakes before the whole
    // tree exists; none (logged) when the resource is missing or not a tree description.
    static engine::Object* BuildInactive(const std::string& path);

    // The object document of one group document. A group member of the wrong type is logged with
    // `source` (the part's path) and the member's name, and read as absent.
    static nlohmann::json ExpandGroup(const nlohmann::json& group, const std::string& source = "group");
};

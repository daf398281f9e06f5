/*
 * Turns a JSON document into a tree of menu nodes and three lists of texts. Load fetches the
 * resource and hands it to FromJson, which walks "menu" recursively with ReadNode and reads the
 * lists with Texts. Single fields go through Read, so one bad value costs only that value. Each
 * way out sets a root, so callers need not test it for null.
 */
#include "menus/desktop/PCMenuTree.h"

#include <nlohmann/json.hpp>

#include "engine/data/Resources.h"
#include "engine/log/Log.h"

using Node = PCMenuListManager::MenuNode;

namespace {
// A missing key is silent, while a wrong type is logged. The conversion throws before the
// assignment, so `out` keeps the value it came with.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return;
    try {
        out = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        engine::Log::Warning(where + ": field " + key + " has the wrong type; kept its default");
    }
}

PCMenuListManager::NodePtr ReadNode(const nlohmann::json& j, const std::string& where, int depth) {
    auto node = std::make_shared<Node>();
    if (!j.is_object()) {
        engine::Log::Warning(where + ": an entry is not an object; it shows as an empty entry");
        return node;
    }
    // The caption is read first because it extends the path that later warnings name, as in
    // "Menus/PCMainMenu/" followed by the captions down to the entry.
    Read(j, "displayedText", node->displayedText, where);
    const std::string here = where + "/" + node->displayedText;
    Read(j, "isSquads", node->isSquads, here);
    Read(j, "starsRequired", node->starsRequired, here);
    Read(j, "associatedMenu", node->associatedMenu, here);
    Read(j, "missionDataString", node->missionDataString, here);
    Read(j, "childXOffset", node->childXOffset, here);
    Read(j, "distanceToFirstChild", node->distanceToFirstChild, here);
    Read(j, "distanceBetweenChildren", node->distanceBetweenChildren, here);
    Read(j, "childLocalScale", node->childLocalScale, here);
    Read(j, "displaceDistBase", node->displaceDistBase, here);
    Read(j, "displaceForEachChild", node->displaceForEachChild, here);
    Read(j, "backgroundBarOverride", node->backgroundBarOverride, here);
    Read(j, "elementID", node->elementID, here);
    Read(j, "blockSideMenu", node->blockSideMenu, here);
    Read(j, "isHeader", node->isHeader, here);
    Read(j, "isSubtitle", node->isSubtitle, here);
    auto children = j.find("children");
    if (children != j.end() && children->is_array()) {
        // The menu is a few levels deep; a deeper document is refused rather than followed.
        if (depth >= 8) {
            // The root is depth 0, so an entry at depth 8 keeps its own fields and loses only its
            // children.
            engine::Log::Warning(here + ": entries nested deeper than 8 levels are left out");
            return node;
        }
        for (const auto& child : *children) {
            auto c = ReadNode(child, here, depth + 1);
            // The parent owns the child through the shared pointer pushed below; the child gets
            // just a bare address back, so there is no ownership cycle, but the tree must outlive
            // any use of it.
            c->parent = node.get();
            node->children.push_back(c);
        }
    }
    return node;
}

std::vector<std::string> Texts(const nlohmann::json& doc, const char* key, const std::string& source) {
    std::vector<std::string> texts;
    Read(doc, key, texts, source);
    return texts;
}
}  // namespace

PCMenuTree PCMenuTree::FromJson(const nlohmann::json& doc, const std::string& source) {
    PCMenuTree tree;
    if (!doc.is_object() || !doc.contains("menu")) {
        engine::Log::Error(source + ": no \"menu\" object; the desktop side menu is empty");
        tree.root = std::make_shared<Node>();
        return tree;
    }
    // Indexing a const document needs the key to exist, which the check above ensures. A "menu"
    // that is not an object still gives a default node.
    tree.root = ReadNode(doc["menu"], source, 0);
    tree.classPerks = Texts(doc, "classPerks", source);
    tree.classSkills1 = Texts(doc, "classSkills1", source);
    tree.classSkills2 = Texts(doc, "classSkills2", source);
    return tree;
}

PCMenuTree PCMenuTree::Load() {
    std::optional<nlohmann::json> doc = engine::Resources::LoadJson(kResource);
    if (!doc) {
        engine::Log::Error(std::string("no resource ") + kResource + "; the desktop side menu is empty");
        PCMenuTree tree;
        tree.root = std::make_shared<Node>();
        return tree;
    }
    return FromJson(*doc, kResource);
}

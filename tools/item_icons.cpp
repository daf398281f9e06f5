// Draws the icon of every gun, gun part and piece of clothing of the catalogue from its own model and writes
// them into the icon atlases, each under its entry's icon name:
//
//   item_icons [--content-dir DIR]
//
// Rewrites DIR/Atlases/ItemGuns.json and DIR/Atlases/ItemGear.json (default: this repository's content/),
// keeping their hand-made sprites and prefixes; run it again when a model changes (the menu tests tell).
// Exit code 0 on success, 2 on bad arguments, 1 when an atlas cannot be read or written.
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/ResetRegistry.h"
#include "engine/data/Resources.h"
#include "engine/platform/Paths.h"
#include "engine/store/IntegrityStore.h"
#include "menus/touch/items/RurozItemIcons.h"
#include "shell/ShellServices.h"

namespace {

// The atlas as text: each table a block, each recipe one line, so a redrawn icon changes one line.
std::string Written(const nlohmann::json& atlas) {
    std::string text = "{";
    bool firstTable = true;
    for (const auto& [table, entries] : atlas.items()) {
        text += std::string(firstTable ? "" : ",") + "\n \"" + table + "\": {";
        firstTable = false;
        bool first = true;
        for (const auto& [name, recipe] : entries.items()) {
            text +=
                std::string(first ? "" : ",") + "\n  " + nlohmann::json(name).dump() + ": " + recipe.dump();
            first = false;
        }
        text += "\n }";
    }
    return text + "\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--content-dir" && i + 1 < argc) {
            engine::Paths::SetContentDir(argv[++i]);
        } else {
            std::fprintf(stderr, "item_icons: unknown argument %s\nusage: item_icons [--content-dir DIR]\n",
                         a.c_str());
            return 2;
        }
    }
    engine::IntegrityStore::SetSecret("item icons");
    RegisterShellServices();
    engine::AudioController::RegisterTypes();
    RegisterCampaign();
    RegisterRecords();
    engine::ObjectDocument::SetSource(
        [](const std::string& path) { return engine::Resources::LoadJson(path); });

    std::map<std::string, nlohmann::json> atlases;
    for (const char* name : {"ItemGuns", "ItemGear"}) {
        std::ifstream in(engine::Paths::ContentDir() / "Atlases" / (std::string(name) + ".json"));
        nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
        if (!in || atlas.is_discarded() || !atlas.is_object()) {
            std::fprintf(stderr, "item_icons: cannot read the atlas %s\n", name);
            return 1;
        }
        // The icons drawn before go; the hand-made sprites stay.
        nlohmann::json& sprites = atlas["sprites"];
        for (auto it = sprites.begin(); it != sprites.end();)
            it = it.key().rfind("icon_", 0) == 0 ? sprites.erase(it) : std::next(it);
        atlases[name] = std::move(atlas);
    }
    int drawn = 0;
    const nlohmann::json all = RurozItemIcons::AllRecipes();
    for (const auto& [atlas, icons] : all.items())
        for (const auto& [icon, recipe] : icons.items()) {
            atlases[atlas]["sprites"][icon] = recipe;
            ++drawn;
        }
    for (auto& [name, atlas] : atlases) {
        std::ofstream out(engine::Paths::ContentDir() / "Atlases" / (name + ".json"));
        out << Written(atlas);
        if (!out) {
            std::fprintf(stderr, "item_icons: cannot write the atlas %s\n", name.c_str());
            return 1;
        }
    }
    std::printf("item_icons: %d icons drawn\n", drawn);
    engine::ResetRegistry::ResetAll();
    return 0;
}

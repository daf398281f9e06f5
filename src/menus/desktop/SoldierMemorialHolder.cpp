/*
 * Creates a memorial entry and fills it from the JSON text stored for a fallen soldier. Create
 * lays out the labels with empty or zero texts, then setToFallenSoldier parses the record and
 * writes over them. Stored text is treated as unreliable: bad JSON, wrong types and odd numbers
 * end in defaults and warnings, not exceptions.
 */
#include "menus/desktop/SoldierMemorialHolder.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "combat/CharacterInfo.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/desktop/PCMenuWidgets.h"
#include "shell/LocStrings.h"
#include "shell/ShellSceneKit.h"
#include "shell/ZiruvOrava.h"

namespace {
// The record's numbers are written as text; either form is read, anything else is the default.
int Number(const nlohmann::json& record, const char* key, const std::string& where) {
    auto it = record.find(key);
    if (it != record.end()) {
        if (it->is_number_integer()) {
            const auto v = it->get<long long>();
            // An integer too big for int, such as 5000000000, falls through to the warning and 0.
            if (v >= INT32_MIN && v <= INT32_MAX) return int(v);
        } else if (it->is_string()) {
            const std::string& text = it->get_ref<const std::string&>();
            int value = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The whole text must be a number: "12" gives 12, while "12a", an empty text and a
            // value that overflows are refused.
            if (error == std::errc() && end == text.data() + text.size()) return value;
        }
    }
    engine::Log::Warning(where + ": " + key + " is missing or not a number; shown as 0");
    return 0;
}

std::string Text(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    // The type is checked first because get would throw on a value that is not a string. Unlike
    // Number, a missing text is not logged.
    return it != record.end() && it->is_string() ? it->get<std::string>() : "";
}

void Set(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.get()) l->text = text;
}
}  // namespace

std::string SoldierMemorialHolder::MugShotName(int portrait) {
    // Only 0 to 9 get the leading zero; the number is not checked against the portraits that
    // exist.
    return portrait >= 0 && portrait < 10 ? "MugShot_0" + std::to_string(portrait)
                                          : "MugShot_" + std::to_string(portrait);
}

void SoldierMemorialHolder::setToFallenSoldier(int id) {
    const int count = ZiruvOrava::GetInt("numDeadGuys", 0);
    // The last entry has no line below it: of three, ids 0 and 1 show one. This is set before the
    // record is read, so a blank entry has the right line too.
    if (engine::Object* line = divider.get()) line->SetActive(id < count - 1);
    const std::string key = "DeadSoldier" + std::to_string(id);
    // With exceptions turned off, bad or empty text gives a discarded value, which the object test
    // below catches.
    const nlohmann::json record = nlohmann::json::parse(ZiruvOrava::GetString(key, ""), nullptr, false);
    if (!record.is_object()) {
        engine::Log::Warning("memorial: " + key + " is not a record; its entry stays blank");
        return;
    }
    Set(nameLabel, Text(record, "FirstName") + " " + Text(record, "LastName"));
    Set(squadLabel, "SQUAD: " + Text(record, "SquadName"));
    if (engine::Sprite* p = portrait.get()) p->spriteName = MugShotName(Number(record, "Mugshot", key));
    Set(levelLabel, "LEVEL " + std::to_string(Number(record, "Level", key)));
    const int spec = Number(record, "Spec", key);
    // Checked before the name lookup. A missing class has already become 0 and so shows the name
    // of class 0.
    if (spec >= 0 && spec <= 5)
        Set(classLabel, LocStrings::strings[CharacterInfo::SpecNameFromInt(spec)]);
    else
        engine::Log::Warning("memorial: " + key + " has no class " + std::to_string(spec));
    Set(killAmountLabel, std::to_string(Number(record, "LifetimeKills", key)));
    Set(assistAmountLabel, std::to_string(Number(record, "LifetimeAssists", key)));
    Set(damageTakenAmountLabel, std::to_string(Number(record, "LifetimeDamageTaken", key)));
    Set(specialActionsAmountLabel, std::to_string(Number(record, "LifetimeSpecialActions", key)));
}

SoldierMemorialHolder* SoldierMemorialHolder::Create(engine::Object* parent, const std::string& name) {
    using namespace PCMenuWidgets;
    engine::Object* o = ShellSceneKit::AddChild(parent, name);
    auto* h = o->AddComponent<SoldierMemorialHolder>();
    h->portrait =
        ShellSceneKit::AddSprite(o, "Portrait", "MugShot_00", 120, 120, engine::Color::white(), {-300, 0, 0});
    // Qualified to tell the widget helper from this file's own Text, which reads a record.
    h->nameLabel = PCMenuWidgets::Text(o, "FallenName", "", 26, {-60, 50, 0}, kOrange);
    h->classLabel = PCMenuWidgets::Text(o, "FallenClass", "", 18, {-60, 15, 0});
    h->levelLabel = PCMenuWidgets::Text(o, "FallenLevel", "", 18, {-60, -15, 0});
    h->squadLabel = PCMenuWidgets::Text(o, "FallenSquad", "", 18, {-60, -45, 0});
    const char* captions[] = {"KILLS", "ASSISTS", "DAMAGE TAKEN", "SPECIAL ACTIONS"};
    // Same order as the captions, as the loop pairs the two arrays by index.
    engine::Ref<engine::Label>* amounts[] = {&h->killAmountLabel, &h->assistAmountLabel,
                                             &h->damageTakenAmountLabel, &h->specialActionsAmountLabel};
    for (int i = 0; i < 4; ++i) {
        // Rows run down in steps of 32: 50, 18, -14, -46.
        const float y = 50.f - 32.f * float(i);
        PCMenuWidgets::Text(o, std::string("Caption") + std::to_string(i), captions[i], 16, {170, y, 0});
        *amounts[i] =
            PCMenuWidgets::Text(o, std::string("Amount") + std::to_string(i), "0", 18, {300, y, 0}, kOrange);
    }
    // The page sets entries 200 apart, so a line at -95 falls about midway to the next one.
    h->divider = Plate(o, "Divider", 700, 2, kPlate, {0, -95, 0}, 1)->gameObject();
    return h;
}

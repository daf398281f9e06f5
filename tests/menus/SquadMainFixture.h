#pragma once
#include <string>

#include "ItemListFixture.h"
#include "campaign/RurozData.h"
#include "campaign/RurozGunSaveInfo.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/CombatRegistration.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/squad/RurozSquadScreens.h"
#include "shell/PlayerValues.h"

// The menu with the shop, the detail and equip screens and the squad tab, squads created to order.
class SquadMainTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        RegisterRecords();  // the equipment the soldier and gun models are made of
        RurozSquadScreens::Register();
    }
    static RurozSaveDataSquaddie* Soldier(int squad, int slot) {
        return RurozData::Instance()->GetSquaddie(squad, slot);
    }
    // Custom gun `number` bought as catalogue gun `gun`, carried by the soldier.
    static RurozGunSaveInfo& GiveGun(RurozSaveDataSquaddie* soldier, int number, const std::string& gun,
                                     const std::string& name) {
        RurozData::Instance();
        RurozGunSaveInfo info;
        info.gunIndex = number;
        info.customName = name;
        info.baseGunId = info.originalGunId = gun;
        RurozSaveDataGuns::GunSave().Insert(number, info);
        soldier->gunId = number;
        return *RurozSaveDataGuns::GunSave().Find(number);
    }
    static std::string TextIn(const std::string& panel, const std::string& child) {
        engine::Object* p = engine::Object::FindIncludingInactive(panel);
        auto* label = p ? RurozHelper::GetComponent<engine::Label>(p, child) : nullptr;
        return label ? label->text : "<none>";
    }
    static engine::Sprite* SpriteIn(const std::string& panel, const std::string& child) {
        engine::Object* p = engine::Object::FindIncludingInactive(panel);
        return p ? RurozHelper::GetComponent<engine::Sprite>(p, child) : nullptr;
    }
    static engine::Object* ChildOf(const std::string& panel, const std::string& child) {
        engine::Object* p = engine::Object::FindIncludingInactive(panel);
        return p ? RurozHelper::GetChild(p, child) : nullptr;
    }
    // Taps the named widget of that panel (names repeat from one soldier's panel to the next).
    static bool TapIn(const std::string& panel, const std::string& child) {
        if (!UiDriver::TapWidgetOn(ChildOf(panel, child))) return false;
        Settle();
        return true;
    }
    static void Show(const std::string& panel) {
        RurozUISlider::Instance()->ScrollTo(panel);
        Settle();
        RunFrames(1);
    }
};

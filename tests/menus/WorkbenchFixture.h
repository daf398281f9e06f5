#pragma once
#include <algorithm>
#include <string>

#include "campaign/RurozData.h"
#include "campaign/RurozGunSaveInfo.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "combat/CombatRegistration.h"
#include "combat/equipment/Gun.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "menus/MenuFixture.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/equip/RurozEquipEvent.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"
#include "menus/touch/workbench/RurozWorkbenchScreens.h"
#include "platform_sdk/Hublane.h"
#include "support/HublaneBridge.h"

// The menu scene with the workbench screens, a squad and custom guns made to order.
class WorkbenchTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        RegisterRecords();  // the equipment types the models are made of, as the game registers them
        RurozWorkbenchScreens::Register();
    }

    // A custom gun on a catalogue gun, numbered `number`, with the given parts (internal ids).
    static RurozGunSaveInfo& AddGun(int number, const std::string& baseGunId, const std::string& sights = "",
                                    const std::string& grip = "", const std::string& light = "") {
        RurozData::Instance();  // the records load first, the gun map with them
        RurozGunSaveInfo gun;
        gun.gunIndex = number;
        gun.customName = "Gun " + std::to_string(number);
        gun.baseGunId = gun.originalGunId = baseGunId;
        gun.sightsId = sights;
        gun.gripId = grip;
        gun.lightId = light;
        RurozSaveDataGuns::GunSave().Insert(number, gun);
        return *RurozSaveDataGuns::GunSave().Find(number);
    }
    static RurozSaveDataInventory& Inventory() { return *RurozData::Instance()->CreateInventoryObject(); }
    static void Own(const std::string& part, int count = 1) {
        for (int i = 0; i < count; ++i) Inventory().AddItem(part, "Attachments", 0);
    }
    static RurozWorkbenchDetailsPanel* Bench() { return RurozWorkbenchDetailsPanel::Find(); }
    // The menu, opened on the workbench showing gun `number`.
    static RurozUISlider* OpenBench(int number) {
        HaveSquad();
        RurozUISlider* root = OpenMenu();
        EXPECT_TRUE(RurozWorkbenchDetailsPanel::Open(nullptr, number)) << engine::Log::TakeCapture();
        Settle();
        return root;
    }
    static std::string CardIcon(const std::string& card) {
        engine::Object* o = RurozHelper::GetChild(Bench()->gameObject(), card);
        auto* icon = o ? RurozHelper::GetComponent<engine::Sprite>(o, "Icon") : nullptr;
        return icon ? icon->spriteName : "<none>";
    }
    static bool CardTouchable(const std::string& card) {
        engine::Object* o = RurozHelper::GetChild(Bench()->gameObject(), card);
        auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
        return button && button->isEnabled();
    }
    // The card of a part list ("GripsList") that shows the catalogue entry `entry` ("None": the blank card).
    static std::string CardOf(const std::string& list, const std::string& entry) {
        for (int i = 0; i < 16; ++i) {
            const std::string name = list + "Card" + std::to_string(i);
            engine::Object* card = engine::Object::Find(name);
            auto* event = card ? card->GetComponent<RurozEquipEvent>() : nullptr;
            RurozListDataItem* data = event ? event->data.get() : nullptr;
            if (data && data->gameObject() && data->gameObject()->name() == entry) return name;
        }
        return "";
    }
    // A part fitted as the player fits it: its slot's card on the workbench, its card in the list, and EQUIP
    // on the part's panel that opens. The blank "None" card takes the fitted part off at once.
    static bool FitThroughTheList(const std::string& slot, const std::string& entry) {
        if (!Tap(slot)) return false;
        RurozUISlider* root = RurozUISlider::Instance();
        const std::string list = root->GetCurrPanel();
        const std::string card = CardOf(list, entry);
        if (card.empty() || !Tap(card)) return false;
        if (entry == "None") return true;
        engine::Object* panel = engine::Object::Find(root->GetCurrPanel());
        if (!panel || !UiDriver::TapWidgetOn(RurozHelper::GetChild(panel, "PurchasableButton"))) return false;
        Settle();
        return true;
    }
    static bool Sent(const std::string& tag) {
        const auto& sent = SentEvents();
        return std::any_of(sent.begin(), sent.end(), [&](const auto& e) { return e.tag == tag; });
    }
    static int SentCountTags() {
        const auto& sent = SentEvents();
        return int(std::count_if(sent.begin(), sent.end(), [](const auto& e) {
            return e.tag.find("attachment:adds") != std::string::npos;
        }));
    }
};

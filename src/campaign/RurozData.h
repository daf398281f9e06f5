#pragma once
#include <string>
#include <vector>

#include "campaign/RurozSaveDataItem.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"

class RurozListData;
class RurozListDataItem;
class RurozSaveDataInventory;
class RurozSaveDataMissions;
class RurozSaveDataSquaddie;

// The one way in to the campaign: the item catalogue, the save records, the silver balance and the number
// of owned squads. Everything but the squad count lives in the data tree "Data", instantiated from the
// resource of that name on first use and kept across scene loads, and in the settings store.
class RurozData {
public:
    // The hub, created on first use; loads the data tree whenever it is missing.
    static RurozData* Instance();
    // True when the hub exists, its data root is set and an object named "Data" is in the scene.
    static bool IsInstantiated();

    static int numSquadsOwned();
    static void numSquadsOwned(int value);

    // The silver balance, kept in the integrity-checked store; see the .cpp for the move from the older
    // plain key.
    int Silver() const;
    void Silver(int value);

    int CurrentItemSlot() const { return currentItemSlot_; }
    void CurrentItemSlot(int value) { currentItemSlot_ = value; }

    // A catalogue entry by category and object name (or, with `tryInternalAttachmentId`, by a gun part's
    // internal id); none, logged, when either is missing.
    RurozListDataItem* Get(const std::string& category, const std::string& name,
                           bool tryInternalAttachmentId);
    // The entries of a category (its RurozListData's `data`), or none, logged.
    std::vector<RurozListDataItem*>* GetCategory(const std::string& category);
    RurozListData* GetRurozListData(const std::string& category);

    // A save record by its object name under "Save" (created when missing); none when there is no such
    // record.
    RurozSaveDataItem* GetSave(const std::string& name);
    engine::Object* saveTransform() const;
    RurozSaveDataSquaddie* GetSquaddie(int squad, int soldier);
    // The soldier of the selected squad.
    RurozSaveDataSquaddie* GetSquaddie(int soldier);
    std::string GetSquaddieName(int soldier);
    // Saves every record under "Save", in child order.
    void SaveAll();

    // Finds or creates the record of kind T under that name; none (logged) when the name is held by a
    // record of another kind.
    template <class T>
    T* CreateSaveItem(const std::string& name);
    RurozSaveDataInventory* CreateInventoryObject();
    RurozSaveDataMissions* CreateMissionObject();

    // Forgets the hub and the cached squad count (tests; the data tree goes with the world).
    static void ResetForTests();

    engine::Ref<engine::Object> dataRoot;
    engine::Ref<engine::Object> saveRoot;

private:
    RurozData() = default;
    void LoadDataTree();
    engine::Object* EnsureSaveRoot();
    engine::Object* FindCategory(const std::string& category) const;

    int currentItemSlot_ = 0;
};

template <class T>
T* RurozData::CreateSaveItem(const std::string& name) {
    EnsureSaveRoot();
    if (RurozSaveDataItem* existing = GetSave(name)) {
        if (T* same = dynamic_cast<T*>(existing)) return same;
        engine::Log::Error("save record " + name + " exists with another kind");
        return nullptr;
    }
    // The record loads as soon as its component exists, before it is placed under "Save".
    engine::Object* holder = engine::Object::Create(name);
    T* record = holder->AddComponent<T>();
    holder->SetParent(saveTransform(), false);
    return record;
}

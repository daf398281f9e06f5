/*
 * Owns the single campaign hub and answers lookups in its data tree. Instance creates the hub and
 * builds the tree while dataRoot is empty; catalogue entries are found by category and then by
 * name, save records as children of "Save". The squad count is a process-wide cache over the
 * settings store, while silver is read from the integrity store on each call once it has moved
 * there.
 */
#include "campaign/RurozData.h"

#include <memory>

#include "campaign/NamedChild.h"
#include "campaign/RurozDataResource.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozSaveDataInventory.h"
#include "campaign/RurozSaveDataMissions.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/core/ResetRegistry.h"
#include "engine/store/IntegrityStore.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

using engine::Log;
using engine::Object;

namespace {

// A function-local static is built on the first call, so the hub pointer is ready even if another
// unit's static initialiser asks for it.
std::unique_ptr<RurozData>& Hub() {
    static std::unique_ptr<RurozData> hub;
    return hub;
}

int& NumSquads() {
    static int numSquads = 0;
    return numSquads;
}

bool& InitializedSquadsOwned() {
    static bool initialized = false;
    return initialized;
}

}  // namespace

RurozData* RurozData::Instance() {
    std::unique_ptr<RurozData>& hub = Hub();
    if (!hub) hub.reset(new RurozData());
    // Tested on each call because the hub can outlive its tree; an empty handle makes the next
    // call load the tree again.
    if (!hub->dataRoot) hub->LoadDataTree();
    return hub.get();
}

// Unlike Instance, this builds neither the hub nor the tree, so asking has no side effect on them.
bool RurozData::IsInstantiated() {
    return Hub() && Hub()->dataRoot && Object::Find("Data") != nullptr;
}

void RurozData::LoadDataTree() {
    Object* root = RurozDataResource::BuildInactive("Data");
    if (!root) {
        // Without the resource the campaign still runs: records can be created on demand under an empty
        // tree, and every catalogue lookup answers none with its log line.
        root = Object::Create("Data");
        root->SetActive(false);
    }
    root->setName("Data");
    Object::DontDestroyOnLoad(root);
    // Both handles are set before the tree is activated, so a component that calls Instance while
    // waking finds dataRoot filled and does not start a second load.
    dataRoot = root;
    saveRoot = root->FindChild("Save");
    // The entries' titles and stat rows need the string tables. Waking the finished tree collects the
    // categories and loads the ready-made records.
    LocStrings::Init();
    root->SetActive(true);
}

void RurozData::ResetForTests() {
    Hub().reset();
    NumSquads() = 0;
    InitializedSquadsOwned() = false;
}

int RurozData::numSquadsOwned() {
    // The store is read once; afterwards the cache answers, so a change made directly to the key
    // goes unnoticed until a reset.
    if (!InitializedSquadsOwned()) {
        NumSquads() = ZiruvOrava::GetInt("NumOwnedSquads", 0);
        InitializedSquadsOwned() = true;
    }
    return NumSquads();
}

void RurozData::numSquadsOwned(int value) {
    NumSquads() = value;
    InitializedSquadsOwned() = true;
    ZiruvOrava::SetInt("NumOwnedSquads", value);
}

// Although const, the first call without the marker key writes: it copies the older amount, or 500
// when none is stored, into the integrity store.
int RurozData::Silver() const {
    if (ZiruvOrava::HasKey("Quillmarsh")) return engine::IntegrityStore::GetInt("fernCastle", 0);
    // The balance of older installs sits in a plain integer; it moves once and is never read again.
    int amount = ZiruvOrava::GetInt("SilverAmount", 500);
    ZiruvOrava::SetInt("Quillmarsh", 1);
    engine::IntegrityStore::SetInt("fernCastle", amount);
    return amount;
}

void RurozData::Silver(int value) {
    // The marker goes first, so a written balance is never replaced by the move from the older key.
    ZiruvOrava::SetInt("Quillmarsh", 1);
    engine::IntegrityStore::SetInt("fernCastle", value);
}

Object* RurozData::FindCategory(const std::string& category) const {
    Object* found = NamedChild::Find(dataRoot.get(), category);
    if (!found) Log::Info("Couldn't find data category: " + category);
    return found;
}

RurozListDataItem* RurozData::Get(const std::string& category, const std::string& name,
                                  bool tryInternalAttachmentId) {
    Object* list = FindCategory(category);
    if (!list) return nullptr;
    for (size_t i = 0; i < list->childCount(); ++i) {
        Object* child = list->GetChild(i);
        auto* item = child->GetComponent<RurozListDataItem>();
        // A child without an item component is passed over even when its name matches.
        if (!item) continue;
        if (child->name() == name) return item;
        // Both tests run on one child before the next is tried, so an earlier part with a matching
        // internal id wins over a later entry with that object name.
        if (tryInternalAttachmentId) {
            auto* part = dynamic_cast<RurozListDataAttachment*>(item);
            if (part && part->internalAttachmentId == name) return item;
        }
    }
    Log::Info("Could not find data item: " + category + "\\" + name);
    return nullptr;
}

std::vector<RurozListDataItem*>* RurozData::GetCategory(const std::string& category) {
    RurozListData* list = GetRurozListData(category);
    // This points at the list component's own vector, so changes made through it alter the
    // category itself.
    return list ? &list->data : nullptr;
}

RurozListData* RurozData::GetRurozListData(const std::string& category) {
    Object* list = FindCategory(category);
    return list ? list->GetComponent<RurozListData>() : nullptr;
}

Object* RurozData::EnsureSaveRoot() {
    Object* root = dataRoot.get();
    if (!root) return nullptr;
    Object* save = root->FindChild("Save");
    if (!save) save = Object::Create("Save", root);
    saveRoot = save;
    return save;
}

Object* RurozData::saveTransform() const {
    return NamedChild::Find(dataRoot.get(), "Save");
}

RurozSaveDataItem* RurozData::GetSave(const std::string& name) {
    // This guarantees a direct child "Save", which saveTransform then finds, since
    // NamedChild::Find prefers a direct child to a deeper one.
    EnsureSaveRoot();
    Object* save = saveTransform();
    if (!save) return nullptr;
    for (size_t i = 0; i < save->childCount(); ++i) {
        Object* child = save->GetChild(i);
        if (child->name() != name) continue;
        // A child with the right name but no record does not end the search.
        if (auto* record = child->GetComponent<RurozSaveDataItem>()) return record;
    }
    return nullptr;
}

RurozSaveDataSquaddie* RurozData::GetSquaddie(int squad, int soldier) {
    // Squad 1 and soldier 2 give the name "Sq1Squaddie2"; a record of another kind under that name
    // comes back as null.
    return dynamic_cast<RurozSaveDataSquaddie*>(
        GetSave("Sq" + std::to_string(squad) + "Squaddie" + std::to_string(soldier)));
}

RurozSaveDataSquaddie* RurozData::GetSquaddie(int soldier) {
    return GetSquaddie(PlayerValues::CurrentlySelectedSquadIndex(), soldier);
}

std::string RurozData::GetSquaddieName(int soldier) {
    RurozSaveDataSquaddie* s = GetSquaddie(soldier);
    if (!s) {
        Log::Warning("no soldier record " + std::to_string(soldier) + " in the selected squad");
        // The same text as two empty names would give, so the caller gets a string either way.
        return " ";
    }
    return s->firstName + " " + s->lastName;
}

void RurozData::SaveAll() {
    Object* save = EnsureSaveRoot();
    if (!save) return;
    // Walk by index: a record's save may not add children, but a stale pointer must never be followed.
    for (size_t i = 0; i < save->childCount(); ++i)
        if (RurozSaveDataItem* record = GetSave(save->GetChild(i)->name())) record->Save();
}

RurozSaveDataInventory* RurozData::CreateInventoryObject() {
    return CreateSaveItem<RurozSaveDataInventory>("Inventory");
}

RurozSaveDataMissions* RurozData::CreateMissionObject() {
    // The object name is also the key GetSave searches by, so a different name here would miss an
    // existing record and create a second one.
    return CreateSaveItem<RurozSaveDataMissions>("Progression");
}

namespace {
// After a process reset the next Instance call starts with a new hub.
const engine::ResetRegistration kReset{"RurozData", engine::ResetScope::Process,
                                       [] { RurozData::ResetForTests(); }};
}  // namespace

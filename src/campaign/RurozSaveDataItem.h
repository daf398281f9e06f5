#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "campaign/IRefreshable.h"
#include "campaign/RefreshLinkList.h"
#include "engine/core/Component.h"

// Base of the campaign save records. Each record is a component on its own child of the data tree's
// "Save" object and is named by that object's name. It loads itself when it wakes and saves only when
// asked. The generic stored form, under "save_" + record name, is the record's stored fields in
// declaration order, each as name, "|", a type letter, "|", the value and "|".
class RurozSaveDataItem : public engine::Component {
public:
    // One stored field: its name and where its value lives. A text field that was never given a value
    // (an empty optional) writes nothing; an empty text writes a triple with an empty value.
    struct SaveField {
        std::string name;
        std::variant<float*, int32_t*, std::optional<std::string>*, bool*, int64_t*> value;
    };

    virtual void Save();
    virtual void Load();

    void AddRefreshLink(IRefreshable* aRefreshObject) { refreshList.Add(aRefreshObject); }
    void RemoveRefreshLink(IRefreshable* aRefreshObject) { refreshList.Remove(aRefreshObject); }
    void RefreshLinks() { refreshList.RefreshAll(); }

    // The record name: the name of the object that carries the record.
    std::string RecordName() const;
    // "save_" + record name.
    std::string StoreKey() const;

    RefreshLinkList refreshList;

protected:
    void Awake() override { Load(); }

    // The stored fields of the record's class, in declaration order (the base has none).
    virtual std::vector<SaveField> SaveFields() { return {}; }

    // The generic form without the observers: derived records rebuild their collections between these
    // and refreshing.
    void SaveGeneric();
    void LoadGeneric();
};

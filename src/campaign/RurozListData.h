#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Handle.h"

class RurozListDataItem;
class RurozListDataAttachment;
class RurozItemListTab;

// A catalogue category: its object carries this component and its children are the entries. The list is
// collected once, when the category wakes, and kept in catalogue order unless `dontSort` is set.
class RurozListData : public engine::Component {
public:
    RurozListData() = default;
    // A copy takes the authored fields only: its entries are collected from its own children.
    RurozListData(const RurozListData& other)
        : engine::Component(other),
          associatedInventory(other.associatedInventory),
          dontSort(other.dontSort),
          compoundNames_(other.compoundNames_) {}

    std::vector<RurozListDataItem*> data;
    // Other categories whose entries follow this one's own, resolved by name among the data tree's
    // categories when this category wakes.
    std::vector<engine::Ref<RurozListData>> compoundDataList;
    std::string associatedInventory;
    // A detail-panel tab filled with this category when its entries are collected (set by the screens).
    engine::Ref<RurozItemListTab> forceStartTab;
    bool dontSort = false;
    bool checkedData = false;

    // Collects the category's entries once.
    void CheckData();
    // The first gun part entry of `data` whose internal attachment id is exactly `internalId`.
    RurozListDataAttachment* GetAttachmentByInternalId(const std::string& internalId) const;

    // The catalogue order of two entries of category `category`: negative puts `a` first.
    static int Compare(const std::string& category, const RurozListDataItem& a, const RurozListDataItem& b);

    static void ReadFields(RurozListData& list, const engine::FieldReader& f);

protected:
    void Awake() override;

private:
    std::vector<std::string> compoundNames_;
};

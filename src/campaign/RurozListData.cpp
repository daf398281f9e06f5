/*
 * Collects a category's entries from its child objects, sorts them, and appends the entries of its
 * compound categories. Awake drives this through CheckData, which it also calls on a compound
 * category that has no entries yet, so that one need not have woken first. The checkedData flag
 * makes collecting a one-time step. Lookups by attachment id then scan the finished list.
 */
#include "campaign/RurozListData.h"

#include <algorithm>

#include "campaign/MenuLinks.h"
#include "campaign/NamedChild.h"
#include "campaign/RurozListDataAttachment.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozListDataSquad.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "shell/LocStrings.h"

using engine::Numbers;

namespace {

std::string ObjectName(const RurozListDataItem& item) {
    return item.gameObject() ? item.gameObject()->name() : item.name;
}

// The localised texts of both keys when the tables know both, else the keys themselves.
int CompareTitles(const std::string& a, const std::string& b) {
    if (LocStrings::strings.ContainsKey(a) && LocStrings::strings.ContainsKey(b))
        return Numbers::Compare(LocStrings::strings[a], LocStrings::strings[b]);
    return Numbers::Compare(a, b);
}

}  // namespace

void RurozListData::Awake() {
    engine::Object* root = gameObject()->parent();
    for (const std::string& name : compoundNames_) {
        auto* other = root ? NamedChild::Component<RurozListData>(root, name) : nullptr;
        // A category that names itself is refused like an unknown one, since the insert below
        // would otherwise copy a vector's own range into itself.
        if (!other || other == this) {
            engine::Log::Warning("category " + gameObject()->name() + ": compound category " + name +
                                 " not found");
            continue;
        }
        compoundDataList.emplace_back(other);
    }
    // Own entries must be in place before any others are appended: CheckData leaves a non-empty
    // list alone, so it would then neither collect nor sort.
    CheckData();
    for (const engine::Ref<RurozListData>& ref : compoundDataList) {
        RurozListData* other = ref.get();
        if (!other) continue;
        // This collects only the other category's own children. Entries it gets from its compound
        // categories are included here only if it woke earlier.
        if (other->data.empty()) other->CheckData();
        data.insert(data.end(), other->data.begin(), other->data.end());
    }
}

void RurozListData::CheckData() {
    if (checkedData) return;
    // Set before the work, so that a category that turns out to be empty is not scanned again.
    checkedData = true;
    if (!data.empty()) return;
    engine::Object* holder = gameObject();
    if (!holder) return;
    for (size_t i = 0; i < holder->childCount(); ++i)
        if (auto* item = holder->GetChild(i)->GetComponent<RurozListDataItem>()) data.push_back(item);
    if (!dontSort) {
        // The tables must be ready before sorting, because the comparison looks up localised
        // titles.
        LocStrings::Init();
        const std::string category = holder->name();
        // A stable sort: entries that compare equal keep their authored order.
        std::stable_sort(data.begin(), data.end(),
                         [&](const RurozListDataItem* a, const RurozListDataItem* b) {
                             return Compare(category, *a, *b) < 0;
                         });
    }
    // After the sort, so that the tab lists the entries in the category's own order.
    if (compoundDataList.empty() && compoundNames_.empty()) MenuLinks::FillTab(forceStartTab, *this);
}

int RurozListData::Compare(const std::string& category, const RurozListDataItem& a,
                           const RurozListDataItem& b) {
    // Patches go by title alone and two squads by object name alone. Two gun parts are split by
    // slot first, so a grip (0) precedes an optic (1) at any price. What is left goes by stars,
    // then silver, then title: 0 stars at 500 silver comes before 2 stars at 100.
    if (category == "Patches") return CompareTitles(a.name, b.name);
    auto* partA = dynamic_cast<const RurozListDataAttachment*>(&a);
    auto* partB = dynamic_cast<const RurozListDataAttachment*>(&b);
    if (partA && partB) {
        if (partA->attachmentType != partB->attachmentType)
            return int(partA->attachmentType) - int(partB->attachmentType);
    } else if (dynamic_cast<const RurozListDataSquad*>(&a) && dynamic_cast<const RurozListDataSquad*>(&b)) {
        return Numbers::Compare(ObjectName(a), ObjectName(b));
    }
    if (a.starsRequired != b.starsRequired) return a.starsRequired < b.starsRequired ? -1 : 1;
    if (a.silverCost != b.silverCost) return a.silverCost < b.silverCost ? -1 : 1;
    return CompareTitles(ObjectName(a), ObjectName(b));
}

RurozListDataAttachment* RurozListData::GetAttachmentByInternalId(const std::string& internalId) const {
    for (RurozListDataItem* item : data)
        if (auto* part = dynamic_cast<RurozListDataAttachment*>(item);
            part && part->internalAttachmentId == internalId)
            return part;
    return nullptr;
}

void RurozListData::ReadFields(RurozListData& l, const engine::FieldReader& f) {
    f.Read("compoundDataList", l.compoundNames_);
    f.Read("associatedInventory", l.associatedInventory);
    f.Read("dontSort", l.dontSort);
}

/*
 * Fills one roster card from the save data of the selected squad. Start checks that the required
 * texts exist, links to "SelectedSquad" and draws. Refresh moves the record link if the squad has
 * changed, copies the record into the public fields and writes them to the child widgets.
 * watchedSquad_ remembers whose record holds the link, and started_ keeps OnEnable and OnDestroy
 * from acting on a card that never got through Start.
 */
#include "menus/touch/squad/RurozSquadMemberCard.h"

#include <algorithm>
#include <cctype>

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/Statistics.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "menus/touch/RurozHeaderBar.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/preview/RurozPreviewPainter.h"
#include "presentation/figures/HeadFaces.h"
#include "shell/PlayerValues.h"

float RurozSquadMemberCard::ExperienceOf(const RurozSaveDataSquaddie& record) {
    if (record.level >= 30) return 0.f;
    const int needed = Statistics::experienceToNextLevel(record.level + 1);
    // With 150 points of 600 needed the result is 0.25. Surplus points are held at 1, and a
    // requirement of zero or less gives 0 instead of a division.
    return needed > 0 ? std::clamp(float(record.experience) / float(needed), 0.f, 1.f) : 0.f;
}

void RurozSquadMemberCard::Start() {
    // A card without its name or class text has nothing to show.
    if (!RurozHelper::GetComponent<engine::Label>(gameObject(), "Name") ||
        !RurozHelper::GetComponent<engine::Label>(gameObject(), "Class")) {
        // started_ is still false here, so OnDestroy finds no links to take back.
        engine::Object::Destroy(this);
        return;
    }
    if (RurozSaveDataItem* selected = RurozData::Instance()->GetSave("SelectedSquad"))
        selected->AddRefreshLink(this);
    started_ = true;
    Refresh();
}

void RurozSquadMemberCard::OnEnable() {
    // Enabling can come before Start, when the texts are unchecked; the first draw is left to
    // Start.
    if (started_) Refresh();
}

void RurozSquadMemberCard::OnDestroy() {
    if (!started_) return;
    if (RurozSaveDataItem* selected = RurozData::Instance()->GetSave("SelectedSquad"))
        selected->RemoveRefreshLink(this);
    // The link sits on the record of the squad last drawn, which need not be the one selected now.
    if (RurozSaveDataSquaddie* old = RurozData::Instance()->GetSquaddie(watchedSquad_, index))
        old->RemoveRefreshLink(this);
}

void RurozSquadMemberCard::SetText(const std::string& child, const std::string& text) const {
    if (auto* label = RurozHelper::GetComponent<engine::Label>(gameObject(), child)) label->text = text;
}

void RurozSquadMemberCard::ShowPortrait() {
    engine::Object* profile = RurozHelper::GetChild(gameObject(), "Profile");
    // Refresh runs on every record change, so an unchanged head isn't rebuilt. The initial -1 lets
    // portrait 0 through the first time.
    if (!profile || portraitIndex == shownPortrait_) return;
    engine::Object* face = profile->FindChild("Face");
    if (!face) {
        face = engine::Object::Create("Face", profile);
        face->transform().setLocalPosition({0, 8, 0});
        face->AddComponent<RurozPreviewPainter>()->depth = 2;
    }
    while (face->childCount() > 0) engine::Object::DestroyImmediate(face->GetChild(0));
    int head = portraitIndex;
    if (head < 0 || head >= HeadFaces::kHeadCount) {
        engine::Log::Warning("member card: portrait " + std::to_string(head) +
                             " has no head; the first is shown");
        head = 0;
    }
    if (const engine::Object* blueprint = HeadFaces::LoadHead(HeadFaces::headBlueprints()[size_t(head)])) {
        engine::Object* model = engine::Object::Instantiate(*blueprint, face, false);
        model->transform().setLocalScale({230, 230, 230});
        // Facing the eye, turned a little as the figures stand.
        model->transform().setLocalRotation(engine::Quaternion::Euler(0, 160, 0));
    }
    // The saved index is kept, not the substituted head, so an out-of-range portrait is built and
    // warned about once instead of at every refresh.
    shownPortrait_ = portraitIndex;
}

void RurozSquadMemberCard::Refresh() {
    const int squad = PlayerValues::CurrentlySelectedSquadIndex();
    RurozSaveDataSquaddie* record = RurozData::Instance()->GetSquaddie(squad, index);
    if (!record) return;
    // Follows the soldier of the squad selected now.
    if (watchedSquad_ != squad) {
        // The old record is released before watchedSquad_ changes, because that value is needed to
        // find it.
        if (RurozSaveDataSquaddie* old = RurozData::Instance()->GetSquaddie(watchedSquad_, index))
            old->RemoveRefreshLink(this);
        record->AddRefreshLink(this);
        watchedSquad_ = squad;
    }
    name = record->name;
    soldierClass = record->mySpecializationString();
    experience = ExperienceOf(*record);
    portraitIndex = record->portrait;
    std::string lines = name;
    // Only this copy is broken into lines; the name field keeps its spaces for the header below.
    std::replace(lines.begin(), lines.end(), ' ', '\n');
    SetText("Name", lines);
    std::string upper = soldierClass;
    // The cast matters for bytes above 127: std::toupper is undefined for negative values other
    // than EOF.
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    SetText("Class", upper);
    SetText("Level", "LVL " + std::to_string(record->level));
    ShowPortrait();
    // The slider called "Health" shows the progress to the next level.
    if (auto* slider = RurozHelper::GetComponent<engine::Slider>(gameObject(), "Health"))
        slider->setValue(experience);
    // The card at index 2 supplies the header's text for "soldier2".
    if (RurozHeaderBar* header = RurozHeaderBar::Instance())
        header->SetReplacer("soldier" + std::to_string(index), name);
}

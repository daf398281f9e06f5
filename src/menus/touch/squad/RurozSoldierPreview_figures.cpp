// The soldier card's figures, texts, patch slots and bars.
#include <array>
#include <cctype>
#include <cmath>
#include <sstream>

#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/CharacterInfo.h"
#include "combat/PlayerCharacter.h"
#include "combat/Statistics.h"
#include "combat/equipment/Gear.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/squad/RurozSoldierPreview.h"
#include "menus/touch/squad/RurozStatBlocks.h"
#include "shell/ZiruvOrava.h"

using engine::Object;
using Spec = CharacterInfo::EnumeratedSpec;

namespace {
// The setting is one value shared by every card. As a function-local static it is created on first
// use, so the reset registered below can call this at any point of start-up.
RurozSoldierPreview::statMode& Mode() {
    static RurozSoldierPreview::statMode mode = RurozSoldierPreview::statMode::hiMedLo;
    return mode;
}
// Every run starts with labels.
const engine::ResetRegistration kResetMode{"RurozSoldierPreview.statMode", engine::ResetScope::Process,
                                           [] { Mode() = RurozSoldierPreview::statMode::hiMedLo; }};

// Under the default rounding mode nearbyint sends halves to the even neighbour, so an accuracy of
// 50 with a 1.25 bonus is 62.5 and becomes 62, while 54 gives 67.5 and becomes 68.
int Nearest(double x) {
    return int(std::nearbyint(x));
}

// A row's place in the table below is its patch id, so a row inserted in the middle would change
// the patch that later ids stand for.
struct PatchRow {
    const char* sprite;
    const char* text;
};
// Ids 2 to 7 are class patches: their text depends on the wearer's own class (below).
constexpr std::array<PatchRow, 30> kPatches{{
    {"CharityPatch1", "+5% EVASION"},
    {"CharityPatch2", "+5% HEALTH"},
    {"ZedezuerPatch", ""},
    {"DirectActionPatch", ""},
    {"FireteamLeaderPatch", ""},
    {"IntelligencePatch", ""},
    {"MedicPatch", ""},
    {"WeaponsSergeantPatch", ""},
    {"AccuracyPatch", "+25% ACCURACY"},
    {"CriticalPatch", "+25% CHANCE\nCRITICAL"},
    {"DamagePatch", "+25% DAMAGE"},
    {"EvasionPatch", "+25% EVASION"},
    {"HealthPatch", "+25% HEALTH"},
    {"SpeedPatch", "+25% SPEED"},
    {"tex_Patch_Caregiver", "+25% Medpack\nEffectiveness"},
    {"tex_Patch_DieHard", "+25% Health\n+25% Evasion"},
    {"tex_Patch_Marksman", "+25% Damage\n+25% Accuracy"},
    {"tex_Patch_MasterExploder", "+25% Grenade Damage\n+25% Radius"},
    {"tex_Patch_Ninja", "+25% Speed\n+25% Accuracy"},
    {"tex_Patch_Overkill", "+25% Crit Chance\n+25% Damage"},
    {"tex_Patch_Reaper", "+25% Crit Chance\n+25% Accuracy"},
    {"tex_Patch_RunAndGun", "+25% Speed\n+25% Damage"},
    {"tex_Patch_Sharpshooter", "+25% Sniper Damage\n+25% Accuracy"},
    {"tex_Patch_SmoothOperator", "+25% AR Damage\n+25% Evasion"},
    {"tex_Patch_Specialist", "+25% Special Skill"},
    {"tex_Patch_Speedster", "+25% Speed\n+25% Evasion"},
    {"tex_Patch_SprayAndPray", "+25% SMG Damage\n+25% Health"},
    {"tex_Patch_Tank", "+25% Health\n+25% Damage"},
    {"tex_Patch_UpCloseAndPersonal", "+25% Shotgun Damage\n+25% Speed"},
    {"tex_Patch_Murica", "+5% Boost To All Base Stats"},
}};

// Texts of one class patch: `own` for a wearer who already has the class, `other` for one who does
// not.
struct ClassPatch {
    Spec spec;
    const char* own;
    const char* other;
};
// Row i belongs to patch id i + 2, so the order must follow rows 2 to 7 of kPatches.
constexpr std::array<ClassPatch, 6> kClassPatches{{
    {Spec::Zedezuer, "+25% EXPLOSIVES", "+ZEDEZUER CLASS"},
    {Spec::DirectAction, "+25% INTIMIDATION", "+DIRECT ACTION\nCLASS"},
    {Spec::FireteamLeader, "+25% LEADERSHIP", "+FIRETEAM LEADER\nCLASS"},
    {Spec::Intelligence, "+25% INTUITION", "+INTELLIGENCE CLASS"},
    {Spec::Medic, "+25% FIRST AID", "+MEDIC CLASS"},
    {Spec::WeaponsSergeant, "+25% PROFICIENCY", "+WEAPONS\nSERGEANT CLASS"},
}};

// At most three decimals, with no trailing zeros because the stream prints the shortest form:
// 2.3456 gives "2.346" and 3.5 gives "3.5".
std::string Decimal(float v) {
    std::ostringstream out;
    out << Nearest(double(v) * 1000.0) / 1000.0;
    return out.str();
}

// A card without the named label is passed over, which lets cards with different sets of children
// share one refresh.
void SetText(Object* card, const std::string& child, const std::string& text) {
    if (auto* label = RurozHelper::GetComponent<engine::Label>(card, child)) label->text = text;
}

// The card's texts are dark, for its light plate.
engine::Label* AddLabel(Object* parent, const std::string& name, engine::Vector3 at, int fontSize = 24) {
    Object* o = Object::Create(name, parent);
    o->transform().setLocalPosition(at);
    auto* label = o->AddComponent<engine::Label>();
    label->fontSize = fontSize;
    label->color = engine::Color(0.1f, 0.13f, 0.17f, 1);
    return label;
}

// A caption that ends at `at`, for the figure printed right of it.
void AddCaption(Object* parent, const std::string& name, const std::string& text, engine::Vector3 at,
                int fontSize) {
    engine::Label* label = AddLabel(parent, name, at, fontSize);
    label->text = text;
    label->pivot = {1.f, 0.5f};
}
}  // namespace

RurozSoldierPreview::statMode RurozSoldierPreview::getCurrStatMode() {
    return Mode();
}

// Changes the shared setting only; a card switches its view when ShowFigures next gets past its
// repeat check.
void RurozSoldierPreview::setCurrStatMode(statMode mode) {
    Mode() = mode;
    ZiruvOrava::SetInt("CurrSoldierStatMode", mode == statMode::blocks ? 1 : 0);
}

void RurozSoldierPreview::toggleStatMode() {
    setCurrStatMode(Mode() == statMode::blocks ? statMode::hiMedLo : statMode::blocks);
}

std::string RurozSoldierPreview::HiMedLo(float fraction) {
    // Both bounds are exclusive, so a fraction of exactly 0.3f or 0.7f is "MED".
    if (fraction < 0.3f) return "LOW";
    if (fraction > 0.7f) return "HIGH";
    return "MED";
}

// Ids outside the table, among them the -1 of an empty slot, give an empty name.
std::string RurozSoldierPreview::patchSprite(int id) {
    return id >= 0 && id < int(kPatches.size()) ? kPatches[size_t(id)].sprite : "";
}

// Class patches compare the soldier's own specID. Id 6, for example, reads row 4 of kClassPatches:
// a medic sees "+25% FIRST AID", anyone else "+MEDIC CLASS".
std::string RurozSoldierPreview::patchDescriptionShort(int id, const RurozSaveDataSquaddie& record) {
    if (id < 0 || id >= int(kPatches.size())) return "";
    if (id >= 2 && id <= 7) {
        const ClassPatch& c = kClassPatches[size_t(id - 2)];
        return Spec(record.specID) == c.spec ? c.own : c.other;
    }
    std::string text = kPatches[size_t(id)].text;
    // Rows from 14 on are stored in mixed case and are capitalised here to match the earlier ones.
    // The cast matters because toupper is undefined for negative char values.
    if (id >= 14)
        for (char& ch : text) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

// Works from its arguments alone and touches no card. Bonuses are applied in a fixed order, and
// moving a step changes the result because of the rounding in between.
RurozSoldierPreview::Figures RurozSoldierPreview::ComputeFigures(const RurozSaveDataSquaddie& record,
                                                                 const PlayerCharacter* model) {
    Figures f;
    // A gun that could not be built counts as none: the rating alone, no power.
    const Gun* gun = model ? model->gear.myGun.get() : nullptr;
    // The gun's modifier joins the rating before the patch scales the sum: a rating of 50 with a
    // gun adding 10 and patch 8 gives 60 * 1.25 = 75.
    f.accuracy = record.accuracy + (gun ? gun->ModifiedAccuracy() : 0);
    if (record.hasPatch(8)) f.accuracy = Nearest(f.accuracy * 1.25);

    // The patch scales the rating before it is turned into a distance, whereas the model's own
    // speed modifier is added to the distance afterwards and is not scaled.
    const float speed = float(record.speed) * (record.hasPatch(13) ? 1.25f : 1.f);
    const float distance =
        Statistics::validMovementDistance(speed) + float(model ? model->TotalSpeedMod() : 0);
    // Kept to three decimals: a distance of 12.3456 divided by 5 is 2.46912, which is stored as
    // 2.469.
    f.moveSpeed = float(Nearest(double(distance) / 5.0 * 1000.0)) / 1000.f;

    // Patch 12 is applied before armour and helmet are added, so it does not scale their health:
    // 200 from the rating becomes 250, and 60 from armour then makes 310.
    int health = Statistics::HealthByRating(record.health);
    if (record.hasPatch(12)) health = Nearest(health * 1.25);
    if (model) {
        for (auto type : {EquipmentPiece::EquipmentType::BodyArmor, EquipmentPiece::EquipmentType::Helmet})
            if (const Gear* worn = RurozSoldierMeshes::GearOn(*model, type)) health += worn->health;
    }
    if (record.hasPatch(2)) health = Nearest(health * 1.05);
    f.hitPoints = health;

    // Without a gun the power is 0, and the multipliers below leave it at 0.
    f.power = gun ? gun->ModifiedPower() : 0.f;
    if (record.hasPatch(10)) f.power *= 1.25f;
    // This tests the overridden class, not the specID that patchDescriptionShort compares, so a
    // class gained by other means than specID counts here.
    if (record.myOverridenClass() == Spec::WeaponsSergeant)
        f.power *= Statistics::damageMultiplierForDistance(record.special, 0);
    return f;
}

// Works out the figures first, then paints the card only if they are new. The values stored on the
// preview are what the next call compares with.
void RurozSoldierPreview::ShowFigures(const RurozSaveDataSquaddie& record) {
    const Figures f = ComputeFigures(record, soldierMan.get());
    const int frame = engine::Time::frameCount();
    // The frame has to match as well, so a refresh in a later frame repaints even when the figures
    // are equal, picking up changes to texts such as the name or level.
    if (f.accuracy == effectiveAccuracy && f.moveSpeed == moveSpeed && f.hitPoints == hitPoints &&
        frameRefreshed == frame)
        return;
    ++computeCount;
    effectiveAccuracy = f.accuracy, moveSpeed = f.moveSpeed, hitPoints = f.hitPoints, power = f.power;
    frameRefreshed = frame;

    Object* card = gameObject();
    // The two summaries swap places: one is shown exactly when the other is hidden. A card without
    // the label view keeps its "Summary" as it stands.
    if (Object* hiMedLo = RurozHelper::GetChild(card, "SummaryHiMedLo")) {
        const bool bars = Mode() == statMode::blocks;
        hiMedLo->SetActive(!bars);
        if (Object* summary = RurozHelper::GetChild(card, "Summary")) summary->SetActive(bars);
    }
    // A card with no "Name" label gets no texts, patches or bars, though its figures are already
    // stored and its view switched.
    if (!RurozHelper::GetComponent<engine::Label>(card, "Name")) return;

    const std::string className = "<color='black'>" + record.mySpecializationString() + "</color>";
    // Create builds just the first name of each pair; SetText skips the second on such cards.
    for (const char* name : {"Name", "NameHiMedLo"}) SetText(card, name, record.name);
    for (const char* name : {"Class", "ClassHiMedLo"}) SetText(card, name, className);
    SetText(card, "EffectiveAccuracy",
            "<color='black'>EFFECTIVE ACCURACY: " + std::to_string(f.accuracy) + "</color>");
    SetText(card, "MoveSpeed", "<color='black'>MOVE SPEED: " + Decimal(f.moveSpeed) + " m/s</color>");
    SetText(card, "HitPoints", "<color='black'>" + std::to_string(f.hitPoints) + "</color>");
    ShowPatch(record.patchID, record, "1");
    ShowPatch(record.patchID2, record, "2");
    for (const char* name : {"Level", "LevelHiMedLo"}) SetText(card, name, std::to_string(record.level));
    if (Object* detailed = RurozHelper::GetChild(card, "DetailedStats")) detailed->SetActive(false);

    // One headline figure: the bar and label children that show it, and the range its value is
    // measured against.
    struct Bar {
        const char* bar;
        const char* label;
        float value, min, max;
    };
    // Each range sets what counts as low or high for its figure, so changing one moves both the
    // bar and the HIGH/MED/LOW word.
    const std::array<Bar, 4> bars{{{"StatBlocksHealth", "HealthHiLo", float(f.hitPoints), 50, 600},
                                   {"StatBlocksAccuracy", "AccuracyHiLo", float(f.accuracy), 0, 200},
                                   {"StatBlocksSpeed", "SpeedHiLo", f.moveSpeed, 1.2f, 4.2f},
                                   {"StatBlocksPower", "DamageHiLo", f.power, 0, 200}}};
    for (const Bar& b : bars) {
        auto* blocks = RurozHelper::GetComponent<RurozStatBlocks>(card, b.bar);
        if (!blocks) continue;
        // The value must be set before the label is written, because the word comes from the
        // percentSetTo that the bar holds. Labels are filled in either mode, so both views carry
        // the same figures.
        blocks->setValue(b.value, b.min, b.max);
        SetText(card, b.label, HiMedLo(blocks->percentSetTo));
    }
}

// `slot` is "1" or "2" and completes the child names, as in "Patch1Icon". The icon and the "NO
// PATCH" label share one position, so showing one means hiding the other.
void RurozSoldierPreview::ShowPatch(int id, const RurozSaveDataSquaddie& record, const std::string& slot) {
    Object* card = gameObject();
    Object* iconObject = RurozHelper::GetChild(card, "Patch" + slot + "Icon");
    if (!iconObject) return;
    Object* label = RurozHelper::GetChild(card, "Patch" + slot + "Label");
    // An empty slot also clears the description, which would otherwise keep the text of a patch
    // just taken off.
    if (id == -1) {
        iconObject->SetActive(false);
        SetText(card, "Patch" + slot + "Desc", "");
        if (label) label->SetActive(true);
        return;
    }
    // An earlier refresh may have hidden the icon for an empty slot.
    iconObject->SetActive(true);
    if (auto* sprite = iconObject->GetComponent<engine::Sprite>()) {
        // The sprite keeps its own size; the icon shows it 1.4 times as large.
        sprite->spriteName = patchSprite(id);
        // The scale is assigned, not multiplied, so repeated refreshes do not make the icon grow.
        iconObject->transform().setLocalScale({1.4f, 1.4f, 1});
    }
    SetText(card, "Patch" + slot + "Desc", patchDescriptionShort(id, record));
    if (label) label->SetActive(false);
}

// The child names must match those ShowFigures and ShowPatch look up: those lookups skip missing
// children, so a renamed one would just stay blank.
RurozSoldierPreview* RurozSoldierPreview::Create(Object* parent, int soldier) {
    Object* card = Object::Create("Soldier", parent);
    auto* preview = card->AddComponent<RurozSoldierPreview>();
    preview->soldierID = soldier;
    Object* summary = Object::Create("Summary", card);
    Object* hiMedLo = Object::Create("SummaryHiMedLo", card);
    // Laid out within the plate the panels put under the card: 460 x 520 at the card's scale of 0.7, so
    // about 328 either side and 371 above and below its centre.
    AddLabel(card, "Name", {0, 318, 0});
    AddLabel(card, "Class", {0, 286, 0});
    AddCaption(card, "LevelCaption", "LVL", {236, 318, 0}, 20);
    // The pivot on the left edge makes the number grow to the right from 244, eight units after
    // the caption's end at 236.
    AddLabel(card, "Level", {244, 318, 0})->pivot = {0.f, 0.5f};
    AddLabel(summary, "EffectiveAccuracy", {0, -200, 0}, 20);
    AddLabel(summary, "MoveSpeed", {0, -226, 0}, 20);
    AddCaption(summary, "HitPointsCaption", "HIT POINTS:", {10, -252, 0}, 20);
    AddLabel(summary, "HitPoints", {18, -252, 0}, 20)->pivot = {0.f, 0.5f};
    // The four headline figures, a caption each left of its bar (or of its HIGH / MED / LOW).
    const char* bars[] = {"StatBlocksHealth", "StatBlocksAccuracy", "StatBlocksSpeed", "StatBlocksPower"};
    // The three arrays run in step: entry i of each belongs to the same figure, paired as in the
    // bars of ShowFigures.
    const char* labels[] = {"HealthHiLo", "AccuracyHiLo", "SpeedHiLo", "DamageHiLo"};
    const char* captions[] = {"HEALTH", "ACCURACY", "SPEED", "POWER"};
    for (int i = 0; i < 4; ++i) {
        // Rows lie at -284, -308, -332 and -356, so the last still falls inside the plate's 371.
        const float y = -284.f - 24.f * float(i);
        // Captions hang on the card itself, outside both summaries, so they stay visible when the
        // mode swaps bars for words at the same height.
        AddCaption(card, std::string(captions[i]) + "Caption", captions[i], {-20, y, 0}, 18);
        RurozStatBlocks* blocks = RurozStatBlocks::Create(summary, 10, 200, 16);
        blocks->gameObject()->setName(bars[i]);
        blocks->gameObject()->transform().setLocalPosition({0, y, 0});
        AddLabel(hiMedLo, labels[i], {0, y, 0}, 18)->pivot = {0.f, 0.5f};
    }
    for (const char* slot : {"1", "2"}) {
        const float x = slot[0] == '1' ? -100.f : 100.f;
        Object* icon = Object::Create(std::string("Patch") + slot + "Icon", card);
        icon->transform().setLocalPosition({x, -120, 0});
        icon->AddComponent<engine::Sprite>();
        AddLabel(card, std::string("Patch") + slot + "Desc", {x, -160, 0});
        AddLabel(card, std::string("Patch") + slot + "Label", {x, -120, 0})->text = "NO PATCH";
    }
    return preview;
}

/*
 * Builds the after-action report's scene in code and stores its widgets in the fields of one
 * AfterActionReport component. Build makes the camera, the UI root and a scale panel, keeps the
 * report's holder inactive while the helpers fill those fields, and activates it at the end. Panel
 * depths set the layers: the three screens at 1, the pause box at 10, the share box at 11 and the
 * tooltip at 12. Clicks on named buttons reach the report through ButtonPressed, while the rating
 * buttons carry their own component. Register only announces the scene.
 */
#include "menus/report/ReportScene.h"

#include <string>

#include "campaign/AARFunBar.h"
#include "campaign/AARStatsMinPlusButton.h"
#include "campaign/AfterActionReport.h"
#include "campaign/PCTooltipObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiAtlas.h"
#include "menus/MenuLinksInstall.h"
#include "menus/desktop/PCTooltip.h"
#include "shell/LoadScreen.h"
#include "shell/ShellSceneKit.h"

using namespace ShellSceneKit;
using engine::Color;
using engine::Object;
using engine::Vector3;

namespace ReportScene {
namespace {

const Color kWhite(1, 1, 1, 1);
const Color kDim(0.62f, 0.70f, 0.78f, 1);
const Color kOrange = Hex("#d9822b");
const Color kLime = Hex("#b7ef0b");

// The caller decides whether the panel starts shown: the team report and the tooltip panel do,
// while the other two screens and both boxes start hidden.
Object* AddPanel(Object* parent, const std::string& name, int depth, bool active) {
    Object* o = AddChild(parent, name);
    o->AddComponent<engine::Panel>()->depth = depth;
    o->SetActive(active);
    return o;
}

engine::Label* AddText(Object* parent, const std::string& name, Vector3 at, int size, Color color = kWhite,
                       engine::UiTextAlignment align = engine::UiTextAlignment::Left,
                       const std::string& text = "") {
    engine::Label* l = AddLabel(parent, name, text, size, color, at);
    l->alignment = align;
    // The pivot follows the alignment, so the position is the text's fixed edge. The right-aligned
    // faction text at x 390 ends there however long it is, and stays clear of the flag placed at
    // 440.
    l->pivot = align == engine::UiTextAlignment::Left    ? engine::Vector2(0, 0.5f)
               : align == engine::UiTextAlignment::Right ? engine::Vector2(1, 0.5f)
                                                         : engine::Vector2(0.5f, 0.5f);
    return l;
}

// A unit sprite the report stretches through its object's scale, growing rightwards from its position.
Object* AddUnitBar(Object* parent, const std::string& name, Vector3 at, Color color) {
    // The sprite is 1 by 1, so its object's scale is its size: a scale of {164, 16, 1} gives a bar
    // 164 wide and 16 high.
    engine::Sprite* s = AddSprite(parent, name, "White", 1, 1, color, at);
    s->pivot = {0, 0.5f};
    return s->gameObject();
}

// The button's object name doubles as the id ButtonPressed receives, so the names passed in must
// match those the report tests for. With a null report the button gets neither a click handler nor
// a place in buttonColliders, and the caller has to wire it.
engine::Button* AddButton(Object* parent, const std::string& name, const std::string& caption, Vector3 at,
                          float width, AfterActionReport* report, engine::Label** captionOut = nullptr) {
    engine::Sprite* face = AddSprite(parent, name, "White", width, 50, Hex("#2f4257"), at);
    auto* button = face->gameObject()->AddComponent<engine::Button>();
    engine::Label* text = AddLabel(face->gameObject(), name + "Label", caption, 26, kWhite);
    text->font = "DejaVuSans-Bold";
    if (captionOut) *captionOut = text;
    if (report) {
        engine::Ref<AfterActionReport> ref = report;
        // The name is captured by value, because the parameter refers to a string that may be gone
        // by the time of the click; the report is tested before the call.
        button->onClick.push_back([ref, name](engine::Button&) {
            if (AfterActionReport* r = ref.get()) r->ButtonPressed(name);
        });
        report->buttonColliders.push_back(face);
    }
    return button;
}

void BuildHeader(Object* scale, AfterActionReport& r) {
    AddSprite(scale, "Backdrop", "White", 1600, 1200, Hex("#151d27"));
    AddSprite(scale, "HeaderStripe", "White", 1600, 3, kOrange, {0, 244, 0});
    r.topLeftText = AddText(scale, "TopLeftText", {-480, 264, 0}, 28);
    r.topLeftText->font = "DejaVuSans-Bold";
    r.gameModeText = AddText(scale, "GameModeText", {0, 264, 0}, 24, kDim, engine::UiTextAlignment::Center);
    r.factionText = AddText(scale, "FactionText", {390, 264, 0}, 22, kDim, engine::UiTextAlignment::Right);
    r.usaFlag = AddSprite(scale, "FactionFlag", "QV_Sprites_flag_usa", 1, 1, kWhite, {440, 264, 0});
    // The report gets the whole scale panel here, so moving it moves the header, the screens, the
    // boxes and the button bar together. The tooltip panel hangs from the UI root and stays put.
    r.shakey = scale;
}

void BuildTeamReport(Object* scale, AfterActionReport& r) {
    Object* screen = AddPanel(scale, "TeamReportScreen", 1, true);
    r.teamReportScreen = screen;
    r.tSuccessFail =
        AddText(screen, kSuccessFailText, {0, 212, 0}, 46, kWhite, engine::UiTextAlignment::Center);
    r.tSuccessFail->font = "DejaVuSans-Bold";
    // Steps of 70 from -105 put the four stars at -105, -35, 35 and 105, centred on the screen.
    for (int i = 0; i < 4; ++i)
        r.tStars[size_t(i)] = AddSprite(screen, "Star" + std::to_string(i), "IconStar", 50, 50, kWhite,
                                        {-105.f + 70.f * i, 164, 0});
    const char* captions[4] = {"KILLS", "TIME", "WOUNDED", "CRITICAL"};
    // The three arrays are read by the same index, so a figure's caption, field and object name
    // must stand at the same place in each.
    engine::Ref<engine::Label>* values[4] = {&r.tEnemiesKilled, &r.tTimeTaken, &r.tSoldiersWounded,
                                             &r.tSoldiersCritical};
    const char* names[4] = {"EnemiesKilledText", "TimeTakenText", "SoldiersWoundedText",
                            "SoldiersCriticalText"};
    for (int i = 0; i < 4; ++i) {
        // The columns stand at -360, -120, 120 and 360.
        const float x = -360.f + 240.f * i;
        AddText(screen, std::string(names[i]) + "Caption", {x, 124, 0}, 18, kDim,
                engine::UiTextAlignment::Center, captions[i]);
        *values[i] = AddText(screen, names[i], {x, 100, 0}, 26, kWhite, engine::UiTextAlignment::Center);
    }
    r.tSoldiersDead = AddText(screen, "SoldiersDeadText", {0, 150, 0}, 20);
    r.tSoldiersDeadLabel = AddText(screen, "SoldiersDeadLabel", {0, 150, 0}, 20);
    r.tNoGunsUnlocked = AddText(screen, "NoGunsUnlockedText", {0, 150, 0}, 20);
    r.sXPIcon = AddSprite(screen, "XpIcon", "White", 22, 22, kLime, {-200, 60, 0});
    r.tXpGained = AddText(screen, kXpGainedText, {-180, 60, 0}, 30, kLime);
    r.sSilverIcon =
        AddSprite(screen, "SilverIcon", "IconSilver", 26, 26, engine::Color::white(), {90, 60, 0});
    r.tSilvEarned = AddText(screen, kSilverEarnedText, {110, 60, 0}, 30, Hex("#e4e9ee"));

    for (size_t k = 0; k < AfterActionReport::kSlots; ++k) {
        const std::string n = std::to_string(k);
        // Rows are 54 apart and their backs 48 high, which leaves a gap of 6: the first three lie
        // at y 10, -44 and -98.
        Object* row = AddChild(screen, "SoldierRow" + n, {0, 10.f - 54.f * k, 0});
        // Each row is a panel of its own, so what the report sets on funAlphas[k] touches that row
        // alone.
        r.funAlphas[k] = row->AddComponent<engine::Panel>();
        AddSprite(row, "RowBack" + n, "White", 980, 48, Hex("#1e2a37"));
        r.tMugFlats[k] = AddSprite(row, "Mug" + n, "MugShot_0", 42, 42, kWhite, {-460, 0, 0});
        r.tManNames[k] = AddText(row, "ManName" + n, {-430, 10, 0}, 19);
        r.tClassAndLevels[k] = AddText(row, "ClassAndLevel" + n, {-430, -12, 0}, 14, kDim);
        r.tCurrLevels[k] =
            AddText(row, "CurrLevel" + n, {-140, 0, 0}, 18, kDim, engine::UiTextAlignment::Right);
        Object* barHolder = AddChild(row, "FunBarHolder" + n, {-128, 0, 0});
        // The holder doubles the bar's width without changing its height. With the left pivot the
        // bar starts at x -128 in the row, so a width of 100 would reach x 72.
        barHolder->transform().setLocalScale({2, 1, 1});
        auto* bar = AddChild(barHolder, "FunBar" + n)->AddComponent<AARFunBar>();
        bar->pivot = {0, 0.5f};
        // The bar starts full, at the component's own maximum width.
        bar->width = bar->maxWidth;
        bar->height = bar->barHeight;
        r.tFunBars[k] = bar;
        r.tNextLevels[k] = AddText(row, "NextLevel" + n, {212, 0, 0}, 18, kDim);
        r.tLevelUps[k] =
            AddText(row, "LevelUp" + n, {330, 0, 0}, 22, kOrange, engine::UiTextAlignment::Center);
        // This shares its place with the level-up text, so a row can show only one of the two
        // legibly.
        r.tDeadTexts[k] =
            AddText(row, "Dead" + n, {330, 0, 0}, 24, Hex("#e04040"), engine::UiTextAlignment::Center);
        // The supplies used, their own pictures, and what they cost in silver, inside the row's right end.
        r.tConsumableUsed1[k] = AddSprite(row, "Consumable1_" + n, "White", 30, 30, kWhite, {376, 0, 0});
        r.tConsumableUsed2[k] = AddSprite(row, "Consumable2_" + n, "White", 30, 30, kWhite, {410, 0, 0});
        // The loop's list holds copies of the references, but the atlas is set on the sprites they
        // point to. Sprite names given to these two are then looked up among the consumables.
        for (const auto& used : {r.tConsumableUsed1[k], r.tConsumableUsed2[k]})
            used->atlas = &engine::UiAtlas::Get("ItemConsumables");
        r.tConsumableCostIcon[k] =
            AddSprite(row, "ConsumableCostIcon" + n, "IconSilver", 16, 16, kWhite, {436, 0, 0});
        r.tConsumableCost[k] = AddText(row, "ConsumableCost" + n, {446, 0, 0}, 18, Hex("#e06060"));
        // The sprite bar beside the mesh bar: kept for its figures, not shown in this layout.
        Object* spriteBar = AddChild(row, "SpriteBar" + n);
        spriteBar->SetActive(false);
        r.tXpBars[k] = AddUnitBar(spriteBar, "XpBar" + n, {-284, 0, 0}, kDim);
        r.tTickMarks[k] = AddChild(spriteBar, "TickMark" + n);
        r.tGreenBlocks[k] = AddUnitBar(spriteBar, "GreenBlock" + n, {}, kLime);
    }
}

// Makes the experience bar used by both the skill and the perk screen and returns its parts
// through the reference parameters. The prefix, "S" or "P", keeps the object names of the two
// screens apart.
void BuildXpBar(Object* parent, const std::string& prefix, engine::Ref<Object>& bar,
                engine::Ref<Object>& tick, engine::Ref<Object>& line, engine::Ref<Object>& green) {
    Object* holder = AddChild(parent, prefix + "XpBarHolder", {-200, 110, 0});
    // The back runs from x -240 to -76 on the screen: the holder is at -200, the bar starts 40 to
    // its left and is 164 wide. That fits between the level labels, which end at -250 and begin at
    // -30.
    AddUnitBar(holder, prefix + "XpBack", {-40, 0, 0}, Hex("#0d131a"))
        ->transform()
        .setLocalScale({164, 16, 1});
    // Of the unit bars only the back is given its scale here; this one and the green block are
    // handed over without a length.
    bar = AddUnitBar(holder, prefix + "XpBar", {-40, 0, 0}, Hex("#8fa3b8"));
    green = AddUnitBar(holder, prefix + "XpGreen", {}, kLime);
    tick = AddSprite(holder, prefix + "XpTick", "White", 2, 22, kWhite)->gameObject();
    line = AddChild(holder, prefix + "XpLine");
}

// Lays out the same soldier header on two screens. The five label parameters have one type, so
// swapping two arguments still compiles and puts texts in the wrong places; keep the calls in this
// order.
void BuildSoldierHeader(Object* screen, const std::string& prefix, engine::Ref<engine::Sprite>& mug,
                        engine::Ref<engine::Label>& name, engine::Ref<engine::Label>& classAndLevel,
                        engine::Ref<engine::Label>& curr, engine::Ref<engine::Label>& next,
                        engine::Ref<engine::Label>& levelUp) {
    mug = AddSprite(screen, prefix + "Mug", "MugShot_0", 110, 110, kWhite, {-400, 180, 0});
    name = AddText(screen, prefix + "ManName", {-330, 205, 0}, 30);
    name->font = "DejaVuSans-Bold";
    classAndLevel = AddText(screen, prefix + "ClassAndLevel", {-330, 170, 0}, 20, kDim);
    curr = AddText(screen, prefix + "CurrLevel", {-250, 110, 0}, 18, kDim, engine::UiTextAlignment::Right);
    next = AddText(screen, prefix + "NextLevel", {-30, 110, 0}, 18, kDim);
    levelUp = AddText(screen, prefix + "LevelUp", {200, 205, 0}, 26, kOrange);
}

void BuildSkillPoints(Object* scale, AfterActionReport& r) {
    Object* screen = AddPanel(scale, "StatUpgradeScreen", 1, false);
    r.statUpgradeScreen = screen;
    BuildSoldierHeader(screen, "S", r.sMugFlat, r.sManName, r.sClassAndLevel, r.sCurrLevel, r.sNextLevel,
                       r.sLevelUp);
    BuildXpBar(screen, "S", r.sXpBar, r.sManTickMark, r.sManSexyLine, r.sManGreenBlock);
    AddText(screen, "SkillPointsCaption", {200, 170, 0}, 20, kDim, engine::UiTextAlignment::Left,
            "SKILL POINTS");
    r.sSkillPointsRemaining = AddText(screen, "SkillPointsRemaining", {360, 170, 0}, 30, kLime);
    // The first array builds object names and the second holds the text on screen; both go by the
    // same index as the labels below.
    const char* figures[4] = {"Kills", "Assists", "DamageTaken", "SpecialActions"};
    const char* captions[4] = {"Kills", "Assists", "Damage taken", "Special actions"};
    engine::Ref<engine::Label>* labels[4] = {&r.sKills, &r.sAssists, &r.sDamageTaken, &r.sSpecialActions};
    for (int i = 0; i < 4; ++i) {
        AddText(screen, std::string("S") + figures[i] + "Caption", {200, 130.f - 24 * i, 0}, 18, kDim,
                engine::UiTextAlignment::Left, captions[i]);
        *labels[i] = AddText(screen, std::string("S") + figures[i], {400, 130.f - 24 * i, 0}, 18);
    }
    for (int s = 0; s < AfterActionReport::kStatCount; ++s) {
        const size_t i = size_t(s);
        const std::string n = std::to_string(s);
        // One row per rating, 40 apart from y 30 down. The loop index is also the suffix of the
        // object names and the index into every per-rating array of the report.
        Object* row = AddChild(screen, "StatRow" + n, {-100, 30.f - 40 * s, 0});
        r.sSkillNames[i] = AddText(row, "SkillName" + n, {-380, 0, 0}, 22);
        // The row's name is where the pointer rests for the rating's tooltip.
        r.sSkillNames[i]->receivesInput = true;
        r.sTooltips[i] = r.sSkillNames[i]->gameObject()->AddComponent<PCTooltipObject>();
        r.sSkillAmounts[i] = AddText(row, "SkillAmount" + n, {-180, 0, 0}, 22);
        // The back covers x -40 to 148 in the row, which ends before the minus button at 180 and
        // the plus button at 240.
        AddUnitBar(row, "SkillBack" + n, {-40, 0, 0}, Hex("#0d131a"))
            ->transform()
            .setLocalScale({188, 16, 1});
        r.sSkillBars[i] = AddUnitBar(row, "SkillBar" + n, {-40, 0, 0}, Hex("#8fa3b8"));
        r.sGreenBlocks[i] = AddUnitBar(row, "SkillGreen" + n, {}, kLime);
        r.sTickMarks[i] = AddSprite(row, "SkillTick" + n, "White", 2, 22, kWhite)->gameObject();
        r.sSexyLines[i] = AddChild(row, "SkillLine" + n);
        for (bool plus : {false, true}) {
            // The name holds the direction and the rating's index, so the plus button of rating 2
            // is "Plus,2".
            const std::string id = std::string(plus ? "Plus," : "Minus,") + n;
            engine::Sprite* face =
                AddSprite(row, id, "White", 40, 34, Hex("#2f4257"), {plus ? 240.f : 180.f, 0, 0});
            face->gameObject()->AddComponent<engine::Button>();
            AddLabel(face->gameObject(), id + "Label", plus ? "+" : "-", 30, kWhite);
            // No click handler is added to this button and it is not put in buttonColliders. The
            // component gets all it needs to act for itself: which rating, which direction and
            // which report.
            auto* hold = face->gameObject()->AddComponent<AARStatsMinPlusButton>();
            hold->statIndex = s;
            hold->isPlus = plus;
            hold->aar = &r;
        }
    }
}

void BuildPerks(Object* scale, AfterActionReport& r) {
    Object* screen = AddPanel(scale, "PerksViewScreen", 1, false);
    r.perksViewScreen = screen;
    BuildSoldierHeader(screen, "P", r.pMugFlat, r.pManName, r.pClassAndLevel, r.pCurrLevel, r.pNextLevel,
                       r.pLevelUp);
    BuildXpBar(screen, "P", r.pXpBar, r.pManTickMark, r.pManSexyLine, r.pManGreenBlock);
    r.perkIcon = AddSprite(screen, "PerkIcon", "White", 1, 1, kWhite, {-300, -20, 0});
    r.perkName = AddText(screen, "PerkName", {-220, 0, 0}, 32, kOrange);
    r.perkName->font = "DejaVuSans-Bold";
    r.perkDesc = AddText(screen, "PerkDesc", {-220, -40, 0}, 22, kDim);
    // The width is fixed at 600 and the height is free, so a long description wraps into more
    // lines instead of running off the screen.
    r.perkDesc->overflow = engine::Label::Overflow::ResizeHeight;
    r.perkDesc->width = 600;
    r.perkLevel = AddText(screen, "PerkLevel", {-300, -90, 0}, 22, kWhite, engine::UiTextAlignment::Center);
    Object* track = AddChild(screen, "PerkTrack", {-455, -170, 0});
    r.pSexyLine = AddChild(track, "PerkLine");
    // Dots stand 30 units apart per level, measured from the track's start at x -455: level 5 is
    // at 150, which is -305 on the screen, and level 30 at 900, which is 445. The line is a child
    // of the same track, so it shares that scale.
    const int dotLevels[5] = {5, 10, 15, 25, 30};
    for (size_t d = 0; d < 5; ++d)
        r.pSexyDots[d] = AddSprite(track, "PerkDot" + std::to_string(d), "White", 18, 18, kOrange,
                                   {dotLevels[d] * 30.f, 0, 0})
                             ->gameObject();
}

void BuildPopups(Object* scale, AfterActionReport& r) {
    // Each box dims the report behind it, which reads as waiting for the box.
    Object* popup = AddPanel(scale, "FunPopup", 10, false);
    r.funPopup = popup;
    // At 4000 square the dimming reaches well past the 1600 by 1200 backdrop.
    AddSprite(popup, "PopupDim", "White", 4000, 4000, Hex("#05080c", 0.75f));
    AddSprite(popup, "PopupBack", "White", 520, 300, Hex("#0b1017", 0.95f));
    AddText(popup, "PopupTitle", {0, 100, 0}, 40, kWhite, engine::UiTextAlignment::Center, "PAUSED");
    // These two are given the report, so they join buttonColliders with the bar's buttons and are
    // switched on and off along with them.
    AddButton(popup, kResumeGameButton, "RESUME", {0, 20, 0}, 300, &r);
    AddButton(popup, kExitToDesktopButton, "QUIT TO DESKTOP", {0, -60, 0}, 300, &r);

    Object* box = AddPanel(scale, "ShareMessageBox", 11, false);
    r.messageBox = box;
    AddSprite(box, "ShareDim", "White", 4000, 4000, Hex("#05080c", 0.75f));
    AddSprite(box, "ShareBack", "White", 620, 300, Hex("#0b1017", 0.95f));
    r.facebookMessage = AddText(box, "ShareMessage", {0, 60, 0}, 24, kWhite, engine::UiTextAlignment::Center);
    r.facebookMessage->overflow = engine::Label::Overflow::ResizeHeight;
    r.facebookMessage->width = 560;
    // The dialog's own buttons stay live while the report's are switched off.
    r.fbButtons.push_back(AddButton(box, kShareOkButton, "OK", {-110, -90, 0}, 180, nullptr)->gameObject());
    r.fbButtons.push_back(
        AddButton(box, kShareCancelButton, "CANCEL", {110, -90, 0}, 180, nullptr)->gameObject());
    // This adds the click handler that AddButton leaves out for a null report. It reads the id
    // back from the object's name, so a button must not be renamed before this loop has run.
    for (const auto& b : r.fbButtons) {
        const std::string name = b->name();
        engine::Ref<AfterActionReport> ref = &r;
        b->GetComponent<engine::Button>()->onClick.push_back([ref, name](engine::Button&) {
            if (AfterActionReport* rep = ref.get()) rep->ButtonPressed(name);
        });
    }
}

}  // namespace

void Build() {
    AddScreenCamera(Hex("#151d27"));
    Object* uiRoot = AddUiRoot();
    Object* scale = AddChild(uiRoot, "ScalePanel");
    scale->AddComponent<engine::Panel>();

    // The report lives on an object of its own outside the UI tree, so hiding a screen or scaling
    // the panel does not touch it.
    Object* holder = Object::Create("AfterActionReport");
    // Inactive until the end of Build, so the report does not start working while its widget
    // fields are still empty.
    holder->SetActive(false);
    auto* report = holder->AddComponent<AfterActionReport>();
    BuildHeader(scale, *report);
    BuildTeamReport(scale, *report);
    BuildSkillPoints(scale, *report);
    BuildPerks(scale, *report);

    // The four buttons are 250 apart and 230 wide, which leaves 20 between neighbours.
    Object* bar = AddChild(scale, "ButtonBar", {0, -238, 0});
    AddButton(bar, kSaveQuitButton, "SAVE & QUIT", {-375, 0, 0}, 230, report);
    AddButton(bar, kReplayButton, "REPLAY", {-125, 0, 0}, 230, report);
    AddButton(bar, kShareButton, "SHARE", {125, 0, 0}, 230, report);
    engine::Label* caption = nullptr;
    AddButton(bar, kContinueButton, "CONTINUE", {375, 0, 0}, 230, report, &caption);
    // AddButton named the caption after its button with "Label" added; here it gets its own name.
    // The click handler is not affected, as it holds the button's name and not the caption's.
    caption->gameObject()->setName(kContinueText);
    report->tContinueText = caption;
    BuildPopups(scale, *report);
    // The rating's tooltip, over the screens and their boxes; it follows the pointer in canvas units.
    PCTooltip::Build(*AddPanel(uiRoot, "TooltipPanel", 12, true), 1);

    // Runs once the panel's content is in place. The tooltip panel is not below it and so keeps
    // the UI root's own scale.
    LoadScreen::ScaleToScreen(scale);
    // Must stay last: from here on the report may use any of the fields filled above.
    holder->SetActive(true);
}

void Register() {
    // The records it shows call into the menus: the soldiers' faces among them.
    MenuLinksInstall::Install();
    // Build is handed over, not called, so registering creates no objects.
    engine::SceneManager::Register(kSceneName, Build);
}

}  // namespace ReportScene

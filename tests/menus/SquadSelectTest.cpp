#include <gtest/gtest.h>

#include <map>
#include <set>

#include "MenuFixture.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozSaveDataInventory.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiAtlas.h"
#include "menus/DebugSoldiers.h"
#include "menus/touch/RurozMessageBox.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/detail/RurozDetailScreens.h"
#include "menus/touch/items/RurozMarketScreens.h"
#include "menus/touch/squad/RurozSoldierPreview.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "menus/touch/squad/RurozSquadLabel.h"
#include "menus/touch/squad/RurozSquadPerksPanel.h"
#include "menus/touch/squad/RurozSquadScreens.h"
#include "menus/touch/squad/RurozSquadSelect.h"
#include "menus/touch/squad/RurozStatBlocks.h"
#include "menus/touch/squad/SquadSelectGuy.h"
#include "menus/touch/workbench/RurozWorkbenchScreens.h"
#include "mission/GameManager.h"
#include "shell/PlayerValues.h"

namespace {

class SquadSelectTest : public MenuTest {
protected:
    static std::string CaptionOf(const std::string& button) {
        engine::Object* o = engine::Object::Find(button);
        engine::Object* caption = o ? o->FindDescendant("Caption") : nullptr;
        return caption ? caption->GetComponent<engine::Label>()->text : "<none>";
    }
    static void Own(int n) {
        RurozData::Instance()->CreateInventoryObject()->AddItem("Squad" + std::to_string(n), "Squads");
    }
    // Which of the action area's parts show: recruit, buy, activate, and the two texts.
    static std::string Actions() {
        std::string a;
        for (const char* b : {"RecruitSquadButton", "BuySquadButton", "ActivateSquadButton"})
            if (Shown(b)) a += std::string(b) + " ";
        return a + "[" + Text("SquadActiveText") + "|" + Text("SquadSilverText") + "]";
    }
};

TEST_F(SquadSelectTest, TheFirstSquadIsRecruitedWithoutAQuestion) {
    RurozUISlider* root = OpenMenu();
    ASSERT_EQ(root->GetCurrPanel(), "SquadPanel");
    EXPECT_EQ(Actions(), "RecruitSquadButton [|]");
    int silver = RurozData::Instance()->Silver();
    ASSERT_TRUE(Tap("RecruitSquadButton"));
    EXPECT_FALSE(RurozMessageBox::IsOpen());
    EXPECT_EQ(RurozData::Instance()->Silver(), silver + 1000);  // squad 1 costs nothing
    EXPECT_EQ(root->GetCurrPanel(), "PortraitPanel1");
    EXPECT_EQ(RurozSquadCreationData::squadIndex, 1);
}

TEST_F(SquadSelectTest, TheActionAreaFollowsTheHighlightedSquadsState) {
    HaveSquad(1);
    HaveSquad(3);
    Own(1);
    Own(3);
    Own(4);
    PlayerValues::CurrentlySelectedSquadIndex(1);
    RurozUISlider* root = OpenMenu();
    root->ScrollTo("SquadPanel");
    Settle();
    RurozSquadSelect* screen = RurozSquadSelect::instance().get();
    ASSERT_NE(screen, nullptr);
    screen->selectCurrentSquad();
    EXPECT_EQ(screen->currentlySelected, 1);
    EXPECT_EQ(Actions(), "[ACTIVE|]");
    EXPECT_EQ(Text("SquadSelectName"), "SEAL TEAM");
    EXPECT_EQ(Text("SquadSelectDesc"), "Maritime raiders: balanced and dependable.");
    ASSERT_TRUE(Tap("SquadSelectGuy2"));
    EXPECT_EQ(Actions(), "BuySquadButton [|1500]");
    ASSERT_TRUE(Tap("SquadSelectGuy6"));
    EXPECT_EQ(screen->flagSprite, "GermanFlagSlim");
    EXPECT_FLOAT_EQ(screen->flagAlpha, 0.5f);
    ASSERT_TRUE(Tap("SquadSelectGuy4"));
    EXPECT_EQ(Actions(), "ActivateSquadButton [|]");
    ASSERT_TRUE(Tap("SquadSelectGuy3"));
    EXPECT_EQ(Actions(), "ActivateSquadButton [|]");

    // Activate on another recruited squad selects it and stays on the squad panel.
    ASSERT_TRUE(Tap("ActivateSquadButton"));
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 3);
    EXPECT_EQ(root->GetCurrPanel(), "SquadPanel");
    EXPECT_EQ(Actions(), "[ACTIVE|]");
    // On an owned squad not yet recruited it starts the wizard, and every reader sees that squad.
    ASSERT_TRUE(Tap("SquadSelectGuy4"));
    ASSERT_TRUE(Tap("ActivateSquadButton"));
    EXPECT_EQ(root->GetCurrPanel(), "PortraitPanel1");
    EXPECT_EQ(PlayerValues::CurrentlySelectedSquadIndex(), 4);
    screen->selectCurrentSquad();
    EXPECT_EQ(screen->currentlySelected, 4);
    // Selected and owned, not recruited: activate shows, "ACTIVE" does not (the tab itself is hidden now).
    EXPECT_TRUE(engine::Object::FindIncludingInactive("ActivateSquadButton")->activeSelf());
    EXPECT_FALSE(engine::Object::FindIncludingInactive("BuySquadButton")->activeSelf());
    EXPECT_EQ(engine::Object::FindIncludingInactive("SquadActiveText")->GetComponent<engine::Label>()->text,
              "");
}

// The highlighted figure steps forward, takes no taps and grows to full colour; the flag and the figures
// are drawn from recipes, and the bars show the squad's ratings.
TEST_F(SquadSelectTest, FiguresFlagsAndBarsFollowTheHighlight) {
    HaveSquad(1);
    Own(1);
    PlayerValues::CurrentlySelectedSquadIndex(1);
    RurozUISlider* root = OpenMenu();
    root->ScrollTo("SquadPanel");
    Settle();
    RurozSquadSelect* screen = RurozSquadSelect::instance().get();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->squadSelectGuys.size(), 8u);
    auto guy = [&](int n) { return screen->squadSelectGuys[size_t(n - 1)].get(); };
    ASSERT_TRUE(Tap("SquadSelectGuy6"));
    RunFrames(60);
    const struct {
        int squad;
        float scale;
        float z;
        bool tappable;
    } expected[] = {{6, 400, -100, false}, {1, 360, 0, true}, {2, 380, 0, true}, {7, 380, 0, true}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.squad);
        engine::Object* o = guy(e.squad)->gameObject();
        EXPECT_FLOAT_EQ(o->transform().localScale().x, e.scale);
        EXPECT_FLOAT_EQ(o->transform().localPosition().z, e.z);
        EXPECT_EQ(o->GetComponent<engine::Button>()->isEnabled(), e.tappable);
        EXPECT_FLOAT_EQ(guy(e.squad)->myTexture->color.a, e.tappable ? 0.5f : 1.f);
        EXPECT_TRUE(guy(e.squad)->myTexture->atlasHoldsSprite());
    }
    auto* flag = engine::Object::Find("SquadFlag")->GetComponent<engine::Sprite>();
    EXPECT_EQ(flag->spriteName, "GermanFlagSlim");
    EXPECT_FLOAT_EQ(flag->color.a, 0.5f);
    // Every flag the screens name is drawn, not a placeholder.
    for (int n = 1; n <= 8; ++n) {
        flag->spriteName = RurozSquadSelect::FlagFor(n);
        EXPECT_TRUE(flag->atlasHoldsSprite()) << flag->spriteName;
    }
    // Back on squad 1: it goes back to its place; the bars show its average accuracy.
    ASSERT_TRUE(Tap("SquadSelectGuy1"));
    RunFrames(60);
    EXPECT_FLOAT_EQ(guy(6)->gameObject()->transform().localPosition().z, 0);
    EXPECT_FLOAT_EQ(guy(6)->gameObject()->transform().localScale().x, 380);
    auto* accuracy = engine::Object::Find("accuracyBlocks")->GetComponentInChildren<RurozStatBlocks>();
    auto* entry = dynamic_cast<RurozListDataSquad*>(RurozData::Instance()->Get("Squads", "Squad1", false));
    float filled = 0;
    for (const auto& block : accuracy->blocks)
        if (block->gameObject()->activeSelf()) filled += block->gameObject()->transform().localScale().x;
    EXPECT_NEAR(filled / 10.f, entry->avgAccuracy() / 100.f, 1e-4f);
}

// Every flag, patch and perk icon the squad screens name is drawn by a recipe, not a placeholder.
TEST(SquadIcons, EveryIconTheSquadScreensNameIsDrawn) {
    engine::ResetRegistry::ResetAll();
    engine::UiAtlas& atlas = engine::UiAtlas::Default();
    for (int n = 1; n <= 8; ++n) {
        EXPECT_TRUE(atlas.HasSprite(RurozSquadLabel::FlagSprite(n, false))) << n;
        EXPECT_TRUE(atlas.HasSprite(RurozSquadLabel::FlagSprite(n, true))) << n;
        EXPECT_TRUE(atlas.HasSprite("SquadFigure" + std::to_string(n))) << n;
    }
    for (int id = 0; id <= 29; ++id) EXPECT_TRUE(atlas.HasSprite(RurozSoldierPreview::patchSprite(id))) << id;
    for (const char* icon :
         {"QV_Icons_drawFire", "QV_Icons_moralBoost", "UI_ICON_suppressingFire", "QV_Icons_surprise",
          "QV_Icons_throw", "QV_Icons_catch", "QV_Icons_stabilize", "QV_Icons_regeneration",
          "QV_Icons_sprint", "QV_Icon_firstShot", "QV_Icons_doorWedge", "QV_Icons_ghost"})
        EXPECT_TRUE(atlas.HasSprite(icon)) << icon;
    for (int spec = 0; spec < 6; ++spec)
        for (int tier : {5, 10, 15, 25, 30}) {
            std::string key, icon;
            ASSERT_TRUE(RurozSquadPerksPanel::PerkOf(spec, tier, key, icon));
            EXPECT_TRUE(atlas.HasSprite(icon)) << icon;
        }
    // The perks panel's own sprites (the level track and its tier dots); its perk icon is named when it
    // refreshes, above.
    engine::Object* holder = engine::Object::Create("Holder");
    RurozSquadPerksPanel::Create(holder, 1);
    for (engine::Sprite* sprite : holder->GetComponentsInChildren<engine::Sprite>(true))
        if (sprite->gameObject()->name() != "PerkIcon") {
            EXPECT_TRUE(sprite->atlasHoldsSprite())
                << sprite->gameObject()->name() << ": " << sprite->spriteName;
        }
    engine::Object::DestroyImmediate(holder);
    engine::ResetRegistry::ResetAll();
}

// Once they show a squad, the squad and shop screens name no sprite that would draw as a placeholder,
// including the skill points and perks opened over a soldier's panel.
TEST_F(SquadSelectTest, TheSquadAndShopScreensNameOnlyDrawnSprites) {
    RurozMarketScreens::Register();
    RurozDetailScreens::Register();
    RurozWorkbenchScreens::Register();
    RurozSquadScreens::Register();
    HaveSquad();
    RurozUISlider* root = OpenMenu();
    std::map<std::string, std::string> missing;  // sprite name: where it was first seen
    const auto scan = [&missing](const std::string& where) {
        Settle();
        RunFrames(2);
        engine::Object* ui = engine::Object::Find("MenuBackground")->parent();
        for (engine::Sprite* sprite : ui->GetComponentsInChildren<engine::Sprite>(true))
            if (!sprite->spriteName.empty() && !sprite->atlasHoldsSprite())
                missing.emplace(sprite->spriteName, where + ", " + sprite->gameObject()->name());
    };
    for (const char* tab : {"SquadSelectTab", "SquadTab", "SquadPickTab", "MarketTab", "ShopTab",
                            "EquipPanelTab", "WorkbenchTab"}) {
        engine::Object* t = nullptr;
        for (const auto& o : root->tabObjects)
            if (o && o->name() == tab) t = o.get();
        ASSERT_NE(t, nullptr) << tab;
        for (size_t i = 0; i < t->childCount(); ++i) {
            root->ScrollTo(t->GetChild(i)->name());
            scan(t->GetChild(i)->name());
        }
    }
    root->ScrollTo("SoldierPanel1");
    Settle();
    for (const char* layer : {"SkillsButton", "PerksButton"}) {
        ASSERT_TRUE(Tap(layer));
        scan(layer);
        if (engine::Object::Find("CloseButton")) Tap("CloseButton");
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    engine::Log::TakeCapture();
}

// The testers' switches flip their flag and name the new state.
TEST_F(SquadSelectTest, TheTogglesFlipTheirFlagAndNameTheState) {
    // The whole squad tab, as the game builds it: nothing else on the panel may take the switches' taps.
    RurozSquadScreens::Register();
    OpenMenu();
    GameManager::useUav = false;
    DebugSoldiers::currDebugMans = false;
    ASSERT_TRUE(Tap("ToggleUavButton"));
    EXPECT_TRUE(GameManager::useUav);
    EXPECT_EQ(CaptionOf("ToggleUavButton"), "HELL YEAH!");
    ASSERT_TRUE(Tap("ToggleUavButton"));
    EXPECT_FALSE(GameManager::useUav);
    EXPECT_EQ(CaptionOf("ToggleUavButton"), "NO WAY!");
    ASSERT_TRUE(Tap("ToggleSquadButton"));
    EXPECT_TRUE(DebugSoldiers::currDebugMans);
    EXPECT_EQ(CaptionOf("ToggleSquadButton"), "Navy SEALs");
    ASSERT_TRUE(Tap("ToggleSquadButton"));
    EXPECT_EQ(CaptionOf("ToggleSquadButton"), "JTF2");
    EXPECT_FALSE(GameManager::useUav) << "each switch keeps to its own flag";
}

}  // namespace

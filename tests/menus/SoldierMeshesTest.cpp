/*
 * Exercises the menu's four soldier models, which RurozSoldierMeshes builds from squad templates
 * and dresses from the saved records. The tests change a squaddie or gun record, have the models
 * rebuilt or refreshed, and then inspect the gear, patches, animator and support arm of the
 * resulting figure. ChangeSquad leaves the models alone when the squad is already shown and no
 * force is asked for, so tests that edit a record in place pass true as its last argument. Later
 * tests go through the previews, swatches and detail panels that use these models, and the last
 * one repeats its checks after a simulated restart.
 */
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gear.h"
#include "engine/anim/Animator.h"
#include "engine/store/SettingsStore.h"
#include "menus/WorkbenchFixture.h"
#include "menus/touch/RurozItemListTab.h"
#include "menus/touch/detail/RurozDetailPanel.h"
#include "menus/touch/detail/RurozDetailScreens.h"
#include "menus/touch/squad/RurozColorSwatch.h"
#include "menus/touch/squad/RurozGearColorOption.h"
#include "menus/touch/squad/RurozSoldierMeshes.h"
#include "menus/touch/squad/RurozSoldierPreview.h"
#include "presentation/figures/ArmSolver.h"
#include "presentation/figures/FigureBuilder.h"
#include "presentation/figures/SleevePatches.h"
#include "shell/PlayerValues.h"
#include "shell/SimplePoolManager.h"
#include "support/TempDir.h"

using engine::Object;
using engine::Vector3;
using Type = EquipmentPiece::EquipmentType;

namespace {

class SoldierMeshesTest : public WorkbenchTest {};

TEST_F(SoldierMeshesTest, TheFourModelsAreBuiltOnceAndDressedFromTheRecords) {
    // The gun record and the soldier's clothing are in place before the bench opens, so the models
    // can be dressed from them.
    AddGun(11, "Prefab_SOPMOD", "opticACOG");
    RurozSaveDataSquaddie* soldier = RurozData::Instance()->GetSquaddie(1, 2);
    soldier->gunId = 11;
    soldier->helmet = "helmetBoonie";
    soldier->vest = "vestChestRig";
    OpenBench(11);
    RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance();
    ASSERT_NE(meshes, nullptr);
    // The two flags are creation mode and force, in that order; the calls further down turn on
    // each in turn.
    meshes->ChangeSquad(1, false, false);
    PlayerCharacter* second = meshes->GetSoldier(2);
    ASSERT_NE(second, nullptr);
    // Slots count from 1 while the array counts from 0, so slot 2 is characters[1]. Slots 0 and 5
    // lie just outside the four and give null.
    EXPECT_EQ(second, meshes->characters[1].get());
    EXPECT_EQ(meshes->GetSoldier(0), nullptr);
    EXPECT_EQ(meshes->GetSoldier(5), nullptr);
    ASSERT_TRUE(second->gear.myGun);
    EXPECT_EQ(second->gear.myGun->gunIndex, 11);
    EXPECT_TRUE(second->gear.myGun->sightsAttachment) << "the gun with its parts";
    // The captured log is printed if this fails, which shows what was reported while the gear was
    // being loaded.
    ASSERT_NE(RurozSoldierMeshes::GearOn(*second, Type::Helmet), nullptr) << engine::Log::TakeCapture();
    EXPECT_EQ(RurozSoldierMeshes::GearOn(*second, Type::Helmet)->equipmentId, "helmetBoonie");
    EXPECT_NE(RurozSoldierMeshes::GearOn(*second, Type::BodyArmor), nullptr);

    // A Ref turns false once its object is destroyed, so it can tell whether the model was
    // rebuilt. Comparing raw pointers could not, as a new model might land at the old address.
    // After the forced rebuild the pointer in second is dead and must not be used.
    const engine::Ref<PlayerCharacter> built(second);
    meshes->ChangeSquad(1, false, false);
    EXPECT_TRUE(built) << "the same squad is not rebuilt";
    meshes->ChangeSquad(1, false, true);
    EXPECT_FALSE(built) << "unless forced";
    EXPECT_NE(meshes->GetSoldier(2), nullptr);
    meshes->ChangeSquad(2, true, false);
    EXPECT_FALSE(meshes->GetSoldier(1)->gear.myGun) << "creation mode leaves them undressed";
}

// Each squad type is built from its own template; the figures wear their patches on the shoulders and
// their clothing on the body, and a piece taken off is gone from the figure.
TEST_F(SoldierMeshesTest, ModelsComeFromTheirSquadsTemplateAndWearPatchesAndClothing) {
    HaveSquad();
    OpenMenu();
    RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance();
    // Squads 1 to 8 have a template each; 9 and 0 are outside that range and fall back to the one
    // squad 5 uses.
    const struct {
        int squad;
        PlayerCharacter* kind;
    } kinds[] = {{1, meshes->templateSeal.get()},     {2, meshes->templateSf.get()},
                 {3, meshes->templateRangers.get()},  {4, meshes->templateJtf2.get()},
                 {5, meshes->templateSAS.get()},      {6, meshes->templateKSK.get()},
                 {7, meshes->templateSpetsnaz.get()}, {8, meshes->templateNightvane.get()},
                 {9, meshes->templateSAS.get()},      {0, meshes->templateSAS.get()}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.squad);
        ASSERT_NE(k.kind, nullptr);
        EXPECT_EQ(meshes->TemplateFor(k.squad), k.kind);
        EXPECT_EQ(k.kind->look.isNightvane, k.squad == 8);
    }

    // Patch numbers 0 to 29 are accepted: the last row uses both ends, and the middle row steps
    // just past them with -1 and 30, which must leave the sleeves bare. The T-shirt row expects
    // the first patch at another place than the fatigues row does. Where no patch is expected, the
    // position is left empty because it is not compared.
    const struct {
        const char* name;
        int patch, patch2;
        const char* uniform;
        bool first, second;
        Vector3 firstAt;
    } cases[] = {
        {"two patches", 3, 12, "uniformFatigues", true, true, {0.004507295f, -0.00268031f, 0.01009823f}},
        {"none and out of range", -1, 30, "uniformFatigues", false, false, {}},
        {"on a T-shirt", 29, 0, "uniformTshirt_Tan", true, true, {0.01994456f, 0.01988539f, -0.03111141f}},
    };
    RurozSaveDataSquaddie* record = RurozData::Instance()->GetSquaddie(1, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record->patchID = c.patch, record->patchID2 = c.patch2, record->uniform = c.uniform;
        // The squad number stays 1 through all rows, so without force the models would keep the
        // patches of the row before.
        meshes->ChangeSquad(1, false, true);
        PlayerCharacter* model = meshes->GetSoldier(1);
        ASSERT_NE(model, nullptr);
        ASSERT_EQ(bool(model->myPatch), c.first);
        ASSERT_EQ(bool(model->myPatch2), c.second);
        if (c.first) {
            EXPECT_EQ(model->myPatch->parent(), model->patchParent.get());
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: the patch's name may carry more after the pool's name.
            EXPECT_EQ(model->myPatch->name().rfind(SleevePatches::PoolName(c.patch), 0), 0u);
            EXPECT_NEAR(Vector3::Distance(model->myPatch->transform().localPosition(), c.firstAt), 0, 1e-5f);
        }
        if (c.second) {
            EXPECT_EQ(model->myPatch2->parent(), model->patchParent2.get());
            // Negating y and z together amounts to a half turn about the x axis.
            EXPECT_EQ(model->myPatch2->transform().localScale(), Vector3(1, -1, -1));
        }
    }
    // Rebuilding hands the patches back: the pool does not grow with every squad shown.
    auto pool = SimplePoolManager::Instance()->GetPool(SleevePatches::PoolName(29));
    ASSERT_TRUE(pool);
    // The last row left the model wearing patch 29, so its pool exists and one patch is in use. A
    // rebuild that hands one back and takes one out leaves the number of free patches where it
    // was; one that kept the old patch would shift it.
    const size_t made = pool->availableObjects.size();
    for (int i = 0; i < 3; ++i) meshes->ChangeSquad(1, false, true);
    EXPECT_EQ(pool->availableObjects.size(), made);

    // The clothing is on the figure itself.
    record->helmet = "helmetBoonie", record->vest = "vestChestRig";
    // Only the clothing is renewed here, without a forced ChangeSquad.
    meshes->RefreshGear(1, false);
    PlayerCharacter* model = meshes->GetSoldier(1);
    Object* figure = FigureBuilder::Find(*model);
    ASSERT_NE(figure, nullptr);
    Gear* helmet = RurozSoldierMeshes::GearOn(*model, Type::Helmet);
    Gear* vest = RurozSoldierMeshes::GearOn(*model, Type::BodyArmor);
    ASSERT_TRUE(helmet && vest) << engine::Log::TakeCapture();
    EXPECT_EQ(helmet->equipmentId, "helmetBoonie");
    // Climbs from the object to the root and answers true on meeting the figure, the object itself
    // included. A null start gives false, so an empty mesh reference fails the expectation and
    // does not crash.
    const auto onFigure = [figure](Object* o) {
        for (; o; o = o->parent())
            if (o == figure) return true;
        return false;
    };
    ASSERT_FALSE(vest->meshes.empty());
    EXPECT_TRUE(onFigure(vest->meshes.front().get())) << "the vest's meshes are merged onto the body";
    // A helmet may list meshes of its own or have none; in the second case its game object is what
    // must hang on the figure.
    EXPECT_TRUE(onFigure(helmet->meshes.empty() ? helmet->gameObject() : helmet->meshes.front().get()))
        << "the helmet sits on the head";
    record->helmet = "None", record->vest = "None";
    // The same model pointer is read after this call, so the refresh has to undress the character
    // in place and not replace him.
    meshes->RefreshGear(1, false);
    EXPECT_EQ(RurozSoldierMeshes::GearOn(*model, Type::Helmet), nullptr);
    EXPECT_EQ(RurozSoldierMeshes::GearOn(*model, Type::BodyArmor), nullptr);
    // Clearing the gear entry is not enough: the object that held the vest has to go as well.
    EXPECT_EQ(model->gameObject()->FindChild("VestHolder"), nullptr);
}

// The animation controller learns how each gun is held, and the support hand reaches for its grip.
TEST_F(SoldierMeshesTest, EachModelsControllerKnowsHowItsGunIsHeld) {
    // Gun 21 has no optic but a vertical grip, gun 22 is a shotgun with no grip. Soldier 1 is
    // therefore expected with foregripping true and HoldingShotgun 0, soldier 2 with false and 1.
    AddGun(21, "Prefab_SOPMOD", "", "gripVertical");
    AddGun(22, "Prefab_M870");
    HaveSquad();
    OpenMenu();
    RurozData::Instance()->GetSquaddie(1, 1)->gunId = 21;
    RurozData::Instance()->GetSquaddie(1, 2)->gunId = 22;
    RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance();
    meshes->ChangeSquad(1, false, true);
    const struct {
        int soldier;
        bool foregripping;
        float shotgun;
    } cases[] = {{1, true, 0}, {2, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soldier);
        PlayerCharacter* model = meshes->GetSoldier(c.soldier);
        ASSERT_TRUE(model && model->gear.myGun);
        // The look holds its animator under a more general type, so the cast is needed to read
        // parameters back, and null means another kind is attached.
        auto* animator = dynamic_cast<engine::Animator*>(model->look.bodyAnimator.get());
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->GetInteger("zedezuMan"), -1);
        EXPECT_EQ(animator->GetBool("foregripping"), c.foregripping);
        EXPECT_EQ(animator->GetFloat("HoldingShotgun"), c.shotgun);
        EXPECT_EQ(animator->GetFloat("HoldingP90"), 0);
        ArmSolver* support = FigureBuilder::SupportArm(*model);
        ASSERT_TRUE(support && support->target);
        // The target is a child of the gun's grip, so the hand follows wherever the gun moves.
        EXPECT_EQ(support->target->parent(), model->gear.myGun->LeftHandGrip());
    }
    // A gun taken away takes the target with it; the next gun gets a new one.
    meshes->RefreshGun(0, "Prefab_M870");
    // RefreshGun counts from 0, so its index 0 is the soldier that GetSoldier calls 1.
    ArmSolver* support = FigureBuilder::SupportArm(*meshes->GetSoldier(1));
    ASSERT_TRUE(support->target);
    EXPECT_EQ(support->target->parent(), meshes->GetSoldier(1)->gear.myGun->LeftHandGrip());
}

// What the equip screens put on a soldier shows on his figure once a card of his is shown again.
TEST_F(SoldierMeshesTest, AChangedRecordShowsOnTheFigureWhenItsCardIsShownAgain) {
    HaveSquad();
    OpenMenu();
    auto* card = Object::Create("Card")->AddComponent<RurozSoldierPreview>();
    // This frame lets the card show the soldier as he was, so that the later checks prove a change
    // and not a first build.
    RunFrames(1);
    RurozSaveDataSquaddie* record = RurozData::Instance()->GetSquaddie(1, 1);
    record->helmet = "helmetBoonie";
    record->patchID = 5;
    record->RefreshLinks();
    // The card is hidden for a full frame and then shown again, since it is the showing that must
    // bring the new helmet and patch onto the figure.
    card->gameObject()->SetActive(false);
    RunFrames(1);
    card->gameObject()->SetActive(true);
    RunFrames(1);
    ASSERT_TRUE(card->soldierMan);
    Gear* helmet = RurozSoldierMeshes::GearOn(*card->soldierMan, Type::Helmet);
    ASSERT_NE(helmet, nullptr);
    EXPECT_EQ(helmet->equipmentId, "helmetBoonie");
    EXPECT_TRUE(card->soldierMan->myPatch);
}

TEST_F(SoldierMeshesTest, OnlyOnePreviewPlaysACheckOutAtATimeAndARecordChangeRefreshesIt) {
    HaveSquad();
    OpenMenu();
    auto* first = Object::Create("PreviewA")->AddComponent<RurozSoldierPreview>();
    auto* second = Object::Create("PreviewB")->AddComponent<RurozSoldierPreview>();
    // The first preview keeps its default soldier, which turns out to be 1; the second is moved to
    // 2 before its first frame so that the two show different models.
    second->soldierID = 2;
    RunFrames(1);
    ASSERT_TRUE(first->soldierMan);
    EXPECT_EQ(first->soldierMan.get(), RurozSoldierMeshes::Instance()->GetSoldier(1));
    first->startCheckingOutRifle();
    second->startCheckingOutGear();
    EXPECT_EQ(first->playing, RurozSoldierPreview::CheckOut::Rifle);
    EXPECT_EQ(second->playing, RurozSoldierPreview::CheckOut::None) << "one at a time";
    // 120 frames are enough for the rifle check-out to end. The refused request was dropped and
    // not queued: nothing is playing afterwards until the second preview asks again.
    RunFrames(120);
    EXPECT_EQ(first->playing, RurozSoldierPreview::CheckOut::None);
    EXPECT_FALSE(RurozSoldierPreview::checkOutStarted());
    second->startCheckingOutShotgun();
    EXPECT_EQ(second->playing, RurozSoldierPreview::CheckOut::Shotgun);

    // The card follows its record: told of a change, it shows the squad's refreshed model.
    AddGun(12, "Prefab_M9");
    RurozSaveDataSquaddie* record = RurozData::Instance()->GetSquaddie(2);
    record->gunId = 12;
    // The model gets its new gun before the record tells its listeners, so the card finds the
    // finished model when it reacts.
    RurozSoldierMeshes::Instance()->RefreshGuns(1, false);
    record->RefreshLinks();
    ASSERT_TRUE(second->soldierMan && second->soldierMan->gear.myGun);
    EXPECT_EQ(second->soldierMan->gear.myGun->gunIndex, 12);
}

TEST_F(SoldierMeshesTest, AGearSwatchSelectsOnItsRowAndAPaletteSwatchTellsItsPanel) {
    struct Row : engine::Component, RurozSwatchRow {
        int selected = -1;
        void selectSwatch(int id) override { selected = id; }
    };
    HaveSquad();
    RurozUISlider* root = OpenMenu();
    Object* holder = Object::Create("Swatches");
    auto* row = holder->AddComponent<Row>();
    RurozGearColorOption* option = RurozGearColorOption::Create(holder, "Option");
    option->myDetailPanelColors = engine::Ref<engine::Component>(row);
    option->colorID = 2;
    root->hasScrolled = true;
    option->OnClick();
    EXPECT_EQ(row->selected, -1) << "refused while the menu slides";
    root->hasScrolled = false;
    option->OnClick();
    EXPECT_EQ(row->selected, 2);
    // The row above merely stores the id, so the highlight is asked for directly here.
    option->selectMe();
    EXPECT_EQ(option->outline->color, RurozGearColorOption::kSelectedColor);
    EXPECT_EQ(option->outline->gameObject()->transform().localScale().x, 78);

    auto* panel = Object::Create("Panel")->AddComponent<RurozDetailPanel>();
    RurozColorSwatch* a = RurozColorSwatch::Create(holder, "A");
    RurozColorSwatch* b = RurozColorSwatch::Create(holder, "B");
    a->panel = engine::Ref<RurozDetailPanel>(panel);
    // The click on a reaches b through this list. As b is marked owned, it must fall back to its
    // owned colour and keep its outline, where it might otherwise be switched off.
    a->otherSwatches = {engine::Ref<RurozColorSwatch>(b)};
    // A count of zero is shown as an empty label, not as "0".
    a->SetColor(2, 0);
    EXPECT_EQ(a->colorCount->text, "");
    a->SetColor(2, 3);
    EXPECT_EQ(a->colorCount->text, "3");
    b->SetOwned();
    a->OnClick();
    EXPECT_EQ(panel->selectedColor(), 2);
    EXPECT_TRUE(b->outline->gameObject()->activeSelf()) << "an owned swatch keeps its outline";
    EXPECT_EQ(b->outline->color, b->ownedColor);
}

// Showing a soldier whose gun record is missing only reads: he holds his catalogue gun (or nothing), a
// log line says so, and neither the gun map nor the silver moves, in this run or the next.
TEST_F(SoldierMeshesTest, ASoldierWithoutAGunRecordIsShownWithoutMakingOne) {
    // Declared first so that the directory outlives the store that keeps its file in it.
    TempDir dir;
    const auto file = dir / "settings.db";
    // Stands for a start of the game. A store that is already open is saved first, because the
    // reset that follows discards the state in memory; then the fixture is set up anew, the detail
    // screens are registered again and the same file is opened. Pointers to records or menu
    // objects taken before a restart are not valid after it.
    const auto start = [&] {
        if (engine::SettingsStore::IsOpen()) {
            ASSERT_TRUE(engine::SettingsStore::Save());
        }
        engine::ResetRegistry::ResetAll();
        SetUp();
        RurozDetailScreens::Register();
        ASSERT_TRUE(engine::SettingsStore::Open(file));
    };
    start();
    HaveSquad();
    PlayerValues::CurrentlySelectedSquadIndex(1);
    AddGun(11, "Prefab_SOPMOD");
    RurozData::Instance()->GetSquaddie(1, 1)->gunId = 11;
    RurozSaveDataSquaddie* second = RurozData::Instance()->GetSquaddie(1, 2);
    // Soldier 2 names gun 77, which has no record, but still has a catalogue gun to fall back on.
    // Soldier 3 lacks both and must end up empty-handed, while soldier 1 with gun 11 is the
    // ordinary case.
    second->gunId = 77;
    second->gun = "Prefab_ACR";
    RurozData::Instance()->GetSquaddie(1, 3)->gunId = 78;  // and no catalogue gun either
    RurozData::Instance()->GetSquaddie(1, 3)->gun.clear();
    RurozData::Instance()->Silver(500);
    // Without this the second run would not find the records that the first one was given.
    RurozData::Instance()->SaveAll();

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first run" : "after a restart");
        // The first run uses the start made above; only the second goes through a restart, which
        // would bring to light a gun record or a payment saved by the first.
        if (run == 1) start();
        RurozUISlider* root = OpenMenu();
        RurozTab* tab = root->GetTab(RurozDetailScreens::TabName("Guns"));
        ASSERT_NE(tab, nullptr);
        std::vector<RurozDetailPanel*> panels = tab->tab->GetComponent<RurozItemListTab>()->Panels();
        ASSERT_FALSE(panels.empty());
        panels[0]->Refresh();
        panels[0]->ManClicked(2);
        RunFrames(2);
        EXPECT_EQ(RurozData::Instance()->Silver(), 500);
        // Gun 11 is the only record made, so a size of 2 or more would mean that showing soldier 2
        // or 3 had added one.
        EXPECT_EQ(RurozSaveDataGuns::GunSave().size(), 1u);
        EXPECT_EQ(RurozSaveDataGuns::GunSave().Find(77), nullptr);
        EXPECT_TRUE(
            engine::Log::CaptureContains("Sq1Squaddie2 has no gun record 77; showing the catalogue gun"));
        RurozSoldierMeshes* meshes = RurozSoldierMeshes::Instance();
        ASSERT_TRUE(meshes->GetSoldier(2)->gear.myGun);
        // A gun's object bears the name of its prefab, which shows that the catalogue gun from the
        // record was used.
        EXPECT_EQ(meshes->GetSoldier(2)->gear.myGun->gameObject()->name(), "Prefab_ACR");
        EXPECT_FALSE(meshes->GetSoldier(3)->gear.myGun);
        ASSERT_TRUE(meshes->GetSoldier(1)->gear.myGun);
        EXPECT_EQ(meshes->GetSoldier(1)->gear.myGun->gunIndex, 11) << "the others keep their custom guns";
    }
    // Called while the temporary directory still exists, and so that later tests do not inherit
    // this store.
    engine::SettingsStore::ResetForTests();
}

}  // namespace

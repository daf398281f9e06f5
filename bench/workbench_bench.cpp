// What a colour drag at the workbench costs in saves. The colour picker reports every change while the
// player drags, and a change writes the gun record; saving all records each time is what the coalescing
// avoids. Times one save of every record of a campaign of eight squads, 40 custom guns and 60 owned
// items, and one frame of a drag with 8 colour changes, saved per change and coalesced. Ends with
//   ratio workbench saveall <median save time / one 60 Hz frame>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "campaign/RurozGunSaveInfo.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataInventory.h"
#include "combat/CombatRegistration.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/store/IntegrityStore.h"
#include "menus/touch/workbench/RurozWorkbenchDetailsPanel.h"

namespace {

constexpr int kGuns = 40;
constexpr int kItems = 60;
constexpr int kChangesPerFrame = 8;
constexpr double kFrameMs = 1000.0 / 60.0;

RurozWorkbenchDetailsPanel* bench = nullptr;

void SetUpCampaign() {
    engine::ResetRegistry::ResetAll();
    engine::IntegrityStore::SetSecret("workbench bench");
    RegisterCampaign();
    RegisterRecords();
    engine::ObjectDocument::SetSource(
        [](const std::string& path) { return engine::Resources::LoadJson(path); });
    RurozData* hub = RurozData::Instance();
    for (int i = 1; i <= kGuns; ++i) {
        RurozGunSaveInfo gun;
        gun.gunIndex = i;
        gun.baseGunId = gun.originalGunId = "Prefab_SOPMOD";
        gun.gripId = "gripVertical";
        gun.sightsId = "opticACOG";
        RurozSaveDataGuns::GunSave().Insert(i, gun);
    }
    RurozSaveDataInventory* inventory = hub->CreateInventoryObject();
    for (int i = 0; i < kItems; ++i) inventory->AddItem("Item" + std::to_string(i), "Attachments", 0);
    hub->SaveAll();
    bench = engine::Object::Create("WorkbenchDetailsPanel")->AddComponent<RurozWorkbenchDetailsPanel>();
    bench->customGunNumber = 1;
    bench->selectedEquipment = EquipmentPiece::EquipmentType::Gun;
}

void BM_SaveAll(benchmark::State& state) {
    for (auto _ : state) RurozData::Instance()->SaveAll();
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMicrosecond);

// A drag frame as the picker reports it, saving every record after each change.
void BM_DragFrameSavingEachChange(benchmark::State& state) {
    for (auto _ : state)
        for (int i = 0; i < kChangesPerFrame; ++i) {
            bench->SetColor({float(i) / 10.f, 0.5f, 0.5f, 1});
            bench->FlushPendingSave();
        }
}
BENCHMARK(BM_DragFrameSavingEachChange)->Unit(benchmark::kMicrosecond);

// The same frame with the one save at its end.
void BM_DragFrameCoalesced(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kChangesPerFrame; ++i) bench->SetColor({float(i) / 10.f, 0.5f, 0.5f, 1});
        bench->FlushPendingSave();
    }
}
BENCHMARK(BM_DragFrameCoalesced)->Unit(benchmark::kMicrosecond);

double MedianSaveMs() {
    std::vector<double> ms;
    for (int i = 0; i < 31; ++i) {
        auto start = std::chrono::steady_clock::now();
        RurozData::Instance()->SaveAll();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(ms.begin(), ms.begin() + 15, ms.end());
    return ms[15];
}

}  // namespace

int main(int argc, char** argv) {
    SetUpCampaign();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("ratio workbench saveall %.4f\n", MedianSaveMs() / kFrameMs);
    benchmark::Shutdown();
    engine::ResetRegistry::ResetAll();
    return 0;
}

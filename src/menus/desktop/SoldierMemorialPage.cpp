/*
 * Builds one holder per stored fallen soldier at the first opening, then slides the list with the
 * scroll bar each frame. isInitialized guards the build, so records added later do not show on a
 * page already built.
 */
#include "menus/desktop/SoldierMemorialPage.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "menus/desktop/PCScrollBar.h"
#include "menus/desktop/SoldierMemorialHolder.h"
#include "shell/ZiruvOrava.h"

void SoldierMemorialPage::activateMenu(int /*num*/) {
    initialize();
}

void SoldierMemorialPage::initialize() {
    if (isInitialized) return;
    // A stored count is outside input: no more entries than records could be stored.
    const int count = std::clamp(ZiruvOrava::GetInt("numDeadGuys", 0), 0, 10000);
    if (engine::Label* none = noneDeadLabel.get()) none->setEnabled(count <= 0);
    // The bar appears from four entries on; Update uses the same limit.
    const bool scrolled = count >= 4;
    if (viewingScrolly) viewingScrolly->gameObject()->SetActive(scrolled);
    if (engine::Object* back = scrollBackground.get()) back->SetActive(scrolled);
    memorialHolders.clear();
    engine::Object* parent = viewingParent.get();
    for (int id = 0; parent && id < count; ++id) {
        SoldierMemorialHolder* holder =
            SoldierMemorialHolder::Create(parent, "SoldierMemorial" + std::to_string(id));
        holder->transform().setLocalScale({1, 1, 1});
        // Entries go down by 200 each: 190, -10, -210.
        holder->transform().setLocalPosition({-126.8f, 190.f - 200.f * float(id), 90});
        holder->setToFallenSoldier(id);
        memorialHolders.emplace_back(holder);
    }
    isInitialized = true;
}

void SoldierMemorialPage::Update() {
    engine::Object* list = viewingParent.get();
    PCScrollBar* bar = viewingScrolly.get();
    if (!list || !bar || list->childCount() == 0 || memorialHolders.size() < 4) return;
    // Travel grows by 300 per entry: 300 for four, 2100 for ten. Three would give none.
    list->transform().setLocalPosition(
        {0, (300.f * float(memorialHolders.size()) - 900.f) * bar->ScrollPoint(), 0});
}

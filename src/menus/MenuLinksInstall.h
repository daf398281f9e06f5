#pragma once

// Installs the menus' side of the campaign's MenuLinks and of the records' RecordLinks that the menus
// answer: the header bar, the viewed squad, the icon atlases, the touch menus' sliding, squad creation,
// the detail tabs and the debug soldiers' choices. Every menu scene's registration calls it; safe to call
// more than once. The legacy menu installs its own fuel (LegacyMenuScene::Register).
namespace MenuLinksInstall {
void Install();
}

#pragma once

// The buttons a desktop message shows.
enum class PCPopupStyle { OKOnly = 0, OKCancel = 1, CancelOnly = 2 };

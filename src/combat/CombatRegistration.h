#pragma once

// Registers the component types of the soldier, squad and equipment records (and the settings store's
// scene component) with engine::ComponentRegistry. Call once at start-up, before scenes load.
void RegisterRecords();

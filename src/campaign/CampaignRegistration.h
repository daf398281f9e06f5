#pragma once

// Registers the campaign's component types (catalogue categories and entries, save records) with the
// engine, so that the data tree can be built from its documents, and connects the player's records to
// the campaign hub. Safe to call more than once.
void RegisterCampaign();

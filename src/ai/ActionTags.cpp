/*
 * Hands each tag to the current battle controller as an owned string; without a controller the tag
 * is dropped.
 */
#include "ai/ActionTags.h"

#include <string>

#include "mission/GameManager.h"

void ActionTags::Schedule(std::string_view tag, float value) {
    if (GameManager* gm = GameManager::m.get()) gm->ScheduleLogEvent(std::string(tag), value);
}

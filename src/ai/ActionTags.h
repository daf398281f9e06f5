#pragma once
#include <string_view>

// Analytics tags queued by orders and their controllers (sent when the turn's playback ends).
namespace ActionTags {
inline constexpr std::string_view kSpecialAction =
    "{hublane:event.specialaction:a soldier uses any special (class-specific) action}";
inline constexpr std::string_view kUsesGrenade = "{hublane:event.usesgrenade:soldier uses grenade}";
inline constexpr std::string_view kUsesFlashbang = "{hublane:event.usesflashbang:soldier uses flashbang}";
inline constexpr std::string_view kUsesEnergyBar = "{hublane:event.usesenergybar:player uses an energy bar}";
inline constexpr std::string_view kUsesMedpack = "{hublane:event.usesmedpack:soldier uses any medpack}";

// Queues the tag with its number on the battle controller, when there is one.
void Schedule(std::string_view tag, float value = 1);
}  // namespace ActionTags

/*
 * Keeps event names in one place as constants, so that senders share one spelling; changing a text
 * starts a separate event in the analytics.
 */
#pragma once

/// The names of the analytics events.
namespace Orvane::Platforms::MetricaNames {

inline constexpr const char* GameLoaded = "GameLoaded";
inline constexpr const char* GameStarted = "GameStarted";
inline constexpr const char* GameEnded = "GameEnded";
inline constexpr const char* GameRestarted = "GameRestarted";
inline constexpr const char* GameContinued = "GameContinued";
inline constexpr const char* QuestPassed = "QuestPassed";

}  // namespace Orvane::Platforms::MetricaNames

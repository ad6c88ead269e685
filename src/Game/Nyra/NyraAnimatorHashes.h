/*
 * Looks up the ids of her animator's parameters by name, so that other code can share the ids and
 * the strings are written in one place.
 */
#pragma once

#include "Engine/Animation/Animator.h"

/// The boolean parameters that her animator must have.
namespace Orvane::Nyra::NyraAnimatorHashes {

// Being inline, each constant is one variable shared by all sources that include it.
inline const auto IsWalkingHash = Engine::Animator::NameToId("IsWalking");
inline const auto IsCookingHash = Engine::Animator::NameToId("IsCooking");
inline const auto IsWatchingHash = Engine::Animator::NameToId("IsWatching");
inline const auto IsDinnerHash = Engine::Animator::NameToId("IsDinner");
inline const auto IsDancingFirst = Engine::Animator::NameToId("IsDancing1");
inline const auto IsDancingSecond = Engine::Animator::NameToId("IsDancing2");
inline const auto IsDancingThird = Engine::Animator::NameToId("IsDancing3");

}  // namespace Orvane::Nyra::NyraAnimatorHashes

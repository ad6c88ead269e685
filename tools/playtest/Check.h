#pragma once

#include "Engine/Host/Options.h"

#include <string>

namespace Orvane::Playtest {

/// Loads every scene and template and goes through the strings and voices. Returns a line for each fault.
/// It plays on a data folder of its own, so no saved game is touched.
std::vector<std::string> CheckContent(Engine::Options options);

}  // namespace Orvane::Playtest

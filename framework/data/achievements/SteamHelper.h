#pragma once

#include "framework/core/RunState.h"

namespace OrlimGame {

/// A stand-in for the helper of a desktop store's achievement service, which this build does not talk to: one per
/// run, made on first use, with nothing in it.
class SteamHelper : public Singleton<SteamHelper> {};

} // namespace OrlimGame

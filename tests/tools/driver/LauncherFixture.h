#pragma once

#include "engine/core/Application.h"

namespace Quarrow::Testing {

/// The types of the launcher fixture pack (tests/fixtures/launcher): a launcher that wires the framework's services,
/// two views, two windows and the desk script their buttons call. Each screen says in the log when it is shown,
/// closed and destroyed, so that a driver script can wait for it.
void RegisterLauncherTypes(Engine::Application& app);

} // namespace Quarrow::Testing

#pragma once

#include "framework/core/back/BaseBackManager.h"

namespace OrlimGame {

/// The back-key service of the launchers: the Escape key is the back key.
class ExampleBackManager : public BaseBackManager {
protected:
    void OnUpdate() override;
};

} // namespace OrlimGame

#include "services/compliance/ui/ComplianceTypes.h"

#include "engine/core/TypeBuilder.h"
#include "services/compliance/tween/AntiTweenAlpha.h"
#include "services/compliance/tween/AntiTweenPosition.h"
#include "services/compliance/ui/AntiCanvas.h"
#include "services/compliance/ui/AntiDragContent.h"
#include "services/compliance/ui/AntiUIAutoFix.h"

namespace OrlimGame::AntiAddiction {

void RegisterComplianceTypes(Engine::TypeRegistry& types) {
    types.Register<AntiBaseObject>("AntiBaseObject");
    types.Register<AntiScreen>("AntiScreen");
    types.Register<AntiWindow>("AntiWindow");
    types.Register<AntiDarkModal>("AntiDarkModal");
    types.Register<AntiCanvas>("AntiCanvas");
    types.Register<AntiDragContent>("AntiDragContent");
    types.Register<AntiUIAutoFix>("AntiUIAutoFix");
    types.Register<AntiTweener>("AntiTweener");
    types.Register<AntiTweenPosition>("AntiTweenPosition");
    types.Register<AntiTweenAlpha>("AntiTweenAlpha");
}

} // namespace OrlimGame::AntiAddiction

/*
 * Enters the compliance module's types and asset loaders into the engine's registries. The first
 * function ties each class to the string it is registered under, and the second hands the resource
 * system what it needs to load the settings asset and the text assets. Neither keeps state of its
 * own; both write only to the objects they are given.
 */
#include "services/compliance/ui/ComplianceTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/resources/EngineTypes.h"
#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/samples/ComplianceExamples.h"
#include "services/compliance/settings/AntiSetting.h"
#include "services/compliance/settings/AntiTextAsset.h"
#include "services/compliance/tween/AntiTweenAlpha.h"
#include "services/compliance/tween/AntiTweenPosition.h"
#include "services/compliance/ui/AntiCanvas.h"
#include "services/compliance/ui/AntiDragContent.h"
#include "services/compliance/ui/AntiUIAutoFix.h"
#include "services/compliance/widgets/AntiButtons.h"
#include "services/compliance/widgets/AntiLabels.h"
#include "services/compliance/widgets/AntiLoadingAnimation.h"
#include "services/compliance/widgets/AntiMessageBoard.h"
#include "services/compliance/widgets/AntiTimeUI.h"
#include "services/compliance/windows/AddictionKindTipsWindow.h"
#include "services/compliance/windows/AddictionPrivacyWindow.h"
#include "services/compliance/windows/AddictionRegisterWindow.h"
#include "services/compliance/windows/AddictionWarningWindow.h"
#include "services/compliance/windows/AgeTipWindow.h"
#include "services/compliance/windows/AntiMessageBoxWindow.h"
#include "services/compliance/windows/PrivacyDetailWindow.h"

namespace OrlimGame::AntiAddiction {

void RegisterComplianceTypes(Engine::TypeRegistry& types) {
    // The kit's classes come first, in order of derivation: AntiWindow's description names
    // AntiScreen as its base, and AntiScreen's names AntiBaseObject. Keep a new type below the
    // base it describes. AntiGUIControl is absent because it has only static members and a deleted
    // constructor, so no scene object can carry one.
    types.Register<AntiBaseObject>("AntiBaseObject");
    types.Register<AntiScreen>("AntiScreen");
    types.Register<AntiWindow>("AntiWindow");
    types.Register<AntiDarkModal>("AntiDarkModal");
    types.Register<AntiCanvas>("AntiCanvas");
    types.Register<AntiDragContent>("AntiDragContent");
    types.Register<AntiUIAutoFix>("AntiUIAutoFix");
    // Listed ahead of the two tweens that follow it.
    types.Register<AntiTweener>("AntiTweener");
    types.Register<AntiTweenPosition>("AntiTweenPosition");
    types.Register<AntiTweenAlpha>("AntiTweenAlpha");
    types.Register<AntiSetting>("AntiSetting");
    types.Register<AntiAddictionSystem>("AntiAddictionSystem");
    types.Register<AddictionKindTipsWindow>("AddictionKindTipsWindow");
    types.Register<AddictionWarningWindow>("AddictionWarningWindow");
    types.Register<AddictionPrivacyWindow>("AddictionPrivacyWindow");
    types.Register<PrivacyDetailWindow>("PrivacyDetailWindow");
    types.Register<AddictionRegisterWindow>("AddictionRegisterWindow");
    types.Register<AgeTipWindow>("AgeTipWindow");
    types.Register<AntiMessageBoxWindow>("AntiMessageBoxWindow");
    types.Register<AntiMessageBoard>("AntiMessageBoard");
    types.Register<AntiTimeUI>("AntiTimeUI");
    types.Register<AntiLoadingAnimation>("AntiLoadingAnimation");
    types.Register<AgeTipButton>("AgeTipButton");
    types.Register<AntiPrivacyButton>("AntiPrivacyButton");
    types.Register<ContactInformationBtn>("ContactInformationBtn");
    types.Register<GameUrlBtn>("GameUrlBtn");
    types.Register<AntiText>("AntiText");
    types.Register<AntiButtonLabel>("AntiButtonLabel");
    types.Register<ShowIfAddictionBusy>("ShowIfAddictionBusy");
    types.Register<AntiAdictionExample>("AntiAdictionExample");
    types.Register<Anti2Json>("Anti2Json");
}

// The type registry is passed as const: loaders are added to the resources only, and the settings
// loader consults the registered types, so AntiSetting should be registered before its asset is
// loaded.
void RegisterComplianceLoaders(Engine::Resources& resources, const Engine::TypeRegistry& types) {
    Engine::RegisterDataAssetLoader<AntiSetting>(resources, types);
    AntiTextAsset::RegisterLoader(resources);
}

} // namespace OrlimGame::AntiAddiction

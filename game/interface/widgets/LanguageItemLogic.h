#pragma once

#include "framework/core/logic/OrlimComponent.h"
#include "framework/data/localization/LanguageCfg.h"
#include "framework/data/localization/LanguageId.h"

namespace Quarrow {

class LanguageItem;

/// Drives one entry of the language list: shows its language and selects it on a click.
class LanguageItemLogic : public OrlimGame::OrlimComponent {
public:
    static constexpr const char* LanguageIconRootPath = "Icon/Localize";

    LanguageItemLogic(OrlimGame::LanguageId languageId, OrlimGame::LanguageVO vo)
        : _languageId(languageId), _vo(std::move(vo)) {}

    /// Marks the entry selected exactly when it is the player's language.
    void Refresh();
    void OnItemClick();

protected:
    void OnInitialize() override;

private:
    Engine::Ref<LanguageItem> _target;
    OrlimGame::LanguageId _languageId;
    OrlimGame::LanguageVO _vo;
};

} // namespace Quarrow

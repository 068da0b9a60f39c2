/*
 * Decodes rows of the prop table into shared PropVO objects and lists them for a choice of prop.
 * Rows are held by pointer, so whoever looks one up shares the table's object, and a change to it
 * would be seen by every holder.
 */
#include "game/core/progress/PropCfg.h"

#include "framework/data/localization/LocalizationManager.h"

#include <fmt/core.h>

namespace Quarrow {

void PropVO::Describe(Engine::TypeBuilder<PropVO>& type) {
    type.Field("ID", &PropVO::ID)
        .Field("NameKey", &PropVO::NameKey)
        .Field("UIIcon", &PropVO::UIIcon)
        .Field("UsageCount", &PropVO::UsageCount)
        .Field("DescKey", &PropVO::DescKey);
}

std::vector<OrlimGame::PopUpDataCollection> PropCfg::IDList() {
    OrlimGame::LocalizationCfg& texts = OrlimGame::LocalizationManager::Instance().PrimaryLocalizeCfg();
    std::vector<OrlimGame::PopUpDataCollection> list;
    for (const auto& vo : Instance().ConfigList()) {
        // An ID "p1" named "Key" gives "p1.Key"; a name key without text leaves "p1.".
        list.push_back({vo->ID, vo->ID + "." + texts.GetText(vo->NameKey).value_or("")});
    }
    return list;
}

std::shared_ptr<PropVO> PropCfg::OnDecodeCSVHandle(OrlimGame::CSVLine& data, std::string& key) {
    auto vo = std::make_shared<PropVO>();
    vo->ID = data.GetString("ID");
    vo->NameKey = data.GetString("NameKey");
    vo->UIIcon = data.GetString("UIIcon");
    vo->UsageCount = data.GetInt("UsageCount");
    vo->DescKey = data.GetString("DescKey");
    // The key handed back is what files the row, so later lookups go by ID.
    key = vo->ID;
    return vo;
}

void PropCfg::OnProviderEditorItemHandle(OrlimGame::ConfigEditorItem& editorItem, const std::shared_ptr<PropVO>& vo) {
    // A null row gets an empty display name, as there is nothing to format.
    editorItem.displayName = vo ? fmt::format("{}({})", vo->ID, vo->NameKey) : "";
}

} // namespace Quarrow

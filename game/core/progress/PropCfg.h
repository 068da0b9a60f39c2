#pragma once

#include "engine/core/TypeBuilder.h"
#include "framework/data/tables/CSVConfig.h"
#include "framework/data/tables/CSVLine.h"

#include <memory>
#include <string>
#include <vector>

namespace Quarrow {

/// One row of the prop table: a prop's id, its name, its icon, how often it can be used and its description.
struct PropVO {
    std::string ID;
    std::string NameKey;
    /// The sprite's name under "Icon/PropIcon/".
    std::string UIIcon;
    /// Uses after which the prop leaves the backpack.
    int UsageCount = 0;
    std::string DescKey;

    static void Describe(Engine::TypeBuilder<PropVO>& type);
};

/// The prop table "Config/Prop", keyed by the props' ids; a lookup of an empty or unknown id finds nothing.
class PropCfg : public OrlimGame::CSVConfig<std::shared_ptr<PropVO>, PropCfg> {
public:
    PropCfg() : CSVConfig("Config/Prop") {}

    /// The inspector's choice of prop: each id, labelled by the id, "." and its name in the primary language.
    static std::vector<OrlimGame::PopUpDataCollection> IDList();

protected:
    std::shared_ptr<PropVO> OnDecodeCSVHandle(OrlimGame::CSVLine& data, std::string& key) override;
    void OnProviderEditorItemHandle(OrlimGame::ConfigEditorItem& editorItem,
                                    const std::shared_ptr<PropVO>& vo) override;
};

} // namespace Quarrow

#pragma once

#include "framework/core/settings/BaseSettingsAsset.h"
#include "framework/data/localization/RichReplaceData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrlimGame {

/// A rule that rewrites the tags of one name.
class BaseRichTagData {
public:
    virtual ~BaseRichTagData() = default;

    std::string matchTag;

    /// Whether the tag, without leading and trailing "/", is `matchTag`, ignoring letter case.
    bool IsMatchTag(const std::string& tag) const;
    std::optional<std::string> GetResult(const std::string& tag, const std::string& param) {
        return OnGetResult(tag, param);
    }
    virtual std::optional<std::string> OnGetResult(const std::string& tag, const std::string& param) = 0;
};

/// The rule kind in use: the tag becomes what its replacement gives.
class RichTagData : public BaseRichTagData {
public:
    std::shared_ptr<BaseRichReplaceData> replaceData;
    std::optional<std::string> OnGetResult(const std::string& tag, const std::string& param) override;
};

/// How the settings file writes a parameter: its kind's class name and that kind's fields.
struct RichTagParamEntry {
    std::string kind;
    std::string value;
    ColorType colorType = ColorType::ColorName;
    std::string colorSelection;
    Engine::Color colorValue{1, 1, 1, 1};
    std::string localizeId;

    std::shared_ptr<IRichTagParam> Make() const;
    static void Describe(Engine::TypeBuilder<RichTagParamEntry>& type);
};

/// How the settings file writes a replacement.
struct RichReplaceEntry {
    std::string kind;
    std::string replaceTag;
    std::optional<RichTagParamEntry> replaceValue;
    std::map<std::string, RichTagParamEntry> paramReplaceData;
    std::string localizeId;
    std::string openingTags;
    std::string closingTags;

    std::shared_ptr<BaseRichReplaceData> Make() const;
    static void Describe(Engine::TypeBuilder<RichReplaceEntry>& type);
};

/// How the settings file writes a rule; RichTagData is the only kind.
struct RichTagEntry {
    std::string kind = "RichTagData";
    std::string matchTag;
    std::optional<RichReplaceEntry> replaceData;

    std::shared_ptr<BaseRichTagData> Make() const;
    static void Describe(Engine::TypeBuilder<RichTagEntry>& type);
};

/// The settings asset "RichTagSettings": the project's tag rules, in order; the first that matches wins.
class RichTagSettings : public BaseSettingsAsset {
public:
    /// Built from the file's entries when the asset loads; an entry of an unknown kind is logged and left empty.
    std::vector<std::shared_ptr<BaseRichTagData>> richTagDatas;

    /// Loaded on first use, and again while nothing was found; logs and gives null while the pack has none.
    static std::shared_ptr<RichTagSettings> Instance();
    /// The first rule, empty entries skipped, that matches the tag; null when none does.
    std::shared_ptr<BaseRichTagData> FindMatchTagData(const std::string& tag) const;

    static void Describe(Engine::TypeBuilder<RichTagSettings>& type);

protected:
    void OnAwake() override;

private:
    std::vector<RichTagEntry> entries;
};

} // namespace OrlimGame

/*
 * Holds the project's tag rules and builds them from data. The file's rules arrive in `entries`,
 * plain records that name a kind; OnAwake turns them into rule objects through nested Make calls,
 * from rule to replacement to parameter. At run time Instance loads and keeps the asset,
 * FindMatchTagData picks a rule by name, and the rule passes the tag on to its replacement. A
 * record of an unknown kind becomes null, and the code that uses the objects steps over such gaps.
 */
#include "framework/data/localization/RichTagSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "framework/core/RunState.h"
#include "framework/data/localization/LocalizeIdAttribute.h"

namespace OrlimGame {

namespace {

// What Instance keeps between calls; a null asset means that the next call tries to load again.
struct LoadedRichTagSettings {
    std::shared_ptr<RichTagSettings> asset;
};

void UnknownKind(const std::string& what, const std::string& kind) {
    Engine::Log::Error("RichTagSettings: unknown {} kind \"{}\"", what, kind);
}

} // namespace

bool BaseRichTagData::IsMatchTag(const std::string& tag) const {
    // A name of slashes alone strips down to nothing and would otherwise match a rule without a
    // name.
    if (matchTag.empty()) {
        return false;
    }
    std::string_view name = tag;
    while (!name.empty() && name.front() == '/') {
        name.remove_prefix(1);
    }
    // Trailing slashes belong to self-closing tags: "br/" must find the rule "br", as "/b" finds
    // "b".
    while (!name.empty() && name.back() == '/') {
        name.remove_suffix(1);
    }
    return EqualsIgnoreCase(matchTag, name);
}

std::optional<std::string> RichTagData::OnGetResult(const std::string& tag, const std::string& param) {
    if (!replaceData) {
        // No result makes CovertText keep the tag as written.
        return std::nullopt;
    }
    // The tag goes on with its slashes, since GetResult tells opening from closing by them.
    return replaceData->GetResult(tag, param);
}

std::shared_ptr<IRichTagParam> RichTagParamEntry::Make() const {
    // Only the fields of the named kind are read; the others are ignored whatever the file holds.
    if (kind == "StringData") {
        auto param = std::make_shared<StringData>();
        param->value = value;
        return param;
    }
    if (kind == "AlignData") {
        auto param = std::make_shared<AlignData>();
        param->value = value;
        return param;
    }
    if (kind == "ColorData") {
        auto param = std::make_shared<ColorData>();
        param->colorType = colorType;
        param->colorSelection = colorSelection;
        param->colorValue = colorValue;
        return param;
    }
    if (kind == "LocalizeParam") {
        auto param = std::make_shared<LocalizeParam>();
        param->localizeId = localizeId;
        return param;
    }
    UnknownKind("parameter", kind);
    // GetResult tests for null: a default then counts as missing, and a named one leaves the
    // parameter as written.
    return nullptr;
}

void RichTagParamEntry::Describe(Engine::TypeBuilder<RichTagParamEntry>& type) {
    type.Field("kind", &RichTagParamEntry::kind)
        .Field("value", &RichTagParamEntry::value)
        .Field("colorType", &RichTagParamEntry::colorType)
        .Field("colorSelection", &RichTagParamEntry::colorSelection)
        .Field("colorValue", &RichTagParamEntry::colorValue)
        .Field("localizeId", &RichTagParamEntry::localizeId)
        .Attribute(LocalizeIdAttribute());
}

std::shared_ptr<BaseRichReplaceData> RichReplaceEntry::Make() const {
    std::shared_ptr<BaseRichReplaceData> made;
    if (kind == "LocalizeReplaceData") {
        auto localize = std::make_shared<LocalizeReplaceData>();
        localize->localizeId = localizeId;
        made = localize;
    } else if (kind == "StringReplaceData") {
        auto fixed = std::make_shared<StringReplaceData>();
        fixed->openingTags = openingTags;
        fixed->closingTags = closingTags;
        made = fixed;
    } else if (kind == "RichTextReplaceData") {
        made = std::make_shared<RichTextReplaceData>();
    } else {
        UnknownKind("replacement", kind);
        return nullptr;
    }
    // Shared by the three kinds, so set once here; RichTextReplaceData needs nothing more, as
    // replaceTag is the tag it writes.
    made->replaceTag = replaceTag;
    if (replaceValue) {
        made->replaceValue = replaceValue->Make();
    }
    for (const auto& [name, param] : paramReplaceData) {
        made->paramReplaceData[name] = param.Make();
    }
    return made;
}

void RichReplaceEntry::Describe(Engine::TypeBuilder<RichReplaceEntry>& type) {
    type.Field("kind", &RichReplaceEntry::kind)
        .Field("replaceTag", &RichReplaceEntry::replaceTag)
        .Field("replaceValue", &RichReplaceEntry::replaceValue)
        .Field("paramReplaceData", &RichReplaceEntry::paramReplaceData)
        .Field("localizeId", &RichReplaceEntry::localizeId)
        .Attribute(LocalizeIdAttribute())
        .Field("openingTags", &RichReplaceEntry::openingTags)
        .Field("closingTags", &RichReplaceEntry::closingTags);
}

std::shared_ptr<BaseRichTagData> RichTagEntry::Make() const {
    if (kind != "RichTagData") {
        UnknownKind("rule", kind);
        return nullptr;
    }
    auto rule = std::make_shared<RichTagData>();
    rule->matchTag = matchTag;
    // Without a replacement the rule still matches and, when it comes first, hides later rules for
    // the same tag, which then stays unchanged.
    if (replaceData) {
        rule->replaceData = replaceData->Make();
    }
    return rule;
}

void RichTagEntry::Describe(Engine::TypeBuilder<RichTagEntry>& type) {
    type.Field("kind", &RichTagEntry::kind)
        .Field("matchTag", &RichTagEntry::matchTag)
        .Field("replaceData", &RichTagEntry::replaceData);
}

std::shared_ptr<RichTagSettings> RichTagSettings::Instance() {
    auto& loaded = *RunState::Of().Single<LoadedRichTagSettings>();
    if (!loaded.asset) {
        auto* resources = Engine::Application::Current()->FindService<Engine::Resources>();
        loaded.asset = resources ? resources->Load<RichTagSettings>("RichTagSettings") : nullptr;
        if (!loaded.asset) {
            Engine::Log::Error("项目未设置RichTagSettings");
        }
    }
    return loaded.asset;
}

std::shared_ptr<BaseRichTagData> RichTagSettings::FindMatchTagData(const std::string& tag) const {
    for (const auto& rule : richTagDatas) {
        if (rule && rule->IsMatchTag(tag)) {
            return rule;
        }
    }
    return nullptr;
}

void RichTagSettings::OnAwake() {
    // Cleared first, so that waking again does not double the rules.
    richTagDatas.clear();
    for (const RichTagEntry& entry : entries) {
        // Null rules are stored too, which keeps each rule at its entry's index.
        richTagDatas.push_back(entry.Make());
    }
}

void RichTagSettings::Describe(Engine::TypeBuilder<RichTagSettings>& type) {
    // The file's "richTagDatas" fills the private entries, not the public member of that name,
    // which holds the built rules.
    type.Base<BaseSettingsAsset>().Field("richTagDatas", &RichTagSettings::entries);
}

} // namespace OrlimGame

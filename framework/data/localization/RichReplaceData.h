#pragma once

#include "framework/data/localization/RichTagParams.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OrlimGame {

/// What a matched rich tag becomes: one text for the opening tag, with its parameter, and one for the closing tag.
class BaseRichReplaceData {
public:
    virtual ~BaseRichReplaceData() = default;

    std::string replaceTag;
    /// The parameter of a tag written without one.
    std::shared_ptr<IRichTagParam> replaceValue;
    /// A tag's parameter that is a key here stands for the entry's text.
    std::map<std::string, std::shared_ptr<IRichTagParam>> paramReplaceData;

    virtual const std::string& CurrentTag() const { return replaceTag; }
    virtual std::string OnStartRichText(const std::string& tagParam) = 0;
    virtual std::string OnEndRichText() = 0;
    /// Whether the default parameter and the parameter table apply, for the authoring tools.
    virtual bool CanReplaceValue() const { return true; }
    virtual bool CanReplaceParams() const { return true; }

    /// The closing text for a name holding "/"; otherwise the opening text with the parameter resolved.
    std::string GetResult(const std::string& tag, std::string param);
    std::string GetStartRichText(const std::string& param) { return OnStartRichText(param); }
    std::string GetEndRichText() { return OnEndRichText(); }
    /// Whether the tag, without a leading "/", is this replacement's tag, ignoring letter case.
    bool IsMatch(const std::string& tag) const;
    static std::string CombineStartTag(const std::string& tag, const std::string& value);
    static std::string CombineEndTag(const std::string& tag);
};

/// Stands for the current language's text of an id, or for its parameter when it has one.
class LocalizeReplaceData : public BaseRichReplaceData {
public:
    std::string localizeId;
    std::string OnStartRichText(const std::string& tagParam) override;
    std::string OnEndRichText() override;
};

/// Stands for fixed opening and closing texts.
class StringReplaceData : public BaseRichReplaceData {
public:
    std::string openingTags;
    std::string closingTags;
    std::string OnStartRichText(const std::string&) override { return openingTags; }
    std::string OnEndRichText() override { return closingTags; }
    bool CanReplaceValue() const override { return false; }
    bool CanReplaceParams() const override { return false; }
};

/// Stands for one of the renderer's own tags, `replaceTag`, with the parameter as its value.
class RichTextReplaceData : public BaseRichReplaceData {
public:
    std::string OnStartRichText(const std::string& tagParam) override { return CombineStartTag(replaceTag, tagParam); }
    std::string OnEndRichText() override { return CombineEndTag(replaceTag); }
    /// The renderer's tag names, labelled with what they do.
    static std::vector<DropdownItem> TagChoices();
};

/// Letter case ignored for ASCII letters only, so that matching never depends on the C locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace OrlimGame

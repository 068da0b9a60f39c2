/*
 * Turns one matched rich tag into its replacement text. GetResult chooses between closing and
 * opening, settles the opening tag's parameter from the default or the named ones, and leaves the
 * final text to the subclass, which gives a localized text, fixed strings or a tag of the
 * renderer.
 */
#include "framework/data/localization/RichReplaceData.h"

#include "framework/data/localization/LocalizationManager.h"

#include <fmt/core.h>

namespace OrlimGame {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string BaseRichReplaceData::GetResult(const std::string& tag, std::string param) {
    // A slash anywhere in the name counts, so "/b" and the self-closing "br/" both give the
    // closing text, and the parameter is ignored then.
    if (tag.find('/') != std::string::npos) {
        return OnEndRichText();
    }
    if (param.empty()) {
        if (replaceValue) {
            param = replaceValue->ToString();
        }
    } else {
        // The slash of a self-closing tag ends up in the parameter: "red/" must become "red"
        // before the lookup.
        while (!param.empty() && param.back() == '/') {
            param.pop_back();
        }
        auto named = paramReplaceData.find(param);
        // A null entry counts as absent, so the parameter stays as written.
        if (named != paramReplaceData.end() && named->second) {
            param = named->second->ToString();
        }
    }
    return OnStartRichText(param);
}

bool BaseRichReplaceData::IsMatch(const std::string& tag) const {
    const std::string& current = CurrentTag();
    // Without this an empty replaceTag would match the bare name "/", which is empty once
    // stripped.
    if (current.empty()) {
        return false;
    }
    std::string_view name = tag;
    while (!name.empty() && name.front() == '/') {
        name.remove_prefix(1);
    }
    return EqualsIgnoreCase(current, name);
}

std::string BaseRichReplaceData::CombineStartTag(const std::string& tag, const std::string& value) {
    return value.empty() ? fmt::format("<{}>", tag) : fmt::format("<{}={}>", tag, value);
}

std::string BaseRichReplaceData::CombineEndTag(const std::string& tag) {
    return fmt::format("</{}>", tag);
}

std::string LocalizeReplaceData::OnStartRichText(const std::string& tagParam) {
    // The text sits in the closing handler, so a self-closing name such as "name/" gives it as
    // well as an opening tag without parameter.
    return tagParam.empty() ? OnEndRichText() : tagParam;
}

std::string LocalizeReplaceData::OnEndRichText() {
    return LocalizationManager::Instance().GetLocalization(localizeId).value_or("");
}

std::vector<DropdownItem> RichTextReplaceData::TagChoices() {
    static constexpr std::pair<const char*, const char*> tags[] = {
        {"b", "加粗"},
        {"i", "倾斜"},
        {"s", "删除线"},
        {"u", "下划线"},
        {"br", "换行"},
        {"nobr", "软分隔"},
        {"size", "大小"},
        {"color", "颜色"},
        {"style", "样式"},
        {"width", "宽度"},
        {"align", "对齐"},
        {"alpha", "透明度"},
        {"cspace", "字符间距"},
        {"font", "字体"},
        {"indent", "缩进"},
        {"line-height", "行高"},
        {"line-indent", "行缩进"},
        {"link", "文字链接"},
        {"lowercase", "小写"},
        {"uppercase", "大写"},
        {"smallcaps", "大写(特殊)"},
        {"margin", "边距"},
        {"mark", "标记"},
        {"mspace", "文字间距"},
        {"noparse", "禁用标签"},
        {"page", "页面"},
        {"pos", "坐标"},
        {"space", "空间"},
        {"sprite", "精灵"},
        {"sup", "上标"},
        {"sub", "下标"},
        {"voffset", "垂直偏移"},
        {"gradient", "渐变"},
    };
    std::vector<DropdownItem> items;
    for (const auto& [name, description] : tags) {
        // The label is for the reader, as in "b(加粗)"; the second part is the bare tag name.
        items.push_back({fmt::format("{}({})", name, description), name});
    }
    return items;
}

} // namespace OrlimGame

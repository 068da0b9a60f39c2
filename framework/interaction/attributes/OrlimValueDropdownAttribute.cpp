/*
 * Feeds drop-down lists from a callback that is either given by the caller or bound to the
 * marker's own virtual OverrideSetValueDropdown. Config id markers override that method to list
 * the table CsvConfig returns. Copying rebinds the callback of a self-bound marker and takes over
 * any other callback as it is.
 */
#include "framework/interaction/attributes/OrlimValueDropdownAttribute.h"

#include "framework/data/tables/ConfigUtil.h"
#include "framework/data/tables/IConfig.h"

namespace OrlimGame {

OrlimValueDropdownAttribute::OrlimValueDropdownAttribute() : ValueDropdownAttribute("") {
    BindOwn();
}

OrlimValueDropdownAttribute::OrlimValueDropdownAttribute(std::string memberName)
    : ValueDropdownAttribute(std::move(memberName)) {}

OrlimValueDropdownAttribute::OrlimValueDropdownAttribute(std::function<Items()> setValueDropdown)
    : ValueDropdownAttribute(""), SetValueDropdown(std::move(setValueDropdown)) {}

OrlimValueDropdownAttribute::OrlimValueDropdownAttribute(const OrlimValueDropdownAttribute& other)
    : ValueDropdownAttribute(other), SetValueDropdown(other.SetValueDropdown) {
    if (other.ownSource) {
        BindOwn();
    }
}

OrlimValueDropdownAttribute& OrlimValueDropdownAttribute::operator=(const OrlimValueDropdownAttribute& other) {
    if (this != &other) {
        ValueDropdownAttribute::operator=(other);
        SetValueDropdown = other.SetValueDropdown;
        // Cleared first because this marker may have been bound to itself before; if the flag
        // stayed set, a later copy would replace the callback just taken over.
        ownSource = false;
        if (other.ownSource) {
            BindOwn();
        }
    }
    return *this;
}

void OrlimValueDropdownAttribute::BindOwn() {
    // Markers are copied into the field descriptions that carry them, so the callback must follow the copy rather
    // than keep pointing at the marker it was made on.
    ownSource = true;
    SetValueDropdown = [this] { return OverrideSetValueDropdown(); };
}

OrlimValueDropdownAttribute::Items OrlimConfigIdAttribute::OverrideSetValueDropdown() const {
    // The shared pointer CsvConfig returns lives until this whole expression ends, so the raw
    // pointer stays valid during the call.
    return GetConfigDropdownItems(CsvConfig().get());
}

OrlimValueDropdownAttribute::Items OrlimConfigIdAttribute::GetConfigDropdownItems(IConfig* csvConfig) {
    if (!csvConfig) {
        return {{"None", ""}};
    }
    return ConfigUtil::GetConfigDropdownItems(*csvConfig);
}

} // namespace OrlimGame

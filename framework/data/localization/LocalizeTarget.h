#pragma once

#include "engine/scene/Script.h"
#include "framework/data/localization/LanguageId.h"

#include <optional>
#include <string>

namespace OrlimGame {

/// The base of components that show localized content: while enabled, and only when the localization manager
/// was initialised at enabling, it listens for "CHANGED" and refreshes.
class LocalizeTarget : public Engine::Script {
public:
    void OnLanguageChanged() { OnLocalizeUpdateHandle(); }
    void UpdateLocalize() { OnLocalizeUpdateHandle(); }

    /// The current language's text of the key; none when it has no text.
    static std::optional<std::string> GetLocalizeText(const std::string& key);
    static LanguageId CurrentLanguage();
    static LanguageId SecondaryLanguage();

    static void Describe(Engine::TypeBuilder<LocalizeTarget>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnAddListenerHandle();
    virtual void OnRemoveListenerHandle();
    virtual void OnLocalizeUpdateHandle() {}

    static bool ManagerIsInit();
};

/// A target showing the texts of one id: it hands the primary and secondary texts of `key` to its subclass.
class LocalizeKeyTarget : public LocalizeTarget {
public:
    std::string key;

    static void Describe(Engine::TypeBuilder<LocalizeKeyTarget>& type);

protected:
    void OnAddListenerHandle() override;
    /// Always leaves, so a target whose key was emptied while it listened is not left registered.
    void OnRemoveListenerHandle() override;
    void OnLocalizeUpdateHandle() override;
    virtual void OnDoLocalizeHandle(const std::optional<std::string>& primaryText,
                                    const std::optional<std::string>& secondaryText) = 0;
};

} // namespace OrlimGame

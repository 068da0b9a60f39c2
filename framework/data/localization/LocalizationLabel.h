#pragma once

#include "engine/core/Ref.h"
#include "framework/data/localization/FontSettings.h"
#include "framework/data/localization/LocalizeTarget.h"

#include <optional>
#include <string>

namespace Engine {
class Label;
class WorldText;
} // namespace Engine

namespace OrlimGame {

/// The framework's localized label: shows the current language's text of its key on the text component of its
/// object, then gives that component the language's font. A plain interface label takes it first, then a plain
/// world text, then a rich one (an interface label or world text that reads tags).
class LocalizationLabel : public LocalizeKeyTarget {
public:
    bool useRichTag = false;
    LabelTextFontType labelTextFontType = LabelTextFontType::Desc;

    /// Shows the text (its rich tags converted when `useRichTag` is set) and applies the language's font.
    void ChangeText(std::string text);
    /// Takes the key and shows its text once; on a plain interface label the line-start rule then runs on it.
    void ChangeLocalization(const std::string& newKey);
    /// The text of the first component present, in the order above; "" without one.
    std::string CurrentText();

    static void Describe(Engine::TypeBuilder<LocalizationLabel>& type);

protected:
    void OnDoLocalizeHandle(const std::optional<std::string>& primaryText,
                            const std::optional<std::string>& secondaryText) override;

private:
    Engine::Ref<Engine::Label> UILabel();
    Engine::Ref<Engine::WorldText> Text3D();
    Engine::Ref<Engine::Label> RichTextLabel();
    Engine::Ref<Engine::WorldText> RichWorldText();

    Engine::Ref<Engine::Label> label;
    Engine::Ref<Engine::WorldText> text3d;
    Engine::Ref<Engine::Label> richTextLabel;
    Engine::Ref<Engine::WorldText> richWorldText;
};

} // namespace OrlimGame

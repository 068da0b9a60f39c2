/*
 * Puts a localized text on one text component of its object and then matches that component's font
 * to the current language. The localization callback and a key change both end in the same method,
 * which picks the first component present in a fixed order and leaves the others alone. Components
 * are searched for on demand and remembered.
 */
#include "framework/data/localization/LocalizationLabel.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Label.h"
#include "framework/data/localization/FontModule.h"
#include "framework/data/localization/RichTagManager.h"
#include "framework/data/localization/TextSymbolProcessing.h"

namespace OrlimGame {

namespace {

/// The first component of the kind on the object that reads tags (or doesn't), as the cache found it or anew.
template <typename T>
Engine::Ref<T> Cached(Engine::Ref<T>& cache, const Engine::SceneObject& owner, bool rich) {
    // Only a hit is remembered: while the object has no matching component, each call searches
    // again, so one added later is still found. Whether it reads tags is checked during the search
    // alone.
    if (!cache) {
        for (const auto& found : owner.GetComponents<T>()) {
            if (found->Rich() == rich) {
                cache = found;
                break;
            }
        }
    }
    return cache;
}

} // namespace

Engine::Ref<Engine::Label> LocalizationLabel::UILabel() {
    return Cached(label, Owner(), false);
}
Engine::Ref<Engine::WorldText> LocalizationLabel::Text3D() {
    return Cached(text3d, Owner(), false);
}
Engine::Ref<Engine::Label> LocalizationLabel::RichTextLabel() {
    return Cached(richTextLabel, Owner(), true);
}
Engine::Ref<Engine::WorldText> LocalizationLabel::RichWorldText() {
    return Cached(richWorldText, Owner(), true);
}

void LocalizationLabel::OnDoLocalizeHandle(const std::optional<std::string>& primaryText,
                                           const std::optional<std::string>&) {
    // The secondary language's text is not used, and a key without a primary text empties the
    // label.
    ChangeText(primaryText.value_or(""));
}

void LocalizationLabel::ChangeText(std::string text) {
    if (useRichTag) {
        // Converted before any component sees the text, so the plain ones get the converted form
        // too.
        text = RichTagManager::Instance().CovertText(text);
    }
    const LanguageId language = CurrentLanguage();
    // One chain of branches, so the text is moved from once at most, and a rich component stays
    // untouched while a plain one is there.
    if (auto ui = UILabel()) {
        ui->SetText(std::move(text));
        FontModule::VerifyFont(*ui, language);
    } else if (auto mesh = Text3D()) {
        mesh->SetText(std::move(text));
        FontModule::VerifyFont(*mesh, language);
    } else if (auto rich = RichTextLabel()) {
        rich->SetText(std::move(text));
        // Must follow SetText: for an English title this call reads the text back and capitalises
        // it, so in the other order the new text would stay as written in the table.
        FontModule::VerifyFont(*rich, labelTextFontType, language);
    } else if (auto world = RichWorldText()) {
        world->SetText(std::move(text));
        FontModule::VerifyFont(*world, labelTextFontType, language);
    }
}

void LocalizationLabel::ChangeLocalization(const std::string& newKey) {
    // Stored first, so that a later language change looks up the new key and not the old one.
    key = newKey;
    ChangeText(GetLocalizeText(key).value_or(""));
    if (auto ui = UILabel()) {
        auto symbols = Owner().GetComponent<TextSymbolProcessing>();
        if (!symbols) {
            // Added only when missing, so repeated key changes use the same component.
            symbols = Owner().AddComponent<TextSymbolProcessing>();
        }
        // Passes on the text read back from the label, so the routine works on what ChangeText has
        // put there, with any tags already converted.
        StartRoutine(symbols->SymbolProcess(ui, ui->Text(), false));
    }
}

// Gives what is on screen, which can differ from the table: tags may be converted, and an English
// title "start game" reads "Start Game".
std::string LocalizationLabel::CurrentText() {
    if (auto ui = UILabel()) {
        return ui->Text();
    }
    if (auto mesh = Text3D()) {
        return mesh->Text();
    }
    if (auto rich = RichTextLabel()) {
        return rich->Text();
    }
    if (auto world = RichWorldText()) {
        return world->Text();
    }
    return "";
}

void LocalizationLabel::Describe(Engine::TypeBuilder<LocalizationLabel>& type) {
    type.Base<LocalizeKeyTarget>()
        .Field("useRichTag", &LocalizationLabel::useRichTag)
        .Field("labelTextFontType", &LocalizationLabel::labelTextFontType)
        .Method("ChangeLocalization", &LocalizationLabel::ChangeLocalization);
}

} // namespace OrlimGame

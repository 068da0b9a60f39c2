/*
 * Reads and writes the preferences straight through the Global store, so a getter sees what the
 * store holds at that moment. Setters store first and then notify, either by an event on this
 * object or by switching the localization. The object itself is created lazily in a slot of the
 * current run.
 */
#include "framework/data/save/UserData.h"

#include "framework/core/EventName.h"
#include "framework/core/RunState.h"
#include "framework/core/Visitor.h"
#include "framework/data/localization/LocalizationManager.h"
#include "framework/data/save/SaveDataManager.h"

namespace OrlimGame {
namespace {

BaseSaveData& Global() {
    return *Visitor::SaveData()->Global();
}

} // namespace

float UserData::SoundVolume() const {
    return Global().GetFloat(SOUND_VOLUME_KEY, 1);
}

void UserData::SetSoundVolume(float value) {
    Global().SetFloat(SOUND_VOLUME_KEY, value);
    // A listener that calls SoundVolume during the dispatch already gets the new value.
    DispatchEvent(EventName::SOUND_VOLUME_CHANGED);
}

float UserData::MusicVolume() const {
    return Global().GetFloat(MUSIC_VOLUME_KEY, 1);
}

void UserData::SetMusicVolume(float value) {
    Global().SetFloat(MUSIC_VOLUME_KEY, value);
    DispatchEvent(EventName::MUSIC_VOLUME_CHANGED);
}

LanguageId UserData::LanguageId() const {
    return static_cast<OrlimGame::LanguageId>(Global().GetInt(LANGUAGE_KEY, static_cast<int>(LanguageId::None)));
}

void UserData::SetLanguageId(OrlimGame::LanguageId value) {
    Global().SetInt(LANGUAGE_KEY, static_cast<int>(value));
    Visitor::Localization().ChangeLanguage(value);
}

const std::shared_ptr<UserData>& Visitor::UserData() {
    // Bound by reference, so the new object lands in the run's slot; after SetUserData(nullptr)
    // the next call makes another.
    auto& held = RunState::Of().Slot<OrlimGame::UserData>();
    if (!held) {
        held = Engine::Make<OrlimGame::UserData>();
    }
    return held;
}

void Visitor::SetUserData(std::shared_ptr<OrlimGame::UserData> value) {
    RunState::Of().Slot<OrlimGame::UserData>() = std::move(value);
}

} // namespace OrlimGame

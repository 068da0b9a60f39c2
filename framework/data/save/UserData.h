#pragma once

#include "framework/core/EventDispatcher.h"
#include "framework/data/localization/LanguageId.h"

namespace OrlimGame {

/// The player's preferences, kept in the Global store: the two volumes and the chosen language. It holds nothing
/// itself; each change is stored first and then announced on this object. Made on first use by Visitor::UserData.
class UserData : public EventDispatcher {
public:
    static constexpr const char* SOUND_VOLUME_KEY = "SoundVolume";
    static constexpr const char* MUSIC_VOLUME_KEY = "MusicVolume";
    static constexpr const char* LANGUAGE_KEY = "Current_Language";

    /// 1 until one is stored; stored as given, without a range check.
    float SoundVolume() const;
    /// Dispatches "SOUND_VOLUME_CHANGED" after storing.
    void SetSoundVolume(float value);
    float MusicVolume() const;
    /// Dispatches "MUSIC_VOLUME_CHANGED" after storing.
    void SetMusicVolume(float value);
    /// The chosen language; -1 (no language) until one is stored.
    OrlimGame::LanguageId LanguageId() const;
    /// Stores the language and switches the localization to it.
    void SetLanguageId(OrlimGame::LanguageId value);
};

} // namespace OrlimGame

/*
 * Gives the events' names as text constants, so that those who post and those who listen use one
 * key. The event center looks a name up by its characters, so a name that differs in a single
 * letter or in case is another event. Dispatchers each have a private center, so the same name on
 * two objects reaches two separate sets of listeners.
 */
#pragma once

namespace OrlimGame {

/// The framework's event names, each equal to its own name.
struct EventName {
    static constexpr const char* COMPLETE = "COMPLETE";
    static constexpr const char* FAIL = "FAIL";
    static constexpr const char* PROGRESS = "PROGRESS";
    static constexpr const char* START = "START";
    static constexpr const char* STOP = "STOP";
    static constexpr const char* CHANGED = "CHANGED";
    static constexpr const char* UI_LOAD_COMPLETE = "UI_LOAD_COMPLETE";
    static constexpr const char* UI_CREATE_COMPLETE = "UI_CREATE_COMPLETE";
    static constexpr const char* UI_ACTIVATE = "UI_ACTIVATE";
    static constexpr const char* UI_DEACTIVATE = "UI_DEACTIVATE";
    static constexpr const char* UI_DESTROY = "UI_DESTROY";
    static constexpr const char* CLICK_MODAL = "CLICK_MODAL";
    static constexpr const char* SHOW = "SHOW";
    static constexpr const char* SHOWED = "SHOWED";
    static constexpr const char* CLOSE = "CLOSE";
    static constexpr const char* CLOSED = "CLOSED";
    static constexpr const char* RECYCLE = "RECYCLE";
    // GameCenter posts this and GAME_RESUME on itself only when its pause flag flips, so pausing
    // twice gives one event.
    static constexpr const char* GAME_PAUSE = "GAME_PAUSE";
    static constexpr const char* GAME_RESUME = "GAME_RESUME";
    static constexpr const char* APPLICATION_PAUSE = "APPLICATION_PAUSE";
    static constexpr const char* APPLICATION_RESUME = "APPLICATION_RESUME";
    static constexpr const char* APPLICATION_FOCUS = "APPLICATION_FOCUS";
    static constexpr const char* APPLICATION_LOST_FOCUS = "APPLICATION_LOST_FOCUS";
    // Mixed case in the text as well; "APPLICATION_QUIT" would be a different key.
    static constexpr const char* APPLICATION_Quit = "APPLICATION_Quit";
    static constexpr const char* LOW_MEMORY = "LOW_MEMORY";
    static constexpr const char* SOUND_VOLUME_CHANGED = "SOUND_VOLUME_CHANGED";
    static constexpr const char* MUSIC_VOLUME_CHANGED = "MUSIC_VOLUME_CHANGED";
    static constexpr const char* CUSTOM_BACK = "CUSTOM_BACK";
    /// On the global event center: the fade's duration (float) and whether it clears (bool).
    static constexpr const char* ChangeFade = "ChangeFade";
};

} // namespace OrlimGame

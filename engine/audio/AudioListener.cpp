/*
 * Signs the listener up with the running application's Audio service when it is enabled and off
 * again when disabled; without that service both do nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {

void AudioListener::OnEnable() {
    if (Audio* audio = Audio::OfRunningApplication()) {
        audio->AddListener(*this);
    }
}

void AudioListener::OnDisable() {
    if (Audio* audio = Audio::OfRunningApplication()) {
        audio->RemoveListener(*this);
    }
}

void AudioListener::Describe(TypeBuilder<AudioListener>& type) {
    type.Base<Component>();
}

} // namespace Engine

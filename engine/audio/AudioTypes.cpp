/*
 * Registers the two sound components under the names "AudioSource" and "AudioListener", by which
 * the registry finds them.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeBuilder.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Register<AudioSource>("AudioSource");
    types.Register<AudioListener>("AudioListener");
}

} // namespace Engine

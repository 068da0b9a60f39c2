#pragma once

#include "engine/core/Ref.h"
#include "framework/core/pools/TemplatePool.h"
#include "framework/data/audio/SoundTrack.h"

#include <memory>

namespace Engine {
class SceneObject;
}

namespace OrlimGame {

/// The pool of sound tracks of one manager: each track plays on a copy of a hidden template object with an audio
/// source, under the manager's parent object. A despawned track is switched off and loses its clip, whose samples
/// are unloaded unless another active track of the pool holds it. Made with Engine::Make.
class AudioSourcePool : public TemplatePool<std::shared_ptr<SoundTrack>> {
public:
    explicit AudioSourcePool(Engine::Ref<Engine::SceneObject> parent) : _parent(std::move(parent)) {}

    void CreateDefaultTemplate();
    void CleanAudioSource(const std::shared_ptr<SoundTrack>& track);

protected:
    void OnObjectSpawned(std::shared_ptr<SoundTrack> track) override;
    void OnObjectDeSpawned(std::shared_ptr<SoundTrack> track) override;
    std::shared_ptr<SoundTrack> CreateInstance() override;
    void DestroyInstance(std::shared_ptr<SoundTrack> track) override;

private:
    Engine::Ref<Engine::SceneObject> _template;
    Engine::Ref<Engine::SceneObject> _parent;
};

} // namespace OrlimGame

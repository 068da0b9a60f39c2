#pragma once

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Script.h"
#include "engine/tween/TweenManager.h"

namespace Engine::Testing {

/// Bobs its object up and down on a looping tween, started from a scene file: the showcase's moving bird.
class Bob : public Script {
public:
    float height = 1;
    float duration = 1;

    static void Describe(TypeBuilder<Bob>& type) {
        type.Base<Script>().Field("height", &Bob::height).Field("duration", &Bob::duration);
    }

protected:
    void Start() override {
        SceneObject& object = Owner();
        Service<TweenManager>()
            .To(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition,
                object.LocalPosition() + glm::vec3(0, height, 0), duration)
            .SetLoops(-1, LoopType::Yoyo);
    }
};

} // namespace Engine::Testing

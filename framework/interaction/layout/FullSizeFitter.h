#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"

#include <array>
#include <cstdint>
#include <utility>

namespace Engine {
class RectTransform;
}

namespace OrlimGame {

/// Keeps its interface rectangle as large as the root canvas plus a margin: once at start, at each switch-on, or
/// every frame.
class FullSizeFitter : public BaseObject {
public:
    /// The misspelling is the stored field's name. The numbers are stored in scene files.
    enum class ExcuteCondition : int32_t { onStart = 0, onEnable = 1, onUpdate = 2 };

    ExcuteCondition excuteCondition = ExcuteCondition::onUpdate;
    float expandX = 0;
    float expandY = 0;

    /// Nothing without an adaptation module in the registry, or without a root canvas or a rectangle of its own.
    void UpdateSize();
    /// Its own rectangle, looked up once.
    Engine::Ref<Engine::RectTransform> CacheTransform();

    static void Describe(Engine::TypeBuilder<FullSizeFitter>& type);

protected:
    void OnStart() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Ref<Engine::RectTransform> mRectTrans;
};

constexpr auto DescribeEnum(FullSizeFitter::ExcuteCondition) {
    using C = FullSizeFitter::ExcuteCondition;
    return std::array{std::pair{"onStart", C::onStart}, std::pair{"onEnable", C::onEnable},
                      std::pair{"onUpdate", C::onUpdate}};
}

} // namespace OrlimGame

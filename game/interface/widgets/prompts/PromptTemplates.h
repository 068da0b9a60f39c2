#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "framework/core/BaseObject.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace Engine {
class CanvasGroup;
class ContentSizeFitter;
class RectTransform;
} // namespace Engine

namespace OrlimGame {
class LocalizationLabel;
}

namespace Quarrow {

/// The side of its anchor toward which a prompt text extends.
enum class PromptOrientation { right = 0, left = 1, center = 2 };

inline auto DescribeEnum(PromptOrientation) {
    return std::array{std::pair{"right", PromptOrientation::right}, std::pair{"left", PromptOrientation::left},
                      std::pair{"center", PromptOrientation::center}};
}

/// One prompt of the tutorial overlay, which fades in where it is put and goes back to its pool when switched off.
class BasePromptTemplate : public OrlimGame::BaseObject {
public:
    Engine::Ref<Engine::RectTransform> thisRectTransform;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    /// A world position when `isUIPos`, else a screen point in pixels placed in the parent's rectangle.
    void Show(glm::vec3 pos, bool isUIPos);
    /// Switches it off at once, which returns it to its pool, and then tells `callBack`.
    void Hide(bool isNeedTween, const std::function<void(BasePromptTemplate&)>& callBack);

    static void Describe(Engine::TypeBuilder<BasePromptTemplate>& type);
};

/// A highlight frame round a place the player is to touch.
class PromptAreaFrame : public BasePromptTemplate {
public:
    Engine::Ref<Engine::RectTransform> bg;

    void Show(glm::vec3 pos, bool isUIPos, glm::vec2 size);

    static void Describe(Engine::TypeBuilder<PromptAreaFrame>& type);
};

/// A prompt's line of text in its box, on one side of its anchor or centred on it.
class PromptText : public BasePromptTemplate {
public:
    Engine::Ref<OrlimGame::LocalizationLabel> localizationLabel;
    Engine::Ref<Engine::ContentSizeFitter> content1;
    Engine::Ref<Engine::ContentSizeFitter> content2;
    Engine::Ref<Engine::RectTransform> bg;

    void Show(glm::vec3 pos, bool isUIPos, const std::string& key, PromptOrientation orientation);
    /// Waits a frame, then fits the box to the new text.
    Engine::Task<> UpdateSize();

    static void Describe(Engine::TypeBuilder<PromptText>& type);
};

} // namespace Quarrow

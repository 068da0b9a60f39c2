#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"
#include "framework/core/EventCenter.h"
#include "framework/core/logic/OrlimComponent.h"
#include "game/core/utility/AsyncTaskExt.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
}

namespace OrlimGame {
class LocalizationLabel;
template <typename T>
    requires std::derived_from<T, OrlimComponent>
class ComponentPool;
} // namespace OrlimGame

namespace Quarrow {

struct PropVO;

/// One bubble of the held prop's description: a line of text that fades and drifts from side to side.
class PropPopBarLogic : public OrlimGame::PoolComponent {
public:
    static constexpr float PreIndentPixelY = 200;
    static constexpr float PreIndentPixelX = 0;

    float Alpha() const;
    /// Lifts the bubble by `indent` lines.
    void SetIndent(int indent);
    void SetLabel(const std::string& key);
    void SetText(const std::string& text);
    void Hide();
    /// Starts the drift from where the bubble stands, ending one still running.
    void Enable();
    void Disable();
    /// After `delay` seconds, fades to `alpha` over `duration`; cancelled, it stops where it stands.
    Engine::Task<> DoFade(float alpha, float duration, float delay, CancellationToken cts);

protected:
    void OnInitialize() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<OrlimGame::LocalizationLabel> _label;
    Engine::Ref<Engine::SceneObject> _root;
    std::optional<Engine::Sequence> _sequence;
};

/// The held prop's description above the scene, a bubble a line, shown while the prop is held.
class PropPopGroupLogic : public OrlimGame::OrlimComponent {
public:
    void OnHoldProp(OrlimGame::AnyValue value);
    void OnCancelHoldProp();
    Engine::Task<> PopPropInfo(std::shared_ptr<PropVO> vo);
    Engine::Task<> FadeOut();

    /// The bubbles shown now, in the order they were made.
    const std::vector<std::shared_ptr<PropPopBarLogic>>& ActiveBars() const { return _activeBar; }

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    std::shared_ptr<PropPopBarLogic> GetFromPool();
    void ReleaseToPool(const std::shared_ptr<PropPopBarLogic>& bar);
    void ReleaseActive();
    void Start(Engine::Task<> task);

    Engine::Ref<Engine::SceneObject> _propPopBarTemplate;
    std::vector<std::shared_ptr<PropPopBarLogic>> _activeBar;
    std::shared_ptr<OrlimGame::ComponentPool<PropPopBarLogic>> _popPool;
    std::optional<CancellationToken> _cts;
    std::optional<CancellationToken> _fadeOutCts;
};

} // namespace Quarrow

#pragma once

#include "services/compliance/ui/AntiKit.h"

namespace Engine {
class Label;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

/// The play-time label: minutes played of minutes allowed today, shown while the player's rule has an allowance.
class AntiTimeUI : public AntiBaseObject {
public:
    static constexpr float fadeSeconds = 0.3f;

    Engine::Ref<Engine::Label> contentText;
    /// The visible panel.
    Engine::Ref<Engine::SceneObject> child;

    /// A new label from the template "AntiTimeUI" under `parent`; none when the template is missing.
    static Engine::Ref<AntiTimeUI> Create(const Engine::Ref<Engine::SceneObject>& parent);
    /// The settings' text with the minutes put in.
    void ChangeTime(int current, int total);
    /// Nothing when the state is unchanged; a hidden panel faded out stays active and transparent.
    void ShowUI(bool isShow, bool useTween);
    bool IsShow() const { return _isShow; }

    static void Describe(Engine::TypeBuilder<AntiTimeUI>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshTime();
    void RefreshState();

    bool _isShow = true;
};

} // namespace OrlimGame::AntiAddiction

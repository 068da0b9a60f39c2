#pragma once

#include "engine/core/Color.h"
#include "services/compliance/ui/AntiKit.h"

namespace Engine {
class Label;
} // namespace Engine

namespace OrlimGame::AntiAddiction {

/// Gives the label on its object the module's font: a plain label the settings' `textFont`, a rich one `fontAssetUI`.
class AntiText : public AntiBaseObject {
public:
    void UpdateFont();

    static void Describe(Engine::TypeBuilder<AntiText>& type);

protected:
    void OnStart() override { UpdateFont(); }
};

/// Colours a button's label as the button is usable or not.
class AntiButtonLabel : public AntiBaseObject {
public:
    Engine::Ref<Engine::Label> text;
    Engine::Color normalColor{1, 1, 1, 1};
    Engine::Color disableColor{1, 1, 1, 1};

    void UpdateLabelState(bool disable);
    void Normal() { UpdateLabelState(false); }
    void Disable() { UpdateLabelState(true); }

    static void Describe(Engine::TypeBuilder<AntiButtonLabel>& type);
};

/// Shows `dark` exactly while a compliance window is open.
class ShowIfAddictionBusy : public AntiBaseObject {
public:
    Engine::Ref<Engine::SceneObject> dark;

    static void Describe(Engine::TypeBuilder<ShowIfAddictionBusy>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Refresh();
};

} // namespace OrlimGame::AntiAddiction

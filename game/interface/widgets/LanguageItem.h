#pragma once

#include "engine/core/Delegate.h"
#include "engine/input/PointerHandlers.h"
#include "framework/core/BaseObject.h"

#include <functional>
#include <string>

namespace Engine {
class Label;
class UIImage;
} // namespace Engine

namespace Quarrow {

/// One entry of the language list: the language's icon and name and a selection mark, clickable with the left button.
class LanguageItem : public OrlimGame::BaseObject, public Engine::PointerClickHandler {
public:
    Engine::Ref<Engine::UIImage> isSelectedImg;
    Engine::Ref<Engine::UIImage> iconImg;
    Engine::Ref<Engine::Label> displayLabel;

    void SetDisplayName(const std::string& text);
    /// Fades the mark in from a slightly larger size, or out while it shrinks; nothing when it is already so.
    void SetSelected(bool selected);
    /// Loads the icon in the background and shows it once there.
    void SetIcon(const std::string& iconPath);
    void AddClickListener(const Engine::Delegate<void()>& action) { _onClick += action; }
    void RemoveClickListener(const Engine::Delegate<void()>& action) { _onClick -= action; }

    void OnPointerClick(const Engine::PointerEvent& event) override;

    static void Describe(Engine::TypeBuilder<LanguageItem>& type);

private:
    Engine::Chain<> _onClick;
};

} // namespace Quarrow

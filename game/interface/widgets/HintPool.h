#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "framework/core/BaseObject.h"
#include "framework/core/logic/OrlimComponent.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace Engine {
class ContentSizeFitter;
class Label;
class Template;
class UIImage;
} // namespace Engine

namespace OrlimGame {
class LocalizationLabel;
template <typename T>
    requires std::derived_from<T, OrlimComponent>
class ComponentPool;
} // namespace OrlimGame

namespace Quarrow {

/// One floating hint: a localized text, perhaps on a background, that rises and fades away, then goes back to its
/// pool.
class HintItem : public OrlimGame::PoolComponent {
public:
    void SetShowBG(bool show);
    void SetHintLocalization(const std::string& key);
    /// The text's colour, transparent: the item's fade-in carries it to full alpha.
    void SetTextColor(const Engine::Color& color);
    /// Waits a frame, then lets both size fitters fit the box to the new text.
    Engine::Task<> UpdateSize();
    void WaitHide();

protected:
    void OnInitialize() override;
    void OnActiveDisplay() override;

private:
    Engine::Ref<Engine::Label> text;
    Engine::Ref<OrlimGame::LocalizationLabel> _label;
    Engine::Ref<Engine::UIImage> bg;
    Engine::Ref<Engine::ContentSizeFitter> content1;
    Engine::Ref<Engine::ContentSizeFitter> content2;
    bool isShowBG = false;
};

/// The launcher's pool of floating hints, made from "Template/HintItem" under its own object.
class HintPool : public OrlimGame::BaseObject {
public:
    /// The pool that started last; nothing before.
    static Engine::Ref<HintPool> Instance();

    /// Shows the text id `key`: at a screen point in pixels when `isWordPos`, else at a world position. The
    /// colour's alpha is not used.
    void CreateHintItem_Localization(const std::string& key, glm::vec3 pos, bool isWordPos, const Engine::Color& color,
                                     bool showBG);
    void Despawn(const std::shared_ptr<HintItem>& item);

    static void Describe(Engine::TypeBuilder<HintPool>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<OrlimGame::ComponentPool<HintItem>> _HintPool;
    std::shared_ptr<Engine::Template> itemTemplate;
};

} // namespace Quarrow

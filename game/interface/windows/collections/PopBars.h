#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Script.h"
#include "framework/core/logic/OrlimComponent.h"

#include <string>

namespace Engine {
class Label;
class RectTransform;
class SceneObject;
} // namespace Engine

namespace OrlimGame {
class LocalizationLabel;
}

namespace Quarrow {

/// The bar of the note pop-up: a found note shows the icon and the second title, a read note the first title.
class NoteItemBar : public Engine::Script {
public:
    Engine::Ref<OrlimGame::LocalizationLabel> _localizationLabel;
    Engine::Ref<Engine::SceneObject> _localizationLabel_1;
    Engine::Ref<Engine::SceneObject> _icon;

    Engine::Ref<Engine::RectTransform> Rect();
    /// Shows the bar for a read note or a found one, with the pencil's sound.
    void IsTrigger(bool isTrigger);
    void SetLabel(const std::string& key);

    static void Describe(Engine::TypeBuilder<NoteItemBar>& type);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::RectTransform> _rect;
};

/// The bar of the achievement pop-up, which names the achievement.
class AchievementBar : public Engine::Script {
public:
    Engine::Ref<OrlimGame::LocalizationLabel> _localizationLabel;

    Engine::Ref<Engine::RectTransform> Rect();
    void SetLabel(const std::string& key);

    static void Describe(Engine::TypeBuilder<AchievementBar>& type);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::RectTransform> _rect;
};

/// The bar of the puzzle pop-up: how many pieces are found, of how many.
class PuzzlePopBar : public OrlimGame::OrlimComponent {
public:
    Engine::Ref<Engine::Label> curNumLab;
    Engine::Ref<Engine::Label> totalNumLabel;

    Engine::Ref<Engine::RectTransform> Rect();
    void SetNum(int cur, int total);

protected:
    void OnInitialize() override;

private:
    Engine::Ref<Engine::RectTransform> _rect;
};

} // namespace Quarrow

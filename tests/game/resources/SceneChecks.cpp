#include "PackCheck.h"
#include "engine/core/Application.h"
#include "engine/core/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/progress/EMiniGame.h"

#include <algorithm>

namespace Quarrow::PackCheck {
namespace {

using namespace Engine;

/// Whether the component's described type is, or derives from, the named type (false while it is not registered).
bool IsA(const Component& component, std::string_view typeName) {
    auto type = Application::Current()->Types().Find(typeName);
    return type && component.Type() && component.Type()->IsA(*type);
}

/// Flag fields whose empty text is never unlocked, so that it hides the object for good where "None" was meant.
/// A subclass that takes the empty text as no flag is left out by naming the exact type.
struct HidingFlag {
    const char* type;
    const char* field;
    /// The truth field that must be on for the flag to hide anything; none when it always does.
    const char* when;
};
constexpr HidingFlag hidingFlags[] = {
    {"Quarrow.Prop", "requireGameUnlocked", nullptr},
    {"Quarrow.DeactiveObjectByGameEvent", "requireMiniGameUnlock", "hideIfGameNotUnlock"},
};

void EmptyFlagsHide(const LoadedPack& pack, Breaches& breaches) {
    for (const auto& file : pack.objects) {
        ForEachObject(file.roots, [&](const SceneObject& object) {
            for (const auto& component : object.Components()) {
                for (const auto& flag : hidingFlags) {
                    if (!component->Type() || component->Type()->name != flag.type ||
                        (flag.when && FieldText(*component, flag.when).value_or("true") != "true")) {
                        continue;
                    }
                    if (FieldText(*component, flag.field).value_or("None").empty()) {
                        breaches.push_back(At(file, object,
                                              std::string(flag.type) + "." + flag.field +
                                                  " is empty, which hides it for good; write \"None\" for no flag"));
                    }
                }
            }
        });
    }
}

/// Taps and held props find clickables and use areas through their colliders.
void TappablesHaveColliders(const LoadedPack& pack, Breaches& breaches) {
    for (const auto& file : pack.objects) {
        ForEachObject(file.roots, [&](const SceneObject& object) {
            for (const auto& component : object.Components()) {
                if ((IsA(*component, "Quarrow.Clickable") || IsA(*component, "Quarrow.PropUseAreaBase")) &&
                    !object.GetComponent<Collider>()) {
                    breaches.push_back(At(file, object, component->Type()->name + " has no collider"));
                }
            }
        });
    }
}

/// Use areas lie on the layer "PropUse", which only the held prop's test looks at: a camera of their scene that
/// shows it would let the areas take the taps meant for what lies beneath.
void PropUseTakesNoPointerEvents(const LoadedPack& pack, Breaches& breaches) {
    auto layer = Application::Current()->GetWorld().GetLayers().Find("PropUse");
    if (!layer) {
        return; // The layer is defined with the use areas' class.
    }
    for (const auto& file : pack.objects) {
        bool areas = false;
        ForEachObject(file.roots, [&](const SceneObject& object) {
            for (const auto& component : object.Components()) {
                if (IsA(*component, "Quarrow.PropUseAreaBase")) {
                    areas = true;
                    if (object.Layer() != *layer) {
                        breaches.push_back(At(file, object, "a use area not on the layer \"PropUse\""));
                    }
                }
            }
        });
        ForEachObject(file.roots, [&](const SceneObject& object) {
            auto camera = object.GetComponent<Camera>();
            if (areas && file.scene && camera && camera->Shows(*layer)) {
                breaches.push_back(At(file, object, "the camera's mask shows the layer \"PropUse\""));
            }
        });
    }
}

/// A masked exit shows the chapter-title mask once, behind its flag, with its three lines, then enters its scene.
void MaskedExitsAreWhole(const LoadedPack& pack, Breaches& breaches) {
    for (const auto& file : pack.objects) {
        ForEachObject(file.roots, [&](const SceneObject& object) {
            const Component* exit = ComponentOf(object, "Quarrow.JumpScene");
            if (!exit || FieldText(*exit, "isShowMask").value_or("false") != "true") {
                return;
            }
            const auto none = [](const std::string& text) { return text.empty() || text == "None"; };
            std::string lacks;
            if (none(FieldText(*exit, "targetLevel").value_or(""))) {
                lacks += " a level,";
            }
            if (none(FieldText(*exit, "targetScene").value_or(""))) {
                lacks += " a scene,";
            }
            if (!IsMiniGameName(FieldText(*exit, "unlockByMiniGame").value_or("None")) ||
                FieldText(*exit, "unlockByMiniGame") == "None") {
                lacks += " a flag,";
            }
            auto texts = FieldValue(*exit, "texts").value_or(Node());
            const bool three =
                texts.Items().size() == 3 && std::all_of(texts.Items().begin(), texts.Items().end(),
                                                         [](const Node& text) { return !text.Scalar().empty(); });
            if (!three) {
                lacks += " three dialogue ids,";
            }
            if (!lacks.empty()) {
                lacks.pop_back();
                breaches.push_back(At(file, object, "a masked Quarrow.JumpScene lacks" + lacks));
            }
        });
    }
}

/// A level records itself on the level map under its own name, and carries the framework's level object.
void LevelsKnowThemselves(const LoadedPack& pack, Breaches& breaches) {
    for (const auto& file : pack.objects) {
        const std::string name = file.file.path.substr(file.file.path.rfind('/') + 1);
        if (!file.scene || !name.starts_with("Level_")) {
            continue;
        }
        bool mapped = false, level = false;
        ForEachObject(file.roots, [&](const SceneObject& object) {
            const Component* map = ComponentOf(object, "Quarrow.LevelMapObject");
            mapped = mapped || (map && FieldText(*map, "levelName") == name);
            level = level || ComponentOf(object, "LevelObject");
        });
        if (!mapped) {
            breaches.push_back(file.file.Name() + ": no Quarrow.LevelMapObject with the levelName \"" + name + "\"");
        }
        if (!level) {
            breaches.push_back(file.file.Name() + ": no LevelObject");
        }
    }
}

/// Games that listen to the same event names: a scene holds at most one of each group.
void OneGameOfEachGroup(const LoadedPack& pack, Breaches& breaches) {
    const std::vector<std::vector<std::string>> groups{
        {"Quarrow.P2DoorGame", "Quarrow.P8_2Game", "Quarrow.M2_gitaGame"},
        {"Quarrow.D11_Game", "Quarrow.M4_doorGame", "Quarrow.p6_4Game"},
    };
    for (const auto& file : pack.objects) {
        for (const auto& group : groups) {
            std::vector<std::string> found;
            ForEachObject(file.roots, [&](const SceneObject& object) {
                for (const auto& kind : group) {
                    if (ComponentOf(object, kind)) {
                        found.push_back(kind + " at " + object.Path());
                    }
                }
            });
            if (file.scene && found.size() > 1) {
                std::string list;
                for (const auto& one : found) {
                    list += (list.empty() ? "" : ", ") + one;
                }
                breaches.push_back(file.file.Name() + ": more than one game that shares event names: " + list);
            }
        }
    }
}

/// A panel is authored active, so that its wake finds its game and hides it, and holds its game under "Game".
void PanelsAreWhole(const LoadedPack& pack, Breaches& breaches) {
    for (const auto& file : pack.objects) {
        ForEachObject(file.roots, [&](const SceneObject& object) {
            if (!ComponentOf(object, "Quarrow.MiniGameRoot")) {
                return;
            }
            if (!object.ActiveSelf()) {
                breaches.push_back(At(file, object, "the mini-game panel is authored inactive"));
            }
            if (!object.Find("Game")) {
                breaches.push_back(At(file, object, "the mini-game panel has no child \"Game\""));
            }
        });
    }
}

/// The rules of the games' table that their described values show. The rules on the objects a game refers to (the
/// wheels of D1_doorGame, the groups and reset button of D11_Game, the items of D13_Game and M11_game, the points of
/// B10_Game, the projectors of MC2Game, the watchers of the clocks, the stages of D12_Game) wait for their classes
/// to describe those as values a check can read.
struct GameValue {
    const char* type;
    const char* field;
    std::function<bool(const std::string&)> valid;
    const char* rule;
};

void GameValues(const LoadedPack& pack, Breaches& breaches) {
    const GameValue values[] = {
        {"Quarrow.M2_gitaGame", "preMiniGameID",
         [](const std::string& id) { return id != "None" && IsMiniGameName(id); }, "a real flag"},
        {"Quarrow.B6_Game", "isCanDrag", [](const std::string& on) { return on == "false"; }, "off"},
        {"Quarrow.M5_Game", "isCanDrag", [](const std::string& on) { return on == "true"; }, "on"},
        {"Quarrow.D12_Game", "autoCreate", [](const std::string& on) { return on == "false"; }, "off"},
    };
    for (const auto& file : pack.objects) {
        ForEachObject(file.roots, [&](const SceneObject& object) {
            for (const auto& value : values) {
                const Component* game = ComponentOf(object, value.type);
                auto text = game ? FieldText(*game, value.field) : std::nullopt;
                if (text && !value.valid(*text)) {
                    breaches.push_back(
                        At(file, object,
                           std::string(value.type) + "." + value.field + " \"" + *text + "\" must be " + value.rule));
                }
            }
        });
    }
}

} // namespace

std::vector<Check> SceneChecks() {
    return {{"empty flags that hide for good", EmptyFlagsHide},
            {"clickables and use areas have colliders", TappablesHaveColliders},
            {"the layer PropUse takes no pointer events", PropUseTakesNoPointerEvents},
            {"masked exits", MaskedExitsAreWhole},
            {"levels know their names", LevelsKnowThemselves},
            {"one game of each event group a scene", OneGameOfEachGroup},
            {"mini-game panels", PanelsAreWhole},
            {"mini-games' values", GameValues}};
}

} // namespace Quarrow::PackCheck

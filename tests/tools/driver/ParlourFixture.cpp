/*
 * Turns what happens to dragged, turned and wrapped objects into log lines that can be waited for.
 * The picture and the clock hand override the hooks of their drag base classes, while the rack and
 * the hook counter subscribe to a list's events in Awake and so hear only what is raised after
 * that. The picture, the hand and the teller report through Tell, which also updates a label; the
 * other two write to the log alone. References to other objects are checked before use, so a
 * script with an unset field skips that work.
 */
#include "ParlourFixture.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "framework/core/tools/AngleTools.h"
#include "framework/interaction/drag/OrlimDragAndDrop.h"
#include "framework/interaction/drag/OrlimDragAround.h"
#include "framework/interaction/lists/OrlimInstanceList.h"
#include "framework/interaction/lists/OrlimWrapContent.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace OrlimGame;

namespace Quarrow::Testing {
namespace {

/// Says a line in the log and, when there is one, on the status label.
void Tell(const Engine::Ref<Engine::Label>& status, const std::string& text) {
    // The text goes in as an argument and not as the format, so braces in it are printed as they
    // are.
    Engine::Log::Info("{}", text);
    if (status) {
        status->SetText(text);
    }
}

/// A picture that hangs on the hook it is dropped on, and goes back to the floor when dropped anywhere else.
class HangingPicture : public OrlimDragAndDrop {
public:
    Engine::Ref<InstanceList> hooks;
    Engine::Ref<Engine::Label> status;

    static void Describe(Engine::TypeBuilder<HangingPicture>& type) {
        type.Base<OrlimDragAndDrop>().Field("hooks", &HangingPicture::hooks).Field("status", &HangingPicture::status);
    }

protected:
    void DragEnd(const Engine::Ref<Engine::SceneObject>& moved,
                 const Engine::Ref<Engine::SceneObject>& target) override {
        // Only a direct child of the list's own object counts as a hook; a drop on nothing, on
        // another object or on something nested inside a hook sends the picture back. The picture
        // takes the hook's x and y but keeps its own z, so its depth does not change: a picture at
        // z -1 dropped on a hook at (2, 3, 0) ends at (2, 3, -1).
        if (target && hooks && target->Parent() == hooks->OwnerRef()) {
            const glm::vec3 hook = target->Position();
            moved->SetPosition({hook.x, hook.y, moved->Position().z});
            Tell(status, "The picture hangs on hook " + target->Name());
            return;
        }
        ResetToOriginalPos();
        Tell(status, "The picture is back on the floor");
    }
};

/// A clock hand that points where the finger is, counting the rounds it is turned.
class ClockHand : public OrlimDragAround {
public:
    Engine::Ref<Engine::SceneObject> hand;
    Engine::Ref<Engine::Label> status;

    static void Describe(Engine::TypeBuilder<ClockHand>& type) {
        type.Base<OrlimDragAround>().Field("hand", &ClockHand::hand).Field("status", &ClockHand::status);
    }

    float CurrentAngle() const override { return hand ? OrlimTool::RotationBetween360(hand->LocalEulerAngles().z) : 0; }

protected:
    void OnDragAngleMoveHandle(float angle, int32_t) override { Point(angle); }
    void OnDragAngleEndHandle(float, int32_t count) override {
        // Rounding can reach a full circle, so the remainder is taken afterwards: 359.7 rounds to
        // 360 and is told as 0 degrees. The angle is read back from the hand, so it is the one on
        // show.
        const int degrees = static_cast<int>(std::lround(CurrentAngle())) % 360;
        Tell(status, fmt::format("The hand stands at {} degrees after {} turn{}", degrees, count,
                                 count == 1 || count == -1 ? "" : "s"));
    }

private:
    void Point(float angle) {
        if (hand) {
            hand->SetLocalEulerAngles({0, 0, angle});
        }
    }
};

/// Colours the swatches of a wrap list by their place in the endless row, and tells which places are shown.
class SwatchRack : public Engine::Script {
public:
    Engine::Ref<OrlimWrapContent> content;

    static void Describe(Engine::TypeBuilder<SwatchRack>& type) {
        type.Base<Engine::Script>().Field("content", &SwatchRack::content);
    }

protected:
    void Awake() override {
        if (content) {
            content->onInitializeItem += [](Engine::Ref<Engine::SceneObject> item, int, int place) {
                static constexpr std::array<const char*, 8> paints{"#6b4423", "#c99a3c", "#2f7f7a", "#9c3d33",
                                                                   "#efe6d2", "#a3562a", "#4f5a5e", "#2b2420"};
                if (auto sprite = item->GetComponent<Engine::SpriteRenderer>()) {
                    // Places left of the start are negative, and % keeps the sign in C++, so 8 is
                    // added before the second remainder: place -3 gives 5 and place 8 gives 0. The
                    // 8 has to match the number of paints.
                    const int at = ((place % 8) + 8) % 8;
                    sprite->SetColor(Engine::Color::Parse(paints[static_cast<size_t>(at)]).value_or(Engine::Color{}));
                }
            };
        }
    }
    void LateUpdate() override {
        if (!content) {
            return;
        }
        // The places are worked out from where the active children stand, so an item at x -205
        // with an item size of 100 is at place -2. They are sorted because a wrapped item can move
        // to the other end of the row without changing its order among the children.
        std::vector<int> places;
        for (const auto& item : content->Owner().Children()) {
            if (item->ActiveSelf()) {
                places.push_back(static_cast<int>(std::lround(item->LocalPosition().x / content->itemSize)));
            }
        }
        std::sort(places.begin(), places.end());
        // A line is logged only when the set of places changes: going from 0, 1, 2 to 1, 2, 3 logs
        // "swatches 1 to 3 shown". An empty set is remembered without a line, so the same swatches
        // are told again when they return.
        if (places != shown) {
            shown = places;
            if (!places.empty()) {
                Engine::Log::Info("swatches {} to {} shown", places.front(), places.back());
            }
        }
    }

private:
    std::vector<int> shown;
};

/// Tells how many hooks the wall's grid was given.
class HookCount : public Engine::Script {
public:
    Engine::Ref<InstanceList> hooks;

    static void Describe(Engine::TypeBuilder<HookCount>& type) {
        type.Base<Engine::Script>().Field("hooks", &HookCount::hooks);
    }

protected:
    void Awake() override {
        if (hooks) {
            // The hooks are counted when the list says it has finished creating them, not here in
            // Awake. The handler captures its own copy of the reference, so it does not use this
            // script's members.
            hooks->On_CreateCompleteHandle += [hooks = hooks] {
                Engine::Log::Info("the wall has {} hooks, {} by {} cells", hooks->Owner().Children().size(),
                                  hooks->hCount, hooks->vCount);
            };
        }
    }
};

/// Tells the log when its object is shown or hidden, and has a method for call lists to say a line.
class Teller : public Engine::Script {
public:
    std::string shown, hidden;
    Engine::Ref<Engine::Label> status;

    static void Describe(Engine::TypeBuilder<Teller>& type) {
        type.Base<Engine::Script>()
            .Field("shown", &Teller::shown)
            .Field("hidden", &Teller::hidden)
            .Field("status", &Teller::status)
            .Method("Say", &Teller::Say);
    }

    void Say(std::string text) { Tell(status, text); }

protected:
    void OnEnable() override {
        // An empty text means that this change is not told, so a teller can speak on showing, on
        // hiding or on both.
        if (!shown.empty()) {
            Tell(status, shown);
        }
    }
    void OnDisable() override {
        if (!hidden.empty()) {
            Tell(status, hidden);
        }
    }
};

} // namespace

void RegisterParlourTypes(Engine::Application& app) {
    app.Types().Register<HangingPicture>("HangingPicture");
    app.Types().Register<ClockHand>("ClockHand");
    app.Types().Register<SwatchRack>("SwatchRack");
    app.Types().Register<HookCount>("HookCount");
    app.Types().Register<Teller>("Teller");
}

} // namespace Quarrow::Testing

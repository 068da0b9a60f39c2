/*
 * Describes the widget classes to the engine's type system and registers them by name.
 * RegisterWidgetTypes is the entry point; each Describe states the base class and then the fields
 * and methods that the class itself adds. The names are plain strings which the compiler does not
 * compare with the members, so renaming a member leaves its described name unchanged. Members that
 * are not listed stay unknown to the type description.
 */
#include "framework/interaction/widgets/WidgetTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/interaction/widgets/BaseOrlimButtonEffect.h"
#include "framework/interaction/widgets/OrlimUIButton.h"
#include "framework/interaction/widgets/OrlimUISlider.h"

namespace OrlimGame {

// The events, the effects list and the two methods are described once here; both concrete button
// classes name this class as their base instead of listing them again.
void BaseOrlimUIButton::Describe(Engine::TypeBuilder<BaseOrlimUIButton>& type) {
    type.Base<OrlimUIInput>()
        .Field("onClick", &BaseOrlimUIButton::onClick)
        .Field("onPressDown", &BaseOrlimUIButton::onPressDown)
        .Field("onPressUp", &BaseOrlimUIButton::onPressUp)
        .Field("onHoverIn", &BaseOrlimUIButton::onHoverIn)
        .Field("onHoverOut", &BaseOrlimUIButton::onHoverOut)
        .Field("buttonEffects", &BaseOrlimUIButton::buttonEffects)
        .Method("FakeDown", &BaseOrlimUIButton::FakeDown)
        .Method("SetIsEnabled", &BaseOrlimUIButton::SetIsEnabled);
}

// Adds one renderer and a sprite for each of four looks: normal, hover, pressed and disabled.
void OrlimUIButton::Describe(Engine::TypeBuilder<OrlimUIButton>& type) {
    type.Base<BaseOrlimUIButton>()
        .Field("spRender", &OrlimUIButton::spRender)
        .Field("normalSprite", &OrlimUIButton::normalSprite)
        .Field("hoverSprite", &OrlimUIButton::hoverSprite)
        .Field("pressedSprite", &OrlimUIButton::pressedSprite)
        .Field("disabledSprite", &OrlimUIButton::disabledSprite);
}

// A sibling of OrlimUIButton, not a subclass: it has an object for each look in place of a sprite,
// so the sprite fields are not part of its description.
void OrlimUIAdvanceButton::Describe(Engine::TypeBuilder<OrlimUIAdvanceButton>& type) {
    type.Base<BaseOrlimUIButton>()
        .Field("normalObject", &OrlimUIAdvanceButton::normalObject)
        .Field("hoverObject", &OrlimUIAdvanceButton::hoverObject)
        .Field("pressObject", &OrlimUIAdvanceButton::pressObject)
        .Field("disableObject", &OrlimUIAdvanceButton::disableObject);
}

// Adds no fields or methods of its own, but still gives the tween effects a described base that
// ties them to Engine::Script.
void BaseOrlimButtonEffect::Describe(Engine::TypeBuilder<BaseOrlimButtonEffect>& type) {
    type.Base<Engine::Script>();
}

// Holds the settings that the offset, rotation and scale effects have in common. A field added
// here belongs to the description of all three.
void BaseOrlimTweenEffect::Describe(Engine::TypeBuilder<BaseOrlimTweenEffect>& type) {
    type.Base<BaseOrlimButtonEffect>()
        .Field("tweenTarget", &BaseOrlimTweenEffect::tweenTarget)
        .Field("hover", &BaseOrlimTweenEffect::hover)
        .Field("pressed", &BaseOrlimTweenEffect::pressed)
        .Field("duration", &BaseOrlimTweenEffect::duration);
}

void OrlimButtonOffset::Describe(Engine::TypeBuilder<OrlimButtonOffset>& type) {
    type.Base<BaseOrlimTweenEffect>();
}

void OrlimButtonRotation::Describe(Engine::TypeBuilder<OrlimButtonRotation>& type) {
    type.Base<BaseOrlimTweenEffect>();
}

// The only one of the three tween effects that describes methods, so its press and hover can be
// addressed by name as well as from C++.
void OrlimButtonScale::Describe(Engine::TypeBuilder<OrlimButtonScale>& type) {
    type.Base<BaseOrlimTweenEffect>()
        .Method("SetPress", &OrlimButtonScale::SetPress)
        .Method("SetHover", &OrlimButtonScale::SetHover);
}

// The slider builds on this description, so a name changed here changes for sliders too.
void OrlimUIProgressBar::Describe(Engine::TypeBuilder<OrlimUIProgressBar>& type) {
    type.Base<OrlimUIInput>()
        .Field("numberOfSteps", &OrlimUIProgressBar::numberOfSteps)
        .Field("thumb", &OrlimUIProgressBar::thumb)
        .Field("fillDirection", &OrlimUIProgressBar::fillDirection)
        .Field("background", &OrlimUIProgressBar::background)
        .Field("currentValue", &OrlimUIProgressBar::currentValue)
        .Field("onChange", &OrlimUIProgressBar::onChange)
        .Method("SetValue", &OrlimUIProgressBar::SetValue)
        .Method("SetCurrentStep", &OrlimUIProgressBar::SetCurrentStep)
        .Method("ForceUpdate", &OrlimUIProgressBar::ForceUpdate);
}

// mOffset is left out because each thumb press computes it anew, so it is working state and not a
// setting. The switch is described twice, as the field controlEnable and as the method
// SetControlEnable, which merely assigns that field.
void OrlimUISlider::Describe(Engine::TypeBuilder<OrlimUISlider>& type) {
    type.Base<OrlimUIProgressBar>()
        .Field("onPress", &OrlimUISlider::onPress)
        .Field("onRelease", &OrlimUISlider::onRelease)
        .Field("onDragStart", &OrlimUISlider::onDragStart)
        .Field("onDragEnd", &OrlimUISlider::onDragEnd)
        .Field("controlEnable", &OrlimUISlider::controlEnable)
        .Method("SetControlEnable", &OrlimUISlider::SetControlEnable);
}

// Where a type's base is also in this list, the base comes first: the base button before both
// buttons, the effect bases before the three effects, and the progress bar before the slider. Keep
// a new type below its base to preserve that order.
void RegisterWidgetTypes(Engine::TypeRegistry& types) {
    types.Register<BaseOrlimUIButton>("BaseOrlimUIButton");
    types.Register<OrlimUIButton>("OrlimUIButton");
    types.Register<OrlimUIAdvanceButton>("OrlimUIAdvanceButton");
    types.Register<BaseOrlimButtonEffect>("BaseOrlimButtonEffect");
    types.Register<BaseOrlimTweenEffect>("BaseOrlimTweenEffect");
    types.Register<OrlimButtonOffset>("OrlimButtonOffset");
    types.Register<OrlimButtonRotation>("OrlimButtonRotation");
    types.Register<OrlimButtonScale>("OrlimButtonScale");
    types.Register<OrlimUIProgressBar>("OrlimUIProgressBar");
    types.Register<OrlimUISlider>("OrlimUISlider");
}

} // namespace OrlimGame

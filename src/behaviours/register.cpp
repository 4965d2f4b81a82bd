/*
 * Enters the concrete behaviour classes in the component registry under the names scene files use,
 * grouped by what sets them off. Shared bases such as Bouncer and WhilePointerShow have no entry,
 * because scenes name only the finished members built on them. Each string matches its class name
 * but is separate from it: renaming a class must leave the string alone, or scenes using the old
 * name no longer match.
 */
#include "behaviours/register.h"

#include "behaviours/continuous.h"
#include "behaviours/placement_bounce.h"
#include "behaviours/pointer_hold_drag.h"
#include "behaviours/pointer_triggered.h"
#include "behaviours/show_hide_triggered.h"
#include "behaviours/start_triggered.h"
#include "platform/component_type.h"

void RegisterBehaviours(ComponentRegistry& r) {
    // Before the first frame.
    r.Add<StartBGM>("StartBGM");
    r.Add<StartColliderOff>("StartColliderOff");
    r.Add<StartColliderOff_On>("StartColliderOff_On");
    r.Add<StartColliderOn>("StartColliderOn");
    r.Add<StartColliderOn_Off>("StartColliderOn_Off");
    r.Add<StartMove>("StartMove");
    r.Add<StartObjectChange>("StartObjectChange");
    r.Add<StartObjectFadeInOut>("StartObjectFadeInOut");
    r.Add<StartObjectOnOff>("StartObjectOnOff");
    r.Add<StartRotate>("StartRotate");
    r.Add<StartScaleChange>("StartScaleChange");
    r.Add<StartSFX>("StartSFX");
    r.Add<StartShake>("StartShake");
    // Both bounce members share one coroutine and differ in their settings, so each needs its own
    // entry.
    r.Add<PlacementBounce>("PlacementBounce");
    r.Add<PlacementBounceCustom>("PlacementBounceCustom");
    // The pointer.
    r.Add<OnClickDownMove>("OnClickDownMove");
    // An empty class over DelayedMove<Trigger::Click>; it gives that template instance a type of
    // its own to register.
    r.Add<OnClickMove>("OnClickMove");
    r.Add<OnClickMove_ReturnTrip>("OnClickMove_ReturnTrip");
    // Shares its show and hide code with OnEnterObjectOnExitOnOff; press and release drive this
    // one, hovering the other.
    r.Add<OnClickObjectDownOnUpOff>("OnClickObjectDownOnUpOff");
    r.Add<OnClickObjectOnOff>("OnClickObjectOnOff");
    r.Add<OnClickRotate>("OnClickRotate");
    r.Add<OnClickRotate_Key>("OnClickRotate_Key");
    r.Add<OnClickSFX>("OnClickSFX");
    r.Add<OnClickTextPrint>("OnClickTextPrint");
    r.Add<OnDragRotate>("OnDragRotate");
    r.Add<OnDragRotateSort>("OnDragRotateSort");
    r.Add<OnEnterActiveImage>("OnEnterActiveImage");
    r.Add<OnEnterObjectOnExitOnOff>("OnEnterObjectOnExitOnOff");
    r.Add<ThoughtSpeechBubble>("ThoughtSpeechBubble");
    // Shown and hidden.
    r.Add<OnEnableColliderOff>("OnEnableColliderOff");
    r.Add<OnEnableColliderOff_On>("OnEnableColliderOff_On");
    r.Add<OnEnableColliderOn>("OnEnableColliderOn");
    r.Add<OnEnableObjectFadeInOut>("OnEnableObjectFadeInOut");
    r.Add<OnEnableObjectOnOff>("OnEnableObjectOnOff");
    // The OnDisable pair acts on hiding, the OnEnable members above on showing.
    r.Add<OnDisableActiveOnOff>("OnDisableActiveOnOff");
    r.Add<OnDisableColliderOn>("OnDisableColliderOn");
    // Continuous.
    r.Add<KeepMove>("KeepMove");
    r.Add<KeepRotate>("KeepRotate");
    r.Add<KeepShakeRotate>("KeepShakeRotate");
}

/*
 * Adds component types to the registry, each under a string equal to its class name, and declares
 * the sounds that the bottom arrow plays from code.
 */
#include "navigation/register.h"

#include "navigation/back_navigation.h"

#include "navigation/camera_move.h"
#include "navigation/camera_zoom.h"
#include "navigation/main_camera.h"
#include "navigation/screen_arrow_bottom.h"
#include "navigation/screen_arrow_top.h"
#include "navigation/scroll_arrows.h"
#include "navigation/start_screen_arrow_control.h"
#include "navigation/wall_arrows.h"
#include "platform/component_type.h"

void RegisterNavigation(ComponentRegistry& r) {
    // If a class is renamed, its string must stay, because the scene files refer to the string.
    r.Add<CameraZoom>("CameraZoom");
    r.Add<CameraMove>("CameraMove");
    r.Add<MainCamera>("MainCamera");
    r.Add<StartScreenArrowControl>("StartScreenArrowControl");
    // These sound numbers are constants and not fields of the component, so they are declared by
    // hand. CatchPigeon and CatchMouse play the same constants.
    r.Add<ScreenArrow_Bottom>("ScreenArrow_Bottom")
        .Sound(back_navigation::kPigeonSound, "the pigeon's flight on leaving \"Gift Box\"")
        .Sound(back_navigation::kMouseCaughtSound, "the mouse caught on leaving \"Mouse Trap\"");
    r.Add<ScreenArrow_Top>("ScreenArrow_Top");
    r.Add<ScreenArrow_Left>("ScreenArrow_Left");
    r.Add<ScreenArrow_Right>("ScreenArrow_Right");
    r.Add<ScreenArrowScroll_Left>("ScreenArrowScroll_Left");
    r.Add<ScreenArrowScroll_Right>("ScreenArrowScroll_Right");
    r.Add<ScreenArrowScroll_Left_ver2>("ScreenArrowScroll_Left_ver2");
    r.Add<ScreenArrowScroll_Right_ver2>("ScreenArrowScroll_Right_ver2");
}

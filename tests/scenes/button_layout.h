#pragma once

#include "platform/core/geometry.h"
#include "screens/menu_screen.h"

#include <string>
#include <vector>

// Checks that what the player presses lies on the screen, clear of whatever else shows with it.
namespace fangrove {

/// In GUI pixels, from the top left.
struct Placed {
    std::string name;
    Rect area;
};

/// The screen's enabled hit rectangles, by their place in its hit-test order. One that covers the
/// whole screen takes a tap anywhere, and is left out.
std::vector<Placed> EnabledHitRectangles(const MenuScreen& screen);

/// The button pictures that either drawing path shows: the GUI pass's and the mesh buttons'.
std::vector<Placed> ShownButtonPictures();

/// Whether it covers the button's hit rectangle, give or take a rounding.
bool IsOn(const Placed& picture, const MenuScreen::Button& button);

// Each allows for a rounding.
void ExpectOnScreen(const std::vector<Placed>& placed);
void ExpectApart(const std::vector<Placed>& placed);
void ExpectOnScreenAndApart(const std::vector<Placed>& placed);

} // namespace fangrove

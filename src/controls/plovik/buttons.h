/*
 * Gives the sandbox its own button types by wrapping each shared button in the same `Advertising`
 * template; they add nothing themselves, so behaviour changes belong in the shared classes.
 */
#pragma once

#include "controls/buttons.h"
#include "controls/hide_button.h"
#include "controls/map_button.h"

// Every Plovik button offers an interstitial.
namespace Plovik {

class ButtonClick : public controls::Advertising<controls::ClickButton> {};
class UISelectedButtton : public controls::Advertising<controls::SelectableButton> {};
class HideMenuButton : public controls::Advertising<controls::HideButton> {};
class ChoiseMapButton : public controls::Advertising<controls::MapButton> {};

}  // namespace Plovik

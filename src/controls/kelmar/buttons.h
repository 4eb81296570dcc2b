/*
 * Gives the Kelmar sandbox its own types for the shared buttons, adding no state or behaviour to
 * them.
 */
#pragma once

#include "controls/buttons.h"
#include "controls/hide_button.h"
#include "controls/map_button.h"

// Kelmar buttons only click.
namespace Kelmar {

class ButtonClick : public controls::ClickButton {};
class UISelectedButtton : public controls::SelectableButton {};
class HideMenuButton : public controls::HideButton {};
class ChoiseMapButton : public controls::MapButton {};

}  // namespace Kelmar

#pragma once

// The visual state of a button: the push-button state numbers of the platform's visual theme.
// A newly placed button holds 0 until its first paint settles it.
enum ButtonState : int {
    StateNone = 0,
    StateNormal = 1,
    StateHot = 2,
    StatePressed = 3,
    StateDisabled = 4,
    StateDefault = 5,
};

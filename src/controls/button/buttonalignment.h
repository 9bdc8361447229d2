#pragma once

// Where a button puts its caption (CaptionAlign) or its icon (IconAlign). The stored properties
// keep the number; a number that names none of these leaves the caption's format as it was and
// puts the icon in the top-left corner.
enum class ButtonAlignment : int {
    Centre = 0,
    Left = 1,
    Right = 2,
    Top = 3,
    Bottom = 4,
};

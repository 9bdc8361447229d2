#pragma once

// The looks of a button. The stored property "Style" keeps the number; a number that names none
// of these draws no face.
enum class ButtonStyle : int {
    Raised = 0,
    Thin = 1,
    Flat = 2,
    Etched = 3,
    Pale = 4,
    Palette = 5,
    Theme = 6,
    SoftGradient = 7,
    Chamfered = 8,
    Glass = 9,
    Round = 10,
};

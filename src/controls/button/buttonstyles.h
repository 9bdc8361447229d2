#pragma once

#include "controls/button/buttonsurface.h"

// The faces of the looks: each a function of the surface and the face inputs alone.
namespace ButtonStyles {

void PaintStyleRaised(ButtonSurface &surface, const FaceInputs &in);  // 0
void PaintStyleThin(ButtonSurface &surface, const FaceInputs &in);    // 1
void PaintStyleFlat(ButtonSurface &surface, const FaceInputs &in);    // 2
void PaintStyleEtched(ButtonSurface &surface, const FaceInputs &in);  // 3
void PaintStylePale(ButtonSurface &surface, const FaceInputs &in);    // 4
// 5: the fixed palette (no custom colours) and the one drawn from the back and highlight colours.
void PaintStylePalette(ButtonSurface &surface, const FaceInputs &in);
void PaintStylePaletteCustom(ButtonSurface &surface, const FaceInputs &in);
// 6: the visual theme's push button; false (and only the back colour set) without a theme.
bool PaintStyleTheme(ButtonSurface &surface, const FaceInputs &in);
void PaintStyleSoftGradient(ButtonSurface &surface, const FaceInputs &in); // 7
void PaintStyleChamfered(ButtonSurface &surface, const FaceInputs &in); // 8
void PaintStyleGlass(ButtonSurface &surface, const FaceInputs &in);     // 9
// 10: the pictured face (normal, hot or pressed) for the state and the focus.
void PaintStyleRound(ButtonSurface &surface, const FaceInputs &in);

} // namespace ButtonStyles

#pragma once

#include "controls/button/buttonsurface.h"

// The faces of the looks: each a function of the surface and the face inputs alone.
namespace ButtonStyles {

void PaintStyleRaised(ButtonSurface &surface, const FaceInputs &in);
void PaintStyleThin(ButtonSurface &surface, const FaceInputs &in);
void PaintStyleFlat(ButtonSurface &surface, const FaceInputs &in);
void PaintStyleEtched(ButtonSurface &surface, const FaceInputs &in);
void PaintStylePale(ButtonSurface &surface, const FaceInputs &in);
// The fixed palette (no custom colours) and the one drawn from the back and highlight colours.
void PaintStylePalette(ButtonSurface &surface, const FaceInputs &in);
void PaintStylePaletteCustom(ButtonSurface &surface, const FaceInputs &in);
// The visual theme's push button; false (and only the back colour set) without a theme.
bool PaintStyleTheme(ButtonSurface &surface, const FaceInputs &in);
void PaintStyleSoftGradient(ButtonSurface &surface, const FaceInputs &in);
void PaintStyleChamfered(ButtonSurface &surface, const FaceInputs &in);
void PaintStyleGlass(ButtonSurface &surface, const FaceInputs &in);
// The pictured face (normal, hot or pressed) for the state and the focus.
void PaintStyleRound(ButtonSurface &surface, const FaceInputs &in);

} // namespace ButtonStyles

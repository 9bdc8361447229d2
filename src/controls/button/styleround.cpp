// Style 10: a glossy pill painted from fixed pictures, silver at rest, blue when hot and darker
// blue when pressed. The corners are painted pixel by pixel from the pictures' pieces; the edges
// between them are stretched with one-pixel lines and the interior is one flat fill. The rounded
// window region clips the outer corners.

#include "controls/button/buttonstyles.h"

#include "controls/button/buttonstate.h"
#include "controls/button/roundfaces.h"

namespace {

void paintPiece(Gdi::DeviceContext &dc, std::span<const RoundPieceEntry> piece, int W, int H)
{
    for (const RoundPieceEntry &entry : piece)
        dc.setPixel(entry.xOn(W), entry.yOn(H), entry.colour);
}

void paintFace(ButtonSurface &s, const RoundFace &face)
{
    Gdi::DeviceContext &dc = s.dc();
    const int H = s.height(), W = s.width();
    dc.fillBox(18, 11, W - 34, H - 19, face.interior);
    paintPiece(dc, face.topLeft, W, H);
    paintPiece(dc, face.bottomLeft, W, H);
    paintPiece(dc, face.topRight, W, H);
    paintPiece(dc, face.bottomRight, W, H);
    for (int c = 0; c < int(face.leftBand.size()); ++c)
        dc.line(c, 11, c, H - 10, face.leftBand[c]);
    for (int i = 0; i < int(face.rightBand.size()); ++i)
        dc.line(W - 17 + i, 11, W - 17 + i, H - 10, face.rightBand[i]);
    for (int r = 0; r < int(face.topBand.size()); ++r)
        dc.line(17, r, W - 17, r, face.topBand[r]);
    for (int i = 0; i < int(face.bottomBand.size()); ++i)
        dc.line(17, H - 11 + i, W - 17, H - 11 + i, face.bottomBand[i]);
}

void PaintRoundNormal(ButtonSurface &s) { paintFace(s, RoundFaces::Normal); }
void PaintRoundHot(ButtonSurface &s) { paintFace(s, RoundFaces::Hot); }
void PaintRoundPressed(ButtonSurface &s) { paintFace(s, RoundFaces::Pressed); }

} // namespace

namespace ButtonStyles {

void PaintStyleRound(ButtonSurface &s, const FaceInputs &in)
{
    switch (in.state) {
    case StateHot:
    case StateDefault: PaintRoundHot(s); break;
    case StateNormal:
    case StateDisabled:
        if (in.hasFocus)
            PaintRoundHot(s);
        else
            PaintRoundNormal(s);
        break;
    default: PaintRoundPressed(s); break;
    }
}

} // namespace ButtonStyles

#pragma once

#include <QString>
#include <QStringList>

// The face names the stored layouts use ("宋体", "Verdana", ...) and the installed faces that
// stand for them here.
namespace FontNames {

// The face for `name` among `installedFamilies`: the name itself when installed, else the first
// installed stand-in for it (Song faces by a serif CJK face, the Windows sans faces by a Latin
// sans face), else the name unchanged. Names are compared without regard to case.
QString resolve(const QString &name, const QStringList &installedFamilies);

// The stored name whose face draws the characters `name` lacks: Windows on a Chinese system links
// its Latin sans faces (Verdana, Tahoma, Arial, MS Sans Serif) to 宋体. Empty for other names.
QString linkedName(const QString &name);

// Whether Windows draws the bold and italic of `name` from its regular glyphs: the Chinese system
// faces (宋体, 新宋体, 黑体) have no bold or italic face of their own.
bool hasRegularStyleOnly(const QString &name);

// The upright style of the installed `face` whose weight is nearest the normal one ("Regular"),
// or an empty text when the face is not installed.
QString regularStyle(const QString &face);

// resolve() against the faces installed here; the installed list is read once, on the first call
// made while the application object exists (before that the name is given back unchanged).
QString installedFace(const QString &name);

} // namespace FontNames

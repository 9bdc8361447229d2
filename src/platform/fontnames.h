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

// resolve() against the faces installed here; the installed list is read once, on the first call
// made while the application object exists (before that the name is given back unchanged).
QString installedFace(const QString &name);

} // namespace FontNames

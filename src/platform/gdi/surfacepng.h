#pragma once

#include <QImage>
#include <QString>

namespace Gdi {

// Writes the surface as a PNG file, whole or not at all (written aside, then renamed).
bool writePng(const QImage &surface, const QString &path);

// For a reviewer who wants to look at what a control draws: when the environment variable
// VELQUIN_SURFACE_DIR names a folder, writes the surface there as <name>.png (characters other
// than letters, digits, "-" and "_" in the name become "_") and returns true; else does nothing.
bool writeSurfaceForReview(const QImage &surface, const QString &name);

} // namespace Gdi

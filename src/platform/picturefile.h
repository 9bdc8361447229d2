#pragma once

#include "platform/picture.h"

#include <QString>

#include <optional>

// Loads a picture file as the platform's picture loader does: an icon file (.ico) gives an icon,
// any other image the reader knows (.bmp, .gif, .png, ...) a bitmap. Nothing when the file cannot
// be read as a picture.
std::optional<Picture> loadPictureFile(const QString &path);

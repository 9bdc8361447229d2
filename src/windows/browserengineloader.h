#pragma once

#include <QString>
#include <QStringList>

// Finds the browser engine module (velquin_webengine) beside the program or in its installed
// library folder, and loads it once.
namespace BrowserEngineLoader {

// The folders searched, in order.
QStringList searchPath();

// The path of the module that was or would be loaded; empty when none is found.
QString modulePath();

} // namespace BrowserEngineLoader

#pragma once

// The browser engine module (Qt WebEngine), found beside the program or in its installed library
// folder through ProgramModule and loaded when the first browser window opens.
inline constexpr char BrowserEngineModuleFile[] = "velquin_webengine.so";

#pragma once

// The browser engine draws its pages with OpenGL contexts that share resources with the
// program's windows through one global context. Creating that context loads the system's OpenGL
// driver, which costs every start of the program dearly when Qt does it at start-up
// (Qt::AA_ShareOpenGLContexts): it is created here instead, once, when the first browser window
// needs the engine and before the engine starts. It lives until the application object ends.
void ShareOpenGLContextsForBrowser();

#pragma once

#include <QStringList>

class QApplication;

// Start-up: has a setting that cannot be kept, or a settings file that is not read, told to the
// user; registers the configuration file type, loads the catalogue, then opens the
// configuration file named on the command line in the designer or shows the first window the
// settings choose (splash, designer or start window). A command-line file that cannot be read
// shows the splash window, whatever the settings say, without a message. Without a command-line
// file the first window is drawn before the price lists load, and the user's input reaches it
// only once they have loaded. A price list whose reading stopped before lines holding models is
// named once in a message over the first window, after the splash.
// `arguments` are the program's, the program itself first.
void StartUp(const QStringList &arguments);

// The program: StartUp, then the event loop; returns the exit code.
int Main(QApplication &app);

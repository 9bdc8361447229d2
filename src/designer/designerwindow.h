#pragma once

class DesignerModel;
class QString;

// The one way the rest of the program reaches the designer window. Other windows never touch
// its controls: they read and write the configuration through its model (whose setText runs the
// change handling, as typing does), open a file in it, or close it.
namespace DesignerWindow {

bool isLoaded();

// The designer's configuration; loads the window hidden when it is not loaded.
DesignerModel &model();

// Shows the designer (loading it when needed) and brings it to the front.
void show();

// Reads the configuration file at `path` into the designer by its ending (.VQC, .DI4, .DIY, in
// any case), with the file caption and a clean state. A file that cannot be read is named in a
// message and leaves the designer as it was; false then. Does not show the window.
bool openFile(const QString &path);

// The unsaved-changes question "文件未保存，是否存盘？" when the configuration is modified: Yes
// saves, No goes on. False when the user cancels or the save did not happen; true otherwise (and
// when the designer is not loaded).
bool settleUnsavedChanges();

// Closes the designer with its close handling but without ending the program; false when the
// user keeps it open. True when it was not loaded.
bool closeWithoutEnding();

} // namespace DesignerWindow

#pragma once

// The commands the start window's tiles and the designer's menus share that open a tool window.
namespace ToolWindows {

// The wizard, modeless; a wizard already open is closed first, so it always starts fresh.
void ShowWizard();

// The recommended-hardware window, modal (cmdHardShow_Click).
void ShowRecommendedHardware();

// The example window, modal.
void ShowExamples();

// The price command (cmdHardPrice_Click): with the price pages chosen in the settings (SetBJ key
// IfYes exactly "2") the browser window shows bj.htm; then the price viewer shows, the open one
// again when it is open.
void ShowHardwarePrices();

} // namespace ToolWindows

#pragma once

class QWidget;

// The splash window as About box: its timer off, shown modal to `owner`; a click or a key closes
// it and nothing else opens.
void ShowAboutBox(QWidget *owner);

#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What screen readers (and black-box tests) learn of a button: a push button (or a check button
// when it toggles) named by its caption, with its pressed, checked, default and enabled state and
// a press action. Installed once, by the first button made.
void installButtonAccessibility();

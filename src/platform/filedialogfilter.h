#pragma once

#include <QString>
#include <QStringList>

// Turns a file-dialog filter of the form "description|masks|description|masks..." (masks separated
// by ";", as in "*.DI4;*.DIY;*.VQC") into Qt name filters, one per pair, in order. Every mask
// matches without regard to case: "*.VQC" becomes "*.[vV][qQ][cC]", so it shows "a.vqc" as well;
// "*.*" becomes "*", every file, as it is meant.
// A trailing description without masks is dropped; an empty filter gives no name filters.
QStringList FileDialogNameFilters(const QString &filter);

// The mask of `mask` that matches letters of either case.
QString caseInsensitiveMask(const QString &mask);

#pragma once

#include <QString>

// What OK asks before it writes a page over a file that another copy of the program, or another
// program, changed after the settings centre read it, naming the file. Yes writes the page's
// version; No keeps the file as it now is and drops the page's edits.
QString ChangedSinceReadQuestion(const QString &path);

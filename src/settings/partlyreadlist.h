#pragma once

#include <QString>

// What OK asks before it writes an edited list over a file it could not read whole, naming the
// file: with `unreadableLines` above 0, that those lines' unreadable bytes will be written as
// "?"; with 0, that the file could not be read at all and the list will take its place. Yes
// writes; No keeps the file as it is and drops the page's edits.
QString PartlyReadListQuestion(const QString &path, int unreadableLines);

#pragma once

#include <QString>

// The access character of a caption: the character after the first single "&", in lower case,
// or "" when there is none. One "&&" pair (a literal ampersand) before it is skipped.
QString GetAccessKey(const QString &caption);

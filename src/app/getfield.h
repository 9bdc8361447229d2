#pragma once

#include <QString>
#include <QStringView>

// Field n, counted from 1, of `text` split at every occurrence of `separator`. Consecutive
// separators give empty fields, a text without the separator is one field and the empty text has
// no fields. When there is no field n (n below 1 or beyond the last field) the result is the empty
// text; an empty separator leaves the whole text as its one field. Never fails.
QString GetField(const QString &separator, const QString &text, int n);

// The same field, as a view into `text` (no copy).
QStringView GetFieldView(QStringView separator, QStringView text, int n);

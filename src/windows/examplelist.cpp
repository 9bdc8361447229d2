/*
 * Turns example-list lines into entries and holds the index chosen for the run.
 */
#include "windows/examplelist.h"

#include "app/datafilesize.h"
#include "app/getfield.h"
#include "platform/textfile.h"

QList<ExampleEntry> ParseExampleList(const QStringList &lines)
{
    QList<ExampleEntry> entries;
    // Lines past ExampleListCapacity are ignored; a shorter list is taken whole.
    for (const QString &line : lines.mid(0, ExampleListCapacity)) {
        FieldReader fields(u"|", line);
        ExampleEntry entry;
        entry.title = fields.next().toString();
        entry.file = fields.next().toString();
        entry.note = fields.next().toString();
        entries.append(entry);
    }
    return entries;
}

QList<ExampleEntry> ReadExampleList(const QString &path)
{
    // An unreadable file gives an empty list, so the window shows no entries.
    return ParseExampleList(TextFile::readLines(path, DataFileSizeLimit).value_or(QStringList()));
}

int &ChosenExample()
{
    static int chosen = 0;
    return chosen;
}

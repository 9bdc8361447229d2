#pragma once

#include "app/catalog.h"
#include "platform/writefailure.h"

#include <QObject>
#include <QStringListModel>

// The settings centre's manufacturer page without its window: the names of one category at a
// time, edited in a list and stored back into the manufacturer table in memory whenever another
// category is chosen and before the table is written to corp.nte. What was stored back stays in
// the table, also when the settings centre is cancelled; the catalogue keeps the positions it was
// loaded with until the next start (app/catalogcorpcell.h).
class ManufacturerPage : public QObject {
    Q_OBJECT

public:
    // Edits `corpNames` (the program's CorpNames()).
    explicit ManufacturerPage(CorpNameTable &corpNames, QObject *parent = nullptr);

    // The names of the shown category, in table order (the window's list shows this model).
    QStringListModel *names() { return &m_names; }
    // The category whose names the list holds: 0..13, -1 before the first is shown.
    int intCorpKind() const { return m_kind; }

    // Notes whether corp.nte could be read as it stands (missing counts as read); a file that
    // exists but cannot be read, or holds bytes that are not GBK, is rewritten only after an
    // edit on this page. The table as it is now is what dropEdits() puts back.
    void checkFile(const QString &path);
    // The lines of corp.nte holding bytes GBK cannot read (0 also when it could not be read at all).
    int unreadableLines() const { return m_unreadableLines; }
    bool isEdited() const { return m_edited; }
    // Writing would replace what could not be read of corp.nte: the page was edited after the
    // file could not be read whole. The user is asked first (PartlyReadListQuestion).
    bool overwritesUnreadText() const { return !m_fileReadable && m_edited; }
    // Puts the table back as checkFile() found it and shows the shown category's names again:
    // the page's edits are gone, also those already stored back.
    void dropEdits();

    // Another category chosen: the shown list is stored back, then the list shows the names of
    // category `entry` (none for an empty or absent row).
    void ShowCorpList(int entry);
    // Appends `name` as it is (also an empty or repeated name).
    void add(const QString &name);
    // Removes the name at `row`; false when there is no such row.
    bool remove(int row);

    // Replaces the shown category's row with the list's names, when the list holds at least one
    // and a category is shown. An emptied list is never stored back.
    void storeBack();

    // corp.nte's text (without the final CR LF that writing adds): 20 lines, line i the names of
    // category i joined by "|", each name through CatalogFieldText, which the table then holds.
    QString corpFileText();

    // Stores the list back and writes corp.nte whole (the text, then CR LF); a file checkFile()
    // could not read is written only after an edit. False, with `failure` set, when it could not
    // be written; the old file then stays as it was.
    bool SaveSysCorp(const QString &path, WriteFailure *failure = nullptr);

private:
    CorpNameTable &m_corpNames;
    CorpNameTable m_asChecked;
    QStringListModel m_names;
    int m_kind = -1;
    bool m_fileReadable = true;
    int m_unreadableLines = 0;
    bool m_edited = false;
};

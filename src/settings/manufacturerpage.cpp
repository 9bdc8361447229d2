/*
 * Keeps the manufacturer page's edit state over the shared manufacturer table: a string-list model
 * for the shown category, a snapshot taken by checkFile, and flags that decide whether corp.nte is
 * written. The list is copied back into the table on each category change and before the file text
 * is built, and saving writes the whole table.
 */
#include "settings/manufacturerpage.h"

#include "app/categorylist.h"
#include "app/datafilesize.h"
#include "platform/textfile.h"
#include "settings/catalogfieldtext.h"

#include <QFile>

ManufacturerPage::ManufacturerPage(CorpNameTable &corpNames, QObject *parent)
    : QObject(parent), m_corpNames(corpNames)
{
}

void ManufacturerPage::checkFile(const QString &path)
{
    // The snapshot is taken here, so dropEdits returns to the table as it stood when the file was
    // checked.
    m_asChecked = m_corpNames;
    m_unreadableLines = 0;
    const std::optional<QString> text = TextFile::readText(path, DataFileSizeLimit);
    if (text) {
        TextFile::forEachLine(*text, [this](QStringView line) {
            if (line.contains(QChar::ReplacementCharacter)) // bytes GBK cannot read
                ++m_unreadableLines;
            return true;
        });
    }
    // A file read with no bad lines counts as readable; a file that could not be read counts as
    // readable only when it is missing.
    m_fileReadable = text ? m_unreadableLines == 0 : !QFile::exists(path);
}

void ManufacturerPage::dropEdits()
{
    m_corpNames = m_asChecked;
    m_edited = false;
    // With no category shown yet, the list has nothing to refresh.
    if (m_kind >= 0)
        m_names.setStringList(m_corpNames[m_kind].value_or(QStringList()));
}

void ManufacturerPage::storeBack()
{
    if (m_names.rowCount() > 0 && m_kind >= 0)
        m_corpNames[m_kind] = m_names.stringList();
}

void ManufacturerPage::ShowCorpList(int entry)
{
    storeBack();
    // An out-of-range entry clears the list but keeps m_kind, so the next storeBack does nothing
    // because the list is empty.
    if (entry < 0 || entry >= CategoryListCount) {
        m_names.setStringList({});
        return;
    }
    m_names.setStringList(m_corpNames[entry].value_or(QStringList()));
    m_kind = entry;
}

void ManufacturerPage::add(const QString &name)
{
    const int row = m_names.rowCount();
    m_names.insertRows(row, 1);
    m_names.setData(m_names.index(row), name);
    m_edited = true;
}

bool ManufacturerPage::remove(int row)
{
    if (row < 0 || row >= m_names.rowCount())
        return false;
    m_names.removeRows(row, 1);
    m_edited = true;
    return true;
}

QString ManufacturerPage::corpFileText()
{
    QString text;
    for (int i = 0; i < PartCount; ++i) {
        // An absent row still gets its line break, so PartCount rows give PartCount - 1 separators
        // and each category keeps its line.
        if (m_corpNames[i]) {
            QStringList &row = *m_corpNames[i];
            // Names are rewritten in place in the table, so the cleaned text is also what stays in
            // memory.
            for (QString &name : row)
                name = CatalogFieldText(name);
            text += row.join(QLatin1Char('|'));
        }
        if (i < PartCount - 1)
            text += QStringLiteral("\r\n");
    }
    if (m_kind >= 0 && m_names.rowCount() > 0 && m_corpNames[m_kind])
        m_names.setStringList(*m_corpNames[m_kind]); // the list shows the names as written
    return text;
}

bool ManufacturerPage::SaveSysCorp(const QString &path, WriteFailure *failure)
{
    storeBack();
    const QString text = corpFileText();
    // The text is built before this check, so the table holds the cleaned names even when nothing
    // is written.
    if (!m_fileReadable && !m_edited)
        return true;
    if (!TextFile::writeWhole(path, text, failure))
        return false;
    m_fileReadable = true; // the file now holds the table whole
    m_unreadableLines = 0;
    return true;
}

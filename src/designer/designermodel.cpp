/*
 * Holds the designer's configuration texts and applies its change handling without any window.
 * Every read or write of a text goes through slot(), which maps a field and row to its stored
 * string; assignQuietly() writes it and emits textChanged, and setText() adds the change handling
 * on top: it clears list picks for Corp, marks the configuration modified and recomputes the
 * total. Picks from the lists write through assignQuietly(), so they leave IfSave alone, except
 * the price a model pick sets. load(), NewOrOpen(), openConfiguration() and SaveFile() move the
 * document state (UseFile, base name, document file, IfSave) and the caption.
 */
#include "designer/designermodel.h"

#include "app/catalogcorpcell.h"
#include "app/leadingnumber.h"
#include "app/signednumbertext.h"
#include "designer/resetconfiguration.h"
#include "designer/vqcconfigfile.h"
#include "platform/textfile.h"

#include <cmath>

namespace {

// Relies on the enum's order: the five row fields are declared first, through Price, so reordering
// DesignerField breaks this test and slot().
bool isRowField(DesignerField field)
{
    return field <= DesignerField::Price;
}

} // namespace

QString DesignerModel::captionPrefix()
{
    return QStringLiteral("Velquin V7 － 设计配置");
}

const QStringList &DesignerModel::warrantyChoices()
{
    static const QStringList choices = {QStringLiteral("半年"), QStringLiteral("一年"), QStringLiteral("三年"),
                                        QStringLiteral("五年")};
    return choices;
}

QString DesignerModel::baseName(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

DesignerModel::DesignerModel(QObject *parent)
    : DesignerModel(CorpNames(), PriceCatalog(), CatalogCorpNames(), parent)
{
}

DesignerModel::DesignerModel(const CorpNameTable &corpNames, const PriceCatalogTable &catalog, QObject *parent)
    : DesignerModel(corpNames, catalog, corpNames, parent)
{
}

DesignerModel::DesignerModel(const CorpNameTable &corpNames, const PriceCatalogTable &catalog,
                             const CorpNameTable &catalogCorpNames, QObject *parent)
    : QObject(parent), m_corpNames(corpNames), m_catalog(catalog), m_catalogCorpNames(catalogCorpNames)
{
    m_corpPositions.fill(-1);
    m_corpCells.fill(-1);
    m_configuration = ResetConfiguration();
    load();
}

QString &DesignerModel::slot(DesignerField field, int row)
{
    // Non-row fields use row 0 only to get a reference, so their row argument is ignored; for row
    // fields the caller keeps row within 0..PartCount-1.
    PartRow &part = m_configuration.rows[isRowField(field) ? row : 0];
    switch (field) {
    case DesignerField::Corp: return part.corp;
    case DesignerField::Hardware: return part.hardware;
    case DesignerField::Matter: return part.matter;
    case DesignerField::Number: return part.number;
    case DesignerField::Price: return part.price;
    case DesignerField::SellName: return m_configuration.sellName;
    case DesignerField::SellerPhone: return m_configuration.sellerPhone;
    case DesignerField::OwnName: return m_configuration.ownName;
    case DesignerField::OwnPhone: return m_configuration.ownPhone;
    case DesignerField::About: break;
    }
    // About reaches this return through the break; every enumerator ends in a return.
    return m_configuration.about;
}

QString DesignerModel::text(DesignerField field, int row) const
{
    // The const_cast only shares slot()'s lookup; nothing is written through it.
    return const_cast<DesignerModel *>(this)->slot(field, row);
}

// Emits textChanged only when the text differs, and never marks the configuration modified or
// recomputes the total.
void DesignerModel::assignQuietly(DesignerField field, int row, const QString &text)
{
    QString &current = slot(field, row);
    if (current == text)
        return;
    current = text;
    Q_EMIT textChanged(field, row, text);
}

void DesignerModel::setText(DesignerField field, int row, const QString &text)
{
    if (slot(field, row) == text)
        return; // an assignment that changes nothing runs no change handling
    if (field == DesignerField::Corp) {
        // This reset is why list picks write Corp through assignQuietly(): going through setText()
        // would lose the position and the catalogue cell just found.
        m_corpPositions[row] = -1; // a typed or assigned manufacturer stands at no list position
        m_corpCells[row] = -1;
    }
    assignQuietly(field, row, text);
    markModified();
    if (field == DesignerField::Number || field == DesignerField::Price)
        recomputeTotal();
}

// Each field goes through setText(), so each differing text emits, marks modified and may
// recompute the total; openConfiguration(), NewOrOpen() and SaveFile() clear IfSave afterwards.
// Example: a configuration that differs only in row 3's price emits one textChanged and recomputes
// the total once.
void DesignerModel::setConfiguration(const Configuration &configuration)
{
    for (int i = 0; i < PartCount; ++i) {
        const PartRow &row = configuration.rows[i];
        setText(DesignerField::Corp, i, row.corp);
        setText(DesignerField::Hardware, i, row.hardware);
        setText(DesignerField::Matter, i, row.matter);
        setText(DesignerField::Number, i, row.number);
        setText(DesignerField::Price, i, row.price);
    }
    setText(DesignerField::SellName, configuration.sellName);
    setText(DesignerField::SellerPhone, configuration.sellerPhone);
    setText(DesignerField::OwnName, configuration.ownName);
    setText(DesignerField::OwnPhone, configuration.ownPhone);
    setText(DesignerField::About, configuration.about);
}

// Appends rather than replaces, so filling a list twice repeats its names; empty rows are skipped
// without a signal.
void DesignerModel::LoadCorp()
{
    for (int i = 0; i < PartCount; ++i) {
        if (!m_corpNames[i])
            return; // an absent row ends the filling
        if (m_corpNames[i]->isEmpty())
            continue;
        m_corpLists[i] += *m_corpNames[i];
        Q_EMIT listChanged(DesignerField::Corp, i);
    }
}

void DesignerModel::pickCorp(int row, int position)
{
    // The model list and text are emptied before the position is checked, so an out-of-range
    // position still leaves an empty model list and emits listChanged.
    m_hardwareLists[row].clear();
    assignQuietly(DesignerField::Hardware, row, QString());
    if (position >= 0 && position < m_corpLists[row].size()) {
        const QString &name = m_corpLists[row][position];
        m_corpPositions[row] = position;
        // A name that CatalogCorpCell does not find gives -1, and the model list stays empty.
        m_corpCells[row] = CatalogCorpCell(m_catalogCorpNames, name, row).value_or(-1);
        assignQuietly(DesignerField::Corp, row, name);
        if (m_corpCells[row] >= 0) {
            for (const CatalogModel &model : m_catalog[row].Corp[m_corpCells[row]].Model)
                m_hardwareLists[row].append(model.Name());
        }
    }
    Q_EMIT listChanged(DesignerField::Hardware, row);
}

const CatalogModel *DesignerModel::pickModel(int row, int position)
{
    if (position < 0 || position >= m_hardwareLists[row].size())
        return nullptr;
    assignQuietly(DesignerField::Hardware, row, m_hardwareLists[row][position]);
    const int corp = m_corpCells[row];
    // The bound on the catalogue entry's Count keeps the index inside Model even if the shown list
    // and the catalogue differ in length.
    if (corp < 0 || position >= m_catalog[row].Corp[corp].Count())
        return nullptr;
    const CatalogModel &model = m_catalog[row].Corp[corp].Model[position];
    // Unlike the model text, the price goes through setText(), so a model pick marks the
    // configuration modified and recomputes the total.
    setText(DesignerField::Price, row, QString::number(model.Price()));
    return &model;
}

void DesignerModel::setCaption(const QString &caption)
{
    // Emits captionChanged only when the caption actually changes.
    if (m_caption == caption)
        return;
    m_caption = caption;
    Q_EMIT captionChanged(caption);
}

void DesignerModel::showPlainCaption()
{
    setCaption(captionPrefix());
}

void DesignerModel::showFileCaption()
{
    setCaption(captionPrefix() + QStringLiteral(" － [") + m_useBaseFile + QLatin1Char(']'));
}

void DesignerModel::markModified()
{
    m_ifSave = true;
    // Without a base file name the caption stays plain. Example: useBaseFile "a.VQC" gives
    // "Velquin V7 － 设计配置 － [a.VQC*]".
    if (!m_useBaseFile.isEmpty())
        setCaption(captionPrefix() + QStringLiteral(" － [") + m_useBaseFile + QStringLiteral("*]"));
}

void DesignerModel::recomputeTotal()
{
    double sum = 0;
    for (const PartRow &row : m_configuration.rows) {
        // Example: a price of 120 with a quantity of 2 adds 240, and a price of 35.5 with a
        // quantity of 1 adds 35.5, for a sum of 275.5 before SignedNumberText and "元".
        const double product = LeadingNumber(row.price) * LeadingNumber(row.number);
        if (!std::isfinite(product) || !std::isfinite(sum + product))
            continue; // an overflowing row is left out
        sum += product;
    }
    const QString total = SignedNumberText(sum) + QStringLiteral("元");
    if (total != m_total) {
        m_total = total;
        Q_EMIT totalChanged(total);
    }
}

void DesignerModel::load()
{
    m_useFile.clear();
    m_useBaseFile.clear();
    m_documentFile.clear();
    m_ifSave = false;
    m_total = QStringLiteral("0元");
    // Emitted unconditionally so that views start at "0元"; the texts themselves are not reset
    // here, since the constructor resets them first.
    Q_EMIT totalChanged(m_total);
    showPlainCaption();
}

void DesignerModel::NewOrOpen()
{
    setConfiguration(ResetConfiguration());
    // The base name comes from UseFile as it stands, so callers set UseFile first; an empty
    // UseFile gives an empty base name.
    m_useBaseFile = baseName(m_useFile);
    m_documentFile = m_useFile;
    m_saveDialogFileName.clear();
    // Needed because setConfiguration() above marks the configuration modified whenever a text
    // changes.
    m_ifSave = false;
}

bool DesignerModel::openConfiguration(const std::optional<Configuration> &configuration)
{
    if (!configuration) {
        // The caller set UseFile to the new path before reading, so this puts it back to the file
        // of the configuration still shown.
        m_useFile = m_documentFile;
        return false;
    }
    NewOrOpen();
    setConfiguration(*configuration);
    // Overwrites any "*" caption that setConfiguration() set, and IfSave is cleared after it for
    // the same reason.
    showFileCaption();
    m_ifSave = false;
    return true;
}

bool DesignerModel::SaveFile(const QString &FName, WriteFailure *failure)
{
    const Configuration escaped = VQCConfigFile::Escaped(m_configuration);
    // Nothing in the model changes before the write succeeds, so a failed write leaves the fields,
    // the files and IfSave as they were.
    if (!TextFile::writeWhole(FName, VQCConfigFile::Text(escaped), failure))
        return false;
    setConfiguration(escaped); // the fields show what was written: "｜" for "|", blanks for line breaks
    m_useFile = FName;
    m_useBaseFile = baseName(FName);
    m_documentFile = FName;
    m_ifSave = false;
    showFileCaption();
    return true;
}

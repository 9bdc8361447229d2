#pragma once

#include "app/catalog.h"
#include "app/configuration.h"
#include "platform/writefailure.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

// The texts of the designer's controls that make a configuration.
enum class DesignerField {
    Corp,     // cboCorp(i)
    Hardware, // txtHardw(i)
    Matter,   // txtMatter(i)
    Number,   // txtNumber(i)
    Price,    // txtPrice(i)
    SellName, // txtSellname
    SellerPhone,
    OwnName,
    OwnPhone,
    About, // txtAbout, line breaks as CR LF
};

// The designer's configuration and its rules, without a window: the texts of the 20 part rows
// and of the dealer, customer and notes fields, the manufacturer and model lists with the picked
// positions, the total, the document state (UseFile, useBaseFile, IfSave) and the caption.
// frmDIY mirrors it; other windows fill it through here (DesignerWindow::model()).
//
// Change handling: assigning a text that differs from the current one (typing, or a writer
// setting it) marks the configuration modified (IfSave, and the caption's mark while a file name
// is shown). A quantity or price change recomputes the total. A warranty change marks but does
// not recompute. Picks from the lists are not text changes.
class DesignerModel : public QObject {
    Q_OBJECT

public:
    static constexpr int RowFieldCount = 5;
    static QString captionPrefix();                 // "Velquin V7 － 设计配置"
    static const QStringList &warrantyChoices();    // the warranty list
    static QString baseName(const QString &path);   // the part after the last "/"

    // Reads the catalogue tables given; by default the program's own. The manufacturer lists come
    // from `corpNames`; a picked manufacturer's models come from the cell its name has in
    // `catalogCorpNames`, the table `catalog` was loaded with (CatalogCorpCell); without it,
    // `corpNames` is that table.
    explicit DesignerModel(QObject *parent = nullptr);
    DesignerModel(const CorpNameTable &corpNames, const PriceCatalogTable &catalog, QObject *parent = nullptr);
    DesignerModel(const CorpNameTable &corpNames, const PriceCatalogTable &catalog,
                  const CorpNameTable &catalogCorpNames, QObject *parent = nullptr);

    // Texts. Row fields take a row 0..19; the others ignore it.
    QString text(DesignerField field, int row = 0) const;
    void setText(DesignerField field, int row, const QString &text);
    void setText(DesignerField field, const QString &text) { setText(field, 0, text); }

    // The whole configuration; setting it assigns every text in turn, each with its change handling.
    Configuration configuration() const { return m_configuration; }
    void setConfiguration(const Configuration &configuration);

    // Lists and picks.
    QStringList corpList(int row) const { return m_corpLists[row]; }
    QStringList hardwareList(int row) const { return m_hardwareLists[row]; }
    int corpPosition(int row) const { return m_corpPositions[row]; } // -1: typed or assigned
    // Adds every name of each CorpNames row to its manufacturer list; an absent row ends the filling.
    void LoadCorp();
    // A manufacturer picked from the list: the model list and text are emptied, then filled with
    // the catalogue's models of that manufacturer, found by its name (CatalogCorpCell).
    void pickCorp(int row, int position);
    // A model picked from the list: the price becomes the model's catalogue price (a change).
    // Returns the picked model's catalogue entry, or nullptr when the pick finds none (no list
    // position, or no manufacturer picked from the list).
    const CatalogModel *pickModel(int row, int position);

    // The total as lblPrice shows it ("0元" until the first recomputation).
    QString totalText() const { return m_total; }

    // Document state.
    QString UseFile() const { return m_useFile; }
    void setUseFile(const QString &path) { m_useFile = path; }
    QString useBaseFile() const { return m_useBaseFile; }
    void setUseBaseFile(const QString &name) { m_useBaseFile = name; }
    bool IfSave() const { return m_ifSave; }
    void setIfSave(bool modified) { m_ifSave = modified; }
    // The file name dlgSave starts with; the reset clears it.
    QString saveDialogFileName() const { return m_saveDialogFileName; }
    void setSaveDialogFileName(const QString &name) { m_saveDialogFileName = name; }

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    void showPlainCaption();  // "Velquin V7 － 设计配置"
    void showFileCaption();   // ... " － [" + useBaseFile + "]"

    // The state of a freshly loaded window: no file, clean, the plain caption, total "0元".
    void load();

    // The reset: default rows, empty dealer, customer and notes, useBaseFile from UseFile, the
    // dialog's file name cleared, IfSave false. The caption is left to the caller.
    void NewOrOpen();

    // Opens a configuration read from UseFile: reset, every text assigned, the file caption,
    // IfSave false. Without one (the file could not be read) the designer stays as it was and
    // UseFile goes back to the file the configuration belongs to; returns false.
    bool openConfiguration(const std::optional<Configuration> &configuration);

    // Writes the configuration as a .VQC file, whole and atomically. On success the fields
    // show what was written (VQCConfigFile::Escaped), the file becomes the current one and the configuration is clean. On
    // failure nothing changes and `failure` tells why.
    bool SaveFile(const QString &FName, WriteFailure *failure = nullptr);

Q_SIGNALS:
    void textChanged(DesignerField field, int row, const QString &text);
    void listChanged(DesignerField field, int row); // Corp or Hardware list
    void captionChanged(const QString &caption);
    void totalChanged(const QString &text);

private:
    QString &slot(DesignerField field, int row);
    void assignQuietly(DesignerField field, int row, const QString &text);
    void markModified();
    void recomputeTotal();

    const CorpNameTable &m_corpNames;
    const PriceCatalogTable &m_catalog;
    const CorpNameTable &m_catalogCorpNames;
    Configuration m_configuration;
    std::array<QStringList, PartCount> m_corpLists;
    std::array<QStringList, PartCount> m_hardwareLists;
    std::array<int, PartCount> m_corpPositions;
    std::array<int, PartCount> m_corpCells; // catalogue cell of the picked manufacturer, -1 for none
    QString m_total;
    QString m_useFile;
    QString m_useBaseFile;
    QString m_documentFile; // the file the shown configuration belongs to
    bool m_ifSave = false;
    QString m_saveDialogFileName;
    QString m_caption;
};

#pragma once

#include "designer/designermodel.h"
#include "windows/wizardtips.h"

#include <QString>
#include <optional>

// The wizard without its window: part rows 0..13 that work like the designer's (manufacturer lists
// from CorpNames, models and prices from the catalogue, a manufacturer's models found by its name
// as the designer finds them), walked through in three steps, each with a title, and copied into
// the designer at the end. Every row has a buying tip.
class WizardModel {
public:
    static constexpr int StepCount = 3;

    // The rows' manufacturer lists are filled at once, whether or not the tips are all there. The
    // lists come from `corpNames`; `catalog` is indexed by `catalogCorpNames`, the table it was
    // loaded with (CatalogCorpCell); without it, `corpNames` is that table.
    WizardModel(const CorpNameTable &corpNames, const PriceCatalogTable &catalog,
                const CorpNameTable &catalogCorpNames, const WizardTips &tips);
    WizardModel(const CorpNameTable &corpNames, const PriceCatalogTable &catalog, const WizardTips &tips);

    // Rows 0..13 of this model are the wizard's rows; its other rows and fields are not used.
    DesignerModel &rows() { return m_rows; }
    const DesignerModel &rows() const { return m_rows; }

    static int firstRow(int step); // 0, 5, 10
    static int lastRow(int step);  // 4, 9, 13
    static QString rowCaption(int row); // the category with "：", and "机箱：" for row 9
    static QString title(int step);

    int step() const { return m_step; }
    QString title() const { return title(m_step); }
    bool atLastStep() const { return m_step == StepCount - 1; }
    QString nextCaption() const; // "下一步(&N)", or "完成(&F)" at the last step

    // One step back or on; false (and nothing changes) at the first or the last step.
    bool back();
    bool next();

    QString tip(int row) const { return m_tips[row]; }

    // A model picked from row `row`'s list: the row takes its name and catalogue price; returns
    // "该硬件资料：" and the model's catalogue note, or nothing when the pick finds no entry.
    std::optional<QString> pickModel(int row, int position);

    // Writes rows 0..13 into `designer` through its change handling, in the order manufacturer,
    // model, quantity, warranty, price for each row. Its other rows and fields stay as they are.
    void copyInto(DesignerModel &designer) const;

private:
    DesignerModel m_rows;
    WizardTips m_tips;
    int m_step = 0;
};

/*
 * Joins a DesignerModel, used only for its first BasicPartCount rows, with the buying tips and a
 * step counter. The constructor fills the manufacturer lists at once. back and next keep the step
 * within 0..StepCount-1, and the static helpers map a step to its rows, caption and title. A pick
 * goes through the row model and yields the text to show. copyInto hands the rows to the designer.
 */
#include "windows/wizardmodel.h"

WizardModel::WizardModel(const CorpNameTable &corpNames, const PriceCatalogTable &catalog,
                         const CorpNameTable &catalogCorpNames, const WizardTips &tips)
    : m_rows(corpNames, catalog, catalogCorpNames), m_tips(tips)
{
    m_rows.LoadCorp();
}

// Delegates with corpNames also serving as the table the catalogue is indexed by.
WizardModel::WizardModel(const CorpNameTable &corpNames, const PriceCatalogTable &catalog, const WizardTips &tips)
    : WizardModel(corpNames, catalog, corpNames, tips)
{
}

int WizardModel::firstRow(int step)
{
    // Step 1 starts at row 5 and step 2 starts at row 10.
    return 5 * step;
}

int WizardModel::lastRow(int step)
{
    // Each step holds five rows except the last, which ends at BasicPartCount - 1: rows 10..13,
    // four rows.
    return step == StepCount - 1 ? BasicPartCount - 1 : firstRow(step) + 4;
}

QString WizardModel::rowCaption(int row)
{
    // Row 9 uses the caption 机箱 instead of its PartNames entry.
    return (row == 9 ? QStringLiteral("机箱") : PartNames()[row]) + QStringLiteral("：");
}

QString WizardModel::title(int step)
{
    static const char *const titles[StepCount] = {
        "第一步：请选择您要使用的CPU、主板、内存、硬盘等配件",
        "第二步：请选择您要使用的显卡、显示器、声卡等配件",
        "第三步：请选择您要使用的光驱、移动存储和键盘、鼠标",
    };
    // The titles are stored as UTF-8 literals and converted on each call.
    return QString::fromUtf8(titles[step]);
}

QString WizardModel::nextCaption() const
{
    return atLastStep() ? QStringLiteral("完成(&F)") : QStringLiteral("下一步(&N)");
}

bool WizardModel::back()
{
    if (m_step == 0)
        return false;
    --m_step;
    return true;
}

bool WizardModel::next()
{
    if (atLastStep())
        return false;
    ++m_step;
    return true;
}

std::optional<QString> WizardModel::pickModel(int row, int position)
{
    const CatalogModel *model = m_rows.pickModel(row, position);
    // A pick that finds no catalogue entry returns nothing.
    if (!model)
        return std::nullopt;
    // The note is prefixed here so the window can show it as it is.
    return QStringLiteral("该硬件资料：") + model->Note();
}

void WizardModel::copyInto(DesignerModel &designer) const
{
    for (int i = 0; i < BasicPartCount; ++i) {
        designer.setText(DesignerField::Corp, i, m_rows.text(DesignerField::Corp, i));
        designer.setText(DesignerField::Hardware, i, m_rows.text(DesignerField::Hardware, i));
        designer.setText(DesignerField::Number, i, m_rows.text(DesignerField::Number, i));
        designer.setText(DesignerField::Matter, i, m_rows.text(DesignerField::Matter, i));
        designer.setText(DesignerField::Price, i, m_rows.text(DesignerField::Price, i));
    }
}

/*
 * Turns the lines of the tips file into one tip per part row, keeping the first "|" field of each
 * line.
 */
#include "windows/wizardtips.h"

#include "app/datafilesize.h"
#include "app/getfield.h"
#include "platform/textfile.h"

WizardTips ParseWizardTips(const QStringList &lines)
{
    WizardTips tips;
    // The loop stops at whichever ends first, the rows or the lines, so a short file leaves the
    // later tips empty.
    for (int i = 0; i < BasicPartCount && i < lines.size(); ++i)
        tips[i] = GetField(QStringLiteral("|"), lines[i], 1);
    return tips;
}

WizardTips ReadWizardTips(const QString &path)
{
    // A file that cannot be read becomes an empty list, which gives all-empty tips.
    return ParseWizardTips(TextFile::readLines(path, DataFileSizeLimit).value_or(QStringList()));
}

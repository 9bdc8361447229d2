#pragma once

#include "app/partnames.h"

#include <QString>
#include <QStringList>
#include <array>

// The wizard's buying tips, from note.nte beside the program (GBK, CR LF): line i of the first 14
// belongs to part row i, and its first "|"-separated field is that row's tip. Further fields and
// lines are not used. Rows the file does not reach (a missing or short file) have no tip.
using WizardTips = std::array<QString, BasicPartCount>;

WizardTips ParseWizardTips(const QStringList &lines);

// The tips of the file at `path`; all empty when it cannot be read.
WizardTips ReadWizardTips(const QString &path);

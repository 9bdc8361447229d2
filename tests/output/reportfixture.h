#pragma once

#include "designer/configuration.h"

// A configuration as the designer shows it after a reset: every warranty "一年", every quantity "1".
inline Configuration ResetConfiguration()
{
    Configuration configuration;
    for (PartRow &row : configuration.rows) {
        row.matter = QStringLiteral("一年");
        row.number = QStringLiteral("1");
    }
    return configuration;
}

// The worked example: Intel P4 2.4G as the CPU at 1200, 华硕 P4P800 as the motherboard at 800.
inline Configuration ExampleConfiguration()
{
    Configuration configuration = ResetConfiguration();
    configuration.rows[0] = {QStringLiteral("Intel"), QStringLiteral("P4 2.4G"), QStringLiteral("一年"),
                             QStringLiteral("1"), QStringLiteral("1200")};
    configuration.rows[2] = {QStringLiteral("华硕"), QStringLiteral("P4P800"), QStringLiteral("三年"),
                             QStringLiteral("1"), QStringLiteral("800")};
    return configuration;
}

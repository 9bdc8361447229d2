#pragma once

#include "designer/resetconfiguration.h"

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

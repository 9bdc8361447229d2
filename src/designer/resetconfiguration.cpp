/*
 * Every row starts with warranty "一年" and quantity "1"; all other fields keep Configuration's
 * defaults.
 */
#include "designer/resetconfiguration.h"

Configuration ResetConfiguration()
{
    Configuration configuration;
    for (PartRow &row : configuration.rows) {
        row.matter = QStringLiteral("一年");
        row.number = QStringLiteral("1");
    }
    return configuration;
}

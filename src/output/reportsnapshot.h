#pragma once

#include "app/configuration.h"

#include <QString>

// What the reports are built from: the configuration as the designer shows it and its total.
struct ReportSnapshot {
    Configuration configuration;
    QString totalText; // as the total label shows it, e.g. " 3500元"
};

#pragma once

#include "app/configuration.h"

// The configuration of a reset designer: every row with empty manufacturer, model and unit price,
// warranty "一年" and quantity "1"; dealer, customer and notes empty.
Configuration ResetConfiguration();

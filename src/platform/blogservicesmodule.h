#pragma once

// The module holding the blog posting's transfer and password store (Qt Network, QtKeychain).
inline constexpr char BlogServicesModule[] = "velquin_blogservices.so";

#pragma once

#include "app/partnames.h"

#include <QString>
#include <array>

// One part row of a configuration, each field the text its designer control shows.
struct PartRow {
    QString corp;     // cboCorp: manufacturer
    QString hardware; // txtHardw: model
    QString matter;   // txtMatter: warranty
    QString number;   // txtNumber: quantity
    QString price;    // txtPrice: unit price

    bool operator==(const PartRow &) const = default;
};

// The configuration the designer holds, as the texts its controls show: what the configuration
// files store and the reports render.
struct Configuration {
    std::array<PartRow, PartCount> rows;
    QString sellName;    // txtSellname: dealer name
    QString sellerPhone; // txtSellerPhone
    QString ownName;     // txtOwnName: customer name
    QString ownPhone;    // txtOwnPhone
    QString about;       // txtAbout: notes, line breaks as CR LF

    bool operator==(const Configuration &) const = default;
};

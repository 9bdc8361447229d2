#pragma once

#include <QString>

// The blog posting's remembered values: section "BlogIt" of the settings (xmlrpc, user, cate)
// and the password in the desktop's secret store, never in the settings file.
struct BlogSettings {
    QString address;  // xmlrpc
    QString user;     // user
    QString password; // the secret store's "BlogIt/pass"
    QString category; // cate

    // Reads the values; an absent one is empty, and so is the password where no secret store
    // answers. A "pass" left in the settings file by an older version moves to the secret store
    // and leaves the file (when no store takes it, it is used for this time only).
    static BlogSettings read();

    // Writes xmlrpc, user, the password and cate, in this order.
    void write() const;
};

#pragma once

#include <QString>

// The blog posting's remembered values in section "BlogIt" of the settings: xmlrpc, user and cate.
// The password is kept apart, in the desktop's secret store (blogpassword.h).
struct BlogSettings {
    QString address;  // xmlrpc
    QString user;     // user
    QString category; // cate

    // Reads the values; an absent one is empty.
    static BlogSettings read();

    // Writes xmlrpc, user and cate, in this order.
    void write() const;
};

#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The nine price-page captions (CPU, 主板, ... 其他): the labels of the settings centre's price
// page and the link texts of the navigation page.
inline constexpr int PricePageCount = 9;
const QStringList &PricePageNames();

// The navigation page down.htm (without the CR LF that writing adds): one row of nine links, one
// per price page, opening in the frame "main". Mode "1" links the local pages bj/bj1.htm to
// bj/bj9.htm; mode "2" the nine addresses, each escaped as an attribute value inside its double
// quotes ("&", "\"", "<" and ">" as entities), so no address can end the link or add markup.
QString PriceNavPage(const QString &mode, const std::array<QString, PricePageCount> &addresses);

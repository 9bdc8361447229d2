/*
 * Holds the fixed list of part category names and finds a name's row index by a linear search over
 * that list.
 */
#include "app/partnames.h"

const std::array<QString, PartCount> &PartNames()
{
    // Built once, on the first call, in row order, so entry i is the caption of row i.
    static const std::array<QString, PartCount> names = {
        QStringLiteral("CPU"),      QStringLiteral("CPU 风扇"), QStringLiteral("主板"),
        QStringLiteral("内存"),     QStringLiteral("硬盘"),     QStringLiteral("显卡"),
        QStringLiteral("显示器"),   QStringLiteral("声卡"),     QStringLiteral("音箱"),
        QStringLiteral("机箱电源"), QStringLiteral("光驱"),     QStringLiteral("移动存储"),
        QStringLiteral("键盘"),     QStringLiteral("鼠标"),     QStringLiteral("网卡"),
        QStringLiteral("Modem"),    QStringLiteral("打印机"),   QStringLiteral("扫描仪"),
        QStringLiteral("数码相机"), QStringLiteral("DV 机"),
    };
    return names;
}

qint16 GetPartIndex(QStringView name)
{
    const auto &names = PartNames();
    for (qint16 i = 0; i < PartCount; ++i) {
        if (names[i] == name)
            return i;
    }
    // Unknown text falls back to row 0, so the result cannot be told apart from an exact match of
    // "CPU".
    return 0;
}

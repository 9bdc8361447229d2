/*
 * Reads a Rigmate .DIY file into a Configuration. Read loads the file's bytes, SplitFields cuts
 * them at NUL bytes into raw fields, and Parse decodes each field into the designer row that
 * RigmateSlotMap gives for its slot. Parse starts from ResetConfiguration, so any value the file
 * does not give keeps its reset content.
 */
#include "designer/rigmateconfigfile.h"

#include "designer/resetconfiguration.h"
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>

namespace RigmateConfigFile {

const std::array<int, 20> &RigmateSlotMap()
{
    static const std::array<int, 20> map{0, 1, 2, 3, 4, 5, 7, 9, -1, 10, -1, 11, 12, 13, 12, 8, 14, 15, 6, 16};
    return map;
}

QList<QByteArray> SplitFields(const QByteArray &bytes)
{
    // A GBK trail byte is never 0, so the bytes split at NUL before decoding.
    QList<QByteArray> fields;
    qsizetype start = 0;
    // The loop stops after UsedFieldCount fields. Bytes after the last NUL form a field only when
    // there are some: "A\0B" gives "A" and "B", but "A\0" gives only "A".
    while (fields.size() < UsedFieldCount) {
        const qsizetype end = bytes.indexOf('\0', start);
        if (end < 0) {
            if (start < bytes.size())
                fields << bytes.mid(start);
            break;
        }
        fields << bytes.mid(start, end - start);
        start = end + 1;
    }
    return fields;
}

Configuration Parse(const QList<QByteArray> &fields)
{
    Configuration configuration = ResetConfiguration();
    // given marks each row value already set. For row 12, a non-empty slot 12 field wins over slot
    // 14. An empty field marks nothing, so a later slot can still fill that value.
    std::array<std::array<bool, 4>, PartCount> given{};
    for (qsizetype k = 0; k < fields.size() && k < UsedFieldCount; ++k) {
        // Example: field k = 49 is slot 12 and value 1, so it sets the model of row 12.
        const int row = RigmateSlotMap()[k / 4];
        const int value = k % 4;
        if (row < 0 || given[row][value] || fields[k].isEmpty())
            continue;
        given[row][value] = true;
        PartRow &part = configuration.rows[row];
        // The order follows k % 4: manufacturer, model, unit price, quantity.
        QString *target[] = {&part.corp, &part.hardware, &part.price, &part.number};
        *target[value] = TextFile::decode(fields[k]);
    }
    return configuration;
}

std::optional<Configuration> Read(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt; // a pipe or a device would block or never end
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes;
    int nuls = 0;
    // Once UsedFieldCount NULs are counted, every used field is complete. Each read asks for at
    // most 64 KiB and never goes past ReadLimit, so the buffer never grows beyond ReadLimit.
    while (nuls < UsedFieldCount && bytes.size() < ReadLimit) {
        const QByteArray chunk = file.read(std::min<qint64>(64 * 1024, ReadLimit - bytes.size()));
        // An empty chunk with no error is the end of the file; with an error, the whole read
        // fails.
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError)
                return std::nullopt;
            break;
        }
        nuls += chunk.count('\0');
        bytes += chunk;
    }
    return Parse(SplitFields(bytes));
}

} // namespace RigmateConfigFile

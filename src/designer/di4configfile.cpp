#include "designer/di4configfile.h"

#include "designer/resetconfiguration.h"
#include "designer/configfilekind.h"
#include "platform/textfile.h"

namespace DI4ConfigFile {

Configuration Parse(const QStringList &lines)
{
    Configuration configuration = ResetConfiguration();
    qsizetype next = 0;
    const auto line = [&lines, &next] { return lines.value(next++); };
    for (PartRow &row : configuration.rows) {
        row.corp = line();
        row.hardware = line();
        row.number = line();
        row.price = line();
    }
    configuration.sellName = line();
    configuration.sellerPhone = line();
    configuration.ownName = line();
    configuration.ownPhone = line();
    while (next < lines.size())
        configuration.about += line() + QStringLiteral("\r\n");
    return configuration;
}

std::optional<Configuration> Read(const QString &path)
{
    const std::optional<QStringList> lines = TextFile::readLines(path, ConfigFileSizeLimit);
    if (!lines)
        return std::nullopt;
    return Parse(*lines);
}

} // namespace DI4ConfigFile

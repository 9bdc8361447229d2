/*
 * Parses the four-lines-per-row configuration format. Each row reads manufacturer, model, quantity
 * and price; the four dealer and customer lines follow, and every remaining line joins the notes
 * with CR LF after it. Missing lines read as empty through QStringList::value. Matter keeps its
 * reset default.
 */
#include "designer/di4configfile.h"

#include "designer/configfilekind.h"
#include "designer/resetconfiguration.h"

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
    return ReadConfigLines(path, Parse);
}

} // namespace DI4ConfigFile

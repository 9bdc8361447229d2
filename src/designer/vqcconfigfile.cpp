#include "designer/vqcconfigfile.h"

#include "app/getfield.h"
#include "designer/configfilekind.h"
#include "platform/textfile.h"

namespace VQCConfigFile {
namespace {

const QString crlf = QStringLiteral("\r\n");
const QString bar = QStringLiteral("|");

QString lineAt(const QStringList &lines, qsizetype index)
{
    return index < lines.size() ? lines[index] : QString();
}

} // namespace

Configuration Parse(const QStringList &lines)
{
    Configuration configuration;
    for (int i = 0; i < PartCount; ++i) {
        const QString line = lineAt(lines, i);
        PartRow &row = configuration.rows[i];
        row.corp = GetField(bar, line, 1);
        row.hardware = GetField(bar, line, 2);
        row.matter = GetField(bar, line, 3);
        row.number = GetField(bar, line, 4);
        row.price = GetField(bar, line, 5);
    }
    configuration.sellName = lineAt(lines, PartCount);
    configuration.sellerPhone = lineAt(lines, PartCount + 1);
    configuration.ownName = lineAt(lines, PartCount + 2);
    configuration.ownPhone = lineAt(lines, PartCount + 3);
    if (lines.size() > PartCount + 4)
        configuration.about = lines.mid(PartCount + 4).join(crlf);
    return configuration;
}

std::optional<Configuration> Read(const QString &path)
{
    return ReadConfigLines(path, Parse);
}

Configuration Escaped(const Configuration &configuration)
{
    // A one-line field may hold a pasted line break (CR LF or a lone CR); written as it is, it would
    // end the line early. Few fields hold one, so the others are left untouched.
    const auto oneLine = [](QString *field) {
        if (field->contains(QLatin1Char('\r')))
            field->replace(crlf, QStringLiteral(" ")).replace(QLatin1Char('\r'), QLatin1Char(' '));
    };
    // The file is GBK: a character it cannot hold is written, and so read back, as "?".
    const auto asWritten = [](QString *field) { *field = TextFile::decode(TextFile::encode(*field)); };
    Configuration escaped = configuration;
    for (PartRow &row : escaped.rows) {
        for (QString *field : {&row.corp, &row.hardware, &row.matter, &row.number, &row.price}) {
            field->replace(QLatin1Char('|'), QChar(0xFF5C));
            oneLine(field);
            asWritten(field);
        }
    }
    for (QString *field : {&escaped.sellName, &escaped.sellerPhone, &escaped.ownName, &escaped.ownPhone}) {
        oneLine(field);
        asWritten(field);
    }
    asWritten(&escaped.about);
    return escaped;
}

QString Text(const Configuration &configuration)
{
    QString text;
    for (const PartRow &row : configuration.rows)
        text += QStringList{row.corp, row.hardware, row.matter, row.number, row.price}.join(bar) + crlf;
    for (const QString *field : {&configuration.sellName, &configuration.sellerPhone, &configuration.ownName,
                                 &configuration.ownPhone})
        text += *field + crlf;
    return text + configuration.about;
}

} // namespace VQCConfigFile

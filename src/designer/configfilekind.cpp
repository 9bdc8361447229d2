/*
 * Maps a path's ending to a configuration kind, reads a text file's lines within the size limit
 * and hands them to a caller-given parser, and supplies the open-dialog filter.
 */
#include "designer/configfilekind.h"

#include "platform/textfile.h"

ConfigFileKind ConfigFileKindOf(const QString &path)
{
    // Case is ignored, so "a.vqc" gives VQC; a path shorter than four characters matches no kind.
    const QString ending = path.right(4).toUpper();
    if (ending == QLatin1String(".VQC"))
        return ConfigFileKind::VQC;
    if (ending == QLatin1String(".DI4"))
        return ConfigFileKind::DI4;
    if (ending == QLatin1String(".DIY"))
        return ConfigFileKind::Rigmate;
    return ConfigFileKind::None;
}

std::optional<Configuration> ReadConfigLines(const QString &path, Configuration (*parse)(const QStringList &lines))
{
    const std::optional<QStringList> lines = TextFile::readLines(path, ConfigFileSizeLimit);
    // When the file cannot be read, parse is never called.
    if (!lines)
        return std::nullopt;
    return parse(*lines);
}

QString OpenConfigFilter()
{
    return QStringLiteral("所有可读文件(*.VQC,*.DI4,*.DIY)|*.DI4;*.DIY;*.VQC|Velquin新版文件(*.VQC)|*.VQC|"
                          "Velquin旧版文件(*.DI4)|*.DI4|Rigmate 文件(*.DIY)|*.DIY");
}

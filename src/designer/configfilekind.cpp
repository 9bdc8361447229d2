#include "designer/configfilekind.h"

ConfigFileKind ConfigFileKindOf(const QString &path)
{
    const QString ending = path.right(4).toUpper();
    if (ending == QLatin1String(".VQC"))
        return ConfigFileKind::VQC;
    if (ending == QLatin1String(".DI4"))
        return ConfigFileKind::DI4;
    if (ending == QLatin1String(".DIY"))
        return ConfigFileKind::Rigmate;
    return ConfigFileKind::None;
}

QString OpenConfigFilter()
{
    return QStringLiteral("所有可读文件(*.VQC,*.DI4,*.DIY)|*.DI4;*.DIY;*.VQC|Velquin新版文件(*.VQC)|*.VQC|"
                          "Velquin旧版文件(*.DI4)|*.DI4|Rigmate 文件(*.DIY)|*.DIY");
}

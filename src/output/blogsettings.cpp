/*
 * Reads and writes the blog's remembered values in section "BlogIt". Address, user and category
 * pair with the keys xmlrpc, user and cate in both directions.
 */
#include "output/blogsettings.h"

#include "platform/settingsstore.h"

namespace {

const QString Section = QStringLiteral("BlogIt");

} // namespace

BlogSettings BlogSettings::read()
{
    using SettingsStore::GetSetting;
    // The braces fill the members in declaration order: address, user, category.
    return {GetSetting(Section, QStringLiteral("xmlrpc")), GetSetting(Section, QStringLiteral("user")),
            GetSetting(Section, QStringLiteral("cate"))};
}

void BlogSettings::write() const
{
    SettingsStore::SaveSetting(Section, QStringLiteral("xmlrpc"), address);
    SettingsStore::SaveSetting(Section, QStringLiteral("user"), user);
    SettingsStore::SaveSetting(Section, QStringLiteral("cate"), category);
}

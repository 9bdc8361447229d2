/*
 * Reads and writes the four start-up boxes through the settings store's "Settings" section. load()
 * keeps what it found in m_loaded, and save() compares each box against it to write only the boxes
 * changed since then.
 */
#include "settings/startupoptions.h"

#include "app/leadingnumber.h"
#include "platform/settingsstore.h"

#include <cmath>

namespace {

const QString Section = QStringLiteral("Settings");

} // namespace

QString StartupOptions::key(Option option)
{
    static const std::array<QString, OptionCount> keys = {
        QStringLiteral("ShowSplash"), QStringLiteral("ShowDIYForm"), QStringLiteral("DIYFile"),
        QStringLiteral("ShowDetail")};
    return keys[option];
}

QString StartupOptions::caption(Option option)
{
    static const std::array<QString, OptionCount> captions = {
        QStringLiteral("启动时显示欢迎屏幕"), QStringLiteral("启动后直接进入 DIY 设计窗口"),
        QStringLiteral("关联 .DI4, .DIY 格式文件"), QStringLiteral("DIY 设计窗口默认显示“备注信息”")};
    return captions[option];
}

void StartupOptions::setFromStoredText(Option option, const QString &text)
{
    // Example: " 2.5" rounds to 2 and greys the box; " 3" gives 3, which the test below passes
    // over, so the box keeps its state.
    const double number = std::nearbyint(LeadingNumber(text)); // halves to the even neighbour
    if (number == 0 || number == 1 || number == 2) // Unchecked, Checked, Grayed
        m_states[option] = State(number);
}

void StartupOptions::load()
{
    // Only ShowSplash survives an empty or absent key as ticked; the other three pass "" on, which
    // reads as 0 and unticks them.
    m_states[ShowSplash] = Checked;
    const QString splash = SettingsStore::GetSetting(Section, key(ShowSplash));
    if (!splash.isEmpty())
        setFromStoredText(ShowSplash, splash);
    for (const Option option : {ShowDIYForm, DIYFile, ShowDetail})
        setFromStoredText(option, SettingsStore::GetSetting(Section, key(option)));
    // Taken after all four are set, so changed() reports only later clicks.
    m_loaded = m_states;
}

bool StartupOptions::isKept(Option option)
{
    return SettingsStore::isKept(Section, key(option));
}

void StartupOptions::save() const
{
    for (const Option option : {ShowSplash, ShowDIYForm, DIYFile, ShowDetail}) {
        if (changed(option))
            SettingsStore::SaveSetting(Section, key(option), QLatin1Char(' ') + QString::number(m_states[option]));
    }
}

#include "settings/settingscentre.h"

#include "platform/programdir.h"
#include "platform/settingsstore.h"
#include "platform/writefailure.h"
#include "settings/documentassociation.h"
#include "settings/partlyreadlist.h"

QString SettingsCentre::changesTakeEffectMessage()
{
    return QStringLiteral("您所做的改动将在下次启动Velquin后生效。");
}

QString SettingsCentre::discardQuestion()
{
    return QStringLiteral("您要放弃所作的改变吗？");
}

SettingsCentre::SettingsCentre(CorpNameTable &corpNames, QObject *parent)
    : QObject(parent), m_system(corpNames), m_self(corpNames),
      m_manufacturers(corpNames)
{
    connect(&m_system, &PriceListPage::edited, this, &SettingsCentre::markChanged);
    connect(&m_self, &PriceListPage::edited, this, &SettingsCentre::markChanged);
}

void SettingsCentre::load()
{
    m_options.load();
    m_pricePages.LoadPrice();
    m_system.load(ProgramDir::file(QStringLiteral("price.nte")));
    m_self.load(ProgramDir::file(QStringLiteral("priceself.nte")));
    m_manufacturers.checkFile(ProgramDir::file(QStringLiteral("corp.nte")));
    m_manufacturers.ShowCorpList(0);
    m_ifChanged = false;
    m_optionChanged = false;
}

void SettingsCentre::setOption(StartupOptions::Option option, StartupOptions::State state)
{
    m_options.setState(option, state);
    m_optionChanged = true;
    markChanged();
}

void SettingsCentre::keepFileUnlessConsented(PriceListPage &page, const QString &path, const WriteConsent &consent)
{
    const PriceListModel &list = *page.list();
    if (!list.overwritesUnreadText() || consent(PartlyReadListQuestion(path, list.unreadableLines())))
        return;
    page.load(path);
    // The dropped edits no longer count as a change.
    m_ifChanged = m_optionChanged || m_system.list()->isEdited() || m_self.list()->isEdited();
}

SettingsCentre::OkResult SettingsCentre::ok(const WriteConsent &consent)
{
    OkResult result;
    const auto attempt = [&result](const QString &name, const std::function<bool(const QString &, WriteFailure *)> &write) {
        const QString path = ProgramDir::file(name);
        WriteFailure failure = WriteFailure::Other;
        if (!write(path, &failure))
            result.failures << RewriteFailureMessage(path, failure);
    };
    {
        const SettingsStore::ScopedBatch oneWrite; // the settings file is written once per OK
        m_options.save();
        AssociateImportedFormats(m_options.state(StartupOptions::DIYFile) == StartupOptions::Checked);
        attempt(QStringLiteral("down.htm"), [this](const QString &path, WriteFailure *failure) {
            return m_pricePages.SavePrice(path, failure);
        });
    }
    attempt(QStringLiteral("price.nte"), [this, &consent](const QString &path, WriteFailure *failure) {
        keepFileUnlessConsented(m_system, path, consent);
        return m_system.list()->save(path, failure);
    });
    attempt(QStringLiteral("priceself.nte"), [this, &consent](const QString &path, WriteFailure *failure) {
        keepFileUnlessConsented(m_self, path, consent);
        return m_self.list()->save(path, failure);
    });
    attempt(QStringLiteral("corp.nte"), [this](const QString &path, WriteFailure *failure) {
        return m_manufacturers.SaveSysCorp(path, failure);
    });
    if (result.failures.isEmpty()) {
        result.showChangesMessage = m_ifChanged;
        m_ifChanged = false;
        m_optionChanged = false;
    }
    return result;
}

/*
 * Coordinates the settings centre: startup options, price-page settings, the two price-list pages
 * and the manufacturer list, with the pages and the manufacturer list built on one name table.
 * load() reads each part and records a file stamp per file. ok() asks before overwriting a file
 * changed since it was read or only partly read, writes what it may, and collects failure
 * messages. m_ifChanged tells the caller whether to show the restart message; dropEdits reloads
 * one page and recomputes that flag.
 */
#include "settings/settingscentre.h"

#include "app/datafilesize.h"
#include "platform/programdir.h"
#include "platform/settingsstore.h"
#include "platform/writefailure.h"
#include "settings/changedsinceread.h"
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

// All three are given the same corpNames table reference.
SettingsCentre::SettingsCentre(CorpNameTable &corpNames, QObject *parent)
    : QObject(parent), m_system(corpNames), m_self(corpNames),
      m_manufacturers(corpNames)
{
    // Only list edits mark a change; choosing entries in the editor does not.
    connect(&m_system, &PriceListPage::edited, this, &SettingsCentre::markChanged);
    connect(&m_self, &PriceListPage::edited, this, &SettingsCentre::markChanged);
}

QString SettingsCentre::fileName(PageFile file)
{
    // Each PageFile value picks its name by position in this array.
    static const std::array<QString, PageFileCount> names = {
        QStringLiteral("down.htm"), QStringLiteral("price.nte"), QStringLiteral("priceself.nte"),
        QStringLiteral("corp.nte")};
    return names[file];
}

QString SettingsCentre::seen(PageFile file)
{
    const QString path = ProgramDir::file(fileName(file));
    // Records the file's stamp, with the data-size limit, and returns the path so callers can read
    // the file right after stamping it.
    m_seen[file] = FileStamp::of(path, DataFileSizeLimit);
    return path;
}

void SettingsCentre::load()
{
    m_options.load();
    m_pricePages.LoadPrice();
    // down.htm is only stamped, never read; its contents are generated from the price-page
    // settings.
    seen(NavPage);
    m_system.load(seen(SystemList));
    m_self.load(seen(SelfList));
    m_manufacturers.checkFile(seen(CorpList));
    m_manufacturers.ShowCorpList(0);
    // Cleared last, so a fresh load counts as no change.
    m_ifChanged = false;
    m_optionChanged = false;
}

void SettingsCentre::setOption(StartupOptions::Option option, StartupOptions::State state)
{
    m_options.setState(option, state);
    m_optionChanged = true;
    markChanged();
}

void SettingsCentre::dropEdits(PageFile file)
{
    switch (file) {
    case NavPage:
        m_pricePages.LoadPrice();
        seen(NavPage);
        break;
    case SystemList:
        m_system.load(seen(SystemList));
        break;
    case SelfList:
        m_self.load(seen(SelfList));
        break;
    // Covers CorpList.
    default:
        m_manufacturers.dropEdits();
        m_manufacturers.checkFile(seen(CorpList));
        break;
    }
    // The dropped edits no longer count as a change.
    m_ifChanged = m_optionChanged || m_system.list()->isEdited() || m_self.list()->isEdited();
}

// Gives three outcomes. If the stamp differs, it asks only when the page is edited. If the stamp
// matches and unreadLines is set, it asks about the partly read file. Otherwise it writes without
// asking. A refused or empty question drops the page's edits and reloads it from the file.
bool SettingsCentre::mayWrite(PageFile file, bool edited, std::optional<int> unreadLines, const WriteConsent &consent)
{
    const QString path = ProgramDir::file(fileName(file));
    QString question;
    // Example: the stamp differs and the page is unedited, so the question stays empty. The code
    // reaches dropEdits, the page shows the newer file, and the result is false.
    if (FileStamp::of(path, DataFileSizeLimit) != m_seen[file]) {
        // Written since by someone else: the page's unedited version would only undo it.
        if (edited)
            question = ChangedSinceReadQuestion(path);
    } else if (unreadLines) {
        question = PartlyReadListQuestion(path, *unreadLines);
    } else {
        return true;
    }
    if (!question.isEmpty() && consent(question))
        return true;
    dropEdits(file);
    return false;
}

void SettingsCentre::applyAssociation()
{
    if (m_options.changed(StartupOptions::DIYFile)) {
        // This window's choice, once the settings file took it; otherwise the desktop stays as
        // the file still has it.
        if (StartupOptions::isKept(StartupOptions::DIYFile))
            AssociateImportedFormats(m_options.state(StartupOptions::DIYFile) == StartupOptions::Checked);
        return;
    }
    // Not changed here: as the file holds it now, which another copy may have changed since.
    StartupOptions stored;
    // A fresh instance that reads the option as the store holds it now.
    stored.load();
    AssociateImportedFormats(stored.state(StartupOptions::DIYFile) == StartupOptions::Checked);
}

SettingsCentre::OkResult SettingsCentre::ok(const WriteConsent &consent)
{
    OkResult result;
    // On success the file is stamped again, so a later OK compares against what was just written.
    // On failure the reason stays Other unless the writer sets it.
    const auto attempt = [this, &result](PageFile file, const std::function<bool(const QString &, WriteFailure *)> &write) {
        const QString path = ProgramDir::file(fileName(file));
        WriteFailure failure = WriteFailure::Other;
        if (write(path, &failure))
            seen(file);
        else
            result.failures << RewriteFailureMessage(path, failure);
    };
    // Gives nullopt when saving would overwrite no unread text, so mayWrite skips the partly-read
    // question.
    const auto unreadLines = [](bool overwritesUnread, int lines) {
        return overwritesUnread ? std::optional<int>(lines) : std::nullopt;
    };
    // Asked before the price pages' settings are written, so that No drops them with down.htm.
    const bool writeNavPage = mayWrite(NavPage, m_pricePages.isEdited(), std::nullopt, consent);
    {
        // The braces close the batch before applyAssociation, which checks whether the settings
        // file took the option.
        const SettingsStore::ScopedBatch oneWrite; // the settings file is written once per OK
        m_options.save();
        if (writeNavPage) {
            attempt(NavPage, [this](const QString &path, WriteFailure *failure) {
                return m_pricePages.SavePrice(path, failure);
            });
        }
    }
    applyAssociation();
    // Each list is asked about and written on its own, so refusing one does not stop the other.
    for (const auto &[file, page] : {std::pair{SystemList, &m_system}, std::pair{SelfList, &m_self}}) {
        PriceListModel &list = *page->list();
        if (mayWrite(file, list.isEdited(), unreadLines(list.overwritesUnreadText(), list.unreadableLines()), consent))
            attempt(file, [&list](const QString &path, WriteFailure *failure) { return list.save(path, failure); });
    }
    if (mayWrite(CorpList, m_manufacturers.isEdited(),
                 unreadLines(m_manufacturers.overwritesUnreadText(), m_manufacturers.unreadableLines()), consent)) {
        attempt(CorpList, [this](const QString &path, WriteFailure *failure) {
            return m_manufacturers.SaveSysCorp(path, failure);
        });
    }
    // If anything failed, the flags stay set and no message is shown, so a later OK still reports
    // the changes.
    if (result.failures.isEmpty()) {
        result.showChangesMessage = m_ifChanged;
        m_ifChanged = false;
        m_optionChanged = false;
    }
    return result;
}

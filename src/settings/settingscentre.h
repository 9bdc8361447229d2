#pragma once

#include "app/catalog.h"
#include "platform/filestamp.h"
#include "settings/manufacturerpage.h"
#include "settings/pricelistpage.h"
#include "settings/pricepagesettings.h"
#include "settings/startupoptions.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// The settings centre's rules without its window: the five pages' models, the loading, OK and
// the closing question. Files live in the program's directory (ProgramDir).
//
// ifChanged is set by the start-up options and by Add, Modify and Delete of the two price lists;
// the manufacturer and price-page pages never set it.
class SettingsCentre : public QObject {
    Q_OBJECT

public:
    // The message OK shows after a change, when everything was written.
    static QString changesTakeEffectMessage(); // "您所做的改动将在下次启动Velquin后生效。"
    static QString discardQuestion();          // "您要放弃所作的改变吗？"

    // Edits `corpNames` (the program's CorpNames()) on the manufacturer page.
    explicit SettingsCentre(CorpNameTable &corpNames, QObject *parent = nullptr);

    StartupOptions &options() { return m_options; }
    PriceListPage &systemList() { return m_system; } // price.nte
    PriceListPage &selfList() { return m_self; }     // priceself.nte
    ManufacturerPage &manufacturers() { return m_manufacturers; }
    PricePageSettings &pricePages() { return m_pricePages; }

    // Fresh from the settings store and the files: options, price pages, both price lists, the
    // manufacturer page on its first category; ifChanged 0.
    void load();

    // A start-up option's box clicked.
    void setOption(StartupOptions::Option option, StartupOptions::State state);

    // Closing without OK asks discardQuestion() first when this is true.
    bool ifChanged() const { return m_ifChanged; }

    // What OK did.
    struct OkResult {
        QStringList failures;   // one message per file that could not be written, naming it
        bool showChangesMessage = false; // changes were made and everything was written
        bool closes() const { return failures.isEmpty(); }
    };

    // Asked before an edited page is written over a file the window could not read whole
    // (PartlyReadListQuestion), or over a file that another copy of the program, or another
    // program, changed since the window read it (ChangedSinceReadQuestion): true writes the
    // page, false keeps the file as it is and drops that page's edits.
    using WriteConsent = std::function<bool(const QString &question)>;

    // OK: the options that changed, the price pages and down.htm (the settings file written
    // once), the association of .DIY and .DI4, price.nte, priceself.nte, corp.nte, each step run
    // whatever became of the one before. A file that changed since the window read it is written
    // only when its page was edited and `consent` agrees; otherwise the page takes the file as it
    // now is. When everything was written ifChanged goes back to 0 and the window may close;
    // otherwise it stays open for another try, with ifChanged as it was.
    OkResult ok(const WriteConsent &consent);

private:
    // The files OK writes, each with the page that writes it.
    enum PageFile { NavPage, SystemList, SelfList, CorpList, PageFileCount };
    static QString fileName(PageFile file);

    void markChanged() { m_ifChanged = true; }
    // The path of `file`, noted as the version the page now holds (called as it is read, and after
    // it was written): OK asks before it writes over another.
    QString seen(PageFile file);
    // Whether OK writes `file`: not when another copy changed it since it was seen and the page
    // holds no edit of its own, nor when `consent` refuses to write over that change or, with
    // `unreadLines` set, over the lines the page could not read. A file not written is seen
    // anew and its page dropped its edits.
    bool mayWrite(PageFile file, bool edited, std::optional<int> unreadLines, const WriteConsent &consent);
    // The page of `file` reads it again, its edits gone.
    void dropEdits(PageFile file);
    // The desktop's association of .DIY and .DI4 as the settings file keeps the option.
    void applyAssociation();

    std::array<FileStamp, PageFileCount> m_seen;
    StartupOptions m_options;
    PriceListPage m_system;
    PriceListPage m_self;
    ManufacturerPage m_manufacturers;
    PricePageSettings m_pricePages;
    bool m_ifChanged = false;
    bool m_optionChanged = false; // a start-up option, since loading or the last OK
};

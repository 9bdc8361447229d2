#pragma once

#include "app/catalog.h"
#include "settings/manufacturerpage.h"
#include "settings/pricelistpage.h"
#include "settings/pricepagesettings.h"
#include "settings/startupoptions.h"

#include <QObject>
#include <QStringList>

#include <functional>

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

    // Asked before an edited price list is written over a file it could not read whole, with the
    // question (PartlyReadListQuestion): true writes the list, false keeps the file as it is and
    // drops that page's edits.
    using WriteConsent = std::function<bool(const QString &question)>;

    // OK: the options, the association of .DIY and .DI4, the price pages and down.htm (the
    // settings file written once), price.nte, priceself.nte, corp.nte, each step run whatever
    // became of the one before. When everything was written ifChanged goes back to 0 and the
    // window may close; otherwise it stays open for another try, with ifChanged as it was.
    OkResult ok(const WriteConsent &consent);

private:
    void markChanged() { m_ifChanged = true; }
    // Asks `consent` when the page's list would overwrite text it could not read, and on a No
    // reloads the page from its file.
    void keepFileUnlessConsented(PriceListPage &page, const QString &path, const WriteConsent &consent);

    StartupOptions m_options;
    PriceListPage m_system;
    PriceListPage m_self;
    ManufacturerPage m_manufacturers;
    PricePageSettings m_pricePages;
    bool m_ifChanged = false;
    bool m_optionChanged = false; // a start-up option, since loading or the last OK
};

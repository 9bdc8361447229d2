#pragma once

#include <QString>

#include <array>

// The start-up options of the settings centre's first page: four check boxes, each kept in the
// settings store's section "Settings" as its state with one leading blank (" 0", " 1").
class StartupOptions {
public:
    enum Option { ShowSplash, ShowDIYForm, DIYFile, ShowDetail, OptionCount };
    enum State { Unchecked = 0, Checked = 1, Grayed = 2 };

    static QString key(Option option);     // "ShowSplash", "ShowDIYForm", "DIYFile", "ShowDetail"
    static QString caption(Option option); // the check box's caption

    State state(Option option) const { return m_states[option]; }
    void setState(Option option, State state) { m_states[option] = state; }

    // The boxes from the store: ShowSplash ticked unless a stored value says otherwise; the others
    // from their stored values (an absent key reads as "", which unticks).
    void load();

    // Sets a box from the number a stored text begins with (leading blanks skipped, no number
    // giving 0), rounded to a whole number: 0 unticks, 1 ticks, 2 greys; any other number leaves
    // the box as it was.
    void setFromStoredText(Option option, const QString &text);

    // Whether the box differs from what load() found.
    bool changed(Option option) const { return m_states[option] != m_loaded[option]; }

    // Whether the settings file holds the option as save() last wrote it (false while the value is
    // only kept for the run because the file could not take it).
    static bool isKept(Option option);

    // Writes the keys of the boxes that changed, each " " followed by its box's state. The others
    // are left as the store holds them: another copy of the program may have set them since.
    void save() const;

private:
    std::array<State, OptionCount> m_states{Checked, Unchecked, Unchecked, Unchecked};
    std::array<State, OptionCount> m_loaded = m_states;
};

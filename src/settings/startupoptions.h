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

    // Writes the four keys, each " " followed by its box's state.
    void save() const;

private:
    std::array<State, OptionCount> m_states{Checked, Unchecked, Unchecked, Unchecked};
};

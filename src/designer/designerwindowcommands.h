#pragma once

#include "designer/designercommands.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <array>
#include <functional>

class frmDIY;
class frmOutput;
class QMenu;

// Wires the designer window's command column and menu bar to its commands, and gives the commands
// the windows they lead to: the output window, the browser window for printing, the pages and
// the tools. It lives as a child of the window; the window's close runs queryClose().
class DesignerWindowCommands : public QObject, public DesignerCommandHost {
    Q_OBJECT

public:
    explicit DesignerWindowCommands(frmDIY &window);

    DesignerCommands &commands() { return m_commands; }

    // The close handling of the window's close (close box, Close command, menu).
    bool queryClose() { return m_commands.queryClose(m_mayEndProgram); }

    // Closes the window with its close handling but without ending the program, as the start
    // window does to open another file or to end the program itself; false when the user keeps it.
    bool closeWithoutEnding();

    // DesignerCommandHost
    bool openFile(const QString &path) override;
    void showOutput() override;
    std::optional<QString> htmlReport() override;
    void printPage(const QString &path) override;
    void unloadOutput() override;

protected:
    // Keeps the commands' shortcuts for the commands while the user types in one of the window's
    // fields: a field's own binding of the same key (Ctrl+U clears a line under X11) must not
    // swallow it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    frmOutput &outputWindow();

    static constexpr int ColumnCommands = 9;

    frmDIY &m_window;
    DesignerCommands m_commands;
    std::array<std::function<void()>, ColumnCommands> m_run; // the command of each column button
    bool m_mayEndProgram = true;
    QList<QKeySequence> m_shortcuts; // of the menu items
};

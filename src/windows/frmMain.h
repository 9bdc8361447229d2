#pragma once

#include "platform/gdi/colorref.h"
#include "windows/tilehighlight.h"

#include <QWidget>
#include <array>

class QLabel;
class XButton;
class skinButton;
class StartTile;

// The start window: eight tool tiles that lead to the designer (new or opened configuration), the
// hardware pages, the tools and the settings centre, and a row of buttons to the help, the maker's
// pages, the version history, the About box and the exit. A tile lights up under the pointer.
// Closing it asks "真的要退出吗？" and ends the program on Yes, once the designer has agreed to close.
class frmMain : public QWidget {
    Q_OBJECT

public:
    static constexpr int TileCount = 8;

    explicit frmMain(QWidget *parent = nullptr);

    QWidget *imgTitle() const { return m_title; }
    QWidget *picToolsBox() const { return m_toolsBox; }
    QWidget *picTools(int i) const;
    QLabel *imgTools(int i) const;
    XButton *toolButton(int i) const; // cmdNew, cmdHardWareIon, ... cmdClub
    skinButton *commandButton(const QString &name) const; // cmdHelp ... cmdExit
    Gdi::ColorRef tileColor(int i) const { return m_highlight.color(i); }

    // The tile commands.
    void cmdNew_Click();
    void cmdOpen_Click();
    void cmdHardWareIon_Click();
    static void cmdHardPrice_Click(); // the price pages and the price viewer
    static void cmdHardShow_Click();  // the recommended hardware

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildTiles();
    void buildCommandButtons();
    void pointerOverTile(int i);
    void repaintTiles(const QList<int> &tiles);

    QWidget *m_title = nullptr;
    QWidget *m_toolsBox = nullptr;
    std::array<StartTile *, TileCount> m_tiles{};
    TileHighlight m_highlight{TileCount};
};

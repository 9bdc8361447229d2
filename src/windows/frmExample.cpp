/*
 * Builds the example window and wires its list, note and buttons. Choosing a row stores its index
 * in ChosenExample and shows its note; Open or a double click hands the chosen file to the
 * designer. The entries are read in the constructor, so the list is the file as it stood when the
 * window was created. Positions and sizes are given in twips for Twips::rect.
 */
#include "windows/frmExample.h"

#include "controls/xbutton/XButton.h"
#include "designer/designermodel.h"
#include "designer/designerwindow.h"
#include "designer/examplefolder.h"
#include "platform/fontdescription.h"
#include "platform/gdi/colorref.h"
#include "platform/palettecolour.h"
#include "platform/twips.h"
#include "windows/titlebanner.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

frmExample::frmExample(QWidget *parent)
    : ToolDialog(QStringLiteral("Velquin V7 配置推荐"), 6645, 4980, parent)
{
    setObjectName(QStringLiteral("frmExample"));
    // The colours are given as the window keeps them, 0x00BBGGRR (red in the low byte).
    setPaletteColour(this, QPalette::Window, QColor(Gdi::toQRgb(0xFFEEEE)));
    setAutoFillBackground(true);

    auto *title = new TitleBanner(QStringLiteral("配置推荐"), this);
    title->setGeometry(Twips::rect(0, 0, 6645, 720));

    lstExample = new QListWidget(this);
    lstExample->setObjectName(QStringLiteral("lstExample"));
    setPaletteColour(lstExample, QPalette::Base, QColor(Gdi::toQRgb(0xF0F0E0)));
    lstExample->setGeometry(Twips::rect(240, 1140, 2895, 2940));
    auto *listLabel = new QLabel(QStringLiteral("配置(&L)："), this);
    listLabel->setGeometry(Twips::rect(240, 840, 2895, 270));
    // The buddy lets the label's &L mnemonic move focus to the list.
    listLabel->setBuddy(lstExample);

    txtNote = new QPlainTextEdit(this);
    txtNote->setObjectName(QStringLiteral("txtNote"));
    txtNote->setReadOnly(true);
    setPaletteColour(txtNote, QPalette::Base, QColor(Gdi::toQRgb(0xF0E0E0)));
    txtNote->setGeometry(Twips::rect(3255, 1140, 3150, 2940));
    auto *noteLabel = new QLabel(QStringLiteral("说明："), this);
    noteLabel->setGeometry(Twips::rect(3255, 840, 3150, 270));
    noteLabel->setBuddy(txtNote);

    const QFont buttonFont = FontDescription{QStringLiteral("Verdana"), 9}.toQFont();
    cmdOK = new XButton(QStringLiteral("打开(&O)"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new XButton(QStringLiteral("取消(&C)"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (XButton *button : {cmdOK, cmdCancel})
        button->setFont(buttonFont);
    cmdOK->setGeometry(Twips::rect(3255, 4320, 1455, 375));
    cmdCancel->setGeometry(Twips::rect(4950, 4320, 1455, 375));

    // Connected before the list is filled, so the setCurrentRow at the end of the constructor
    // reaches choose and fills the note.
    connect(lstExample, &QListWidget::currentRowChanged, this, &frmExample::choose);
    connect(lstExample, &QListWidget::itemDoubleClicked, this, &frmExample::OpenExample);
    connect(cmdOK, &XButton::Click, this, &frmExample::OpenExample);
    connect(cmdCancel, &XButton::Click, this, &QWidget::close);

    // The window's load: the list as the file holds it now, showing the entry chosen last.
    m_entries = ReadExampleList(ExampleFolder() + QStringLiteral("/example.nte"));
    for (const ExampleEntry &entry : std::as_const(m_entries))
        lstExample->addItem(entry.title);
    // A kept index past the end of a list read anew leaves no row current and the note empty.
    if (ChosenExample() < m_entries.size())
        lstExample->setCurrentRow(ChosenExample());
}

void frmExample::choose(int index)
{
    // -1 comes when the list loses its current row; it and any out-of-range row leave
    // ChosenExample and the note untouched.
    if (index < 0 || index >= m_entries.size())
        return;
    ChosenExample() = index;
    txtNote->setPlainText(m_entries[index].note);
}

void frmExample::OpenExample()
{
    // Returning here leaves this window open, so the user may choose again.
    if (!DesignerWindow::settleUnsavedChanges())
        return;
    // value() gives an empty entry when ChosenExample is out of range, so the path then ends in
    // the folder and "/" alone.
    const QString path = ExampleFolder() + QLatin1Char('/') + m_entries.value(ChosenExample()).file;
    close();
    DesignerWindow::show();
    DesignerWindow::model().setUseFile(path);
    DesignerWindow::openFile(path);
}

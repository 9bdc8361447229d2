#pragma once

#include "controls/partrow/partrowboxes.h"
#include "designer/designermodel.h"

#include <QMainWindow>
#include <array>

class DesignerWindowCommands;
class EditCombo;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class skinButton;

// The designer window: 20 part rows in two frames (rows 0..13 in "基本配置", rows 14..19 in
// "扩展配置", which shares its place with the dealer, customer and notes frame "备注信息"), the
// total, a command column and the status bar. Its controls mirror a DesignerModel, which holds the
// configuration's rules: typing or assigning a control's text goes to the model, and whatever the
// model changes shows in the controls, the caption and the total.
//
// Other windows reach it only through DesignerWindow (designer/designerwindow.h), never through
// its controls: they write rows through model(), whose setText runs the change handling as typing
// does. Forms::get<frmDIY>() loads the window without showing it.
class frmDIY : public QMainWindow {
    Q_OBJECT

public:
    explicit frmDIY(QWidget *parent = nullptr);
    ~frmDIY() override;

    DesignerModel &model() { return m_model; }

    // The controls, by their names.
    QLabel *lblHardware(int i) const { return m_rows[i].lblHardware; }
    EditCombo *cboCorp(int i) const { return m_rows[i].cboCorp; }
    EditCombo *txtHardw(int i) const { return m_rows[i].txtHardw; }
    EditCombo *txtMatter(int i) const { return m_rows[i].txtMatter; }
    QLineEdit *txtNumber(int i) const { return m_rows[i].txtNumber; }
    QLineEdit *txtPrice(int i) const { return m_rows[i].txtPrice; }
    QLineEdit *txtSellname() const { return m_sellName; }
    QLineEdit *txtSellerPhone() const { return m_sellerPhone; }
    QLineEdit *txtOwnName() const { return m_ownName; }
    QLineEdit *txtOwnPhone() const { return m_ownPhone; }
    QPlainTextEdit *txtAbout() const { return m_about; }
    QLabel *lblPrice() const { return m_total; }
    QGroupBox *fmeGeneral() const { return m_general; }
    QGroupBox *fmeOther() const { return m_other; }
    QGroupBox *fmeSell() const { return m_sell; }
    skinButton *commandButton(int k) const { return m_commands[k]; }
    // Its command column, menu bar and close handling.
    DesignerWindowCommands &wiring() const { return *m_wiring; }
    QLabel *statusPanel(int k) const { return m_panels[k]; }

    // Document state.
    QString UseFile() const { return m_model.UseFile(); }
    void setUseFile(const QString &path) { m_model.setUseFile(path); }
    QString useBaseFile() const { return m_model.useBaseFile(); }
    void setUseBaseFile(const QString &name) { m_model.setUseBaseFile(name); }
    bool IfSave() const { return m_model.IfSave(); }
    void setIfSave(bool modified) { m_model.setIfSave(modified); }

    void NewOrOpen() { m_model.NewOrOpen(); }
    void LoadCorp() { m_model.LoadCorp(); }
    // The readers open UseFile's configuration, which the caller has set to FName. A file that
    // cannot be read is named in a message and leaves the designer as it was; false then.
    bool OpenVQC(const QString &FName);
    bool OpenNew(const QString &FName); // .DI4
    bool OpenOld(const QString &FName); // .DIY
    // Sets UseFile and calls the reader the path's last four characters choose (.DI4, .DIY,
    // .VQC, in any case); false for another ending or an unreadable file.
    bool openFile(const QString &path);
    // Writes the .VQC file; false (and nothing changed) when it cannot be written.
    bool SaveFile(const QString &FName, WriteFailure *failure = nullptr) { return m_model.SaveFile(FName, failure); }

    // The two views of the lower frame: the extension rows, or the dealer, customer and notes.
    void showExtensionRows();
    void showSellerNotes();

protected:
    // Closing runs the close handling of the designer's commands, which may keep the window open.
    void closeEvent(QCloseEvent *event) override;

private:
    // What the platform's fonts and frames need beyond the layout in twips, in pixels: the
    // frames' titles above the first row and their borders below the last, the widest part
    // caption left of the rows, and a warranty of four characters. The columns keep their order
    // and widths; the window grows by these.
    struct Room {
        int title = 0;
        int bottom = 0;
        int caption = 0;
        int warranty = 0;
    };
    void measureRoom();
    int columnX(int left) const; // a row column's left edge in twips, in pixels inside its frame
    void buildRows(QWidget *frame, int first, int last);
    void buildSellerFields();
    void buildCommands(QWidget *column);
    void buildStatusBar();
    void connectRow(int i);
    void connectLine(QLineEdit *edit, DesignerField field);
    void mirrorText(DesignerField field, int row, const QString &text); // the dealer, customer and notes
    void updateStatusPanels();
    bool reportUnreadable(bool opened, const QString &path);

    DesignerModel m_model;
    Room m_room;
    std::array<PartRowBoxes<EditCombo>, PartCount> m_rows;
    QLineEdit *m_sellName = nullptr;
    QLineEdit *m_sellerPhone = nullptr;
    QLineEdit *m_ownName = nullptr;
    QLineEdit *m_ownPhone = nullptr;
    QPlainTextEdit *m_about = nullptr;
    QLabel *m_total = nullptr;
    QGroupBox *m_general = nullptr;
    QGroupBox *m_other = nullptr;
    QGroupBox *m_sell = nullptr;
    std::array<skinButton *, 9> m_commands{};
    DesignerWindowCommands *m_wiring = nullptr; // a child of the window
    std::array<QLabel *, 6> m_panels{};
    bool m_mirroring = false; // also set while the window is destroyed: the fields then reach no model
};

#pragma once

#include "settings/pricelistpage.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;

// One price-list page of the settings centre (the shop's list and the user's own are two
// instances): the list in a frame, the editor and the Add, Modify and Delete buttons. It shows
// its PriceListPage and forwards what the user does; a refused price is told in a message box.
class PriceListPageWidget : public QWidget {
    Q_OBJECT

public:
    PriceListPageWidget(PriceListPage &page, const QString &frameCaption, QWidget *parent = nullptr);

    QTreeView *list() const { return m_list; }
    QComboBox *categoryBox() const { return m_category; }
    QComboBox *corpBox() const { return m_corp; }
    QLineEdit *modelBox() const { return m_model; }
    QLineEdit *priceBox() const { return m_price; }
    QPlainTextEdit *noteBox() const { return m_note; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *modifyButton() const { return m_modify; }
    QPushButton *deleteButton() const { return m_delete; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void sizeColumns();
    void showEditor();
    void tell(PriceListPage::EditResult result);

    PriceListPage &m_page;
    QTreeView *m_list;
    QComboBox *m_category;
    QComboBox *m_corp;
    QLineEdit *m_model;
    QLineEdit *m_price;
    QPlainTextEdit *m_note;
    QPushButton *m_add;
    QPushButton *m_modify;
    QPushButton *m_delete;
    bool m_showing = false;
};

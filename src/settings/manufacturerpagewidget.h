#pragma once

#include <QWidget>

class ManufacturerPage;
class QComboBox;
class QLineEdit;
class QListView;
class QPushButton;

// The settings centre's manufacturer page: the category list, the names of the chosen category,
// a box for a new name, Add and Delete. It shows its ManufacturerPage and forwards what the user
// does.
class ManufacturerPageWidget : public QWidget {
    Q_OBJECT

public:
    ManufacturerPageWidget(ManufacturerPage &page, QWidget *parent = nullptr);

    QComboBox *categoryBox() const { return m_category; }
    QListView *names() const { return m_names; }
    QLineEdit *nameBox() const { return m_name; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *deleteButton() const { return m_delete; }

private:
    ManufacturerPage &m_page;
    QComboBox *m_category;
    QListView *m_names;
    QLineEdit *m_name;
    QPushButton *m_add;
    QPushButton *m_delete;
};

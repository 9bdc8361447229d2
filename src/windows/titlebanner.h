#pragma once

#include <QWidget>

// The title picture across the top of the small tool windows: a blue band with the window's
// bold label. Assistive tools read the label as the picture's name.
class TitleBanner : public QWidget {
public:
    TitleBanner(const QString &label, QWidget *parent);

    QString label() const { return m_label; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
};

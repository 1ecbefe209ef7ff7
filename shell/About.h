// About: the About box, with the maker's details and web address from the installation
// settings; the web address opens in the browser (http and https only).
#pragma once

#include <QDialog>
#include <QLabel>

namespace kevra {

class Session;

class About : public QDialog {
    Q_OBJECT
public:
    explicit About(Session &session, QWidget *parent = nullptr);

    QLabel *MakerLbl;
    QLabel *weblink;

public slots:
    void weblink_Click();

private:
    QString m_webAddress;
};

} // namespace kevra

// LogoSetting: the administrator's "Logo Settings" dialog. "Set New Logo" replaces the logo
// with a chosen picture at once, "Do Not Show Logo" removes it; the preview shows the picture
// at its own size, or "No Logo". There is no Save: the dialog is closed with its close box.
#pragma once

#include "common/session/Session.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace kevra::ui {
class AdministratorOnly;
}

namespace kevra {

class LogoSetting : public QDialog {
    Q_OBJECT
public:
    explicit LogoSetting(Session &session, QWidget *parent = nullptr);

    QPushButton *NewBttn;
    QPushButton *NoLogoBttn;
    QWidget *PreviewArea;
    QLabel *LogoImg;
    QLabel *Lbl;

public slots:
    void Form_Load();
    void NewBttn_Click();
    void NoLogoBttn_Click();

private:
    ui::AdministratorOnly *m_admin = nullptr;
    void showLogo();
};

} // namespace kevra
